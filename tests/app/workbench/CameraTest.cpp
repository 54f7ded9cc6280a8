// The view's camera: where the standard views put the model's axes, zoom about the cursor, fit
// all, and an orbit that never turns the model upside down.
#include "VORWbCamera.h"
#include "VORWbGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the camera through its projection: a known model point goes in, and the pixel that
// Project returns is compared with the expected one. Every test builds its own camera and gives it
// a viewport and a standard view first, so no state passes between tests. AxisCase feeds the
// parameterised suite, which runs one body per face-on view; the other tests cover zoom, fit and
// orbit.
struct AxisCase {
  VORWbStandardView view;
  VORMathVector right;  // the model direction that goes to the screen's right
  VORMathVector up;     // and to the screen's top
};

class StandardViews : public ::testing::TestWithParam<AxisCase> {};

TEST_P(StandardViews, PutTheModelAxesWhereTheyBelong) {
  VORWbCamera camera;
  camera.SetViewport({400, 300});
  camera.SetStandardView(GetParam().view);
  // The origin's own pixel is the reference, so only differences count. Before any zoom or fit, 10
  // model units must measure 10 pixels.
  const QPointF centre = camera.Project({0, 0, 0});
  const QPointF right = camera.Project(VORWb::Add({0, 0, 0}, GetParam().right, 10.0));
  const QPointF up = camera.Project(VORWb::Add({0, 0, 0}, GetParam().up, 10.0));
  EXPECT_NEAR(right.x() - centre.x(), 10.0, 1e-9);
  EXPECT_NEAR(right.y() - centre.y(), 0.0, 1e-9);
  EXPECT_NEAR(up.x() - centre.x(), 0.0, 1e-9);
  EXPECT_NEAR(up.y() - centre.y(), -10.0, 1e-9);  // screen y grows downward
}

INSTANTIATE_TEST_SUITE_P(Camera, StandardViews,
                         ::testing::Values(AxisCase{VORWbStandardView::Front, {1, 0, 0}, {0, 0, 1}},
                                           AxisCase{VORWbStandardView::Back, {-1, 0, 0}, {0, 0, 1}},
                                           AxisCase{VORWbStandardView::Right, {0, 1, 0}, {0, 0, 1}},
                                           AxisCase{VORWbStandardView::Left, {0, -1, 0}, {0, 0, 1}},
                                           AxisCase{VORWbStandardView::Top, {1, 0, 0}, {0, 1, 0}},
                                           AxisCase{VORWbStandardView::Bottom, {1, 0, 0}, {0, -1, 0}}));

TEST(Camera, ZoomKeepsTheModelPointUnderTheCursor) {
  VORWbCamera camera;
  camera.SetViewport({640, 480});
  camera.SetStandardView(VORWbStandardView::Iso);
  const VORMathPoint target{120, -40, 75};
  const QPointF cursor = camera.Project(target);
  // The zooms follow one another on one camera, and each is compared with the pixel taken before
  // the first, so drift would add up.
  for (double factor : {1.2, 3.0, 0.25}) {
    camera.Zoom(factor, cursor);
    const QPointF after = camera.Project(target);
    EXPECT_NEAR(after.x(), cursor.x(), 1e-6) << factor;
    EXPECT_NEAR(after.y(), cursor.y(), 1e-6) << factor;
  }
  // The comparison below is exact: a refused factor must not touch the scale at all, and a scale
  // turned into NaN would fail too, since NaN equals nothing.
  const double scale = camera.Scale();
  camera.Zoom(0.0, cursor);
  camera.Zoom(std::nan(""), cursor);
  EXPECT_EQ(camera.Scale(), scale) << "a zoom by nothing or by no number changes nothing";
}

TEST(Camera, FitAllShowsEveryCornerOfTheBoxAndFillsTheView) {
  VORWbCamera camera;
  camera.SetViewport({800, 400});
  camera.SetStandardView(VORWbStandardView::Iso);
  const VORMathPoint low{-500, 20, 0}, high{3000, 900, 250};
  camera.Fit(low, high);
  double widest = 0.0;
  // The three bits of corner choose x, y and z: corner 5, binary 101, takes high.x, low.y and
  // high.z.
  for (int corner = 0; corner < 8; ++corner) {
    const QPointF p = camera.Project({corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                      corner & 4 ? high.z : low.z});
    EXPECT_GE(p.x(), 0.0);
    EXPECT_LE(p.x(), 800.0);
    EXPECT_GE(p.y(), 0.0);
    EXPECT_LE(p.y(), 400.0);
    // Distance from the view's centre as a share of half its size: x = 760 gives 360 / 400 = 0.9,
    // and 1.0 is the border.
    widest = std::max({widest, std::fabs(p.x() - 400.0) / 400.0, std::fabs(p.y() - 200.0) / 200.0});
  }
  EXPECT_GT(widest, 0.8) << "the box fills most of the view";

  // A single point (an empty box) keeps a usable scale instead of an infinite one.
  camera.Fit({5, 5, 5}, {5, 5, 5});
  EXPECT_TRUE(std::isfinite(camera.Scale()));
  EXPECT_GT(camera.Scale(), 0.0);
}

TEST(Camera, OrbitStopsAtTheZenithInsteadOfTurningOver) {
  VORWbCamera camera;
  camera.SetViewport({400, 400});
  camera.SetStandardView(VORWbStandardView::Front);
  camera.Orbit(0.0, 5000.0);  // far more than a quarter turn down
  EXPECT_GE(camera.Up().z, -1e-9);
  // A forward z of -1 is a look straight down, the limit the orbit must stop at.
  EXPECT_NEAR(camera.Forward().z, -1.0, 1e-9);
  camera.Orbit(123.0, -17.0);
  // After leaving the limit at an angle, the axes must still be perpendicular and up of unit
  // length.
  const VORMathVector f = camera.Forward(), r = camera.Right(), u = camera.Up();
  EXPECT_NEAR(VORWb::Dot(f, r), 0.0, 1e-12);
  EXPECT_NEAR(VORWb::Dot(f, u), 0.0, 1e-12);
  EXPECT_NEAR(u.Norm(), 1.0, 1e-12);
}

}  // namespace
