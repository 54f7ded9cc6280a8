// The user's actions: one entry per kind, each one user event (a transaction) that changes the
// widget and runs its reaction as the user's own change does; refused on widgets the user
// cannot reach.
#include "ToolkitTestSupport.h"

#include "VORCleaner.h"
#include "VORDlgCheckButton.h"
#include "VORDlgCombo.h"
#include "VORDlgEditor.h"
#include "VORDlgFrame.h"
#include "VORDlgMultiList.h"
#include "VORDlgPushButton.h"
#include "VORDlgSelectorList.h"
#include "VORDlgSpinner.h"
#include "VORDlgStyles.h"
#include "VORFrmDialog.h"
#include "VORHandle.h"
#include "VORNotification.h"
#include "runtime/VORTransaction.h"
#include "toolkit/VORUserActions.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using UserActions = ToolkitTest;

// A panel with one frame of widgets; the frame records each reaction and whether it ran inside
// a transaction.
struct Panel {
  // Members are initialised in the order they are declared, so panel must stay before frame and
  // frame before its widgets: each constructor receives the parent built just above it. The
  // pointers are raw because the widget tree owns the objects.
  VORFrmDialog* panel = new VORFrmDialog(nullptr, "Panel", 0);
  VORDlgFrame* frame = new VORDlgFrame(panel, "Frm", 0);
  VORDlgEditor* editor = new VORDlgEditor(frame, "Edt", 0);
  VORDlgSpinner* spinner = new VORDlgSpinner(frame, "Spn", 0);
  VORDlgCombo* combo = new VORDlgCombo(frame, "Cmb", 0);
  VORDlgMultiList* list = new VORDlgMultiList(frame, "List", 0);
  VORDlgCheckButton* check = new VORDlgCheckButton(frame, "Chk", 0);
  VORDlgPushButton* button = new VORDlgPushButton(frame, "Psh", 0);
  VORDlgSelectorList* field = new VORDlgSelectorList(frame, "SelOrg", 0);
  // Labels of the reactions in the order they ran. An action refused or without effect leaves no
  // entry here.
  std::vector<std::string> seen;
  // Starts true and can only fall to false, so one reaction outside a transaction is enough to
  // fail the final check.
  bool allInTransaction = true;

  Panel() {
    // Builds one callback per label. The callbacks keep this, so a Panel must stay at its address
    // while its widgets live; a copy or a move would leave them writing into the old object.
    auto record = [this](const char* what) {
      return [this, what](VORCommand*, VORNotification*, VORCBArg) {
        seen.push_back(what);
        // The transaction must be asked about here, while the reaction runs; once the action has
        // returned, it is closed again.
        allInTransaction = allInTransaction && VORTransaction::IsOpen();
      };
    };
    // Reactions to the widgets are registered on the frame that is their parent, with the widget
    // as sender. The box's own buttons further down have the panel as both sender and receiver.
    frame->AddAnalyseNotificationCB(editor, editor->GetModifyNotification(), record("type"), nullptr);
    frame->AddAnalyseNotificationCB(spinner, spinner->GetModifyNotification(), record("spin"), nullptr);
    frame->AddAnalyseNotificationCB(combo, combo->GetSelectNotification(), record("pick"), nullptr);
    frame->AddAnalyseNotificationCB(list, list->GetSelectNotification(), record("row"), nullptr);
    frame->AddAnalyseNotificationCB(check, check->GetModifyNotification(), record("check"), nullptr);
    frame->AddAnalyseNotificationCB(button, button->GetActivateNotification(), record("click"), nullptr);
    frame->AddAnalyseNotificationCB(field, field->GetSelectNotification(), record("field"), nullptr);
    panel->AddAnalyseNotificationCB(panel, panel->GetOKNotification(), record("ok"), nullptr);
    panel->AddAnalyseNotificationCB(panel, panel->GetPreviewNotification(), record("preview"), nullptr);
    panel->AddAnalyseNotificationCB(panel, panel->GetCancelNotification(), record("cancel"), nullptr);
    panel->AddAnalyseNotificationCB(panel, panel->GetCloseNotification(), record("close"), nullptr);
    // Twenty steps over -10..10 make one arrow click worth (10 - -10) / 20 = 1. The combo and the
    // list get two entries each, so 0 and 1 are valid indexes and 2 is the first one past the end.
    // All this happens after the callbacks are registered, so a test that expects seen to be empty
    // also relies on the filling to run no reaction.
    spinner->SetRange(-10, 10, 20);
    combo->SetLine(VORUnicodeString("a"));
    combo->SetLine(VORUnicodeString("b"));
    list->AppendLine({VORUnicodeString("x")});
    list->AppendLine({VORUnicodeString("y")});
  }
  // Releasing the root is enough, since the tree takes the frame and its widgets down with it.
  // This also holds after a test in which a reaction has already destroyed the frame.
  ~Panel() { panel->Release(); }
};

