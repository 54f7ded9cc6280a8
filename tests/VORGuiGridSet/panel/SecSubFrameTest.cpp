/*
 * Checks the secondary subdivision frame, in which a check button decides whether a step and a
 * prefix can be edited. A Fixture puts the frame under a parent that records prefix and step
 * notifications, and the tests then drive the widgets or the frame's setters and count what
 * arrived. Switching the frame on or off and changing the step are both reported as step changes,
 * whether a user or a setter causes them, while a prefix is reported only when it is typed. Since
 * the log keeps growing, tests clear it after their preparation so that the counts cover only the
 * actions under test.
 */
#include "panel/VORZELUIGridSetFrameCartRegSecSub.h"

#include "panel/VORZELUIGridSetPrefixChangeNotif.h"
#include "panel/VORZELUIGridSetStepChangeNotif.h"

#include "PanelTestSupport.h"

#include "VORDlgCheckButton.h"
#include "VORDlgEditor.h"
#include "VORDlgLabel.h"
#include "VORDlgStyles.h"
#include "VORGuiDlgSeparatorWithLabel.h"
#include "VORHandle.h"
#include "VORIParmEvents.h"
#include "toolkit/VORUserActions.h"

namespace {

using SecSubFrame = PanelTest;
using Frame = VORZELUIGridSetFrameCartRegSecSub;

const char* const kPrefixChange = "VORZELUIGridSetPrefixChangeNotif";
const char* const kStepChange = "VORZELUIGridSetStepChangeNotif";

template <class F = Frame>
struct Fixture {
  VORHandle<RecordingParent> parent =
      VORHandle<RecordingParent>::Adopt(new RecordingParent({kPrefixChange, kStepChange}));
  F* frame = new F(parent.get(), VORIZELGridSet_var());

  VORDlgCheckButton* Check() { return ChildOf<VORDlgCheckButton>(frame, "ChkEnable"); }
  VORDlgEditor* Prefix() { return ChildOf<VORDlgEditor>(frame, "EdtPrefix"); }
  VORKvxParmEditor* Step() { return EditorOf(frame, "SpnStep"); }
  // These are the widgets that follow the check button. The button itself is left out, as it has
  // to stay usable to switch the others on again. A name that is not found gives a null entry,
  // which ExpectSensitivity reports.
  std::vector<VORDialog*> StepAndPrefixWidgets() {
    return {frame->FindChild("LblStep"), frame->FindChild("SpnStep"), frame->FindChild("LblPrefix"),
            frame->FindChild("EdtPrefix")};
  }
};

// A null widget ends only this helper: a fatal GoogleTest assertion returns from the function it
// stands in, and the calling test goes on.
void ExpectSensitivity(const std::vector<VORDialog*>& widgets, int sensitivity) {
  for (VORDialog* widget : widgets) {
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->GetSensitivity(), sensitivity) << widget->GetName().str();
  }
}

TEST_F(SecSubFrame, BuiltFrameStartsSwitchedOffWithStepFiveAndTheDefaultPrefix) {
  Fixture f;
  f.frame->Build();
  EXPECT_EQ(f.frame->GetName(), VORString("_FrmCartRegSecSub"));
  EXPECT_EQ(f.frame->GetStyle(), 0x80001);
  EXPECT_FALSE(f.frame->IsEnabled());
  ASSERT_NE(f.Check(), nullptr);
  EXPECT_EQ(f.Check()->GetState(), VORDlg::Unticked);
  EXPECT_EQ(f.frame->GetStep(), 5);
  EXPECT_EQ(f.frame->GetPrefix().str(), "Sec");
  ExpectSensitivity(f.StepAndPrefixWidgets(), VORDlg::Insensitive);
  // Building sends nothing to the panel.
  EXPECT_TRUE(f.parent->received.empty());

  ASSERT_NE(f.Step(), nullptr);
  EXPECT_EQ(f.Step()->GetParm()->GetName(), VORString("SecSubStep"));
  EXPECT_TRUE(f.Step()->HasSpinner());
  EXPECT_EQ(f.Step()->GetStep(), 1.0);
  EXPECT_TRUE(f.Step()->HasMinimum());
  EXPECT_EQ(f.Step()->GetMinimum(), 0.0);
  EXPECT_EQ(f.Prefix()->GetVisibleTextWidth(), 4);
  EXPECT_EQ(f.Check()->GetTitle().str(), "Enable secondary subdivision");

  struct Place {
    const char* name;
    int row, column, columns;
  };
  for (const Place& p : {Place{"Separator", 0, 0, 4}, Place{"ChkEnable", 1, 0, 4}, Place{"LblStep", 2, 0, 1},
                         Place{"SpnStep", 2, 1, 1}, Place{"LblPrefix", 2, 2, 1}, Place{"EdtPrefix", 2, 3, 1}}) {
    SCOPED_TRACE(p.name);
    VORDialog* widget = f.frame->FindChild(p.name);
    ASSERT_NE(widget, nullptr);
    const VORDlgGridConstraints& grid = widget->GetGridConstraints();
    EXPECT_EQ(grid.row, p.row);
    EXPECT_EQ(grid.column, p.column);
    EXPECT_EQ(grid.columns, p.columns);
    EXPECT_EQ(grid.rows, 1);
    // The separator alone fills its cell differently; the other five widgets share one
    // justification.
    EXPECT_EQ(grid.justification, std::string(p.name) == "Separator" ? 30 : 6);
  }
  EXPECT_TRUE(f.frame->IsGridColumnResizable(1));
  EXPECT_TRUE(f.frame->IsGridColumnResizable(3));
  EXPECT_FALSE(f.frame->IsGridColumnResizable(0));
}

