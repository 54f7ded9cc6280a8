// The analysis on grid sets of the document model, as an edition meets them: faces made by
// SetValuesAndNames, subsets by prefix, tolerances from the document's geometry.
#include "VORZELUIGridSetAnalysis.h"

#include "VORGuiUtilitiesServices.h"
#include "VORIZELFactory.h"
#include "features/VORDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The prefix is what sorts a plane into a subset: planes with equal prefixes share one, so two
// prefixes give a primary and a secondary subset.
struct Plane {
  double position;
  const char* prefix;
};

// Each test starts with a new current document, because the factory and the insertion below work
// on whatever document is current.
class ModelAnalysis : public ::testing::Test {
protected:
  void SetUp() override { VORDocument::MakeNewCurrent(); }

  // Gives back an empty handle when the factory or the grid set cannot be had, so callers assert
  // the result before they use it. With withOrigin false the grid set is created from an empty
  // origin handle.
  VORIZELGridSet_var Make(const std::vector<Plane>& planes, bool withOrigin = true) {
    VORIZELFactory_var factory = VORGuiUtilitiesServices::GetCurrentZELFactory();
    EXPECT_TRUE(factory);
    if (!factory) return {};
    VORISpecObject_var origin;
    if (withOrigin) {
      origin = factory->CreatePoint(0.0, 0.0, 0.0);
      VORGuiUtilitiesServices::InsertInCurrentContext(origin);
    }
    // The direction starts from an empty reference object and gets its vector right after, so
    // plane positions are measured along x.
    VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var());
    direction->SetVector(1.0, 0.0, 0.0);
    VORIZELGridSet_var gridSet = factory->CreateGridSet(origin, direction, 1);
    EXPECT_TRUE(gridSet);
    if (!gridSet) return {};
    VORGuiUtilitiesServices::InsertInCurrentContext(VORISpecObject_var(gridSet));
    VORRawColldouble positions;
    VORListValVORUnicodeString prefixes;
    for (const Plane& plane : planes) {
      positions.Append(plane.position);
      prefixes.Append(VORUnicodeString(plane.prefix));
    }
    // Without planes SetValuesAndNames is not called at all, which leaves a grid set that has
    // neither subset nor face.
    if (!planes.empty()) {
      EXPECT_EQ(gridSet->SetValuesAndNames(positions, prefixes), VOR_S_OK);
    }
    return gridSet;
  }
};

// Planes -n*10 .. +n*10 named Grid, those step places from the origin (a multiple of it) Sec.
std::vector<Plane> Regular(int before, int after, int step = 0) {
  std::vector<Plane> planes;
  // Counting up from -before keeps the positions ascending, and j = 0 always adds the face at the
  // origin.
  for (int j = -before; j <= after; ++j) {
    const int k = j < 0 ? -j : j;
    // k is the distance in places on either side. The test k > 0 keeps the origin face primary,
    // since 0 is a multiple of every step. Regular(8, 8, 4) makes -80, -40, 40 and 80 secondary.
    planes.push_back({10.0 * j, step > 0 && k > 0 && k % step == 0 ? "Sec" : "Grid"});
  }
  return planes;
}

// Works on its own copy. The exact comparison holds because positions such as 10.0 * 3 are whole
// numbers that a double represents without rounding.
std::vector<Plane> WithSecondaryAt(std::vector<Plane> planes, const std::vector<double>& positions) {
  for (Plane& plane : planes)
    for (double p : positions)
      if (plane.position == p) plane.prefix = "Sec";
  return planes;
}

// The expected answers for one grid set; periods has one entry per subset, zeros when no pattern
// is found.
struct Case {
  const char* name;
  std::vector<Plane> planes;
  bool canEdit;
  bool regular;
  bool symmetric;
  VORStatus status;
  std::vector<int> periods;
};

