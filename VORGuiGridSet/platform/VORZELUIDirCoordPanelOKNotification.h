// VORZELUIDirCoordPanelOKNotification: sent up the command tree by a direction frame when the user
// confirms its direction-by-coordinates panel, after the typed vector was written into the
// direction. Agents wait for it by class name.
#pragma once

#include "VORExport.h"
#include "VORNotification.h"

class VORHostAPI VORZELUIDirCoordPanelOKNotification : public VORNotification {
public:
  static const char* ClassName() { return "VORZELUIDirCoordPanelOKNotification"; }
  // Made on first use, shared by every instance.
  static VORMetaClass* MetaObject();

  // Made with 0: the direction frame keeps its instance and sends it again and again.
  VORZELUIDirCoordPanelOKNotification();
  ~VORZELUIDirCoordPanelOKNotification() override;

  VORMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
};
