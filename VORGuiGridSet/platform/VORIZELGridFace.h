// VORIZELGridFace: one face of a grid set, a bounded plane perpendicular to the grid set's
// direction at a signed position from its origin.
#pragma once

#include "VORBaseUnknown.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORIID.h"
#include "VORIZELGridSubset.h"
#include "VORMath.h"

class VORHostAPI VORIZELGridFace : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIZELGridFace)

  // The signed position in millimetres along the direction (0.0 exactly for the origin face).
  virtual VORStatus GetPosition(double& position) const = 0;
  // The position minus the position of the neighbour toward the origin (the origin itself for
  // the nearest face of each side): negative before the origin, 0.0 for the origin face.
  virtual VORStatus GetSpacing(double& spacing) const = 0;
  virtual VORStatus GetSubset(VORIZELGridSubset_var& subset) const = 0;
  // Where the face lies: its centre (origin + position * u), its unit normal u (the direction,
  // reversed when the grid set's orientation is false) and half the side of the square shown.
  // VOR_E_FAIL while the grid set has no usable origin or direction.
  virtual VORStatus GetPlacement(VORMathPoint& centre, VORMathVector& normal, double& halfSize) const = 0;
};

using VORIZELGridFace_var = VORHandle<VORIZELGridFace>;
