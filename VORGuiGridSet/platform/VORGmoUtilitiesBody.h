// VORGmoUtilitiesBody: the geometry and topology behind features.
#pragma once

#include "VORCell.h"
#include "VORExport.h"
#include "VORGeometricFactory.h"
#include "VORISpecObject.h"

class VORHostAPI VORGmoUtilitiesBody {
public:
  // The geometry factory of the feature's document; empty for an empty feature or one that
  // belongs to no document.
  static VORGeometricFactory_var GetGeoFactory(const VORISpecObject_var& feature);
  // The first cell of the feature's result: a vertex (VORVertex) for a point feature. mode is
  // reserved (0). Empty for an empty feature or one whose result has no cell.
  static VORCell_var GetFirstCellFromSpec(const VORISpecObject_var& feature, int mode);
};
