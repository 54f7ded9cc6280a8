// The lifetime of face and subset objects: one nobody holds waits in its grid set's current table
// and is handed out again by the next read; it goes when the table stops being current or goes
// itself, and a held one keeps its grid set alive. The debug build's leak check watches every case.
#include "FeatureTestSupport.h"

#include "VORIZELGridFace.h"
#include "VORIZELGridSubset.h"
#include "features/VORGridFaceObject.h"

namespace {

class GridFaceLifetimeTest : public DocumentTest {
protected:
  // The after-origin faces, as a reader that keeps nothing sees them.
  static std::vector<const void*> AfterFaceAddresses(const VORGridSetFeature_var& gridSet) {
    VORListValVORISpecObject_var before, after;
    VORISpecObject_var origin;
    gridSet->GetSideFaces(before, origin, after);
    std::vector<const void*> addresses;
    for (const VORISpecObject_var& face : after) addresses.push_back(face.get());
    return addresses;
  }
  static std::string NameAfter(const VORGridSetFeature_var& gridSet, int j) {
    VORListValVORISpecObject_var before, after;
    VORISpecObject_var origin;
    gridSet->GetSideFaces(before, origin, after);
    return after[j]->GetName().str();
  }
};

TEST_F(GridFaceLifetimeTest, AFaceNobodyHoldsIsHandedOutAgainWhileItsFacesAreCurrent) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  gridSet->SetValuesAndNames(Positions({0, 10, 20}), Prefixes({"G", "G", "G"}));
  const std::vector<const void*> first = AfterFaceAddresses(gridSet);
  EXPECT_EQ(AfterFaceAddresses(gridSet), first);

  // A parked face answers as a fresh one would: its rename is kept, its position is current.
  {
    VORListValVORISpecObject_var before, after;
    VORISpecObject_var origin;
    gridSet->GetSideFaces(before, origin, after);
    ASSERT_EQ(VORIAlias_var(after[2])->SetAlias("Deck"), VOR_S_OK);
  }
  EXPECT_EQ(NameAfter(gridSet, 2), "Deck");
  VORListValVORISpecObject_var faces;
  VORRawColldouble positions;
  gridSet->GetFaces(faces, positions);
  double position = 0.0;
  EXPECT_EQ(VORIZELGridFace_var(faces[3])->GetPosition(position), VOR_S_OK);
  EXPECT_EQ(position, 20.0);
}

TEST_F(GridFaceLifetimeTest, ReplacedUndoneAndRedoneFacesReadRightWhetherHeldOrNot) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  gridSet->SetValuesAndNames(Positions({0, 10}), Prefixes({"G", "G"}));
  VORListValVORISpecObject_var held, ignored;
  VORISpecObject_var origin;
  gridSet->GetSideFaces(ignored, origin, held);  // held: G.1 stays held through everything
  AfterFaceAddresses(gridSet);                    // and every face read once more, then parked

  const std::size_t mark = Document().UndoLog().Position();
  gridSet->SetValuesAndNames(Positions({0, 20, 40}), Prefixes({"H", "H", "H"}));
  const std::size_t changed = Document().UndoLog().Position();
  EXPECT_EQ(NameAfter(gridSet, 2), "H.2");
  double position = 0.0;
  EXPECT_LT(VORIZELGridFace_var(held[1])->GetPosition(position), 0) << "the held face left with its faces";
  EXPECT_EQ(held[1]->GetName().str(), "G.1") << "and still answers the name it had";

  Document().UndoLog().UndoTo(mark);
  EXPECT_EQ(NameAfter(gridSet, 1), "G.1");
  EXPECT_EQ(VORIZELGridFace_var(held[1])->GetPosition(position), VOR_S_OK);
  EXPECT_EQ(position, 10.0);
  EXPECT_EQ(AfterFaceAddresses(gridSet).front(), static_cast<const void*>(held[1].get()))
      << "a held face keeps its identity through undo";

  Document().UndoLog().RedoTo(changed);
  EXPECT_EQ(NameAfter(gridSet, 2), "H.2");
  // With the history gone, the held face's faces are gone too: it is read safely (the sanitizer
  // watches) and is no current face.
  Document().UndoLog().Clear();
  held[1]->GetName();
  EXPECT_LT(VORIZELGridFace_var(held[1])->GetPosition(position), 0);
}

