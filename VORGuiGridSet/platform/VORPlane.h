// VORPlane: the geometric plane of a feature (a plane feature, a face of a grid set).
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORMath.h"

class VORHostAPI VORPlane : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORPlane)

  // A point of the plane and its normal vector (not normalised, never null). VOR_E_FAIL, with
  // the outputs untouched, while the plane cannot be placed (a face of an incomplete grid set).
  virtual VORStatus GetOriginAndVector(VORMathPoint& origin, VORMathVector& normal) const = 0;
};

using VORPlane_var = VORHandle<VORPlane>;
