// A creation from the factory's entry to OK, driven as a user does: the panel opens with the
// user's defaults, a line and a point are picked, the values typed, Preview and OK pressed.
#include "CommandRoad.h"

#include "VORAuiInvertor.h"
#include "VORIDescendants.h"
#include "VORIZELGridSubset.h"
#include "VORZELUIDefaultValues.h"

namespace {

using Creation = CommandRoad;

// Follows the command through its states: State00 waits for a direction, State01 for an origin,
// and State02 has both. OK and Preview become available only in State02, and Preview does not
// leave it.
TEST_F(Creation, LinePointPreviewOk) {
  ASSERT_TRUE(StartCreation());
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(State(), "State00");
  EXPECT_EQ(Panel()->GetVisibility(), VORDlg::Shown);
  EXPECT_FALSE(OkOn()) << "nothing picked yet";
  EXPECT_FALSE(PreviewOn());
  ASSERT_EQ(GridSets().size(), 1u) << "the new grid set is in the document from the start";

  EXPECT_TRUE(Pick("L"));
  EXPECT_EQ(State(), "State01");
  EXPECT_TRUE(Command()->GetDirection()->GetElement() == Feature("L"));
  EXPECT_FALSE(OkOn()) << "no origin yet";

  EXPECT_TRUE(Pick("P"));
  EXPECT_EQ(State(), "State02");
  VORISpecObject_var origin;
  GridSet()->GetOrigin(origin);
  EXPECT_TRUE(origin == Feature("P"));
  EXPECT_TRUE(OkOn());
  EXPECT_TRUE(PreviewOn());

  // With the symmetric default, two faces after the origin bring two before it, so 2 + 1 + 2 = 5
  // faces stand 10 apart, from -20 to 20.
  ASSERT_GE(SetSpacing(10.0), 0);
  ASSERT_GE(SetAfter(2), 0);
  ASSERT_GE(SetName("Grid"), 0);
  ASSERT_GE(PressPreview(), 0);
  const std::vector<std::string> expected{"Grid.-2", "Grid.-1", "Grid.0", "Grid.1", "Grid.2"};
  EXPECT_EQ(FaceNames(GridSet()), expected);
  EXPECT_EQ(FacePositions(GridSet()), (std::vector<double>{-20.0, -10.0, 0.0, 10.0, 20.0}));
  EXPECT_EQ(State(), "State02") << "Preview keeps the command running";

  // Every face is filed under its subset.
  VORListValVORISpecObject_var subsets;
  GridSet()->GetSubsets(subsets);
  ASSERT_EQ(subsets.Size(), 1);
  // The subset is asked for its children through a separate interface, so the handle must be
  // checked before use.
  VORIDescendants_var filed(subsets[1]);
  ASSERT_TRUE(filed);
  VORListValVORISpecObject_var children;
  filed->GetChildren(children);
  EXPECT_EQ(children.Size(), 5);

  // Kept before OK is pressed, because GridSet() goes through the running command and is empty
  // once that has ended.
  const VORIZELGridSet_var gridSet = GridSet();
  ASSERT_GE(PressOK(), 0);
  EXPECT_FALSE(engine_->IsRunning());
  ASSERT_EQ(ends_, std::vector<VORCommandEnd>{VORCommandEnd::Ok});
  ASSERT_EQ(GridSets().size(), 1u);
  EXPECT_TRUE(VORISpecObject_var(GridSets()[0]) == gridSet);
  EXPECT_EQ(FaceNames(gridSet), expected);

  // The values of this OK are the next creation's defaults.
  VORBaseUnknown_var store = VORNew<VORBaseUnknown, VORZELUIDefaultValues>(VORBaseUnknown_var());
  // A cast to a reference throws if the type is wrong, so no null check follows. The reference is
  // valid only while store holds the object.
  auto& defaults = dynamic_cast<VORZELUIDefaultValues&>(*store);
  double spacing = 0.0;
  int before = 0;
  int after = 0;
  defaults.GetGridSetSpacing(spacing);
  defaults.GetGridSetNbFacesBfrOrg(before);
  defaults.GetGridSetNbFacesAftOrg(after);
  EXPECT_DOUBLE_EQ(spacing, 10.0);
  EXPECT_EQ(before, 2) << "symmetric: the count before is the count after";
  EXPECT_EQ(after, 2);

  // OK is one step of the document's undo.
  ASSERT_TRUE(engine_->Undo());
  EXPECT_TRUE(GridSets().empty());
  EXPECT_EQ(document_->Features().size(), baseFeatures_);
  ASSERT_TRUE(engine_->Redo());
  ASSERT_EQ(GridSets().size(), 1u);
  // Read from the document again, since gridSet is a handle from before the undo.
  EXPECT_EQ(FaceNames(VORIZELGridSet_var(GridSets()[0])), expected);
}

// The second run types no values: the spacing of 25 and the three faces on each side can only come
// from the first OK. That makes 3 + 1 + 3 = 7 positions, from -75 to 75.
TEST_F(Creation, TheNextCreationStartsFromTheSavedDefaults) {
  ASSERT_TRUE(StartCreation());
  ASSERT_TRUE(Pick("L"));
  ASSERT_TRUE(Pick("P"));
  ASSERT_GE(SetSpacing(25.0), 0);
  ASSERT_GE(SetAfter(3), 0);
  ASSERT_GE(PressOK(), 0);

  ASSERT_TRUE(StartCreation());
  ASSERT_TRUE(Pick("L"));
  ASSERT_TRUE(Pick("Q"));
  ASSERT_GE(PressPreview(), 0);
  EXPECT_EQ(FacePositions(GridSet()), (std::vector<double>{-75.0, -50.0, -25.0, 0.0, 25.0, 50.0, 75.0}));
}

// The three rounds share one document, so whatever a cancelled creation left behind would upset
// the count of its own round and of those after it. ends_ gathers one Cancelled for each round.
TEST_F(Creation, CancelLeavesTheDocumentAsItWas) {
  for (const char* direction : {"L", "Own", "Bare"}) {
    SCOPED_TRACE(direction);
    ASSERT_TRUE(StartCreation());
    ASSERT_TRUE(Pick(direction));
    // A direction that brings no origin stops at State01 and needs a point; one that supplies a
    // default origin is in State02 already, and P is then not picked.
    if (State() == "State01") {
      ASSERT_TRUE(Pick("P"));
    }
    ASSERT_EQ(State(), "State02");
    ASSERT_GE(PressPreview(), 0);
    ASSERT_GE(PressCancel(), 0);
    EXPECT_FALSE(engine_->IsRunning());
    EXPECT_TRUE(GridSets().empty());
    EXPECT_EQ(document_->Features().size(), baseFeatures_) << "no default origin point is left";
  }
  EXPECT_EQ(ends_, std::vector<VORCommandEnd>(3, VORCommandEnd::Cancelled));
}

TEST_F(Creation, WithoutMainWindowNoPanelCanBeShownAndTheCommandEndsAtOnce) {
  // Not put back in the test itself; restoring the host's state is left to the fixture's guard.
  VORSettings::Current().noMainWindow = true;
  EXPECT_FALSE(StartCreation());
  EXPECT_FALSE(engine_->IsRunning());
  // The failure happens inside the start call, so the end is already recorded when StartCreation
  // returns false.
  EXPECT_EQ(ends_, std::vector<VORCommandEnd>{VORCommandEnd::Failed});
  EXPECT_TRUE(GridSets().empty()) << "the grid set made by the set-up is taken back";
  EXPECT_EQ(document_->Features().size(), baseFeatures_);
}

// The selection exists before the command starts and takes the place of its first pick, so the
// command goes on to State01 by itself.
TEST_F(Creation, ASelectedLineIsTakenAsTheDirection) {
  ASSERT_TRUE(Pick("L"));  // outside a command a pick selects
  ASSERT_TRUE(StartCreation());
  EXPECT_EQ(State(), "State01");
  EXPECT_TRUE(Command()->GetDirection()->GetElement() == Feature("L"));
}

}  // namespace
