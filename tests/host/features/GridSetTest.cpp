/*
 * Checks the grid set feature by giving it parallel lists of positions and prefixes through
 * SetValuesAndNames and reading the result back as faces, sides, subsets, names and placements.
 * One position makes one face; the sign of the position decides its side, its rank on that side
 * its number, and its prefix the subset that holds it. The host's lists count from 1, while the
 * std::vector lists compared with them count from 0. Several tests also watch the size of the
 * document's undo log, which shows whether a call changed anything. Handles taken before a change
 * are kept on purpose, to see whether the old objects still answer after it.
 */
#include "FeatureTestSupport.h"

#include "VORIAlias.h"
#include "VORIDescendants.h"
#include "VORIMfBRep.h"
#include "VORIZELGridFace.h"
#include "VORIZELGridSubset.h"
#include "features/VORPointFeature.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <limits>

namespace {
// The two sides as GetSideFaces gives them. Both lists run outward from the origin, so before[1]
// is the nearest face on the negative side, not the one with the lowest position. The origin
// handle is empty when no face lies at 0.
struct Sides {
  VORListValVORISpecObject_var before, after;
  VORISpecObject_var origin;
};

Sides SidesOf(const VORIZELGridSet_var& gridSet) {
  Sides sides;
  // EXPECT, not ASSERT: the fatal form returns without a value and does not compile in a function
  // that returns one. After a failure the caller goes on with whatever the call left in the lists.
  EXPECT_EQ(gridSet->GetSideFaces(sides.before, sides.origin, sides.after), VOR_S_OK);
  return sides;
}

// Reads the spacing through the face's own interface, reached by assigning the general handle to a
// VORIZELGridFace_var. That handle is empty when the object does not offer the interface, so it is
// tested before use.
double SpacingOf(const VORISpecObject_var& face) {
  VORIZELGridFace_var gridFace = face;
  // NaN equals nothing, itself included, so a spacing that was never read cannot pass an EXPECT_EQ
  // by chance.
  double spacing = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(gridFace);
  if (gridFace) {
    EXPECT_EQ(gridFace->GetSpacing(spacing), VOR_S_OK);
  }
  return spacing;
}

std::string PrefixOfSubset(const VORISpecObject_var& subset) {
  VORIZELGridSubset_var gridSubset = subset;
  VORUnicodeString prefix;
  if (!gridSubset || gridSubset->GetPrefix(prefix) < 0) return "<none>";
  return prefix.str();
}

// Gives -1 on failure, to keep it apart from 0, the count of a subset that answers but holds no
// face.
int FaceCountOf(const VORISpecObject_var& subset) {
  VORIZELGridSubset_var gridSubset = subset;
  VORListValVORISpecObject_var faces;
  if (!gridSubset || gridSubset->GetFaces(faces) < 0) return -1;
  return faces.Size();
}

// Goes from a face to the subset it is filed under. The result is a general object handle, so that
// it can be compared directly with the entries of GetSubsets.
VORISpecObject_var SubsetOfFace(const VORISpecObject_var& face) {
  VORIZELGridFace_var gridFace = face;
  VORIZELGridSubset_var subset;
  if (!gridFace || gridFace->GetSubset(subset) < 0) return VORISpecObject_var();
  return VORISpecObject_var(subset);
}

using GridSetFacesTest = DocumentTest;

// With a face at 0, that face takes number 0 and the others count away from it on each side: -10
// is Grid.-1 and -20 is Grid.-2, while 10, 20 and 30 are Grid.1 to Grid.3.
TEST_F(GridSetFacesTest, OnePrefixWithOriginFaceIsNumberedOutwardOnEachSide) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  ASSERT_EQ(gridSet->SetValuesAndNames(Positions({-20, -10, 0, 10, 20, 30}),
                                       Prefixes({"Grid", "Grid", "Grid", "Grid", "Grid", "Grid"})),
            VOR_S_OK);

  VORListValVORISpecObject_var faces;
  VORRawColldouble positions;
  ASSERT_EQ(gridSet->GetFaces(faces, positions), VOR_S_OK);
  // GetFaces runs by rising position over the whole set, unlike the side lists below, which start
  // at the origin.
  EXPECT_EQ(NamesOf(faces), (std::vector<std::string>{"Grid.-2", "Grid.-1", "Grid.0", "Grid.1", "Grid.2", "Grid.3"}));
  EXPECT_EQ(positions.Items(), (std::vector<double>{-20, -10, 0, 10, 20, 30}));

