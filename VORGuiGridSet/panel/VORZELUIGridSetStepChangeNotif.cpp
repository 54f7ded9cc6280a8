/*
 * Supplies the type identity of a notification without state of its own, through a single
 * meta-class that is made lazily.
 */
#include "panel/VORZELUIGridSetStepChangeNotif.h"

#include "VORMetaClass.h"

VORMetaClass* VORZELUIGridSetStepChangeNotif::MetaObject() {
  static VORMetaClass* const meta = fct_RetrieveMetaObject(ClassName(), 1, VORNotification::MetaObject(), "VORNull",
                                                           "ZELUI", sizeof(VORZELUIGridSetStepChangeNotif));
  return meta;
}

VORZELUIGridSetStepChangeNotif::VORZELUIGridSetStepChangeNotif() : VORNotification(0) {}

VORZELUIGridSetStepChangeNotif::~VORZELUIGridSetStepChangeNotif() = default;

VORMetaClass* VORZELUIGridSetStepChangeNotif::GetMetaObject() const { return MetaObject(); }

const char* VORZELUIGridSetStepChangeNotif::IsA() const { return ClassName(); }

int VORZELUIGridSetStepChangeNotif::IsAKindOf(const char* className) const {
  VORMetaClass* meta = MetaObject();
  // With a null meta-class the answer is 0 even for the class's own name; otherwise the
  // meta-class, whose base is VORNotification's, decides.
  return meta ? meta->IsAKindOf(className) : 0;
}
