// VORZELUIGridSetFilSelNotif: sent by the irregular frame to the panel once a value file was confirmed; the
// panel then sends its own instance on to the command.
#pragma once

#include "VORNotification.h"

class VORZELUIGridSetFilSelNotif : public VORNotification {
public:
  static const char* ClassName() { return "VORZELUIGridSetFilSelNotif"; }
  // The class's meta-class, made on first use and shared by every instance after that.
  static VORMetaClass* MetaObject();

  // Made with 0: the owner keeps the instance and sends it again and again.
  VORZELUIGridSetFilSelNotif();
  ~VORZELUIGridSetFilSelNotif() override;

  VORMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
};
