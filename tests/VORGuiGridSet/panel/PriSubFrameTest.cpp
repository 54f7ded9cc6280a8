/*
 * Puts the primary subdivision frame under a recording parent and checks its widgets, its unit
 * handling and what it tells that parent. Each test makes its own Fixture; those about the built
 * state call Build first, because before it the frame answers fixed defaults and drops what its
 * setters are given. Edits go in either as a user makes them, through VORUserActions and the
 * spinner, or through the frame's setters, and the parent's log then shows which of the two ways
 * was announced.
 */
#include "panel/VORZELUIGridSetFrameCartRegPriSub.h"

#include "PanelTestSupport.h"

#include "VORDlgEditor.h"
#include "VORDlgStyles.h"
#include "VORHandle.h"
#include "toolkit/VORUserActions.h"

namespace {

using PriSubFrame = PanelTest;
using Frame = VORZELUIGridSetFrameCartRegPriSub;

const char* const kPrefixChange = "VORZELUIGridSetPrefixChangeNotif";

template <class F = Frame>
struct Fixture {
  // Declared before frame because members are initialised in this order and the frame's
  // constructor takes the parent. The handle adopts the parent, while frame is a plain pointer
  // that the fixture never deletes.
  VORHandle<RecordingParent> parent = VORHandle<RecordingParent>::Adopt(new RecordingParent({kPrefixChange}));
  F* frame = new F(parent.get(), VORIZELGridSet_var());

