/*
 * Gives the creation-mode notification its run-time type, with VORNotification as the parent in
 * the registered meta-class.
 */
#include "panel/VORZELUIGridSetChgTypNotif.h"

#include "VORMetaClass.h"

VORMetaClass* VORZELUIGridSetChgTypNotif::MetaObject() {
  static VORMetaClass* const meta = fct_RetrieveMetaObject(ClassName(), 1, VORNotification::MetaObject(), "VORNull",
                                                           "ZELUI", sizeof(VORZELUIGridSetChgTypNotif));
  return meta;
}

VORZELUIGridSetChgTypNotif::VORZELUIGridSetChgTypNotif() : VORNotification(0) {}

VORZELUIGridSetChgTypNotif::~VORZELUIGridSetChgTypNotif() = default;

VORMetaClass* VORZELUIGridSetChgTypNotif::GetMetaObject() const { return MetaObject(); }

const char* VORZELUIGridSetChgTypNotif::IsA() const { return ClassName(); }

int VORZELUIGridSetChgTypNotif::IsAKindOf(const char* className) const {
  // The question goes to the meta-class, so without one the answer is 0, even for the class's own
  // name.
  VORMetaClass* meta = MetaObject();
  return meta ? meta->IsAKindOf(className) : 0;
}
