// VORPoint: a geometric point (the point of a vertex).
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"

class VORHostAPI VORPoint : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORPoint)

  virtual void GetCoord(double& x, double& y, double& z) const = 0;
};

using VORPoint_var = VORHandle<VORPoint>;
