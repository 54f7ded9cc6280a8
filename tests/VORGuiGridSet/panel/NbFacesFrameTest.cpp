/*
 * Exercises the frame that holds the two face counts, one on each side of the origin, without the
 * rest of the panel around it. Each test makes its own Fixture and, except where the unbuilt state
 * is the point, calls Build before it looks for child widgets. The tests set values through the
 * frame's methods or through the spinner's own step, then read them back from the frame, so both
 * ways in are checked against the same state. The last tests cover what happens to the parameters
 * when the frame is destroyed and which resource file answers at each level.
 */
#include "panel/VORZELUIGridSetFrameCartRegNbFaces.h"

#include "PanelTestSupport.h"

#include "VORDlgLabel.h"
#include "VORDlgStyles.h"
#include "VORHandle.h"

namespace {

using NbFacesFrame = PanelTest;
using Frame = VORZELUIGridSetFrameCartRegNbFaces;

struct Fixture {
  // Members are initialised in declaration order, so the parent has to stay above the frame, whose
  // constructor takes it.
  VORHandle<RecordingParent> parent = VORHandle<RecordingParent>::Adopt(new RecordingParent({}));
  Frame* frame = new Frame(parent.get(), VORIZELGridSet_var());
};

TEST_F(NbFacesFrame, BuiltFrameHoldsTwoZeroCountsInTwoRows) {
  Fixture f;
  f.frame->Build();
  EXPECT_EQ(f.frame->GetName(), VORString("_FrmCartRegNbFaces"));
  EXPECT_EQ(f.frame->GetStyle(), 0x80000);
  EXPECT_EQ(f.frame->GetNbFacesAftOrg(), 0);
  EXPECT_EQ(f.frame->GetNbFacesBfrOrg(), 0);

  VORKvxParmEditor* after = EditorOf(f.frame, "SpnNbFacesAftOrg");
  VORKvxParmEditor* before = EditorOf(f.frame, "SpnNbFacesBfrOrg");
  auto* lblAfter = ChildOf<VORDlgLabel>(f.frame, "LblNbFacesAftOrg");
  auto* lblBefore = ChildOf<VORDlgLabel>(f.frame, "LblNbFacesBfrOrg");
  ASSERT_TRUE(after && before && lblAfter && lblBefore);
  EXPECT_EQ(after->GetParm()->GetName(), VORString("PriSubNbAft"));
  EXPECT_EQ(before->GetParm()->GetName(), VORString("PriSubNbBfr"));
  EXPECT_TRUE(after->HasSpinner());
  EXPECT_TRUE(after->GetLabelText().IsEmpty());
  EXPECT_EQ(after->GetStep(), 1.0);
  EXPECT_TRUE(after->HasMinimum());
  EXPECT_EQ(after->GetMinimum(), 0.0);
  // A count beyond 5,000,000 would ask for more memory than a machine has: it is not taken.
  EXPECT_TRUE(after->HasMaximum());
  EXPECT_EQ(after->GetMaximum(), 5e6);
  EXPECT_EQ(before->GetMaximum(), 5e6);
  EXPECT_EQ(lblAfter->GetTitle().str(), "Faces after origin:");
  EXPECT_EQ(lblBefore->GetTitle().str(), "Faces before origin:");
  EXPECT_EQ(lblBefore->GetSensitivity(), VORDlg::Sensitive);
  EXPECT_EQ(before->GetSensitivity(), VORDlg::Sensitive);

  // Labels in the first column, editors in the second; the count after the origin on top.
  const auto& attachments = f.frame->GetAttachments();
  // The loop below indexes two tables by attachment number, so a wrong count has to stop the test
  // here.
  ASSERT_EQ(attachments.size(), 5u);
  // Entry i of this table belongs to entry i of places. Entry 1, for instance, expects the label
  // and editor of the count before the origin together at tabulation 10 with kind 5.
  const std::vector<std::vector<VORDialog*>> widgets = {{lblAfter, after},     {lblBefore, before},
                                                        {lblAfter, lblBefore}, {after, before},
                                                        {after, before}};
  const std::vector<std::pair<int, int>> places = {{0, 5}, {10, 5}, {0, 1}, {10, 1}, {20, 4}};
  for (size_t i = 0; i < attachments.size(); ++i) {
    SCOPED_TRACE(i);
    // The two rows are attached first and the three vertical attachments follow, so a change in
    // the order of the attachments fails here even if the layout is the same.
    EXPECT_EQ(attachments[i].axis, i < 2 ? VORDlgAxis::Horizontal : VORDlgAxis::Vertical);
    EXPECT_EQ(attachments[i].tabulation, places[i].first);
    EXPECT_EQ(attachments[i].kind, places[i].second);
    EXPECT_EQ(attachments[i].widgets, widgets[i]);
  }
}

TEST_F(NbFacesFrame, CountsAreIndependentAndFollowTheUsersArrows) {
  Fixture f;
  f.frame->Build();
  f.frame->SetNbFacesBfrOrg(4);
  EXPECT_EQ(f.frame->GetNbFacesBfrOrg(), 4);
  EXPECT_EQ(f.frame->GetNbFacesAftOrg(), 0);
  f.frame->SetNbFacesAftOrg(7);
  EXPECT_EQ(f.frame->GetNbFacesAftOrg(), 7);
  EXPECT_EQ(f.frame->GetNbFacesBfrOrg(), 4);

  VORKvxParmEditor* after = EditorOf(f.frame, "SpnNbFacesAftOrg");
  ASSERT_NE(after, nullptr);
  ASSERT_GE(after->StepBy(2), 0);
  // 7 set by the method plus 2 steps of 1 gives 9, so the frame reads the editor's live value and
  // not a copy of what was last set.
  EXPECT_EQ(f.frame->GetNbFacesAftOrg(), 9);
  // The spinner never goes below zero faces.
  ASSERT_GE(after->StepBy(-12), 0);
  // 9 - 12 would be -3. The step still reports success and the value stops at the minimum, 0.
  EXPECT_EQ(f.frame->GetNbFacesAftOrg(), 0);
  EXPECT_EQ(f.frame->GetNbFacesBfrOrg(), 4);
}

TEST_F(NbFacesFrame, SymmetricModeLocksOnlyTheRowBeforeTheOrigin) {
  Fixture f;
  f.frame->Build();
  f.frame->SetNbFacesAftOrg(3);
  f.frame->SetNbFacesBfrOrg(2);
  VORDialog* widgets[] = {f.frame->FindChild("LblNbFacesAftOrg"), f.frame->FindChild("SpnNbFacesAftOrg"),
                          f.frame->FindChild("LblNbFacesBfrOrg"), f.frame->FindChild("SpnNbFacesBfrOrg")};
  // The row is sensitive after Build, so the first false shows that it locks, true that it
  // unlocks, and the last false that it locks again. The counts 3 and 2 have to survive all three
  // changes.
  for (bool asymmetric : {false, true, false}) {
    SCOPED_TRACE(asymmetric);
    f.frame->SetAsymmetric(asymmetric);
    EXPECT_EQ(widgets[0]->GetSensitivity(), VORDlg::Sensitive);
    EXPECT_EQ(widgets[1]->GetSensitivity(), VORDlg::Sensitive);
    const int before = asymmetric ? VORDlg::Sensitive : VORDlg::Insensitive;
    EXPECT_EQ(widgets[2]->GetSensitivity(), before);
    EXPECT_EQ(widgets[3]->GetSensitivity(), before);
    EXPECT_EQ(f.frame->GetNbFacesAftOrg(), 3);
    EXPECT_EQ(f.frame->GetNbFacesBfrOrg(), 2);
  }
}

TEST_F(NbFacesFrame, UnbuiltFrameAnswersItsDefaultsAndIgnoresSetters) {
  Fixture f;
  f.frame->SetNbFacesAftOrg(3);
  f.frame->SetNbFacesBfrOrg(3);
  f.frame->SetAsymmetric(false);
  // -1 tells an unbuilt frame from a built one with no faces, which answers 0. The 3 given earlier
  // is not kept for a later Build either.
  EXPECT_EQ(f.frame->GetNbFacesAftOrg(), -1);
  EXPECT_EQ(f.frame->GetNbFacesBfrOrg(), -1);
  EXPECT_TRUE(f.frame->GetChildren().empty());
}

TEST_F(NbFacesFrame, DestructionDeletesBothCountsLiterals) {
  Fixture f;
  f.frame->Build();
  // The parameters are held here by their own handles because they are still questioned after the
  // frame has gone.
  VORIKvxParm_var after = EditorOf(f.frame, "SpnNbFacesAftOrg")->GetParm();
  VORIKvxParm_var before = EditorOf(f.frame, "SpnNbFacesBfrOrg")->GetParm();
  {
    // The request only schedules the work: the parameter is still alive inside this scope and is
    // deleted when the closing brace ends the transaction.
    VORTransaction transaction;
    f.frame->RequestDelayedDestruction();
    EXPECT_FALSE(after->IsDeleted());
  }
  EXPECT_TRUE(after->IsDeleted());
  EXPECT_TRUE(before->IsDeleted());
}

TEST_F(NbFacesFrame, ResourceFileByLevel) {
  Fixture f;
  // Level 0 and below answer the class's own file, and each level above goes one base class
  // further up.
  EXPECT_STREQ(f.frame->GetResourceFilename(0), "VORZELUIGridSetFrameCartRegNbFaces");
  EXPECT_STREQ(f.frame->GetResourceFilename(-3), "VORZELUIGridSetFrameCartRegNbFaces");
  EXPECT_STREQ(f.frame->GetResourceFilename(1), "VORDlgFrame");
  EXPECT_STREQ(f.frame->GetResourceFilename(2), "VORDialog");
}

}  // namespace
