// VORIMechanicalFeature: a feature that can be designated by a path from its part.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"

class VORPathElement;

class VORHostAPI VORIMechanicalFeature : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMechanicalFeature)

  // A new path from the part (root) down to this feature (leaf), carrying one reference that
  // the caller releases. Both arguments are reserved and passed as 0. Null when the feature
  // belongs to no document.
  virtual VORPathElement* GetPath(int mode, int reserved) const = 0;
};

using VORIMechanicalFeature_var = VORHandle<VORIMechanicalFeature>;