TEST_F(SecSubFrame, TickingTheCheckButtonUnlocksStepAndPrefixWhichKeepTheirValues) {
  Fixture f;
  f.frame->Build();
  f.frame->SetStep(3);
  f.frame->SetPrefix("Axis");
  // Bringing the step from 5 to 3 may already have been logged, so the log is emptied to leave
  // just the two clicks to count.
  f.parent->received.clear();

  ASSERT_GE(VORUserActions::SetCheck(f.Check(), VORCheck::On), 0);
  EXPECT_TRUE(f.frame->IsEnabled());
  ExpectSensitivity(f.StepAndPrefixWidgets(), VORDlg::Sensitive);
  ASSERT_GE(VORUserActions::SetCheck(f.Check(), VORCheck::Off), 0);
  EXPECT_FALSE(f.frame->IsEnabled());
  ExpectSensitivity(f.StepAndPrefixWidgets(), VORDlg::Insensitive);
  EXPECT_EQ(f.frame->GetStep(), 3);
  EXPECT_EQ(f.frame->GetPrefix().str(), "Axis");
  // Each switch tells the panel that the step in force changed, once.
  EXPECT_EQ(f.parent->Count(kStepChange), 2);
  // The prefix text stays the same while its editor is locked and unlocked, so no prefix
  // notification is due.
  EXPECT_EQ(f.parent->Count(kPrefixChange), 0);
}

TEST_F(SecSubFrame, SetEnabledActsAsTheUsersClick) {
  Fixture f;
  f.frame->Build();
  f.frame->SetEnabled(true);
  EXPECT_EQ(f.Check()->GetState(), VORDlg::Ticked);
  ExpectSensitivity(f.StepAndPrefixWidgets(), VORDlg::Sensitive);
  // One notification shows that the setter runs the same reaction as a click, unlike SetPrefix,
  // which stays silent.
  EXPECT_EQ(f.parent->Count(kStepChange), 1);
  // The state it already has: no reaction, nothing sent.
  f.frame->SetEnabled(true);
  EXPECT_EQ(f.parent->Count(kStepChange), 1);
  f.frame->SetEnabled(false);
  ExpectSensitivity(f.StepAndPrefixWidgets(), VORDlg::Insensitive);
  EXPECT_EQ(f.parent->Count(kStepChange), 2);
}

TEST_F(SecSubFrame, EveryChangeOfTheStepValueIsReported) {
  Fixture f;
  f.frame->Build();
  f.frame->SetEnabled(true);
  f.parent->received.clear();

  ASSERT_GE(f.Step()->StepBy(1), 0);
  EXPECT_EQ(f.frame->GetStep(), 6);
  EXPECT_EQ(f.parent->Count(kStepChange), 1);
  // A setter's change counts like the spinner's: 6 to 3 is a single change, however far apart the
  // values are.
  f.frame->SetStep(3);
  EXPECT_EQ(f.frame->GetStep(), 3);
  EXPECT_EQ(f.parent->Count(kStepChange), 2);
  // Giving the value it holds is no change.
  f.frame->SetStep(3);
  EXPECT_EQ(f.parent->Count(kStepChange), 2);
  // Five steps down from 3 pass through 2, 1 and 0 and stop at the minimum. That makes three real
  // changes, so the count goes from 2 to 5 and the two steps without effect send nothing.
  ASSERT_GE(f.Step()->StepBy(-5), 0);
  EXPECT_EQ(f.frame->GetStep(), 0);
  EXPECT_EQ(f.parent->Count(kStepChange), 5);
}