  Sides sides = SidesOf(gridSet);
  EXPECT_EQ(NamesOf(sides.before), (std::vector<std::string>{"Grid.-1", "Grid.-2"}));
  ASSERT_TRUE(sides.origin);
  EXPECT_EQ(sides.origin->GetName().str(), "Grid.0");
  EXPECT_EQ(NamesOf(sides.after), (std::vector<std::string>{"Grid.1", "Grid.2", "Grid.3"}));

  // A spacing is the signed step from the next face towards the origin: -10 - 0 = -10 for the
  // first face before, and -20 - (-10) = -10 for the second. The origin face has no such neighbour
  // and gives 0.
  EXPECT_EQ(SpacingOf(sides.before[1]), -10.0);
  EXPECT_EQ(SpacingOf(sides.before[2]), -10.0);
  EXPECT_EQ(SpacingOf(sides.origin), 0.0);
  EXPECT_EQ(SpacingOf(sides.after[1]), 10.0);
  EXPECT_EQ(SpacingOf(sides.after[3]), 10.0);

  // The counts start at -1, which no count can be, so an output the call leaves unwritten cannot
  // match. The middle one is 1 or 0, for a face at the origin or none.
  int before = -1, originFace = -1, after = -1;
  ASSERT_EQ(gridSet->GetFaceCounts(before, originFace, after), VOR_S_OK);
  EXPECT_EQ(before, 2);
  EXPECT_EQ(originFace, 1);
  EXPECT_EQ(after, 3);
  int subsets = 0;
  gridSet->GetSubsetCount(subsets);
  EXPECT_EQ(subsets, 1);
}

TEST_F(GridSetFacesTest, TwoPrefixesGiveThePrimarySubsetFirstWhateverTheInputOrder) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  // Every second face is secondary; the lists start with a secondary face and are not sorted.
  ASSERT_EQ(gridSet->SetValuesAndNames(Positions({40, -40, 20, -20, 10, -10, 30, -30, 0}),
                                       Prefixes({"Sec", "Sec", "Sec", "Sec", "Grid", "Grid", "Grid", "Grid", "Grid"})),
            VOR_S_OK);

  VORListValVORISpecObject_var subsets;
  ASSERT_EQ(gridSet->GetSubsets(subsets), VOR_S_OK);
  ASSERT_EQ(subsets.Size(), 2);
  // "Grid" comes first because it holds the face at 0, the nearest possible, although "Sec" opens
  // the lists.
  EXPECT_EQ(PrefixOfSubset(subsets[1]), "Grid");
  EXPECT_EQ(PrefixOfSubset(subsets[2]), "Sec");
  EXPECT_EQ(FaceCountOf(subsets[1]), 5);
  EXPECT_EQ(FaceCountOf(subsets[2]), 4);

  Sides sides = SidesOf(gridSet);
  // Numbers run through the whole side and not within a subset: -10, -20, -30 and -40 get 1 to 4,
  // and each number is joined to the prefix of its own face. So there is a Sec.-2 but no Sec.-1.
  EXPECT_EQ(NamesOf(sides.before), (std::vector<std::string>{"Grid.-1", "Sec.-2", "Grid.-3", "Sec.-4"}));
  EXPECT_EQ(NamesOf(sides.after), (std::vector<std::string>{"Grid.1", "Sec.2", "Grid.3", "Sec.4"}));
  // Faces and subsets compare as objects.
  EXPECT_TRUE(SubsetOfFace(sides.after[2]) == subsets[2]);
  EXPECT_TRUE(SubsetOfFace(sides.origin) == subsets[1]);
  EXPECT_TRUE(SubsetOfFace(sides.before[1]) == subsets[1]);
  EXPECT_FALSE(SubsetOfFace(sides.before[2]) == subsets[1]);
}

// Without a face at 0 the number 0 is left out: -5 becomes A.-1 and 5 becomes A.1, with nothing
// between them.
TEST_F(GridSetFacesTest, WithoutOriginFaceTheNearestFacesAreNumberOneAndSpacingsKeepTheirSigns) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  ASSERT_EQ(gridSet->SetValuesAndNames(Positions({-15, -5, 5, 25}), Prefixes({"B", "A", "A", "B"})), VOR_S_OK);

  Sides sides = SidesOf(gridSet);
  EXPECT_FALSE(sides.origin);
  EXPECT_EQ(NamesOf(sides.before), (std::vector<std::string>{"A.-1", "B.-2"}));
  EXPECT_EQ(NamesOf(sides.after), (std::vector<std::string>{"A.1", "B.2"}));
  // The first face of a side measures its spacing from the origin itself, -5 - 0 = -5. The next
  // ones measure from their neighbour: -15 - (-5) = -10 and 25 - 5 = 20.
  EXPECT_EQ(SpacingOf(sides.before[1]), -5.0);
  EXPECT_EQ(SpacingOf(sides.before[2]), -10.0);
  EXPECT_EQ(SpacingOf(sides.after[1]), 5.0);
  EXPECT_EQ(SpacingOf(sides.after[2]), 20.0);

  int before = -1, originFace = -1, after = -1;
  gridSet->GetFaceCounts(before, originFace, after);
  EXPECT_EQ(before, 2);
  EXPECT_EQ(originFace, 0);
  EXPECT_EQ(after, 2);

  VORListValVORISpecObject_var subsets;
  gridSet->GetSubsets(subsets);
  ASSERT_EQ(subsets.Size(), 2);
  // "A" has faces numbered 1 on both sides and "B" only faces numbered 2, so "A" is primary
  // although the lists begin with "B".
  EXPECT_EQ(PrefixOfSubset(subsets[1]), "A");
  EXPECT_EQ(PrefixOfSubset(subsets[2]), "B");
}

