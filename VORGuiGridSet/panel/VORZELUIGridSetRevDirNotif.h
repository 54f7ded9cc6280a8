// VORZELUIGridSetRevDirNotif: sent by the grid set panel to the command when the user presses the button that
// reverses the direction.
#pragma once

#include "VORNotification.h"

class VORZELUIGridSetRevDirNotif : public VORNotification {
public:
  static const char* ClassName() { return "VORZELUIGridSetRevDirNotif"; }
  // The class's meta-class, made on first use and shared by every instance after that.
  static VORMetaClass* MetaObject();

  // Made with 0: the owner keeps the instance and sends it again and again.
  VORZELUIGridSetRevDirNotif();
  ~VORZELUIGridSetRevDirNotif() override;

  VORMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
};
