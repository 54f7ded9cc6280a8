// VORIZELAxisSystem: an axis system feature (an origin and three axes).
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORMath.h"

class VORHostAPI VORIZELAxisSystem : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIZELAxisSystem)

  virtual VORStatus GetOrigin(VORMathPoint& origin) const = 0;
  // The three axes as unit vectors.
  virtual VORStatus GetAxes(VORMathVector& x, VORMathVector& y, VORMathVector& z) const = 0;
};

using VORIZELAxisSystem_var = VORHandle<VORIZELAxisSystem>;
