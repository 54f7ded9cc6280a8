// VORCell: a topological cell of a feature's result (a vertex for a point feature).
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"

class VORHostAPI VORCell : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORCell)

  // The dimension of the cell: 0 vertex, 1 edge, 2 face.
  virtual int GetDimension() const = 0;
};

using VORCell_var = VORHandle<VORCell>;
