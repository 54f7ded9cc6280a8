/*
 * Answers the run-time type questions of a notification that adds no data to its base, from its
 * class name and a meta-class made on first use.
 */
#include "panel/VORZELUIGridSetRevDirNotif.h"

#include "VORMetaClass.h"

VORMetaClass* VORZELUIGridSetRevDirNotif::MetaObject() {
  static VORMetaClass* const meta = fct_RetrieveMetaObject(ClassName(), 1, VORNotification::MetaObject(), "VORNull",
                                                           "ZELUI", sizeof(VORZELUIGridSetRevDirNotif));
  return meta;
}

VORZELUIGridSetRevDirNotif::VORZELUIGridSetRevDirNotif() : VORNotification(0) {}

VORZELUIGridSetRevDirNotif::~VORZELUIGridSetRevDirNotif() = default;

VORMetaClass* VORZELUIGridSetRevDirNotif::GetMetaObject() const { return MetaObject(); }

// Reactions registered by class name are matched against this answer, so it has to stay equal to
// ClassName().
const char* VORZELUIGridSetRevDirNotif::IsA() const { return ClassName(); }

int VORZELUIGridSetRevDirNotif::IsAKindOf(const char* className) const {
  VORMetaClass* meta = MetaObject();
  return meta ? meta->IsAKindOf(className) : 0;
}
