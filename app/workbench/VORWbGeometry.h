// Small vector helpers for the view; the host's geometric values carry no operators.
#pragma once

#include "VORMath.h"
#include "features/VORFaceSquare.h"

#include <array>
#include <cmath>

namespace VORWb {
inline VORMathVector Sub(const VORMathPoint& a, const VORMathPoint& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline VORMathPoint Add(const VORMathPoint& p, const VORMathVector& v, double t = 1.0) {
  return {p.x + t * v.x, p.y + t * v.y, p.z + t * v.z};
}
inline VORMathVector Scaled(const VORMathVector& v, double t) { return {v.x * t, v.y * t, v.z * t}; }
inline double Dot(const VORMathVector& a, const VORMathVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline VORMathVector Cross(const VORMathVector& a, const VORMathVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline VORMathVector Unit(const VORMathVector& v) {
  // Scaled first, so that a vector whose square length overflows still has its direction.
  const double largest = std::fmax(std::fabs(v.x), std::fmax(std::fabs(v.y), std::fabs(v.z)));
  if (!(largest > 0.0) || !std::isfinite(largest)) return VORMathVector(1.0, 0.0, 0.0);
  const VORMathVector scaled(v.x / largest, v.y / largest, v.z / largest);
  return Scaled(scaled, 1.0 / scaled.Norm());
}
// The eight corners of the box from low to high.
inline std::array<VORMathPoint, 8> BoxCorners(const VORMathPoint& low, const VORMathPoint& high) {
  std::array<VORMathPoint, 8> corners;
  for (int corner = 0; corner < 8; ++corner)
    corners[corner] = {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
  return corners;
}
// Two unit vectors that make a right-handed frame with the unit normal n: the host's, the sides
// of a grid face's square.
inline void PlaneBasis(const VORMathVector& n, VORMathVector& a, VORMathVector& b) { VORFaceSquare::Sides(n, a, b); }
}  // namespace VORWb
