/*
 * Checks the grid set analysis on fake grid sets, whose faces, subset count and failing reads each
 * table row chooses freely. A row is turned into a grid set by Make, handed to the analysis
 * functions, and compared with the expected status, lists and yes-or-no answers. Subsets are
 * compared by index, because the objects themselves exist only once the fake is made. The switches
 * make single reads fail, which shows which answers depend on which read. The last test changes
 * the distance tolerance in the current settings and expects the spacing answer to follow it.
 */
#include "VORZELUIGridSetAnalysis.h"

#include "FakeGridSet.h"
#include "VORHostStateGuard.h"
#include "VORToleranceServices.h"
#include "services/VORSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Faces = std::vector<std::pair<double, int>>;

// Faces at -n*spacing .. +n*spacing; the face j places from the origin on either side is in
// subset 1 when step divides j (step 0: never), else in subset 0.
Faces Regular(int before, int after, double spacing, int step = 0) {
  Faces faces;
  // Counting down from before puts the farthest face first, so positions ascend: Regular(2, 2,
  // 10.0) gives -20, -10, 0, 10, 20. The origin face therefore stands at index before, which the
  // tables use to reach single faces.
  for (int j = before; j >= 1; --j) faces.push_back({-j * spacing, step > 0 && j % step == 0 ? 1 : 0});
  faces.push_back({0.0, 0});
  for (int j = 1; j <= after; ++j) faces.push_back({j * spacing, step > 0 && j % step == 0 ? 1 : 0});
  return faces;
}

// Takes its arguments by value and moves them on, so the table rows passed in keep their own faces
// and switches.
VORIZELGridSet_var Make(Faces faces, int subsetCount, fake::Switches switches = {}) {
  return VORNew<VORIZELGridSet, fake::GridSet>(std::move(faces), subsetCount, std::move(switches));
}

// The handle must not be empty and must hold a fake; a cast to a reference throws std::bad_cast
// for any other object.
const fake::GridSet& Fake(const VORIZELGridSet_var& gridSet) { return dynamic_cast<const fake::GridSet&>(*gridSet); }

// The subsets listed by ComputeSubsetPeriods, as their index in the grid set's own order
// (0-based), so that tables can state them.
std::vector<int> SubsetIndices(const VORIZELGridSet_var& gridSet, const VORListValVORISpecObject_var& listed) {
  std::vector<int> indices;
  const auto& all = Fake(gridSet).Subsets();
  for (const auto& subset : listed) {
    // A listed subset that the grid set does not own stays -1 and so fails the comparison with the
    // table instead of being dropped.
    int index = -1;
    // The list counts from 1 and the tables from 0, hence k - 1 below.
    for (int k = 1; k <= all.Size(); ++k)
      if (all[k] == subset) index = k - 1;
    indices.push_back(index);
  }
  return indices;
}

// One grid set with its expected analysis. Status and canEdit are stated apart because they can
// differ: without an origin the periods are still found, but the grid set cannot be edited.
struct PeriodCase {
  const char* name;
  Faces faces;
  int subsetCount;
  fake::Switches switches;
  VORStatus status;
  std::vector<int> subsets;
  std::vector<int> periods;
  bool canEdit;
};

