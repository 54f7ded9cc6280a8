// The direction frame and its component: the click in the direction field, the frame selection
// flag, the direction-by-coordinates sub-panel writing a standalone direction and sending its
// notification, the reference axis system.
#include "VORDlgFrame.h"
#include "VORHostStateGuard.h"
#include "VORDlgPushButton.h"
#include "VORDlgSelectorList.h"
#include "VORDlgSpinner.h"
#include "VORZELUIDirCoordPanelOKNotification.h"
#include "VORZELUIFrameDirection.h"
#include "VORZELUISelector.h"
#include "ZELUIFakes.h"
#include "runtime/VORTransaction.h"
#include "zelui/VORZELUIFrameDirectionComponent.h"
#include "zelui/VORZELUIUserActions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

using namespace VORZELUIUserActions;

// Stands for the panel: the father of the direction frame's notifications.
class Panel : public VORDlgFrame {
public:
  Panel() : VORDlgFrame(nullptr, "_FrmGridSetPanel", 0) {}
  // The two reactions count separately and keep the sender, so a test can tell which notification
  // arrived, how often, and that the frame rather than one of its inner controls sent it.
  void Changed(VORCommand* sender, VORNotification*, VORCBArg) {
    ++changes;
    changeSender = sender;
  }
  void Confirmed(VORCommand* sender, VORNotification* notification, VORCBArg) {
    ++confirmations;
    confirmSender = sender;
    confirmed = notification;
  }
  int changes = 0;
  int confirmations = 0;
  VORCommand* changeSender = nullptr;
  VORCommand* confirmSender = nullptr;
  // Kept so that a test can check it is the very object the frame returns as its OK notification.
  VORNotification* confirmed = nullptr;
};

VORGuiContextualMenuData DirectionMenus() {
  return VORGuiContextualMenuData("VORZELWireframeCategory", "VORZELLineMenu", "", "", "") |
         VORGuiContextualMenuData("VORZELWireframeCategory", "VORZELPlaneMenu", "", "", "");
}

// The tolerance is absolute and leaves room for the rounding that a change of axes can add.
void ExpectVector(const VORMathVector& v, double x, double y, double z) {
  EXPECT_NEAR(v.x, x, 1e-12);
  EXPECT_NEAR(v.y, y, 1e-12);
  EXPECT_NEAR(v.z, z, 1e-12);
}

VORMathVector VectorOf(const FakeDirection& direction) {
  VORMathVector v;
  direction.GetVector(v.x, v.y, v.z);
  return v;
}

// The fake direction counts the writes made to it, which lets a test tell a refused action from
// one that wrote the same value again. The component, the panel and the frame are wired as a
// command would wire them.
class FrameDirectionTest : public ::testing::Test {
protected:
  // As the first member it is constructed before the others and destroyed after them, so it spans
  // SetUp, the test and TearDown.
  VORHostStateGuard hostState;
  void SetUp() override {
    direction = new FakeDirection;
    // The handle takes over the new object and becomes its one reference, so setting it to null
    // later destroys the component. The raw direction pointer keeps its own reference, which
    // TearDown releases.
    component = VORIZELFrameDirection_var::Adopt(new VORZELUIFrameDirectionComponent(direction));
    panel = new Panel;
    common = new VORDlgFrame(panel, "FrmCommon", 0x80001);
    selector = component->CreateDirectionSelector(panel, common, DirectionMenus(), 0, 0, 1);
    frame = component->GetDirectionFrame();
    // The frame has to exist before this registration, because the change notification is awaited
    // from that sender. The OK notification is awaited by class with no sender named, so it is
    // caught from whichever frame sends it.
    panel->AddAnalyseNotificationCB(frame, component->GetChangeNotification(), &Panel::Changed, nullptr);
    panel->AddAnalyseNotificationCB(nullptr, VORZELUIDirCoordPanelOKNotification::ClassName(), &Panel::Confirmed,
                                    nullptr);
  }
  void TearDown() override {
    // The panel goes first, so the frame is destroyed while its component and direction still
    // exist; then the component, then the direction it works on.
    if (panel) panel->Release();
    component = nullptr;
    direction->Release();
    VORTransaction::Flush();
  }
  FakeDirection* direction = nullptr;
  VORIZELFrameDirection_var component;
  Panel* panel = nullptr;
  VORDlgFrame* common = nullptr;
  VORZELUISelector* selector = nullptr;
  VORZELUIFrameDirection* frame = nullptr;
};