// The faces at 5 and -5 both have number 1 on their side, so distance cannot rank their subsets.
// The place in the input decides: "Q" was given first, though its face has the higher position.
TEST_F(GridSetFacesTest, SubsetsAtTheSameDistanceFollowTheInputOrder) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  ASSERT_EQ(gridSet->SetValuesAndNames(Positions({5, -5}), Prefixes({"Q", "P"})), VOR_S_OK);
  VORListValVORISpecObject_var subsets;
  gridSet->GetSubsets(subsets);
  ASSERT_EQ(subsets.Size(), 2);
  EXPECT_EQ(PrefixOfSubset(subsets[1]), "Q");
  EXPECT_EQ(PrefixOfSubset(subsets[2]), "P");
}

TEST_F(GridSetFacesTest, SideValuesOfASymmetricGridSetAreMirroredPairs) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  ASSERT_EQ(gridSet->SetValuesAndNames(Positions({-25, -10, 0, 10, 25}), Prefixes({"G", "G", "G", "G", "G"})),
            VOR_S_OK);
  VORListValVORISpecObject_var before, after;
  VORISpecObject_var origin;
  VORRawColldouble valuesBefore, valuesAfter;
  ASSERT_EQ(gridSet->GetSideValues(before, origin, after, valuesBefore, valuesAfter), VOR_S_OK);
  EXPECT_EQ(valuesBefore.Items(), (std::vector<double>{-10, -25}));
  EXPECT_EQ(valuesAfter.Items(), (std::vector<double>{10, 25}));
  // The values run parallel to the faces: entry i of a value list is the position of entry i of
  // the face list.
  ASSERT_EQ(before.Size(), valuesBefore.Size());
  ASSERT_EQ(after.Size(), valuesAfter.Size());
  // As both sides run outward, the same index on each side names a mirrored pair: -10 + 10 and -25
  // + 25. With lists in rising order, -25 would meet 10 and the sum would not be 0.
  for (int i = 1; i <= valuesBefore.Size(); ++i) EXPECT_EQ(valuesBefore[i] + valuesAfter[i], 0.0);
}

TEST_F(GridSetFacesTest, TheOriginFaceIsAtPlusZeroEvenWhenGivenMinusZero) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  ASSERT_EQ(gridSet->SetValuesAndNames(Positions({-0.0, 10}), Prefixes({"G", "G"})), VOR_S_OK);
  VORListValVORISpecObject_var faces;
  VORRawColldouble positions;
  gridSet->GetFaces(faces, positions);
  ASSERT_EQ(positions.Size(), 2);
  EXPECT_EQ(positions[1], 0.0);
  // -0.0 == 0.0 holds in floating point, so the comparison above passes for either zero. Only the
  // sign bit tells them apart.
  EXPECT_FALSE(std::signbit(positions[1]));
  EXPECT_EQ(NamesOf(faces), (std::vector<std::string>{"G.0", "G.1"}));
}

// Each case breaks one rule of the input: lists of equal length, finite positions, and no position
// given twice. 0.0 and -0.0 count as the same position, since both would be the origin face.
TEST_F(GridSetFacesTest, RefusedInputLeavesTheFacesAsTheyWere) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::vector<double> positions;
    std::vector<std::string> prefixes;
  } cases[] = {
      {"lengths differ", {0, 10}, {"G"}},
      {"not a number", {0, nan}, {"G", "G"}},
      {"infinite", {0, -inf}, {"G", "G"}},
      {"same position twice", {0, 10, 10}, {"G", "G", "G"}},
      {"zero and minus zero", {0.0, -0.0}, {"G", "G"}},
  };
  // One grid set serves all the cases, so a refused call that changed part of it would show in the
  // names read after it or in a later case.
  VORGridSetFeature_var gridSet = MakeGridSet();
  ASSERT_EQ(gridSet->SetValuesAndNames(Positions({-10, 0, 10}), Prefixes({"G", "G", "G"})), VOR_S_OK);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(gridSet->SetValuesAndNames(Positions(c.positions), Prefixes(c.prefixes)), VOR_E_INVALIDARG);
    VORListValVORISpecObject_var faces;
    VORRawColldouble positions;
    gridSet->GetFaces(faces, positions);
    EXPECT_EQ(NamesOf(faces), (std::vector<std::string>{"G.-1", "G.0", "G.1"}));
  }
}

