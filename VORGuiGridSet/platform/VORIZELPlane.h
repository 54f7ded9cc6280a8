// VORIZELPlane: a plane feature. It may have an origin point of its own or not; its geometry
// (VORPlane) always has one.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"

class VORHostAPI VORIZELPlane : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIZELPlane)

  // Non-zero when the feature defines an origin point of its own.
  virtual int HasOriginPoint() const = 0;
  // The feature's own origin point; VOR_E_FAIL (coordinates untouched) when it has none.
  virtual VORStatus GetOriginPoint(double& x, double& y, double& z) const = 0;
  // The plane's normal as given (not normalised, never null).
  virtual VORStatus GetNormal(double& x, double& y, double& z) const = 0;
};

using VORIZELPlane_var = VORHandle<VORIZELPlane>;
