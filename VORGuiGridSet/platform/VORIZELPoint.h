// VORIZELPoint: a point feature.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"

class VORHostAPI VORIZELPoint : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIZELPoint)

  // The point's coordinates in millimetres.
  virtual VORStatus GetCoordinates(double& x, double& y, double& z) const = 0;
};

using VORIZELPoint_var = VORHandle<VORIZELPoint>;