// A grid set without faces is a valid state: the calls succeed with empty lists and zero counts
// instead of failing.
TEST_F(GridSetFacesTest, AGridSetWhoseFacesWereNeverSetGivesEmptyLists) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  VORListValVORISpecObject_var faces, before, after, subsets;
  VORRawColldouble positions, valuesBefore, valuesAfter;
  VORISpecObject_var origin;
  EXPECT_EQ(gridSet->GetFaces(faces, positions), VOR_S_OK);
  EXPECT_EQ(gridSet->GetSideValues(before, origin, after, valuesBefore, valuesAfter), VOR_S_OK);
  EXPECT_EQ(gridSet->GetSubsets(subsets), VOR_S_OK);
  EXPECT_TRUE(faces.IsEmpty() && positions.IsEmpty() && before.IsEmpty() && after.IsEmpty() && subsets.IsEmpty());
  EXPECT_FALSE(origin);
  int before0 = -1, flag = -1, after0 = -1;
  EXPECT_EQ(gridSet->GetFaceCounts(before0, flag, after0), VOR_S_OK);
  // Each count starts at -1, so outputs left unwritten would give -3 here.
  EXPECT_EQ(before0 + flag + after0, 0);
}

// The origin comes from the point (1, 2, 3) and the direction from the line's vector (0, 0, 2),
// taken at unit length. The line's own point (5, 5, 5) plays no part, which is why the centre
// keeps x = 1 and y = 2.
TEST_F(GridSetFacesTest, EachFaceLiesAtOriginPlusPositionAlongTheOrientedUnitDirection) {
  VORDocumentEditor editor = Editor();
  VORFeature_var point = editor.CreatePoint("P", {1, 2, 3}).Value();
  VORFeature_var line = editor.CreateLine("L", {5, 5, 5}, {0, 0, 2}).Value();
  VORIZELFactory_var factory = Document().GetFeatureFactory();
  VORIZELGridSet_var gridSet =
      factory->CreateGridSet(VORISpecObject_var(point), factory->CreateDirection(VORISpecObject_var(line)), 1);
  ASSERT_TRUE(gridSet);
  gridSet->SetValuesAndNames(Positions({-5, 0, 10}), Prefixes({"G", "G", "G"}));
  // The faces are fetched once, before the orientation changes. The same face object must then
  // give a new placement after each SetOrientation.
  Sides sides = SidesOf(gridSet);

  // The face at position 10 lies at z = 3 + 10 = 13 with orientation 1. With orientation 0 the
  // direction is reversed, so it lies at z = 3 - 10 = -7 and its normal points down.
  struct Case {
    VORBoolean orientation;
    double z, nz;
  } cases[] = {{1, 13.0, 1.0}, {0, -7.0, -1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.orientation));
    gridSet->SetOrientation(c.orientation);
    VORIZELGridFace_var face = sides.after[1];
    VORMathPoint centre;
    VORMathVector normal;
    double halfSize = 0.0;
    ASSERT_EQ(face->GetPlacement(centre, normal, halfSize), VOR_S_OK);
    EXPECT_DOUBLE_EQ(centre.x, 1.0);
    EXPECT_DOUBLE_EQ(centre.y, 2.0);
    EXPECT_DOUBLE_EQ(centre.z, c.z);
    EXPECT_DOUBLE_EQ(normal.z, c.nz);
    EXPECT_DOUBLE_EQ(normal.x, 0.0);
    EXPECT_GT(halfSize, 0.0);
  }

  // Without a usable direction the faces cannot be placed.
  VORIZELDirection_var direction;
  gridSet->GetDirection(direction);
  direction->SetVector(0, 0, 0);
  VORIZELGridFace_var face = sides.after[1];
  VORMathPoint centre;
  VORMathVector normal;
  double halfSize = 0.0;
  EXPECT_LT(face->GetPlacement(centre, normal, halfSize), 0);
}

