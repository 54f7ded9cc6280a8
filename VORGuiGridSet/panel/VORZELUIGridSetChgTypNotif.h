// VORZELUIGridSetChgTypNotif: sent by the grid set panel to the command when the user picks another creation mode,
// after the panel has rearranged its frames.
#pragma once

#include "VORNotification.h"

class VORZELUIGridSetChgTypNotif : public VORNotification {
public:
  static const char* ClassName() { return "VORZELUIGridSetChgTypNotif"; }
  // The class's meta-class, made on first use and shared by every instance after that.
  static VORMetaClass* MetaObject();

  // Made with 0: the owner keeps the instance and sends it again and again.
  VORZELUIGridSetChgTypNotif();
  ~VORZELUIGridSetChgTypNotif() override;

  VORMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
};
