/*
 * Gives the origin notification its run-time type, so that type queries are answered from one
 * registered meta-class.
 */
#include "panel/VORZELUIGridSetChgOrgNotif.h"

#include "VORMetaClass.h"

VORMetaClass* VORZELUIGridSetChgOrgNotif::MetaObject() {
  // The static is initialised once, so the retrieval is not repeated, and a null result would be
  // kept as well.
  static VORMetaClass* const meta = fct_RetrieveMetaObject(ClassName(), 1, VORNotification::MetaObject(), "VORNull",
                                                           "ZELUI", sizeof(VORZELUIGridSetChgOrgNotif));
  return meta;
}

VORZELUIGridSetChgOrgNotif::VORZELUIGridSetChgOrgNotif() : VORNotification(0) {}

VORZELUIGridSetChgOrgNotif::~VORZELUIGridSetChgOrgNotif() = default;

VORMetaClass* VORZELUIGridSetChgOrgNotif::GetMetaObject() const { return MetaObject(); }

const char* VORZELUIGridSetChgOrgNotif::IsA() const { return ClassName(); }

int VORZELUIGridSetChgOrgNotif::IsAKindOf(const char* className) const {
  VORMetaClass* meta = MetaObject();
  return meta ? meta->IsAKindOf(className) : 0;
}