// A face keeps its object as long as the set of faces stays the same. Other faces make the old
// objects unusable without destroying them, and undo makes those same objects valid again.
TEST_F(GridSetFacesTest, FacesKeepTheirIdentityUntilReplacedAndGetItBackOnUndo) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  gridSet->SetValuesAndNames(Positions({0, 10}), Prefixes({"G", "G"}));
  Sides first = SidesOf(gridSet);
  EXPECT_TRUE(SidesOf(gridSet).after[1] == first.after[1]);

  // The same faces again change nothing.
  std::size_t logSize = Document().UndoLog().Size();
  gridSet->SetValuesAndNames(Positions({0, 10}), Prefixes({"G", "G"}));
  EXPECT_EQ(Document().UndoLog().Size(), logSize);
  EXPECT_TRUE(SidesOf(gridSet).after[1] == first.after[1]);

  // The mark is taken just before the replacement, so that UndoTo takes back that step and leaves
  // the first set of faces in place.
  std::size_t mark = Document().UndoLog().Position();
  gridSet->SetValuesAndNames(Positions({0, 20}), Prefixes({"G", "G"}));
  // This handle is held across both the replacement and the undo. It must report 0 and then 1,
  // which shows that undo revives the old object and does not make a new one that looks the same.
  VORIMfBRep_var oldFace = first.after[1];
  ASSERT_TRUE(oldFace);
  EXPECT_EQ(oldFace->IsUsable(VORBaseUnknown_var()), 0);
  double position = 0.0;
  EXPECT_LT(VORIZELGridFace_var(first.after[1])->GetPosition(position), 0);
  EXPECT_FALSE(SidesOf(gridSet).after[1] == first.after[1]);

  Document().UndoLog().UndoTo(mark);
  EXPECT_EQ(oldFace->IsUsable(VORBaseUnknown_var()), 1);
  EXPECT_TRUE(SidesOf(gridSet).after[1] == first.after[1]);
}

TEST_F(GridSetFacesTest, FilingAndRenamingFaces) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  // "G" gets the faces at -10, 0 and 10 and ranks first; "S" gets only the face at 20. The counts
  // further down start from these 3 and 1.
  gridSet->SetValuesAndNames(Positions({-10, 0, 10, 20}), Prefixes({"G", "G", "G", "S"}));
  VORListValVORISpecObject_var subsets;
  gridSet->GetSubsets(subsets);
  ASSERT_EQ(subsets.Size(), 2);
  Sides sides = SidesOf(gridSet);

  VORIDescendants_var primary = subsets[1];
  VORIDescendants_var secondary = subsets[2];
  ASSERT_TRUE(primary && secondary);
  // Filing a face where it already is changes nothing.
  std::size_t logSize = Document().UndoLog().Size();
  EXPECT_EQ(primary->AddChild(sides.after[1], 1), VOR_S_OK);
  EXPECT_EQ(Document().UndoLog().Size(), logSize);
  // Filing it elsewhere moves it.
  EXPECT_EQ(secondary->AddChild(sides.after[1], 1), VOR_S_OK);
  EXPECT_TRUE(SubsetOfFace(sides.after[1]) == subsets[2]);
  // Moving one face turns 3 and 1 into 2 and 2: a face is in one subset at a time, so filing it
  // under "S" also takes it out of "G".
  EXPECT_EQ(FaceCountOf(subsets[1]), 2);
  EXPECT_EQ(FaceCountOf(subsets[2]), 2);
  VORListValVORISpecObject_var children;
  secondary->GetChildren(children);
  // Filing does not rename: the face keeps G.1 although it now sits under "S". It comes before
  // S.2, as its position 10 is below 20.
  EXPECT_EQ(NamesOf(children), (std::vector<std::string>{"G.1", "S.2"}));

  // Faces of another grid set and empty handles are refused.
  VORGridSetFeature_var other = MakeGridSet();
  other->SetValuesAndNames(Positions({0}), Prefixes({"X"}));
  Sides otherSides = SidesOf(other);
  EXPECT_EQ(primary->AddChild(otherSides.origin, 1), VOR_E_INVALIDARG);
  EXPECT_EQ(primary->AddChild(VORISpecObject_var(), 1), VOR_E_INVALIDARG);

  // A face's name is changed through its alias interface. This is a step apart from filing, and
  // the two can disagree.
  VORIAlias_var alias = sides.after[1];
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->SetAlias("S.1"), VOR_S_OK);
  EXPECT_EQ(sides.after[1]->GetName().str(), "S.1");
  // An empty alias is refused, and the check after it shows that the refusal keeps the last good
  // name.
  EXPECT_EQ(alias->SetAlias(""), VOR_E_INVALIDARG);
  EXPECT_EQ(sides.after[1]->GetName().str(), "S.1");
}

