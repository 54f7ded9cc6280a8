// Checks of the values reference geometry is built from.
#pragma once

#include "VORMath.h"

#include <cmath>

inline bool VORIsFinite(const VORMathPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
inline bool VORIsFinite(const VORMathVector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// The largest absolute coordinate of v.
inline double VORLargestCoordinate(const VORMathVector& v) {
  return std::fmax(std::fabs(v.x), std::fmax(std::fabs(v.y), std::fabs(v.z)));
}
// A vector that can stand for a direction: finite, and long enough that its square length is
// not 0. The square may overflow (a vector of 1e308 in each coordinate): VORUnitOf scales first.
inline bool VORIsUsableVector(const VORMathVector& v) { return VORIsFinite(v) && v.SquareNorm() > 0.0; }
// The unit vector along a usable vector, computed without overflow or underflow.
inline VORMathVector VORUnitOf(const VORMathVector& v) {
  const double largest = VORLargestCoordinate(v);
  const VORMathVector scaled(v.x / largest, v.y / largest, v.z / largest);
  const double norm = scaled.Norm();
  return VORMathVector(scaled.x / norm, scaled.y / norm, scaled.z / norm);
}
// Exactly the same coordinates (a change to the same values is no change).
inline bool VORSame(const VORMathPoint& a, const VORMathPoint& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool VORSame(const VORMathVector& a, const VORMathVector& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
