// VORIZELLine: a line feature, through a point along a vector.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORMath.h"

class VORHostAPI VORIZELLine : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIZELLine)

  // A point of the line and its vector as given (not normalised, never null).
  virtual VORStatus GetPointAndVector(VORMathPoint& point, VORMathVector& vector) const = 0;
};

using VORIZELLine_var = VORHandle<VORIZELLine>;
