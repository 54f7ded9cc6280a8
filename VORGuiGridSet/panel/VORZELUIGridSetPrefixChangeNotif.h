// VORZELUIGridSetPrefixChangeNotif: sent by a naming frame (primary, secondary, semi-regular) to the panel when
// the text of its naming editor was modified. The panel resolves equal names and passes nothing on.
#pragma once

#include "VORNotification.h"

class VORZELUIGridSetPrefixChangeNotif : public VORNotification {
public:
  static const char* ClassName() { return "VORZELUIGridSetPrefixChangeNotif"; }
  // The class's meta-class, made on first use and shared by every instance after that.
  static VORMetaClass* MetaObject();

  // Made with 0: the owner keeps the instance and sends it again and again.
  VORZELUIGridSetPrefixChangeNotif();
  ~VORZELUIGridSetPrefixChangeNotif() override;

  VORMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
};
