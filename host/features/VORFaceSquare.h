// VORFaceSquare: the bounded square that stands for each face of a grid set, as the 3D view draws
// it and the STEP export writes it. Every face's square is the same one moved along the axis: its
// centre is the face's point on the axis (origin + position * normal), its sides lie along two
// unit vectors across the axis, chosen from the world axes the same way for every face (across
// the world Z, or across the world X when the axis is nearly along Z), and half a side is the grid
// set's display half size.
#pragma once

#include "VORMath.h"

#include <array>

class VORGridSetFeature;

class VORFaceSquare {
public:
  VORFaceSquare() = default;
  // The square of faces along normal (a unit vector) from origin, half a side long half.
  VORFaceSquare(const VORMathPoint& origin, const VORMathVector& normal, double half);
  // The square of a grid set's faces; false, and square untouched, when its origin or direction
  // is not usable.
  static bool Of(const VORGridSetFeature& gridSet, VORFaceSquare& square);

  // Two unit vectors a and b across the unit normal n such that (a, b, n) is right-handed: the
  // directions of a square's sides, chosen the same way for every face along n.
  static void Sides(const VORMathVector& n, VORMathVector& a, VORMathVector& b);

  const VORMathPoint& Origin() const { return origin_; }
  const VORMathVector& Normal() const { return normal_; }
  double Half() const { return half_; }
  // The unit directions of the sides (Sides of the normal).
  const VORMathVector& SideA() const { return sideA_; }
  const VORMathVector& SideB() const { return sideB_; }
  // The sides as half-side vectors: SideA and SideB times Half.
  const VORMathVector& HalfSideA() const { return halfA_; }
  const VORMathVector& HalfSideB() const { return halfB_; }

  // The centre of the face at position along the axis.
  VORMathPoint Centre(double position) const;
  // The corners of the face at position: centre +A+B, +A-B, -A-B, -A+B (A, B the half sides).
  std::array<VORMathPoint, 4> Corners(double position) const;
  // The corners in the square's own axes (side A along x, side B along y, the normal along z),
  // counter-clockwise round the normal from -A-B: -A-B, +A-B, +A+B, -A+B.
  std::array<VORMathPoint, 4> OwnCorners() const;

private:
  VORMathPoint origin_;
  VORMathVector normal_{0.0, 0.0, 1.0};
  VORMathVector sideA_{1.0, 0.0, 0.0};
  VORMathVector sideB_{0.0, 1.0, 0.0};
  VORMathVector halfA_{0.0, 0.0, 0.0};
  VORMathVector halfB_{0.0, 0.0, 0.0};
  double half_ = 0.0;
};
