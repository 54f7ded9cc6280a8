// VORVertex: a cell of dimension 0, carrying a geometric point.
#pragma once

#include "VORCell.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORPoint.h"

class VORHostAPI VORVertex : public virtual VORCell {
  VOR_DECLARE_INTERFACE(VORVertex)

  // The vertex's point; empty when it has none.
  virtual VORPoint_var GetPoint() const = 0;
};

using VORVertex_var = VORHandle<VORVertex>;