TEST_F(GridSetFacesTest, ManySubsetsAreRankedByTheirNearestFaceThenByTheirFirstPlaceInTheList) {
  // A value file may name a subset a face: far more subsets than a panel gives, in no order,
  // with ties in distance between the sides.
  std::vector<double> positions;
  std::vector<std::string> prefixes;
  for (int k = 1; k <= 150; ++k) {
    // 151 is prime, so multiplying by 37 modulo 151 only reorders the numbers 1 to 150. Odd
    // results go to the positive side and even ones to the negative: k = 1 gives 37 and position
    // 370, k = 2 gives 74 and position -740. No result is 0, so there is no origin face.
    const int scrambled = (k * 37) % 151;  // every number 1..150 once, out of order
    positions.push_back(scrambled % 2 ? scrambled * 10.0 : -scrambled * 10.0);
    // 7 and 90 share no factor, so the prefixes repeat only after 90 steps: k = 1 and k = 91 both
    // give P7. That makes 90 prefixes, 60 of them with two faces and 30 with one.
    prefixes.push_back("P" + std::to_string((k * 7) % 90));
  }
  VORGridSetFeature_var gridSet = MakeGridSet();
  ASSERT_EQ(gridSet->SetValuesAndNames(Positions(positions), Prefixes(prefixes)), VOR_S_OK);

  // The expected order, by the rule itself: the smallest side number of the prefix's faces,
  // then the place of its first face in the list.
  std::vector<double> sorted = positions;
  std::sort(sorted.begin(), sorted.end());
  // Counts a face's number on its side from the sorted positions, starting at 1. With 75 negative
  // positions, -20 has index 74 and gives 75 - 74 = 1, while 30 has index 76 and gives 76 - 75 + 1
  // = 2. This works only because no face lies at 0.
  const auto sideNumber = [&sorted](double position) {
    const auto at = std::lower_bound(sorted.begin(), sorted.end(), position) - sorted.begin();
    const auto before = std::lower_bound(sorted.begin(), sorted.end(), 0.0) - sorted.begin();
    return position < 0 ? before - at : at - before + 1;
  };
  std::map<std::string, std::pair<long, std::size_t>> rank;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // try_emplace leaves an existing entry alone, so the place stored is that of the prefix's
    // first face. The line after it lowers only the side number when a later face is nearer.
    auto [entry, fresh] = rank.try_emplace(prefixes[i], sideNumber(positions[i]), i);
    entry->second.first = std::min<long>(entry->second.first, sideNumber(positions[i]));
  }
  std::vector<std::pair<std::pair<long, std::size_t>, std::string>> expected;
  // With the key in front, the sort goes by side number and then by place. Places are all
  // different, so the prefix text never decides.
  for (const auto& [prefix, key] : rank) expected.push_back({key, prefix});
  std::sort(expected.begin(), expected.end());

  VORListValVORISpecObject_var subsets;
  ASSERT_EQ(gridSet->GetSubsets(subsets), VOR_S_OK);
  ASSERT_EQ(static_cast<std::size_t>(subsets.Size()), expected.size());
  for (int s = 1; s <= subsets.Size(); ++s) EXPECT_EQ(PrefixOfSubset(subsets[s]), expected[s - 1].second) << s;
  // Each face is filed under its own prefix.
  Sides sides = SidesOf(gridSet);
  // On the positive side, entry j has number j, so its name must be the prefix of its subset, a
  // point and j. This ties the filing to the naming for each of these faces.
  for (int j = 1; j <= sides.after.Size(); ++j) {
    const std::string name = sides.after[j]->GetName().str();
    EXPECT_EQ(PrefixOfSubset(SubsetOfFace(sides.after[j])) + "." + std::to_string(j), name);
  }
}

TEST_F(GridSetFacesTest, AnAliasAFaceBearsAlreadyChangesNothingAndOneBackToItsPatternRestoresIt) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  gridSet->SetValuesAndNames(Positions({-10, 0, 10}), Prefixes({"G", "G", "G"}));
  Sides sides = SidesOf(gridSet);
  VORIAlias_var alias = sides.after[1];
  ASSERT_TRUE(alias);
  const std::size_t logSize = Document().UndoLog().Size();
  EXPECT_EQ(alias->SetAlias("G.1"), VOR_S_OK);
  EXPECT_EQ(Document().UndoLog().Size(), logSize);

  // Names that only look alike are names of their own.
  for (const char* other : {"G.01", "G.-1", "G.2", "G1", "Gx1", "g.1"}) {
    // These are accepted even where the name is taken: G.-1 is already the name of the face at
    // -10, so names need not be unique within a grid set.
    EXPECT_EQ(alias->SetAlias(other), VOR_S_OK);
    EXPECT_EQ(sides.after[1]->GetName().str(), other);
  }
  EXPECT_EQ(alias->SetAlias("G.1"), VOR_S_OK);
  EXPECT_EQ(sides.after[1]->GetName().str(), "G.1");
  // An equal name is not enough here: the table must also count the face as following the naming
  // pattern again, as it did before it was renamed.
  EXPECT_TRUE(gridSet->Table().FollowsPattern(gridSet->Table().FirstAfter()));

  // A face whose grid set took other faces answers no more, whatever the name.
  gridSet->SetValuesAndNames(Positions({0}), Prefixes({"G"}));
  // The alias handle belongs to a face that was replaced, so even its former name is refused, and
  // with VOR_E_FAIL, not the VOR_E_INVALIDARG that a bad name gets.
  EXPECT_EQ(alias->SetAlias("G.1"), VOR_E_FAIL);
}