TEST_F(UserActions, EachActionChangesTheWidgetAndRunsItsReactionInsideATransaction) {
  Panel p;
  EXPECT_EQ(VORUserActions::TypeText(p.editor, "Grid"), VOR_S_OK);
  // Sets the value in one event, so it adds a single "spin" whatever the distance.
  EXPECT_EQ(VORUserActions::SetValue(p.spinner, 4.0), VOR_S_OK);
  // Two clicks are two events: 4 to 5, then 5 to 6, each with its own "spin".
  EXPECT_EQ(VORUserActions::StepSpinner(p.spinner, 2), VOR_S_OK);
  EXPECT_EQ(VORUserActions::PickLine(p.combo, 1), VOR_S_OK);
  EXPECT_EQ(VORUserActions::SelectRow(p.list, 1), VOR_S_OK);
  // For a list, -1 is a valid choice that clears the selection, and it counts as a user change: it
  // adds the second "row".
  EXPECT_EQ(VORUserActions::SelectRow(p.list, -1), VOR_S_OK);
  EXPECT_EQ(VORUserActions::SetCheck(p.check, VORCheck::On), VOR_S_OK);
  EXPECT_EQ(VORUserActions::SetCheck(p.check, VORCheck::On), VOR_S_OK);  // already on: no click
  EXPECT_EQ(VORUserActions::Press(p.button), VOR_S_OK);
  EXPECT_EQ(VORUserActions::ClickField(p.field), VOR_S_OK);
  EXPECT_EQ(VORUserActions::PressPreview(p.panel), VOR_S_OK);
  EXPECT_EQ(VORUserActions::PressOK(p.panel), VOR_S_OK);
  EXPECT_EQ(VORUserActions::PressCancel(p.panel), VOR_S_OK);
  EXPECT_EQ(VORUserActions::CloseWindow(p.panel), VOR_S_OK);
  // Fourteen calls give fourteen entries, but not one each: the two-click step adds two and the
  // repeated SetCheck adds none.
  EXPECT_EQ(p.seen, (std::vector<std::string>{"type", "spin", "spin", "spin", "pick", "row", "row", "check", "click",
                                              "field", "preview", "ok", "cancel", "close"}));
  EXPECT_TRUE(p.allInTransaction);
  // Each action has to close its transaction before it returns; one left open would make the next
  // action part of the same event.
  EXPECT_FALSE(VORTransaction::IsOpen());
  EXPECT_EQ(p.editor->GetText(), VORUnicodeString("Grid"));
  EXPECT_EQ(p.spinner->GetValue(), 6.0);
  EXPECT_EQ(p.combo->GetSelect(), 1);
  EXPECT_EQ(p.list->GetFirstSelected(), -1);
  EXPECT_TRUE(p.check->IsTicked());
}

