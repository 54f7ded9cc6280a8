/*
 * Gives the OK notification of the direction-by-coordinates sub-panel its runtime class identity,
 * so that a receiver can test it by class name.
 */
#include "VORZELUIDirCoordPanelOKNotification.h"

#include "VORMetaClass.h"

VORMetaClass* VORZELUIDirCoordPanelOKNotification::MetaObject() {
  // Built on the first call and kept for the life of the process. The base class's meta object is
  // fetched first, since it is an argument.
  static VORMetaClass* const meta = fct_RetrieveMetaObject(ClassName(), 1, VORNotification::MetaObject(), "VORNull",
                                                           "ZELUI", sizeof(VORZELUIDirCoordPanelOKNotification));
  return meta;
}

VORZELUIDirCoordPanelOKNotification::VORZELUIDirCoordPanelOKNotification() : VORNotification(0) {}

VORZELUIDirCoordPanelOKNotification::~VORZELUIDirCoordPanelOKNotification() = default;

VORMetaClass* VORZELUIDirCoordPanelOKNotification::GetMetaObject() const { return MetaObject(); }

const char* VORZELUIDirCoordPanelOKNotification::IsA() const { return ClassName(); }

int VORZELUIDirCoordPanelOKNotification::IsAKindOf(const char* className) const {
  VORMetaClass* meta = MetaObject();
  return meta ? meta->IsAKindOf(className) : 0;
}
