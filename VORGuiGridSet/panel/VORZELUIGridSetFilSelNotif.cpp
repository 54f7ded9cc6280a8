/*
 * Gives the file notification its run-time type; the name registered here is also the one the
 * panel listens for.
 */
#include "panel/VORZELUIGridSetFilSelNotif.h"

#include "VORMetaClass.h"

VORMetaClass* VORZELUIGridSetFilSelNotif::MetaObject() {
  static VORMetaClass* const meta = fct_RetrieveMetaObject(ClassName(), 1, VORNotification::MetaObject(), "VORNull",
                                                           "ZELUI", sizeof(VORZELUIGridSetFilSelNotif));
  return meta;
}

VORZELUIGridSetFilSelNotif::VORZELUIGridSetFilSelNotif() : VORNotification(0) {}

VORZELUIGridSetFilSelNotif::~VORZELUIGridSetFilSelNotif() = default;

VORMetaClass* VORZELUIGridSetFilSelNotif::GetMetaObject() const { return MetaObject(); }

const char* VORZELUIGridSetFilSelNotif::IsA() const { return ClassName(); }

int VORZELUIGridSetFilSelNotif::IsAKindOf(const char* className) const {
  // Asking the meta-class lets names of parent classes match too, which comparing with ClassName
  // alone would miss.
  VORMetaClass* meta = MetaObject();
  return meta ? meta->IsAKindOf(className) : 0;
}
