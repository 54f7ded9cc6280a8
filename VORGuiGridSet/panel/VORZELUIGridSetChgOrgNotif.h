// VORZELUIGridSetChgOrgNotif: sent by the grid set panel to the command when the user selects in the field of
// the origin selector.
#pragma once

#include "VORNotification.h"

class VORZELUIGridSetChgOrgNotif : public VORNotification {
public:
  static const char* ClassName() { return "VORZELUIGridSetChgOrgNotif"; }
  // The class's meta-class, made on first use and shared by every instance after that.
  static VORMetaClass* MetaObject();

  // Made with 0: the owner keeps the instance and sends it again and again.
  VORZELUIGridSetChgOrgNotif();
  ~VORZELUIGridSetChgOrgNotif() override;

  VORMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
};