TEST_F(UserActions, EveryArrowClickIsItsOwnEventSoAReactionCanSkipAValue) {
  // As a frame whose end index never rests on 0: the reaction moves it on past 0.
  Panel p;
  // Drops the fixture's recorder, so that the reaction below is the only one on the spinner.
  p.frame->RemoveAnalyseNotificationCBOn(p.spinner);
  // The value the last reaction left behind, which tells from which side 0 was reached. It starts
  // equal to the value set before the first click.
  double previous = 1.0;
  int reactions = 0;
  p.frame->AddAnalyseNotificationCB(
      p.spinner, p.spinner->GetModifyNotification(),
      [&](VORCommand*, VORNotification*, VORCBArg) {
        ++reactions;
        // The second argument 0 sets the value without notifying; otherwise the correction would
        // run this reaction again from inside itself and spoil the count.
        if (p.spinner->GetValue() == 0.0) p.spinner->SetValue(previous > 0 ? -1.0 : 1.0, 0);
        // Read again after the correction, so previous is not left at 0 and the next direction
        // stays clear.
        previous = p.spinner->GetValue();
      },
      nullptr);
  p.spinner->SetValue(1.0, 0);
  // The click lands on 0 with previous at 1, so the reaction moves the value on to -1. The click
  // upwards below does the same the other way round.
  VORUserActions::StepSpinner(p.spinner, -1);
  EXPECT_EQ(p.spinner->GetValue(), -1.0);
  VORUserActions::StepSpinner(p.spinner, 1);
  EXPECT_EQ(p.spinner->GetValue(), 1.0);
  // Three separate events: 1 to 0, corrected to -1, then -2, then -3. Taken as one jump of three,
  // the spinner would stop at 1 - 3 = -2 and the reaction would not see the 0 on the way.
  VORUserActions::StepSpinner(p.spinner, -3);
  EXPECT_EQ(p.spinner->GetValue(), -3.0);
  // One reaction for each of the two single clicks and three for the last call.
  EXPECT_EQ(reactions, 5);
  // Clicks at the end of the range do nothing, and run nothing.
  p.spinner->SetValue(10.0, 0);
  VORUserActions::StepSpinner(p.spinner, 4);
  EXPECT_EQ(reactions, 5);
}

TEST_F(UserActions, WhatAReactionHandsToDeferredDeletionGoesWhenTheEventEnds) {
  Panel p;
  auto* doomed = new VORDlgFrame(p.panel, "Doomed", 0);
  // The handle adds a second reference to the tree's own, which keeps the frame readable after the
  // cleaner has let go of it.
  VORHandle<VORDialog> watch(doomed);
  bool aliveDuringReaction = false;
  p.frame->RemoveAnalyseNotificationCBOn(p.button);
  p.frame->AddAnalyseNotificationCB(
      p.button, p.button->GetActivateNotification(),
      [&](VORCommand*, VORNotification*, VORCBArg) {
        doomed->RequestDelayedDestruction();
        // Two references, the tree's and the handle's, show that the request has only been noted
        // so far.
        aliveDuringReaction = watch->GetRefCount() == 2;
      },
      nullptr);
  // Press opens the transaction, runs the reaction and ends the transaction before it returns, so
  // the release has already happened on the next line.
  VORUserActions::Press(p.button);
  EXPECT_TRUE(aliveDuringReaction);
  EXPECT_EQ(watch->GetRefCount(), 1u) << "the cleaner released the tree's reference at the event's end";
}

TEST_F(UserActions, AReactionMayDestroyTheWidgetThatSentIt) {
  Panel p;
  int destroyed = 0;
  // The address of the counter serves as the subscriber's key, and the callback writes to the
  // counter by reference.
  VORDialog::GetToolkitPublisher().Subscribe(
      &destroyed, VORDialog::DialogDestroyed, [&](VORCallbackManager*, const char*, void*, VORCBArg) { ++destroyed; },
      nullptr);
  p.frame->RemoveAnalyseNotificationCBOn(p.button);
  p.frame->AddAnalyseNotificationCB(
      p.button, p.button->GetActivateNotification(),
      [&](VORCommand*, VORNotification*, VORCBArg) {
        // The sender is asked to go first and then its parent, which is also the receiver of the
        // running notification. Both have to last until the reaction has returned.
        p.button->RequestDelayedDestruction();
        p.frame->RequestDelayedDestruction();
        EXPECT_EQ(destroyed, 0);
      },
      nullptr);
  VORDlgPushButton* button = p.button;
  // After this call the button, the frame and the frame's other widgets are gone, so the pointers
  // to them in p must not be used any more.
  EXPECT_EQ(VORUserActions::Press(button), VOR_S_OK);
  // Must come before the end of the test: destroyed goes out of scope before p, and releasing the
  // panel would then publish into a dead variable.
  VORDialog::GetToolkitPublisher().RemoveAllCallbacksOf(&destroyed);
  EXPECT_EQ(destroyed, 8) << "the button, and the frame with its seven remaining widgets";
  // The panel itself was not asked to go; it stays as an empty box for the fixture to release.
  EXPECT_TRUE(p.panel->GetChildren().empty());
}