TEST_F(SecSubFrame, EmptiedPrefixComesBackAndThePanelIsToldOfEveryEdit) {
  Fixture f;
  f.frame->Build();
  f.frame->SetEnabled(true);
  f.parent->received.clear();

  ASSERT_GE(VORUserActions::TypeText(f.Prefix(), "Axis"), 0);
  EXPECT_EQ(f.frame->GetPrefix().str(), "Axis");
  ASSERT_GE(VORUserActions::TypeText(f.Prefix(), ""), 0);
  EXPECT_EQ(f.frame->GetPrefix().str(), "Sec");
  // One notification for Axis and one for the emptied field; restoring Sec is not counted as an
  // edit of its own.
  EXPECT_EQ(f.parent->Count(kPrefixChange), 2);
  // The command's own setting is silent.
  f.frame->SetPrefix("Other");
  EXPECT_EQ(f.frame->GetPrefix().str(), "Other");
  EXPECT_EQ(f.parent->Count(kPrefixChange), 2);
}

// A frame whose resource file lacks the default prefix.
struct WithoutTexts : Frame {
  using Frame::Frame;
  // Null for the levels above 0 keeps the lookup from finding a text in a base class's file.
  const char* GetResourceFilename(int level) override { return level <= 0 ? "NoSuchResourceFile" : nullptr; }
};

TEST_F(SecSubFrame, MissingDefaultPrefixShowsTheErrorText) {
  Fixture<WithoutTexts> f;
  f.frame->Build();
  EXPECT_EQ(f.frame->GetPrefix().str(), "NLS error");
  // The prefix editor starts insensitive, so the frame is switched on before a user's typing is
  // simulated.
  f.frame->SetEnabled(true);
  ASSERT_GE(VORUserActions::TypeText(f.Prefix(), ""), 0);
  EXPECT_EQ(f.frame->GetPrefix().str(), "NLS error");
}

TEST_F(SecSubFrame, UnbuiltFrameAnswersItsDefaultsAndIgnoresSetters) {
  Fixture f;
  f.frame->SetEnabled(true);
  f.frame->SetStep(3);
  f.frame->SetPrefix("X");
  EXPECT_FALSE(f.frame->IsEnabled());
  // A built frame starts at 5 and its spinner stops at 0, so -1 can only mean that there is no
  // step to read.
  EXPECT_EQ(f.frame->GetStep(), -1);
  EXPECT_TRUE(f.frame->GetPrefix().IsEmpty());
  EXPECT_TRUE(f.parent->received.empty());
}

TEST_F(SecSubFrame, DestructionUnsubscribesAndDeletesTheStep) {
  Fixture f;
  f.frame->Build();
  // Both the parameter and its event interface are fetched while the editor still exists, because
  // the checks after the destruction need them.
  VORIKvxParm_var step = f.Step()->GetParm();
  VORIParmEvents_var events(step);
  ASSERT_TRUE(events);
  // A count of at least one beforehand shows that the zero at the end comes from unsubscribing and
  // not from a subscription that was never made.
  const int subscribed = events->GetEventPublisher()->CountCallbacks(events->GetValueChangedEvent());
  EXPECT_GE(subscribed, 1);
  {
    VORTransaction transaction;
    f.frame->RequestDelayedDestruction();
  }
  EXPECT_TRUE(step->IsDeleted());
  // The frame's reaction and its editor's are gone with it.
  EXPECT_EQ(events->GetEventPublisher()->CountCallbacks(events->GetValueChangedEvent()), 0);
}

TEST_F(SecSubFrame, ResourceFileByLevel) {
  Fixture f;
  EXPECT_STREQ(f.frame->GetResourceFilename(0), "VORZELUIGridSetFrameCartRegSecSub");
  // Levels below 0 are answered like level 0, and level 1 moves on to the base class's file.
  EXPECT_STREQ(f.frame->GetResourceFilename(-1), "VORZELUIGridSetFrameCartRegSecSub");
  EXPECT_STREQ(f.frame->GetResourceFilename(1), "VORDlgFrame");
}

}  // namespace