TEST_F(FrameDirectionTest, TheComponentBuildsOneFrameInTheParentAndAnswersItsSelector) {
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(frame->GetParent(), common);
  EXPECT_EQ(frame->GetSelector(), selector);
  EXPECT_EQ(selector->GetContextualMenus(), DirectionMenus());
  EXPECT_EQ(common->FindByPath("FrmDirection/SelDir"), selector);
  EXPECT_NE(component->GetChangeNotification(), nullptr);
  // Without a parent there is nowhere to build a frame. The call returns null before it replaces
  // anything, so the earlier frame stays the current one.
  EXPECT_EQ(component->CreateDirectionSelector(panel, nullptr, DirectionMenus(), 0, 0, 1), nullptr);
  EXPECT_EQ(component->GetDirectionFrame(), frame) << "a refused call keeps the frame";
}

// The flag records that the user picked the direction field. It stays at 1 until the owner resets
// it with SetFrameSelection(0), and a later click raises it and notifies again. Marking the frame
// as selected is separate and shows in the selector and its highlighted field.
TEST_F(FrameDirectionTest, AClickInTheDirectionFieldSetsTheFrameSelectionAndSendsTheChangeNotification) {
  EXPECT_EQ(frame->GetFrameSelection(), 0);
  EXPECT_TRUE(ClickDirectionField(frame));
  EXPECT_EQ(frame->GetFrameSelection(), 1);
  EXPECT_EQ(panel->changes, 1);
  EXPECT_EQ(panel->changeSender, frame) << "the frame sends it, as the agent binding expects";

  frame->SetFrameSelection(0);
  EXPECT_EQ(frame->GetFrameSelection(), 0);
  EXPECT_TRUE(ClickDirectionField(frame));
  EXPECT_EQ(panel->changes, 2);
  EXPECT_EQ(panel->confirmations, 0);

  frame->SetSelect();
  EXPECT_TRUE(frame->IsSelected());
  EXPECT_TRUE(selector->GetEditor()->IsHighlighted());
  frame->ClearSelect();
  EXPECT_FALSE(selector->IsSelected());
}

TEST_F(FrameDirectionTest, UntakenNotificationsTravelToTheRootFromTheFrame) {
  // Nobody in the tree takes them: they reach the root handler, where the running command's
  // agents wait for the change notification from this frame and the OK notification by class.
  panel->RemoveAllAnalyseNotificationCB();
  std::vector<std::pair<VORCommand*, VORNotification*>> reached;
  // Returning true tells the sender that the notification was taken. The handler captures a local
  // vector by reference, so it has to be taken off again before the vector goes out of scope.
  VORCommand::SetRootHandler([&reached](VORCommand* sender, VORNotification* notification) {
    reached.emplace_back(sender, notification);
    return true;
  });
  ClickDirectionField(frame);
  EnterCoordinates(frame, 1, 0, 0);
  VORCommand::SetRootHandler(nullptr);
  // One click and one confirmed entry give exactly two arrivals, in that order. The notifications
  // of the spinners, the coordinates button and the OK button must not leak past the frame.
  ASSERT_EQ(reached.size(), 2u) << "typing and the sub-panel's buttons stay in the frame";
  EXPECT_EQ(reached[0].first, frame);
  EXPECT_EQ(reached[0].second, component->GetChangeNotification());
  EXPECT_EQ(reached[1].first, frame);
  EXPECT_STREQ(reached[1].second->IsA(), "VORZELUIDirCoordPanelOKNotification");
}