TEST(GridAnalysis, SubsetPeriodsAndWhetherTheGridSetCanBeEdited) {
  Faces thirdAndFifth = Regular(5, 5, 10.0);
  // Index 5 is the origin face, as five faces stand before it; index 8 is thus the face at 30 and
  // index 10 the one at 50.
  thirdAndFifth[5 + 3].second = 1;  // +3
  thirdAndFifth[5 + 5].second = 1;  // +5

  // Every fourth face after the origin is secondary, but the nearest secondary face stands two
  // places before it: the period becomes 2, and the primary face at -4 breaks the pattern.
  Faces nearerOnOtherSide = Regular(8, 8, 10.0);
  // The positions are whole multiples of 10, so comparing them exactly is sound here.
  for (auto& face : nearerOnOtherSide)
    if (face.first == 40.0 || face.first == 80.0 || face.first == -20.0) face.second = 1;

  Faces noOriginFace = {{-20.0, 0}, {-10.0, 0}, {10.0, 0}, {20.0, 0}};

  // With two subsets the nearest secondary face sets the period: in Regular(9, 9, 10.0, 4) it
  // stands at 40, so the periods are 1 and 4, and the faces at -90 and 90 rightly stay primary. In
  // the last row the periods 1 and 2 are already listed when the face at 50 fails to be read, so
  // the failure comes back with filled lists. With a single subset an unreadable nearest face does
  // no harm, as its period is 1 anyway.
  const PeriodCase cases[] = {
      {"one subset", Regular(3, 3, 10.0), 1, {}, VOR_S_OK, {0}, {1}, true},
      {"periods 1 and 4", Regular(9, 9, 10.0, 4), 2, {}, VOR_S_OK, {0, 1}, {1, 4}, true},
      {"periods 1 and 2, one side only", Regular(0, 6, 10.0, 2), 2, {}, VOR_S_OK, {0, 1}, {1, 2}, true},
      {"secondary at 3 and 5", thirdAndFifth, 2, {}, VOR_S_FALSE, {0, 1}, {0, 0}, false},
      {"nearer secondary face on the other side", nearerOnOtherSide, 2, {}, VOR_S_FALSE, {0, 1}, {0, 0}, false},
      {"origin face only", {{0.0, 0}}, 1, {}, VOR_S_OK, {0}, {1}, true},
      {"no face at all", {}, 1, {}, VOR_S_FALSE, {0}, {0}, true},
      {"no origin face", noOriginFace, 1, {}, VOR_S_OK, {0}, {1}, true},
      {"secondary subset without faces", Regular(2, 2, 10.0), 2, {}, VOR_S_FALSE, {0, 1}, {0, 0}, false},
      {"three subsets", Regular(6, 6, 10.0, 2), 3, {}, VOR_S_FALSE, {0, 1, 2}, {0, 0, 0}, false},
      {"no origin", Regular(3, 3, 10.0), 1, {.origin = false}, VOR_S_OK, {0}, {1}, false},
      {"no direction", Regular(3, 3, 10.0), 1, {.direction = false}, VOR_S_OK, {0}, {1}, false},
      {"subset count unreadable", Regular(3, 3, 10.0), 1, {.failSubsetCount = true}, VOR_S_OK, {0}, {1}, false},
      {"sides unreadable", Regular(3, 3, 10.0, 2), 2, {.failSideFaces = true}, VOR_E_FAIL, {}, {}, false},
      {"subsets unreadable", Regular(3, 3, 10.0, 2), 2, {.failSubsets = true}, VOR_E_FAIL, {}, {}, false},
      // A face that cannot be read while the periods are searched leads to the fallback...
      {"nearest face unreadable, two subsets", Regular(3, 3, 10.0, 2), 2, {.subsetUnreadableAt = {-10.0}},
       VOR_S_FALSE, {0, 1}, {0, 0}, false},
      {"nearest face unreadable, one subset", Regular(3, 3, 10.0), 1, {.subsetUnreadableAt = {-10.0}}, VOR_S_OK,
       {0}, {1}, true},
      {"nearest entry no face", Regular(3, 3, 10.0, 2), 2, {.notAFaceAt = {-10.0}}, VOR_S_FALSE, {0, 1}, {0, 0},
       false},
      // ...one that cannot be read while the pattern is verified is a failed read.
      {"far face unreadable", Regular(5, 5, 10.0, 2), 2, {.subsetUnreadableAt = {50.0}}, VOR_E_FAIL, {0, 1},
       {1, 2}, false},
  };
  for (const PeriodCase& c : cases) {
    SCOPED_TRACE(c.name);
    VORIZELGridSet_var gridSet = Make(c.faces, c.subsetCount, c.switches);
    VORListValVORISpecObject_var subsets;
    VORRawCollint periods;
    subsets.Append(VORISpecObject_var());  // stale content must go
    periods.Append(99);
    EXPECT_EQ(ComputeSubsetPeriods(gridSet, subsets, periods), c.status);
    EXPECT_EQ(SubsetIndices(gridSet, subsets), c.subsets);
    EXPECT_EQ(periods.Items(), c.periods);
    EXPECT_EQ(CanEditGridSet(gridSet), c.canEdit);
    // The general handle has to lead to the same decision as the typed call above.
    EXPECT_EQ(IsEditableGridSet(VORBaseUnknown_var(gridSet)), c.canEdit);
  }
}

TEST(GridAnalysis, RefusesWhatIsNoGridSet) {
  VORListValVORISpecObject_var subsets;
  VORRawCollint periods;
  // A leftover entry shows that the list is emptied even when the call fails.
  periods.Append(3);
  EXPECT_EQ(ComputeSubsetPeriods(VORIZELGridSet_var(), subsets, periods), VOR_E_FAIL);
  EXPECT_TRUE(periods.IsEmpty());
  EXPECT_FALSE(IsEditableGridSet(VORBaseUnknown_var()));
  // A point is a valid object of the model but no grid set, so this differs from the empty handle
  // above.
  EXPECT_FALSE(IsEditableGridSet(VORBaseUnknown_var(VORNew<VORISpecObject, fake::Point>())));
}