TEST_F(ModelAnalysis, DecidesHowAGridSetCanBeShown) {
  // Secondary faces at 30 and 50 give no pattern: the nearest sets a period of 3 places, and place
  // 5 is no multiple of 3. Such grid sets still count as symmetric, because only positions are
  // mirrored, not subsets. Regular spacing asks for more than equal steps: -15, -5, 5, 15 is even
  // and mirrored, yet not regular without a face at 0.0.
  const Case cases[] = {
      {"regular symmetric", Regular(3, 3), true, true, true, VOR_S_OK, {1}},
      {"two before, three after", Regular(2, 3), true, true, false, VOR_S_OK, {1}},
      {"periods 1 and 4", Regular(8, 8, 4), true, true, true, VOR_S_OK, {1, 4}},
      {"secondary at 3 and 5 after the origin", WithSecondaryAt(Regular(5, 5), {30.0, 50.0}), false, false, true,
       VOR_S_FALSE, {0, 0}},
      {"secondary every 4 after, at 2 before", WithSecondaryAt(Regular(8, 8), {40.0, 80.0, -20.0}), false, false,
       true, VOR_S_FALSE, {0, 0}},
      {"origin face only", {{0.0, "Grid"}}, true, true, true, VOR_S_OK, {1}},
      {"no face at 0.0", {{-15.0, "Grid"}, {-5.0, "Grid"}, {5.0, "Grid"}, {15.0, "Grid"}}, true, false, true,
       VOR_S_OK, {1}},
      {"three subsets", {{-10.0, "C"}, {0.0, "A"}, {10.0, "B"}}, false, false, true, VOR_S_FALSE, {0, 0, 0}},
      {"uneven spacing", {{0.0, "Grid"}, {10.0, "Grid"}, {20.5, "Grid"}}, true, false, false, VOR_S_OK, {1}},
      // Mirrored within the model's distance tolerance (0.001 mm), and not beyond it.
      {"mirrored within the tolerance", {{-10.0005, "Grid"}, {0.0, "Grid"}, {10.0, "Grid"}}, true, true, true,
       VOR_S_OK, {1}},
      {"mirrored beyond the tolerance", {{-10.002, "Grid"}, {0.0, "Grid"}, {10.0, "Grid"}}, true, false, false,
       VOR_S_OK, {1}},
      // -20 before and +10 after do not mirror each other, though their sum is below the tolerance.
      {"before farther than after", {{-20.0, "Grid"}, {0.0, "Grid"}, {10.0, "Grid"}}, true, false, false,
       VOR_S_OK, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VORIZELGridSet_var gridSet = Make(c.planes);
    ASSERT_TRUE(gridSet);
    EXPECT_EQ(CanEditGridSet(gridSet), c.canEdit);
    // The same question through the general handle must get the same answer as the typed one.
    EXPECT_EQ(IsEditableGridSet(VORBaseUnknown_var(gridSet)), c.canEdit);
    EXPECT_EQ(HasRegularSpacing(gridSet), c.regular);
    EXPECT_EQ(IsSymmetric(gridSet), c.symmetric);
    VORListValVORISpecObject_var subsets;
    VORRawCollint periods;
    EXPECT_EQ(ComputeSubsetPeriods(gridSet, subsets, periods), c.status);
    EXPECT_EQ(periods.Items(), c.periods);
    VORListValVORISpecObject_var all;
    // An assertion, since comparing with a list that was not read would prove nothing.
    ASSERT_EQ(gridSet->GetSubsets(all), VOR_S_OK);
    EXPECT_TRUE(subsets == all) << "the subsets come back in the grid set's order";
  }
}

// Five evenly spaced, mirrored faces would pass all three tests below; the absent origin alone
// turns them down.
TEST_F(ModelAnalysis, AGridSetWithoutOriginCannotBeEdited) {
  VORIZELGridSet_var gridSet = Make(Regular(2, 2), false);
  ASSERT_TRUE(gridSet);
  EXPECT_FALSE(CanEditGridSet(gridSet));
  EXPECT_FALSE(HasRegularSpacing(gridSet));
  EXPECT_FALSE(IsSymmetric(gridSet));
}

TEST_F(ModelAnalysis, AGridSetWhoseFacesWereNeverSetIsNotEditable) {
  VORIZELGridSet_var gridSet = Make({});
  ASSERT_TRUE(gridSet);
  VORListValVORISpecObject_var subsets;
  VORRawCollint periods;
  // No subset and no face: nothing to place, nothing that breaks a pattern.
  EXPECT_EQ(ComputeSubsetPeriods(gridSet, subsets, periods), VOR_S_OK);
  EXPECT_TRUE(subsets.IsEmpty());
  EXPECT_TRUE(periods.IsEmpty());
  EXPECT_FALSE(CanEditGridSet(gridSet)) << "no subset is not one or two";
}

}  // namespace