TEST_F(FrameDirectionTest, OKWritesTheTypedVectorAsAStandaloneDirectionThenSendsItsNotification) {
  VORISpecObject_var line = VORNew<VORISpecObject, FakeFeature>(VORString("Line.1"));
  // The direction starts by following a line, so the test can show that OK drops the element as
  // well as changing the vector.
  direction->Follow(line, VORMathVector(0, 0, 5));
  component->SetDirection(line);
  EXPECT_EQ(selector->GetEditor()->GetFieldText().str(), "Line.1");

  EXPECT_FALSE(frame->IsDirPanelOpen());
  // Visibility reads 4 while the sub-panel is closed and 2 while it is open.
  EXPECT_EQ(frame->GetDirPanel()->GetVisibility(), 4);
  EXPECT_TRUE(OpenCoordinates(frame));
  EXPECT_TRUE(frame->IsDirPanelOpen());
  EXPECT_EQ(frame->GetDirPanel()->GetVisibility(), 2);
  ExpectVector(frame->GetDirPanelVector(), 0, 0, 5);  // starts from the current vector

  // The typed values stay in the fields until OK. Neither the direction nor the command hears of
  // them before that, so closing the sub-panel has nothing to undo.
  EXPECT_EQ(TypeCoordinates(frame, 1, 2, 3), VOR_S_OK);
  EXPECT_EQ(direction->setVectorCalls, 0) << "typing writes nothing";
  EXPECT_EQ(panel->changes + panel->confirmations, 0) << "typing sends nothing to the command";

  // A successful OK does four things: it writes the vector, closes the sub-panel, makes the
  // selector show the direction itself, and sends one notification from the frame.
  EXPECT_EQ(ConfirmCoordinates(frame), VOR_S_OK);
  EXPECT_EQ(direction->IsStandalone(), 1);
  EXPECT_FALSE(direction->GetElement());
  ExpectVector(VectorOf(*direction), 1, 2, 3);
  EXPECT_FALSE(frame->IsDirPanelOpen());
  EXPECT_EQ(panel->confirmations, 1);
  EXPECT_EQ(panel->confirmSender, frame);
  EXPECT_EQ(panel->confirmed, frame->GetOKNotification());
  EXPECT_EQ(selector->GetFeature(), VORISpecObject_var(direction));
  EXPECT_EQ(selector->GetEditor()->GetFieldText().str(), "Direction (1, 2, 3)");

  EXPECT_EQ(ConfirmCoordinates(frame), VOR_E_FAIL) << "closed: nothing to confirm";
  EXPECT_EQ(panel->confirmations, 1);
}

// Pressing the real buttons and filling the spinners must lead to the same results as the action
// helpers. Spinners 1, 2 and 3 hold X, Y and Z, so 0, -4, 0 is written as (0, -4, 0).
TEST_F(FrameDirectionTest, TheButtonsOfTheSubPanelAreTheSameActions) {
  frame->GetCoordinatesButton()->Activate();
  EXPECT_TRUE(frame->IsDirPanelOpen());
  frame->GetSpinner(1)->SetValue(0, 1);
  frame->GetSpinner(2)->SetValue(-4, 1);
  frame->GetSpinner(3)->SetValue(0, 1);
  frame->GetDirPanelOKButton()->Activate();
  ExpectVector(VectorOf(*direction), 0, -4, 0);
  EXPECT_EQ(panel->confirmations, 1);

  // The 7 typed into X is dropped by the close button: the direction keeps (0, -4, 0) and the
  // count stays at the one earlier confirmation.
  frame->GetCoordinatesButton()->Activate();
  frame->GetSpinner(1)->SetValue(7, 1);
  frame->GetDirPanelCloseButton()->Activate();
  EXPECT_FALSE(frame->IsDirPanelOpen());
  ExpectVector(VectorOf(*direction), 0, -4, 0);
  EXPECT_EQ(panel->confirmations, 1) << "closing without OK sends nothing";
}