  VORDlgEditor* Naming() { return ChildOf<VORDlgEditor>(frame, "EdtPrimNaming"); }
  VORKvxParmEditor* Spacing() { return EditorOf(frame, "SpnSpacing"); }
};

TEST_F(PriSubFrame, BuiltFrameHoldsSpacingZeroAndTheDefaultName) {
  Fixture f;
  f.frame->Build();
  EXPECT_EQ(f.frame->GetName(), VORString("_FrmCartRegPriSub"));
  EXPECT_EQ(f.frame->GetStyle(), 0x80001);
  EXPECT_EQ(f.frame->GetSpacing(), 0.0);
  EXPECT_EQ(f.frame->GetNaming().str(), "Grid");
  EXPECT_TRUE(f.parent->received.empty());

  VORKvxParmEditor* spacing = f.Spacing();
  ASSERT_NE(spacing, nullptr);
  EXPECT_EQ(spacing->GetParm()->GetName(), VORString("Spacing"));
  EXPECT_TRUE(spacing->GetParm()->GetMagnitude());
  EXPECT_TRUE(spacing->HasSpinner());
  // Without a current geometry the spinner steps by 1 mm and stops at 0.
  EXPECT_EQ(spacing->GetStep(), 1.0);
  EXPECT_TRUE(spacing->HasMinimum());
  EXPECT_EQ(spacing->GetMinimum(), 0.0);
  EXPECT_FALSE(spacing->HasMaximum());
  ASSERT_NE(f.Naming(), nullptr);
  EXPECT_EQ(f.Naming()->GetVisibleTextWidth(), 4);

  struct Place {
    const char* name;
    int row, column, columns, justification;
  };
  // Two label and editor pairs share row 1, so the separator above them spans columns 0 to 3.
  // Columns 1 and 3, which hold the editors, are the ones that must stretch.
  for (const Place& p : {Place{"Separator", 0, 0, 4, 30}, Place{"LblSpacing", 1, 0, 1, 6},
                         Place{"SpnSpacing", 1, 1, 1, 6}, Place{"LblPrimNaming", 1, 2, 1, 6},
                         Place{"EdtPrimNaming", 1, 3, 1, 6}}) {
    SCOPED_TRACE(p.name);
    VORDialog* widget = f.frame->FindChild(p.name);
    ASSERT_NE(widget, nullptr);
    const VORDlgGridConstraints& grid = widget->GetGridConstraints();
    EXPECT_EQ(grid.row, p.row);
    EXPECT_EQ(grid.column, p.column);
    EXPECT_EQ(grid.columns, p.columns);
    EXPECT_EQ(grid.rows, 1);
    EXPECT_EQ(grid.justification, p.justification);
  }
  EXPECT_TRUE(f.frame->IsGridColumnResizable(1));
  EXPECT_TRUE(f.frame->IsGridColumnResizable(3));
}

TEST_F(PriSubFrame, SpacingCrossesInMillimetresAndIsHeldInMetres) {
  Fixture f;
  f.frame->Build();
  f.frame->SetSpacing(25.0);
  EXPECT_DOUBLE_EQ(f.frame->GetSpacing(), 25.0);
  // The parameter holds metres, so 25 given to the frame reads 0.025 here.
  VORIKvxValue_var value = f.Spacing()->GetParm()->Value();
  ASSERT_TRUE(value);
  EXPECT_DOUBLE_EQ(value->AsReal(), 0.025);
  // The user's arrows step by one millimetre.
  ASSERT_GE(f.Spacing()->StepBy(2), 0);
  EXPECT_DOUBLE_EQ(f.frame->GetSpacing(), 27.0);
}

TEST_F(PriSubFrame, EmptiedNameComesBackAndStillTellsThePanel) {
  Fixture f;
  f.frame->Build();
  ASSERT_GE(VORUserActions::TypeText(f.Naming(), "Axis"), 0);
  EXPECT_EQ(f.frame->GetNaming().str(), "Axis");
  ASSERT_GE(VORUserActions::TypeText(f.Naming(), ""), 0);
  EXPECT_EQ(f.frame->GetNaming().str(), "Grid");
  // Typing Axis and clearing the field count alike, and putting Grid back adds no third
  // notification.
  EXPECT_EQ(f.parent->Count(kPrefixChange), 2);
}

TEST_F(PriSubFrame, NameSetByTheCommandIsSilent) {
  Fixture f;
  f.frame->Build();
  f.frame->SetNaming("Level");
  EXPECT_EQ(f.frame->GetNaming().str(), "Level");
  EXPECT_TRUE(f.parent->received.empty());
}

struct WithoutTexts : Frame {
  using Frame::Frame;
  // Level 0 names a file that does not exist and the levels above it give null, so the lookup
  // cannot fall back on another file.
  const char* GetResourceFilename(int level) override { return level <= 0 ? "NoSuchResourceFile" : nullptr; }
};

TEST_F(PriSubFrame, MissingDefaultNameShowsTheErrorText) {
  Fixture<WithoutTexts> f;
  f.frame->Build();
  EXPECT_EQ(f.frame->GetNaming().str(), "NLS error");
  ASSERT_GE(VORUserActions::TypeText(f.Naming(), ""), 0);
  EXPECT_EQ(f.frame->GetNaming().str(), "NLS error");
}

TEST_F(PriSubFrame, UnbuiltFrameAnswersItsDefaultsAndIgnoresSetters) {
  Fixture f;
  f.frame->SetSpacing(10.0);
  f.frame->SetNaming("X");
  // A built frame starts at 0, so -1 tells the two states apart.
  EXPECT_EQ(f.frame->GetSpacing(), -1.0);
  EXPECT_TRUE(f.frame->GetNaming().IsEmpty());
}

TEST_F(PriSubFrame, DestructionDeletesTheSpacingLiteral) {
  Fixture f;
  f.frame->Build();
  // The test's own reference keeps the parameter reachable after the editor that supplied it has
  // gone.
  VORIKvxParm_var spacing = f.Spacing()->GetParm();
  {
    // The request is a delayed one, so the block closes the transaction before the parameter is
    // checked.
    VORTransaction transaction;
    f.frame->RequestDelayedDestruction();
  }
  EXPECT_TRUE(spacing->IsDeleted());
}

TEST_F(PriSubFrame, ResourceFileByLevel) {
  Fixture f;
  EXPECT_STREQ(f.frame->GetResourceFilename(0), "VORZELUIGridSetFrameCartRegPriSub");
  EXPECT_STREQ(f.frame->GetResourceFilename(1), "VORDlgFrame");
}

}  // namespace
