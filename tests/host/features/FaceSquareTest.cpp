// The square that stands for each grid face: sides across the axis, the same for every face,
// and what a grid set gives it.
#include "FeatureTestSupport.h"

#include "features/VORFaceSquare.h"

#include <cmath>

namespace {

double Dot(const VORMathVector& a, const VORMathVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
VORMathVector Between(const VORMathPoint& from, const VORMathPoint& to) {
  return VORMathVector(to.x - from.x, to.y - from.y, to.z - from.z);
}

// Normals along the world axes (both senses), across the switch of the reference axis at
// |z| = 0.9, and oblique: the sides are unit vectors across the normal, at right angles, and
// (A, B, normal) is right-handed.
TEST(FaceSquare, SidesAreAcrossTheNormalAndMakeARightHandedFrame) {
  const double below = std::sqrt(1.0 - 0.8999 * 0.8999), above = std::sqrt(1.0 - 0.9001 * 0.9001);
  const VORMathVector normals[] = {{1, 0, 0},  {0, 1, 0},         {0, 0, 1},         {0, 0, -1},
                                   {-1, 0, 0}, {below, 0, 0.8999}, {0, above, 0.9001}, {0.6, -0.48, 0.64}};
  for (const VORMathVector& n : normals) {
    SCOPED_TRACE(std::to_string(n.x) + " " + std::to_string(n.y) + " " + std::to_string(n.z));
    VORMathVector a, b;
    VORFaceSquare::Sides(n, a, b);
    EXPECT_NEAR(a.Norm(), 1.0, 1e-12);
    EXPECT_NEAR(b.Norm(), 1.0, 1e-12);
    EXPECT_NEAR(Dot(a, n), 0.0, 1e-12);
    EXPECT_NEAR(Dot(b, n), 0.0, 1e-12);
    EXPECT_NEAR(Dot(a, b), 0.0, 1e-12);
    const VORMathVector axb(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    EXPECT_NEAR(Dot(axb, n), 1.0, 1e-12) << "right-handed";
  }
}

// Every face's corners are the first face's moved along the axis; they lie in the face's plane,
// half a side from the centre along each side, and the own corners are the same square in its axes.
TEST(FaceSquare, CornersAreTheSameSquareMovedAlongTheAxis) {
  const VORFaceSquare square({10, -20, 30}, {0.6, -0.48, 0.64}, 25.0);
  const auto first = square.Corners(0.0);
  const auto own = square.OwnCorners();
  for (double position : {-1000.0, 0.0, 37.5}) {
    SCOPED_TRACE(position);
    const VORMathPoint centre = square.Centre(position);
    EXPECT_NEAR(Dot(Between(square.Origin(), centre), square.Normal()), position, 1e-9);
    const auto corners = square.Corners(position);
    for (std::size_t k = 0; k < 4; ++k) {
      const VORMathVector offset = Between(centre, corners[k]);
      EXPECT_NEAR(Dot(offset, square.Normal()), 0.0, 1e-9) << k;
      EXPECT_NEAR(std::fabs(Dot(offset, square.SideA())), 25.0, 1e-9) << k;
      EXPECT_NEAR(std::fabs(Dot(offset, square.SideB())), 25.0, 1e-9) << k;
      const VORMathVector moved = Between(first[k], corners[k]);
      EXPECT_NEAR(Dot(moved, square.Normal()), position, 1e-9) << k;
    }
    // Corners go round the square: +A+B, +A-B, -A-B, -A+B.
    EXPECT_GT(Dot(Between(centre, corners[0]), square.SideA()), 0.0);
    EXPECT_GT(Dot(Between(centre, corners[0]), square.SideB()), 0.0);
    EXPECT_LT(Dot(Between(centre, corners[1]), square.SideB()), 0.0);
    EXPECT_LT(Dot(Between(centre, corners[2]), square.SideA()), 0.0);
  }
  // In its own axes: -A-B, +A-B, +A+B, -A+B in the plane z = 0.
  const double expected[4][2] = {{-25, -25}, {25, -25}, {25, 25}, {-25, 25}};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(own[k].x, expected[k][0]);
    EXPECT_EQ(own[k].y, expected[k][1]);
    EXPECT_EQ(own[k].z, 0.0);
  }
}

using FaceSquareOfGridSet = DocumentTest;

// A grid set gives its axis (with its orientation) and its display half size; one without a
// usable direction gives no square and leaves the one given as it was.
TEST_F(FaceSquareOfGridSet, TakesTheAxisTheOrientationAndTheDisplayHalfSize) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  ASSERT_EQ(gridSet->SetValuesAndNames(Positions({-300, 0, 500}), Prefixes({"G", "G", "G"})), VOR_S_OK);
  VORFaceSquare square;
  ASSERT_TRUE(VORFaceSquare::Of(*gridSet, square));
  EXPECT_EQ(square.Half(), gridSet->DisplayHalfSize());
  EXPECT_EQ(square.Half(), 400.0);
  EXPECT_EQ(square.Normal().z, 1.0);
  ASSERT_EQ(gridSet->SetOrientation(0), VOR_S_OK);
  ASSERT_TRUE(VORFaceSquare::Of(*gridSet, square));
  EXPECT_EQ(square.Normal().z, -1.0) << "the reversed grid set's faces face the other way";

  VORIZELFactory_var factory = Document().GetFeatureFactory();
  VORGridSetFeature_var bare = factory->CreateGridSet(
      VORISpecObject_var(Document().Find("O")), factory->CreateDirection(VORISpecObject_var()), 1);
  ASSERT_TRUE(bare);
  const VORFaceSquare before({1, 2, 3}, {0, 1, 0}, 7.0);
  square = before;
  EXPECT_FALSE(VORFaceSquare::Of(*bare, square));
  EXPECT_EQ(square.Half(), 7.0);
  EXPECT_EQ(square.Origin().y, 2.0);
}

}  // namespace