// Refusals come at two stages. Values no field can hold are turned down while typing; a null
// vector can be typed but not confirmed. The write counter shows that no refused step reached the
// direction.
TEST_F(FrameDirectionTest, RefusesWhatCannotBeTypedAndWritesNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(TypeCoordinates(frame, 1, 0, 0), VOR_E_FAIL) << "the sub-panel is closed";
  ASSERT_TRUE(OpenCoordinates(frame));
  EXPECT_EQ(TypeCoordinates(frame, 1, 2, 3), VOR_S_OK);
  // One bad component is enough to refuse all three, and the fields keep the earlier (1, 2, 3)
  // instead of a mixture. The value 1e300 is finite, yet it is refused like NaN and infinity.
  for (const VORMathVector& bad : {VORMathVector(nan, 0, 0), VORMathVector(0, inf, 0), VORMathVector(0, 0, 1e300)}) {
    EXPECT_EQ(TypeCoordinates(frame, bad.x, bad.y, bad.z), VOR_E_INVALIDARG);
    ExpectVector(frame->GetDirPanelVector(), 1, 2, 3);
  }
  // A null vector gives no direction: typed, it turns the sub-panel's OK off and shows why; its
  // OK is refused and writes nothing.
  VORDialog* message = frame->GetDirPanel()->FindChild("LblNullVector");
  ASSERT_NE(message, nullptr);
  // Sensitivity reads 8 while the button can be pressed and 16 while it is off; the message's
  // visibility runs opposite, 4 hidden and 2 shown.
  EXPECT_EQ(frame->GetDirPanelOKButton()->GetSensitivity(), 8);
  EXPECT_EQ(message->GetVisibility(), 4);
  EXPECT_EQ(TypeCoordinates(frame, 0, 0, 0), VOR_S_OK);
  EXPECT_EQ(frame->GetDirPanelOKButton()->GetSensitivity(), 16);
  EXPECT_EQ(message->GetVisibility(), 2);
  EXPECT_EQ(EnterCoordinates(frame, 0, 0, 0), VOR_E_INVALIDARG);
  EXPECT_TRUE(frame->IsDirPanelOpen());
  EXPECT_EQ(direction->setVectorCalls, 0);
  // Squaring 1e-300 underflows to 0 in a double, so a null test based on the squared length would
  // wrongly refuse this vector.
  EXPECT_EQ(EnterCoordinates(frame, 0, 0, 1e-300), VOR_S_OK) << "a tiny vector still has a direction";
  EXPECT_FALSE(frame->IsDirPanelOpen());
  ExpectVector(VectorOf(*direction), 0, 0, 1e-300);
  // The sub-panel was closed by the successful entry, so this call opens it again before the NaN
  // is refused. The write counter stays at the 1 left by the tiny vector.
  EXPECT_EQ(EnterCoordinates(frame, nan, 0, 0), VOR_E_INVALIDARG);
  EXPECT_TRUE(frame->IsDirPanelOpen()) << "left open, as the refused typing left it";
  EXPECT_EQ(direction->setVectorCalls, 1);
  EXPECT_EQ(direction->IsStandalone(), 1);
}

// The reference axes are a quarter turn about Z. Typed values are turned into model axes when
// written, and the stored vector is turned back when the sub-panel opens.
TEST_F(FrameDirectionTest, TheTypedVectorIsReadInTheReferenceAxisSystem) {
  // X along the model's Y, Y along the model's -X, Z along Z.
  VORISpecObject_var turned = VORNew<VORISpecObject, FakeAxisSystem>(
      VORString("Axis System.1"), VORMathVector(0, 1, 0), VORMathVector(-1, 0, 0), VORMathVector(0, 0, 1));
  VORISpecObject_var point = VORNew<VORISpecObject, FakeFeature>(VORString("Point.1"));

  // A point is not an axis system: the call is refused and the reference stays unset.
  EXPECT_EQ(frame->SetAxisSystem(point), VOR_E_INVALIDARG);
  EXPECT_FALSE(frame->GetAxisSystem());
  ASSERT_TRUE(OpenCoordinates(frame));
  EXPECT_EQ(frame->SetAxisSystem(turned), VOR_S_OK);
  EXPECT_EQ(frame->GetAxisField()->GetFieldText().str(), "Axis System.1");

  struct Case {
    VORMathVector typed;
    VORMathVector written;
  };
  // The last row combines all three axes: 2 * (0, 1, 0) + 3 * (-1, 0, 0) + 4 * (0, 0, 1) = (-3, 2,
  // 4).
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}},
      {{0, 1, 0}, {-1, 0, 0}},
      {{2, 3, 4}, {-3, 2, 4}},
  };
  for (const Case& c : cases) {
    // The first case finds the sub-panel already open; each confirmed case closes it, so the
    // following one has to open it again.
    if (!frame->IsDirPanelOpen()) {
      ASSERT_TRUE(OpenCoordinates(frame));
    }
    ASSERT_EQ(TypeCoordinates(frame, c.typed.x, c.typed.y, c.typed.z), VOR_S_OK);
    ASSERT_EQ(ConfirmCoordinates(frame), VOR_S_OK);
    ExpectVector(VectorOf(*direction), c.written.x, c.written.y, c.written.z);
  }
  // Reopened, the sub-panel shows the current vector in the reference axes.
  ASSERT_TRUE(OpenCoordinates(frame));
  // Projecting the stored (-3, 2, 4) on the reference axes gives 2 along X, 3 along Y and 4 along
  // Z, the numbers typed last.
  ExpectVector(frame->GetDirPanelVector(), 2, 3, 4);
  ASSERT_TRUE(CloseCoordinates(frame));

  // A null handle is accepted and clears the reference, unlike the point above; the same numbers
  // are then written unturned.
  EXPECT_EQ(frame->SetAxisSystem(VORISpecObject_var()), VOR_S_OK);
  EXPECT_EQ(EnterCoordinates(frame, 2, 3, 4), VOR_S_OK);
  ExpectVector(VectorOf(*direction), 2, 3, 4);
}

