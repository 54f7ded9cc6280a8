// VORZELUIGridSetStepChangeNotif: sent by the secondary subdivision frame to the panel when the value of its step
// changed. The panel updates the sensitivity of OK and Preview and passes nothing on.
#pragma once

#include "VORNotification.h"

class VORZELUIGridSetStepChangeNotif : public VORNotification {
public:
  static const char* ClassName() { return "VORZELUIGridSetStepChangeNotif"; }
  // The class's meta-class, made on first use and shared by every instance after that.
  static VORMetaClass* MetaObject();

  // Made with 0: the owner keeps the instance and sends it again and again.
  VORZELUIGridSetStepChangeNotif();
  ~VORZELUIGridSetStepChangeNotif() override;

  VORMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
};
