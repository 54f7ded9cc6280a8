// VORIDescendants: a feature that files other features under it (a subset files its faces).
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORISpecObject.h"

class VORHostAPI VORIDescendants : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIDescendants)

  // Files child under this feature at position (1-based). A feature that keeps its children in
  // an order of its own (a subset keeps its faces in the order of their positions) does not
  // use the position. Filing a child that is already here changes nothing. Refused
  // (VOR_E_INVALIDARG) for an empty child or one this feature cannot hold (a subset holds only
  // faces of its own grid set).
  virtual VORStatus AddChild(const VORISpecObject_var& child, int position) = 0;
  // The children in filing order.
  virtual VORStatus GetChildren(VORListValVORISpecObject_var& children) const = 0;
};

using VORIDescendants_var = VORHandle<VORIDescendants>;