TEST_F(FrameDirectionTest, AFrameOutlivingItsComponentOrDirectionFailsQuietly) {
  ASSERT_TRUE(OpenCoordinates(frame));
  // The component outlives its link to the direction here. OK has nothing to write to, so it
  // fails, keeps the sub-panel open and sends nothing.
  static_cast<VORZELUIFrameDirectionComponent*>(component.get())->DetachDirection();
  EXPECT_EQ(ConfirmCoordinates(frame), VOR_E_FAIL);
  EXPECT_TRUE(frame->IsDirPanelOpen());
  EXPECT_EQ(panel->confirmations, 0);

  component = nullptr;  // the last reference: the component goes before its frame
  // The frame handles the click and sets its own flag, but the change notification came from the
  // component, so there is none left to send.
  EXPECT_TRUE(ClickDirectionField(frame));
  EXPECT_EQ(panel->changes, 0) << "no component, no change notification";
  EXPECT_EQ(frame->GetFrameSelection(), 1);
}

// A component speaks through one frame at a time. Creating a second one leaves the first alive in
// its own panel but cut off: its clicks notify nobody and its OK fails without writing.
TEST_F(FrameDirectionTest, ASecondFrameTakesOverAndTheFirstOneFallsSilent) {
  auto* otherPanel = new Panel;
  auto* otherCommon = new VORDlgFrame(otherPanel, "FrmCommon", 0);
  VORZELUISelector* second = component->CreateDirectionSelector(otherPanel, otherCommon, DirectionMenus(), 0, 0, 1);
  ASSERT_NE(second, nullptr);
  VORZELUIFrameDirection* secondFrame = component->GetDirectionFrame();
  EXPECT_NE(secondFrame, frame);
  EXPECT_EQ(secondFrame->GetParent(), otherCommon);
  // The notification is asked from the same component as before; just the sender changes, so the
  // new panel must register for its own frame.
  otherPanel->AddAnalyseNotificationCB(secondFrame, component->GetChangeNotification(), &Panel::Changed, nullptr);

  EXPECT_TRUE(ClickDirectionField(frame));
  EXPECT_EQ(panel->changes, 0) << "the first frame no longer speaks for the direction";
  EXPECT_EQ(EnterCoordinates(frame, 1, 0, 0), VOR_E_FAIL);
  EXPECT_EQ(direction->setVectorCalls, 0);

  EXPECT_TRUE(ClickDirectionField(secondFrame));
  EXPECT_EQ(otherPanel->changes, 1);
  otherPanel->Release();
  // When the current frame goes, the component is left without one; it does not fall back to the
  // first frame, although that still exists.
  EXPECT_EQ(component->GetDirectionFrame(), nullptr);
}

TEST_F(FrameDirectionTest, AFrameThatGoesIsForgottenByItsComponent) {
  {
    VORTransaction transaction;
    // The request is made on the parent, and the direction frame goes with it when the transaction
    // closes. The component must then answer null instead of a dangling pointer.
    common->RequestDelayedDestruction();
    EXPECT_EQ(component->GetDirectionFrame(), frame) << "alive until the transaction ends";
  }
  EXPECT_EQ(component->GetDirectionFrame(), nullptr);

  // A new panel gets a new frame that shows the direction as it is.
  direction->SetVector(0, 0, 1);
  auto* again = new VORDlgFrame(panel, "FrmCommon", 0);
  // The last argument is 0 here, where the fixture passes 1: the frame is built without its
  // coordinates button, and opening the sub-panel is refused.
  VORZELUISelector* second = component->CreateDirectionSelector(panel, again, DirectionMenus(), 0, 0, 0);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetFeature(), VORISpecObject_var(direction));
  EXPECT_EQ(component->GetDirectionFrame()->GetCoordinatesButton(), nullptr) << "no coordinates asked for";
  EXPECT_FALSE(OpenCoordinates(component->GetDirectionFrame()));
  // The search from the panel must find the new frame, the old one having been destroyed with its
  // parent.
  EXPECT_EQ(FindDirectionFrame(panel), component->GetDirectionFrame());
}

}  // namespace
