// VORIZELFactory: makes shape-design features for the current document. What it makes is not in
// the document until it is inserted (VORGuiUtilitiesServices::InsertInCurrentContext).
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORISpecObject.h"
#include "VORIZELDirection.h"
#include "VORIZELGridSet.h"

class VORHostAPI VORIZELFactory : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIZELFactory)

  // A direction following element (empty: not defined yet). Empty for an element that has no
  // direction to give.
  virtual VORIZELDirection_var CreateDirection(const VORISpecObject_var& element) = 0;
  // A grid set without faces on origin (may be empty) along direction (shared, not copied).
  // Empty when direction is empty or origin is no point.
  virtual VORIZELGridSet_var CreateGridSet(const VORISpecObject_var& origin, const VORIZELDirection_var& direction,
                                           VORBoolean orientation) = 0;
  // A point feature; empty for a non-finite coordinate.
  virtual VORISpecObject_var CreatePoint(double x, double y, double z) = 0;
};

using VORIZELFactory_var = VORHandle<VORIZELFactory>;