TEST_F(GridFaceLifetimeTest, AHeldFaceKeepsItsGridSetAndParkedFacesGoWithIt) {
  VORISpecObject_var face;
  {
    VORGridSetFeature_var gridSet = MakeGridSet();
    gridSet->SetValuesAndNames(Positions({-10, 0, 10}), Prefixes({"G", "G", "G"}));
    AfterFaceAddresses(gridSet);  // parks the faces after the origin
    VORListValVORISpecObject_var before, after;
    VORISpecObject_var origin;
    gridSet->GetSideFaces(before, origin, after);
    face = before[1];
    Document().Remove(VORISpecObject_var(gridSet));
    Document().UndoLog().Clear();
  }
  VORDocument::SetCurrent(VORDocument_var());
  document_ = nullptr;
  // The grid set lives on through its face; the face still answers.
  ASSERT_TRUE(face);
  EXPECT_EQ(face->GetName().str(), "G.-1");
  double position = 0.0;
  EXPECT_EQ(VORIZELGridFace_var(face)->GetPosition(position), VOR_S_OK);
  EXPECT_EQ(position, -10.0);
  face = nullptr;  // the last holder: grid set, table and parked faces go (the leak check sees it)
}

namespace {
std::vector<const void*> SubsetAddresses(const VORGridSetFeature_var& gridSet) {
  VORListValVORISpecObject_var subsets;
  gridSet->GetSubsets(subsets);
  std::vector<const void*> addresses;
  for (const VORISpecObject_var& subset : subsets) addresses.push_back(subset.get());
  return addresses;
}

std::string PrefixOf(const VORISpecObject_var& subset) {
  VORUnicodeString prefix;
  if (VORIZELGridSubset_var(subset)->GetPrefix(prefix) < 0) return "<none>";
  return prefix.str();
}
}  // namespace

TEST_F(GridFaceLifetimeTest, SubsetsLiveAsFacesDoParkedWhileCurrentGoneWithTheirTable) {
  VORISpecObject_var held;
  {
    VORGridSetFeature_var gridSet = MakeGridSet();
    gridSet->SetValuesAndNames(Positions({0, 10, 20}), Prefixes({"G", "S", "G"}));
    const std::vector<const void*> first = SubsetAddresses(gridSet);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(SubsetAddresses(gridSet), first) << "a parked subset is handed out again";
    {
      VORListValVORISpecObject_var faces;
      VORRawColldouble positions;
      gridSet->GetFaces(faces, positions);
      VORIZELGridSubset_var ofFace;
      ASSERT_EQ(VORIZELGridFace_var(faces[2])->GetSubset(ofFace), VOR_S_OK);
      EXPECT_EQ(VORISpecObject_var(ofFace).get(), first[1]) << "a face's subset is the same object";
    }
    VORListValVORISpecObject_var subsets;
    gridSet->GetSubsets(subsets);
    held = subsets[2];

    const std::size_t mark = Document().UndoLog().Position();
    gridSet->SetValuesAndNames(Positions({0}), Prefixes({"H"}));
    EXPECT_EQ(PrefixOf(held), "<none>") << "the held subset left with its faces";
    {
      VORListValVORISpecObject_var now;
      gridSet->GetSubsets(now);
      EXPECT_EQ(PrefixOf(now[1]), "H");
    }
    Document().UndoLog().UndoTo(mark);
    EXPECT_EQ(PrefixOf(held), "S");
    EXPECT_EQ(SubsetAddresses(gridSet)[1], static_cast<const void*>(held.get()))
        << "a held subset keeps its identity through undo";
    Document().Remove(VORISpecObject_var(gridSet));
    Document().UndoLog().Clear();
  }
  VORDocument::SetCurrent(VORDocument_var());
  document_ = nullptr;
  // The grid set lives on through its subset, which still answers.
  EXPECT_EQ(PrefixOf(held), "S");
  held = nullptr;  // the last holder: grid set, table and parked objects go (the leak check sees it)
}

}  // namespace
