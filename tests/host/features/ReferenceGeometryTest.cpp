/*
 * Checks the points, lines, planes and axis systems that the document editor creates. Refused
 * input must give a reason and leave the document untouched; accepted features are read back
 * through the interface of their kind. The direction of a line is checked through a grid set built
 * on it, since the line itself keeps its vector as given.
 */
#include "FeatureTestSupport.h"

#include "VORIZELAxisSystem.h"
#include "VORIZELLine.h"
#include "VORIZELPlane.h"
#include "VORIZELPoint.h"
#include "VORPlane.h"

#include <cmath>
#include <limits>

namespace {
using ReferenceGeometryTest = DocumentTest;

TEST_F(ReferenceGeometryTest, BadCoordinatesAndNullVectorsAreRefusedWithAClearMessage) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  VORDocumentEditor editor = Editor();
  // The features are asked for while this array is being built, so all the calls have run before
  // the loop looks at the first outcome. The expected text is only a part of the reason: the
  // feature's kind and name, or the rule it breaks.
  struct Case {
    const char* what;
    VORResult<VORFeature_var> outcome;
    const char* expected;
  } cases[] = {
      {"point not a number", editor.CreatePoint("P", {nan, 0, 0}), "point \"P\""},
      {"point infinite", editor.CreatePoint("", {0, inf, 0}), "finite"},
      {"line null vector", editor.CreateLine("L", {0, 0, 0}, {0, 0, 0}), "not null"},
      {"line vector not finite", editor.CreateLine("L", {0, 0, 0}, {1, nan, 0}), "line \"L\""},
      {"line point not finite", editor.CreateLine("L", {-inf, 0, 0}, {1, 0, 0}), "finite"},
      {"line vector too small to normalise", editor.CreateLine("L", {0, 0, 0}, {1e-200, 0, 0}), "not null"},
      {"plane null normal", editor.CreatePlane("Q", {0, 0, 0}, {0, 0, 0}, VORPlaneOriginPoint::Own), "plane \"Q\""},
      {"plane origin not finite", editor.CreatePlane("Q", {nan, 0, 0}, {0, 0, 1}, VORPlaneOriginPoint::None), "finite"},
      {"axes origin not finite", editor.CreateAxisSystem("A", {0, 0, inf}), "axis system \"A\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(c.outcome);
    EXPECT_NE(c.outcome.Reason().find(c.expected), std::string::npos) << c.outcome.Reason();
  }
  // Checked once after all the refusals: a single one that left a feature or an undo step behind
  // would show here.
  EXPECT_TRUE(Document().Features().empty());
  EXPECT_EQ(Document().UndoLog().Size(), 0u);
  // The factory refuses the same coordinates.
  EXPECT_FALSE(Document().GetFeatureFactory()->CreatePoint(nan, 0, 0));
}

// The square of 1e308 is far above the largest double, about 1.8e308, so a length taken from the
// plain sum of squares would be infinite and the unit vector would come out as zero. The length
// itself, about 1.73e308, still fits.
TEST_F(ReferenceGeometryTest, AVectorWhoseSquareLengthOverflowsStillHasItsDirection) {
  VORDocumentEditor editor = Editor();
  const VORResult<VORFeature_var> line = editor.CreateLine("L", {0, 0, 0}, {1e308, 1e308, 1e308});
  ASSERT_TRUE(line) << line.Reason();
  ASSERT_TRUE(editor.CreatePoint("O", {0, 0, 0}));
  VORIZELFactory_var factory = Document().GetFeatureFactory();
  VORGridSetFeature_var gridSet = factory->CreateGridSet(
      VORISpecObject_var(editor.Find("O")), factory->CreateDirection(VORISpecObject_var(line.Value())), 1);
  ASSERT_TRUE(gridSet);
  VORMathPoint origin;
  VORMathVector unit;
  ASSERT_TRUE(gridSet->GetAxis(origin, unit));
  const double third = 1.0 / std::sqrt(3.0);
  // Three equal components of a unit vector are each 1/sqrt(3), about 0.577. The tolerance allows
  // only a few units in the last place.
  EXPECT_NEAR(unit.x, third, 1e-15);
  EXPECT_NEAR(unit.y, third, 1e-15);
  EXPECT_NEAR(unit.z, third, 1e-15);
}

TEST_F(ReferenceGeometryTest, EachKindAnswersItsGeometry) {
  VORDocumentEditor editor = Editor();
  VORIZELPoint_var point = editor.CreatePoint("P", {1, 2, 3}).Value();
  VORIZELLine_var line = editor.CreateLine("L", {1, 1, 1}, {0, 3, 0}).Value();
  VORIZELAxisSystem_var axes = editor.CreateAxisSystem("A", {4, 5, 6}).Value();
  // Fatal, because the handles are used directly below and an empty one means the feature does not
  // offer that interface.
  ASSERT_TRUE(point && line && axes);

  double x = 0, y = 0, z = 0;
  point->GetCoordinates(x, y, z);
  EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({1, 2, 3}));
  VORMathPoint through;
  VORMathVector vector;
  line->GetPointAndVector(through, vector);
  EXPECT_EQ(vector.y, 3.0);  // as given, not normalised
  VORMathPoint axesOrigin;
  VORMathVector ax, ay, az;
  axes->GetOrigin(axesOrigin);
  axes->GetAxes(ax, ay, az);
  EXPECT_EQ(axesOrigin.z, 6.0);
  EXPECT_EQ(ax.x, 1.0);
  EXPECT_EQ(ay.y, 1.0);
  EXPECT_EQ(az.z, 1.0);
  // The kinds are told apart by the interfaces they offer.
  EXPECT_FALSE(VORIZELLine_var(point));
  EXPECT_FALSE(VORIZELPlane_var(line));
  EXPECT_FALSE(VORIZELPoint_var(axes));
}

TEST_F(ReferenceGeometryTest, APlaneWithoutOriginPointStillHasAnOriginInItsGeometry) {
  VORDocumentEditor editor = Editor();
  VORIZELPlane_var own = editor.CreatePlane("Own", {1, 2, 3}, {0, 0, 5}, VORPlaneOriginPoint::Own).Value();
  VORIZELPlane_var none = editor.CreatePlane("None", {4, 5, 6}, {0, 1, 0}, VORPlaneOriginPoint::None).Value();
  ASSERT_TRUE(own && none);

  // -1 is in neither plane's origin, so it shows whether a call wrote its outputs. The refused
  // call further down must leave x at -1.
  double x = -1, y = -1, z = -1;
  EXPECT_EQ(own->HasOriginPoint(), 1);
  EXPECT_EQ(own->GetOriginPoint(x, y, z), VOR_S_OK);
  EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({1, 2, 3}));

  x = y = z = -1;
  EXPECT_EQ(none->HasOriginPoint(), 0);
  EXPECT_LT(none->GetOriginPoint(x, y, z), 0);
  EXPECT_EQ(x, -1.0);
  // The same plane seen through its geometry interface. This one gives the origin (4, 5, 6) even
  // though the plane has no origin point, so code that needs a place on the plane should ask here.
  VORPlane_var geometry = none;
  ASSERT_TRUE(geometry);
  VORMathPoint origin;
  VORMathVector normal;
  ASSERT_EQ(geometry->GetOriginAndVector(origin, normal), VOR_S_OK);
  EXPECT_EQ(std::vector<double>({origin.x, origin.y, origin.z}), std::vector<double>({4, 5, 6}));
  EXPECT_EQ(normal.y, 1.0);
}
}  // namespace
