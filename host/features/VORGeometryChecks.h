// Checks of the values reference geometry is built from.
#pragma once

#include "VORMath.h"

#include <cmath>

inline bool VORIsFinite(const VORMathPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
inline bool VORIsFinite(const VORMathVector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// A vector that can stand for a direction: finite, and long enough that its square length is a
// positive finite number, so that it can be normalised.
inline bool VORIsUsableVector(const VORMathVector& v) {
  double square = v.SquareNorm();
  return VORIsFinite(v) && std::isfinite(square) && square > 0.0;
}