TEST_F(UserActions, WidgetsTheUserCannotReachRefuseTheAction) {
  Panel p;
  struct Case {
    const char* what;
    // Takes away one condition for reaching the editor, on the editor itself or on its parent.
    std::function<void()> makeUnreachable;
  };
  const Case cases[] = {
      {"insensitive widget", [&] { p.editor->SetSensitivity(VORDlg::Insensitive); }},
      {"insensitive frame", [&] { p.frame->SetSensitivity(VORDlg::Insensitive); }},
      {"hidden widget", [&] { p.editor->SetVisibility(VORDlg::Hidden); }},
      {"hidden frame", [&] { p.frame->SetVisibility(VORDlg::Hidden); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.makeUnreachable();
    // Two of the cases touch only the frame, so the answer has to take the parent's state into
    // account as well as the widget's own.
    EXPECT_FALSE(VORUserActions::CanReach(p.editor));
    // The widget exists and the text is valid, hence the plain failure and not the invalid
    // argument code.
    EXPECT_EQ(VORUserActions::TypeText(p.editor, "refused"), VOR_E_FAIL);
    EXPECT_TRUE(p.editor->GetText().IsEmpty());
    // Both widgets are restored whichever was changed, so the next case starts with exactly one
    // reason for refusal.
    for (VORDialog* w : std::initializer_list<VORDialog*>{p.editor, p.frame}) {
      w->SetSensitivity(VORDlg::Sensitive);
      w->SetVisibility(VORDlg::Shown);
    }
  }
  EXPECT_TRUE(p.seen.empty());
  // The box's own window is not looked at: it is open or not, its content is what counts.
  EXPECT_EQ(p.panel->GetVisibility(), VORDlg::Hidden);
  // The panel was not shown at any time in this test, yet the editor counts as reachable, whereas
  // a hidden frame blocks it.
  EXPECT_TRUE(VORUserActions::CanReach(p.editor));

  // The OK button has a sensitivity of its own, apart from that of the box, and pressing it
  // respects that one.
  p.panel->SetOKSensitivity(VORDlg::Insensitive);
  EXPECT_EQ(VORUserActions::PressOK(p.panel), VOR_E_FAIL);
  EXPECT_TRUE(p.seen.empty());
}

TEST_F(UserActions, MissingWidgetsAndImpossibleValuesAreInvalidArguments) {
  Panel p;
  EXPECT_EQ(VORUserActions::TypeText(nullptr, "x"), VOR_E_INVALIDARG);
  EXPECT_EQ(VORUserActions::PickLine(p.combo, 2), VOR_E_INVALIDARG);
  // Unlike a list row, a combo line cannot be unpicked by the user, so -1 is refused here.
  EXPECT_EQ(VORUserActions::PickLine(p.combo, -1), VOR_E_INVALIDARG);
  EXPECT_EQ(VORUserActions::SelectRow(p.list, 2), VOR_E_INVALIDARG);
  // Refused with an error by the action, while the spinner's own setter ignores such a value
  // silently.
  EXPECT_EQ(VORUserActions::SetValue(p.spinner, std::nan("")), VOR_E_INVALIDARG);
  EXPECT_EQ(VORUserActions::Press(nullptr), VOR_E_INVALIDARG);
  EXPECT_TRUE(p.seen.empty());
}

}  // namespace