TEST_F(GridSetFacesTest, TheSameFacesAgainKeepTheirObjectsAndAddNoStepOfTheUndo) {
  struct Case {
    const char* what;
    std::vector<double> first, again;
    std::vector<std::string> firstPrefixes, againPrefixes;
    // Whether the second call is expected to leave the first faces in place. If so, the undo log
    // must not grow and the old handles must still answer; if not, both must be the other way
    // round.
    bool kept;
    std::vector<std::string> subsetsAfter;
  };
  const std::vector<Case> cases = {
      {"the same lists", {-10, 0, 10}, {-10, 0, 10}, {"G", "G", "S"}, {"G", "G", "S"}, true, {"G", "S"}},
      {"-0 for the origin face", {-10, 0, 10}, {-10, -0.0, 10}, {"G", "G", "G"}, {"G", "G", "G"}, true, {"G"}},
      {"one prefix more", {-10, 0, 10}, {-10, 0, 10}, {"G", "G", "G"}, {"G", "G", "S"}, false, {"G", "S"}},
      {"one position moved", {-10, 0, 10}, {-10, 0, 11}, {"G", "G", "G"}, {"G", "G", "G"}, false, {"G"}},
      // Subsets at the same distance follow the lists' order: given in another order, the same
      // faces rank them anew.
      {"a tie in another order", {5, -5}, {-5, 5}, {"Q", "P"}, {"P", "Q"}, false, {"P", "Q"}},
  };
  for (const Case& c : cases) {
    VORGridSetFeature_var gridSet = MakeGridSet();
    ASSERT_EQ(gridSet->SetValuesAndNames(Positions(c.first), Prefixes(c.firstPrefixes)), VOR_S_OK) << c.what;
    VORListValVORISpecObject_var faces, subsets;
    VORRawColldouble positions;
    gridSet->GetFaces(faces, positions);
    gridSet->GetSubsets(subsets);
    const std::size_t logSize = Document().UndoLog().Size();
    ASSERT_EQ(gridSet->SetValuesAndNames(Positions(c.again), Prefixes(c.againPrefixes)), VOR_S_OK) << c.what;
    EXPECT_EQ(Document().UndoLog().Size() == logSize, c.kept) << c.what;
    double position = 0.0;
    // faces[1] was fetched before the second call, so it answers only if that call kept the
    // objects.
    EXPECT_EQ(VORIZELGridFace_var(faces[1])->GetPosition(position) >= 0, c.kept) << c.what;
    VORListValVORISpecObject_var now;
    gridSet->GetSubsets(now);
    std::vector<std::string> prefixes;
    for (const VORISpecObject_var& subset : now) prefixes.push_back(PrefixOfSubset(subset));
    EXPECT_EQ(prefixes, c.subsetsAfter) << c.what;
    if (c.kept) {
      EXPECT_TRUE(now[1] == subsets[1]) << c.what;
    }
  }

  // A subset without faces (a file may hold one) is not among those the lists give: it goes.
  {
    VORGridSetFeature_var loaded = MakeGridSet();
    auto table = std::make_shared<VORGridFaceTable>();
    // subsetOf gives each face an index into prefixes, counted from 0. Both faces point to "G" and
    // none to "Empty", which makes a subset without faces, something SetValuesAndNames has no way
    // to describe.
    table->positions = {0, 10};
    table->subsetOf = {0, 0};
    table->prefixes = {"G", "Empty"};
    ASSERT_TRUE(loaded->LoadTable(table));
    ASSERT_EQ(loaded->SetValuesAndNames(Positions({0, 10}), Prefixes({"G", "G"})), VOR_S_OK);
    int subsets = 0;
    loaded->GetSubsetCount(subsets);
    EXPECT_EQ(subsets, 1);
  }

  // A face renamed since is not among the faces the lists give: it takes its name back.
  VORGridSetFeature_var gridSet = MakeGridSet();
  gridSet->SetValuesAndNames(Positions({0, 10}), Prefixes({"G", "G"}));
  Sides sides = SidesOf(gridSet);
  ASSERT_EQ(VORIAlias_var(sides.after[1])->SetAlias("Deck"), VOR_S_OK);
  gridSet->SetValuesAndNames(Positions({0, 10}), Prefixes({"G", "G"}));
  // The sides are fetched anew, so this check holds whether the face object was kept or replaced.
  EXPECT_EQ(SidesOf(gridSet).after[1]->GetName().str(), "G.1");
}