// Regularity and symmetry are expected separately, since a grid set can have either one without
// the other.
struct SpacingCase {
  const char* name;
  Faces faces;
  int subsetCount;
  fake::Switches switches;
  bool regular;
  bool symmetric;
};

TEST(GridAnalysis, RegularSpacingAndSymmetry) {
  // The two answers rest on different reads: failFaces spoils only the regularity, failSideValues
  // only the symmetry. Equal steps are not enough for regularity when the subsets have no pattern,
  // as with a second subset that has no faces. A position that is not a number ends the symmetry,
  // since no comparison with it can hold.
  const SpacingCase cases[] = {
      {"mirrored, spacings -10 and +10", Regular(2, 2, 10.0), 1, {}, true, true},
      {"two before, three after", Regular(2, 3, 10.0), 1, {}, true, false},
      {"origin face only", {{0.0, 0}}, 1, {}, true, true},
      {"no face at all", {}, 1, {}, false, true},
      {"no face at 0.0", {{-15.0, 0}, {-5.0, 0}, {5.0, 0}, {15.0, 0}}, 1, {}, false, true},
      {"uneven spacing", {{-10.0, 0}, {0.0, 0}, {10.0, 0}, {25.0, 0}}, 1, {}, false, false},
      {"mirrored but uneven", {{-25.0, 0}, {-10.0, 0}, {0.0, 0}, {10.0, 0}, {25.0, 0}}, 1, {}, false, true},
      {"one face besides the origin face", {{0.0, 0}, {10.0, 0}}, 1, {}, true, false},
      {"its spacing unreadable", {{0.0, 0}, {10.0, 0}}, 1, {.spacingUnreadableAt = {10.0}}, false, false},
      {"a later spacing unreadable", Regular(2, 2, 10.0), 1, {.spacingUnreadableAt = {20.0}}, false, true},
      {"first entry no grid face", Regular(2, 2, 10.0), 1, {.notAFaceAt = {-20.0}}, false, true},
      {"regular with periods 1 and 2", Regular(4, 4, 10.0, 2), 2, {}, true, true},
      {"regular but no subset pattern", Regular(2, 2, 10.0, 0), 2, {}, false, true},
      {"faces unreadable", Regular(2, 2, 10.0), 1, {.failFaces = true}, false, true},
      {"sides unreadable", Regular(2, 2, 10.0), 1, {.failSideValues = true}, true, false},
      {"no origin", Regular(2, 2, 10.0), 1, {.origin = false}, false, false},
      {"no direction", Regular(2, 2, 10.0), 1, {.direction = false}, false, false},
      // The sum of mirrored positions is compared by its size: -20 before and +10 after do not
      // mirror each other, nor do -10 and +20.
      {"before farther than after", {{-20.0, 0}, {0.0, 0}, {10.0, 0}}, 1, {}, false, false},
      {"after farther than before", {{-10.0, 0}, {0.0, 0}, {20.0, 0}}, 1, {}, false, false},
      {"position not a number", Regular(1, 1, 10.0), 1,
       {.valuesAfter = {std::numeric_limits<double>::quiet_NaN()}}, true, false},
  };
  for (const SpacingCase& c : cases) {
    SCOPED_TRACE(c.name);
    VORIZELGridSet_var gridSet = Make(c.faces, c.subsetCount, c.switches);
    EXPECT_EQ(HasRegularSpacing(gridSet), c.regular);
    EXPECT_EQ(IsSymmetric(gridSet), c.symmetric);
  }
}

// The spacing test follows the model's distance tolerance: 10 and 10.5 are equal only when
// it accepts a difference of 0.5.
TEST(GridAnalysis, SpacingsCompareWithinTheModelTolerance) {
  // Made before the first write to the current settings, which the loop below changes.
  VORHostStateGuard hostState;
  VORSettings& settings = VORSettings::Current();
  // The spacings are 10, 10 and 10.5, so the largest difference to accept is 0.5: tolerances of
  // 0.001 and 0.4 refuse it, 0.6 accepts it.
  const Faces faces = {{-10.0, 0}, {0.0, 0}, {10.0, 0}, {20.5, 0}};
  struct Case {
    double tolerance;
    bool regular;
  } cases[] = {{0.001, false}, {0.4, false}, {0.6, true}};
  for (const Case& c : cases) {
    settings.distanceTolerance = c.tolerance;
    // Makes sure that the setting has reached the tolerance service; otherwise the answer below
    // would say nothing about this tolerance.
    ASSERT_DOUBLE_EQ(VORToleranceServices(VORGeometricFactory_var()).GetDistanceTolerance(), c.tolerance);
    EXPECT_EQ(HasRegularSpacing(Make(faces, 1)), c.regular) << "tolerance " << c.tolerance;
  }
}

}  // namespace
