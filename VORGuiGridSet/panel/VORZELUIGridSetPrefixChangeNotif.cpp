/*
 * Gives the notification its run-time identity: one meta-class, made with that of VORNotification
 * as its base, serves both GetMetaObject and IsAKindOf, while IsA answers from the class name
 * alone.
 */
#include "panel/VORZELUIGridSetPrefixChangeNotif.h"

#include "VORMetaClass.h"

VORMetaClass* VORZELUIGridSetPrefixChangeNotif::MetaObject() {
  // The static local is initialised once, even when first calls run concurrently; a null result
  // would be kept as well.
  static VORMetaClass* const meta = fct_RetrieveMetaObject(ClassName(), 1, VORNotification::MetaObject(), "VORNull",
                                                           "ZELUI", sizeof(VORZELUIGridSetPrefixChangeNotif));
  return meta;
}

VORZELUIGridSetPrefixChangeNotif::VORZELUIGridSetPrefixChangeNotif() : VORNotification(0) {}

VORZELUIGridSetPrefixChangeNotif::~VORZELUIGridSetPrefixChangeNotif() = default;

VORMetaClass* VORZELUIGridSetPrefixChangeNotif::GetMetaObject() const { return MetaObject(); }

const char* VORZELUIGridSetPrefixChangeNotif::IsA() const { return ClassName(); }

int VORZELUIGridSetPrefixChangeNotif::IsAKindOf(const char* className) const {
  VORMetaClass* meta = MetaObject();
  return meta ? meta->IsAKindOf(className) : 0;
}