TEST_F(GridSetFacesTest, SubsetsOfReplacedFacesNoLongerAnswer) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  gridSet->SetValuesAndNames(Positions({0, 10}), Prefixes({"G", "G"}));
  VORListValVORISpecObject_var subsets;
  gridSet->GetSubsets(subsets);
  gridSet->SetValuesAndNames(Positions({0}), Prefixes({"H"}));
  // The handle was taken before the replacement and still converts to the interface. The object
  // can be called but fails each request, so callers must look at the result and not only at the
  // handle.
  VORIZELGridSubset_var old = subsets[1];
  VORUnicodeString prefix;
  VORListValVORISpecObject_var faces;
  EXPECT_LT(old->GetPrefix(prefix), 0);
  EXPECT_LT(old->GetFaces(faces), 0);
}
}  // namespace

namespace {

// The reason a program shows when the command refuses to edit a grid set: the first of the
// command's checks that it fails, in the command's order, for the way the edition was asked for.
TEST(GridSetEditRefusal, NamesTheFirstCheckOfTheCommandTheGridSetFails) {
  using Start = VORGridSetFeature::EditStart;
  const VORISpecObject_var point(VORPointFeature::Make(VORMathPoint(0, 0, 0)));
  const VORIZELDirection_var along(VORDirectionFeature::MakeStandalone(VORMathVector(1, 0, 0)));
  const VORIZELDirection_var null(VORDirectionFeature::MakeStandalone(VORMathVector(0, 0, 0)));
  // Built from an empty reference, this direction has nothing to take a vector from, while the one
  // above has a vector of length zero.
  const VORIZELDirection_var undefined(VORDirectionFeature::Make(VORISpecObject_var()));
  const std::string three = "it has 3 subsets; the panel shows one or two";
  struct Case {
    const char* title;
    VORISpecObject_var origin;
    VORIZELDirection_var direction;
    std::vector<std::string> prefixes;
    std::string edit;     // what the tree's edit is refused for
    std::string runEdit;  // what the run-command adapter is refused for
  };
  // For RunEdit a missing origin is reported before the number of subsets, and the secondary step
  // comes last. Edit lets a missing origin and an unfit secondary step pass, so "no origin and
  // three subsets" gives a different reason for each way of asking.
  const Case cases[] = {
      {"no origin", VORISpecObject_var(), along, {"A", "A", "A"}, "", "it has no origin"},
      {"no origin and three subsets", VORISpecObject_var(), along, {"A", "B", "C"}, three, "it has no origin"},
      // An undefined or a null direction is still a direction: its edition gives it another.
      {"an undefined direction", point, undefined, {"A", "A", "A"}, "", ""},
      {"a null direction", point, null, {"A", "A", "A"}, "", ""},
      {"a null direction and three subsets", point, null, {"A", "B", "C"}, three, three},
      {"three subsets", point, along, {"A", "B", "C"}, three, three},
      {"two subsets", point, along, {"A", "B", "B"}, "",
       "the subsets of its faces follow no pattern of a secondary step that the panel can show"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    VORGridSetFeature_var gridSet = VORGridSetFeature::Make(c.origin, c.direction, 1);
    ASSERT_TRUE(gridSet);
    VORListValVORUnicodeString prefixes;
    for (const std::string& prefix : c.prefixes) prefixes.Append(VORUnicodeString(prefix));
    // The positions are the same in every case, so a different reason can only come from the
    // origin, the direction or the prefixes.
    ASSERT_EQ(gridSet->SetValuesAndNames({0.0, 10.0, 20.0}, prefixes), VOR_S_OK);
    EXPECT_EQ(gridSet->EditRefusal(Start::Edit), c.edit);
    EXPECT_EQ(gridSet->EditRefusal(Start::RunEdit), c.runEdit);
  }
  // Origin and direction are both present, so the missing origin cannot be the reason. Only the
  // faces, which were never set, are lacking.
  VORGridSetFeature_var empty = VORGridSetFeature::Make(point, along, 1);
  EXPECT_EQ(empty->EditRefusal(Start::RunEdit), "it has no subset");
}

}  // namespace
