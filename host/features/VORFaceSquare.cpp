/*
 * Turns a grid set's axis and display half size into a square that can be placed at a position
 * along that axis. Of reads the grid set once and the constructor derives the side directions and
 * half sides from the normal, so centres and corners are then plain vector sums. The square is a
 * snapshot: after the axis or size changes, a new one has to be made.
 */
#include "features/VORFaceSquare.h"

#include "features/VORGridSetFeature.h"

#include <cmath>

namespace {
VORMathVector Cross(const VORMathVector& a, const VORMathVector& b) {
  return VORMathVector(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
VORMathPoint Moved(const VORMathPoint& p, const VORMathVector& v, double t) {
  return VORMathPoint(p.x + t * v.x, p.y + t * v.y, p.z + t * v.z);
}
}  // namespace

// For n = (0, 0, 1) the reference is X, giving a = (0, -1, 0) and b = (1, 0, 0).
void VORFaceSquare::Sides(const VORMathVector& n, VORMathVector& a, VORMathVector& b) {
  // The cross product of two unit vectors at least 25 degrees apart: never short.
  const VORMathVector reference = std::fabs(n.z) < 0.9 ? VORMathVector(0.0, 0.0, 1.0) : VORMathVector(1.0, 0.0, 0.0);
  const VORMathVector side = Cross(reference, n);
  const double norm = side.Norm();
  a = VORMathVector(side.x / norm, side.y / norm, side.z / norm);
  // Already of unit length, since n and a are perpendicular unit vectors; Cross(a, n) would make
  // the frame left-handed.
  b = Cross(n, a);
}

VORFaceSquare::VORFaceSquare(const VORMathPoint& origin, const VORMathVector& normal, double half)
    : origin_(origin), normal_(normal), half_(half) {
  Sides(normal_, sideA_, sideB_);
  halfA_ = VORMathVector(sideA_.x * half_, sideA_.y * half_, sideA_.z * half_);
  halfB_ = VORMathVector(sideB_.x * half_, sideB_.y * half_, sideB_.z * half_);
}

bool VORFaceSquare::Of(const VORGridSetFeature& gridSet, VORFaceSquare& square) {
  VORMathPoint origin;
  VORMathVector unit;
  if (!gridSet.GetAxis(origin, unit)) return false;
  square = VORFaceSquare(origin, unit, gridSet.DisplayHalfSize());
  return true;
}

VORMathPoint VORFaceSquare::Centre(double position) const { return Moved(origin_, normal_, position); }

// The corners run clockwise round the normal, against OwnCorners, so only indices 1 and 3 name the
// same corner in both.
std::array<VORMathPoint, 4> VORFaceSquare::Corners(double position) const {
  const VORMathPoint centre = Centre(position);
  return {Moved(Moved(centre, halfA_, 1.0), halfB_, 1.0), Moved(Moved(centre, halfA_, 1.0), halfB_, -1.0),
          Moved(Moved(centre, halfA_, -1.0), halfB_, -1.0), Moved(Moved(centre, halfA_, -1.0), halfB_, 1.0)};
}

std::array<VORMathPoint, 4> VORFaceSquare::OwnCorners() const {
  return {VORMathPoint(-half_, -half_, 0.0), VORMathPoint(half_, -half_, 0.0), VORMathPoint(half_, half_, 0.0),
          VORMathPoint(-half_, half_, 0.0)};
}
