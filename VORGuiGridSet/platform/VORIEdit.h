// VORIEdit: how the host edits an object the user double-clicked: Activate makes the command
// that edits it. Offered by edit extensions (VORExtIEdit) registered for the object's component.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"

class VORCommand;
class VORPathElement;

class VORHostAPI VORIEdit : public virtual VORBaseUnknown {
public:
  VOR_DECLARE_INTERFACE(VORIEdit)

  // The command that edits the object at the leaf of path (the caller owns it), or null.
  virtual VORCommand* Activate(VORPathElement* path) = 0;
  // The editor shown inside a panel for the object; null: none.
  virtual VORCommand* GetInPanelEditor(VORPathElement* path) = 0;
  // The item standing for the object in a panel; null: none.
  virtual VORBaseUnknown* GetPanelItem(VORPathElement* path) = 0;
  // Ends an edition started by Activate.
  virtual VORStatus Deactivate(VORPathElement* path) = 0;
  // Non-zero while an edition started by Activate runs.
  virtual int IsActive(VORPathElement* path) = 0;
};

using VORIEdit_var = VORHandle<VORIEdit>;
