// Notify flags, reactions travelling up the widget tree, and the re-entry rule of reactions.
#include "ToolkitTestSupport.h"

#include "VORDlgCheckButton.h"
#include "VORDlgCombo.h"
#include "VORDlgDialog.h"
#include "VORDlgEditor.h"
#include "VORDlgFrame.h"
#include "VORDlgMultiList.h"
#include "VORDlgPushButton.h"
#include "VORDlgSpinner.h"
#include "VORDlgStyles.h"
#include "VORFrmDialog.h"
#include "VORNotification.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

using NotificationFlow = ToolkitTest;

// A dialog box with a frame holding one widget of each kind, the frame reacting to all of them.
struct Tree {
  VORFrmDialog* box = new VORFrmDialog(nullptr, "Box", 0);
  VORDlgFrame* frame = new VORDlgFrame(box, "Frm", 0);
  VORDlgEditor* editor = new VORDlgEditor(frame, "Edt", 0);
  VORDlgSpinner* spinner = new VORDlgSpinner(frame, "Spn", 0);
  VORDlgCombo* combo = new VORDlgCombo(frame, "Cmb", 0);
  VORDlgMultiList* list = new VORDlgMultiList(frame, "List", 0);
  VORDlgCheckButton* check = new VORDlgCheckButton(frame, "Chk", 0);
  VORDlgPushButton* button = new VORDlgPushButton(frame, "Psh", 0);
  std::vector<std::string> seen;

  Tree() {
    auto record = [this](const char* what) {
      return [this, what](VORCommand*, VORNotification*, VORCBArg) { seen.push_back(what); };
    };
    frame->AddAnalyseNotificationCB(editor, editor->GetModifyNotification(), record("editor"), nullptr);
    frame->AddAnalyseNotificationCB(spinner, spinner->GetModifyNotification(), record("spinner"), nullptr);
    frame->AddAnalyseNotificationCB(combo, combo->GetSelectNotification(), record("combo"), nullptr);
    frame->AddAnalyseNotificationCB(list, list->GetSelectNotification(), record("list"), nullptr);
    frame->AddAnalyseNotificationCB(check, check->GetModifyNotification(), record("check"), nullptr);
    frame->AddAnalyseNotificationCB(button, button->GetActivateNotification(), record("button"), nullptr);
    combo->SetLine(VORUnicodeString("a"));
    combo->SetLine(VORUnicodeString("b"));
    list->AppendLine({VORUnicodeString("x")});
    list->AppendLine({VORUnicodeString("y")});
  }
  ~Tree() { box->Release(); }
};

TEST_F(NotificationFlow, SilentSettersRunNoReactionAndNotifyingSettersRunItOnce) {
  Tree tree;
  tree.editor->SetText("silent", 0);
  tree.spinner->SetValue(3.0, 0);
  tree.combo->SetSelect(1, 0);
  tree.list->SetSelect(1, 0);
  tree.check->SetState(VORDlg::Ticked, 0);
  EXPECT_TRUE(tree.seen.empty());
  EXPECT_EQ(tree.editor->GetText(), VORUnicodeString("silent"));
  EXPECT_EQ(tree.spinner->GetValue(), 3.0);
  EXPECT_EQ(tree.combo->GetSelect(), 1);
  EXPECT_EQ(tree.list->GetFirstSelected(), 1);
  EXPECT_TRUE(tree.check->IsTicked());

  tree.editor->SetText("loud", 1);
  tree.spinner->SetValue(4.0, 1);
  tree.combo->SetSelect(0, 1);
  tree.list->SetSelect(0, 1);
  tree.check->SetState(VORDlg::Unticked, 1);
  tree.button->Activate();
  EXPECT_EQ(tree.seen, (std::vector<std::string>{"editor", "spinner", "combo", "list", "check", "button"}));
}

TEST_F(NotificationFlow, ReactionTakesTheNotificationAndEndsItsTravel) {
  Tree tree;
  int atBox = 0;
  int atRoot = 0;
  tree.box->AddAnalyseNotificationCB(nullptr, tree.editor->GetModifyNotification(),
                                     [&](VORCommand*, VORNotification*, VORCBArg) { ++atBox; }, nullptr);
  VORCommand::SetRootHandler([&](VORCommand*, VORNotification*) {
    ++atRoot;
    return true;
  });
  tree.editor->SetText("x", 1);
  EXPECT_EQ(tree.seen.size(), 1u);
  EXPECT_EQ(atBox, 0);
  EXPECT_EQ(atRoot, 0);

  // Without the frame's reaction the notification goes on to the box; without any reaction, on
  // to the root handler.
  tree.frame->RemoveAnalyseNotificationCBOn(tree.editor);
  tree.editor->SetText("y", 1);
  EXPECT_EQ(atBox, 1);
  tree.box->RemoveAllAnalyseNotificationCB();
  tree.editor->SetText("z", 1);
  EXPECT_EQ(atRoot, 1);
}

TEST_F(NotificationFlow, TheSenderIsTheWidgetAndTheTravelStartsAtItsFather) {
  Tree tree;
  // A reaction of the widget itself never sees its own notification.
  int atWidget = 0;
  tree.editor->AddAnalyseNotificationCB(nullptr, tree.editor->GetModifyNotification(),
                                        [&](VORCommand*, VORNotification*, VORCBArg) { ++atWidget; }, nullptr);
  VORCommand* sender = nullptr;
  tree.frame->RemoveAllAnalyseNotificationCB();
  tree.frame->AddAnalyseNotificationCB(nullptr, "VORDlgEditorModifyNotification",
                                       [&](VORCommand* s, VORNotification*, VORCBArg) { sender = s; }, nullptr);
  tree.editor->SetText("x", 1);
  EXPECT_EQ(atWidget, 0);
  EXPECT_EQ(sender, tree.editor);
}

TEST_F(NotificationFlow, CheckButtonSetToItsOwnStateFromItsReactionDoesNotReenter) {
  Tree tree;
  int reactions = 0;
  tree.frame->RemoveAllAnalyseNotificationCB();
  // As a frame that brings other widgets in line with the button: it sets the button to the
  // state it reads back, with the notify flag.
  tree.frame->AddAnalyseNotificationCB(
      tree.check, tree.check->GetModifyNotification(),
      [&](VORCommand*, VORNotification*, VORCBArg) {
        ++reactions;
        ASSERT_LT(reactions, 5) << "the reaction restarted itself";
        tree.check->SetState(tree.check->GetState(), 1);
      },
      nullptr);
  tree.check->SetState(VORDlg::Ticked, 1);
  EXPECT_EQ(reactions, 1);
  // Setting the state it already has, from outside any reaction, is no change either.
  tree.check->SetState(VORDlg::Ticked, 1);
  EXPECT_EQ(reactions, 1);
  tree.check->SetState(VORDlg::Unticked, 1);
  EXPECT_EQ(reactions, 2);
}

TEST_F(NotificationFlow, ComboPickOfTheSelectedLineStillRunsTheReaction) {
  // A dialog selects its first line silently while building, then selects it again with the
  // notify flag to arrange itself: that second call must reach the reaction.
  Tree tree;
  tree.combo->SetSelect(0, 0);
  tree.combo->SetSelect(0, 1);
  EXPECT_EQ(tree.seen, (std::vector<std::string>{"combo"}));
}

TEST_F(NotificationFlow, AnyWidgetReactionDoesNotRestartItselfThroughItsOwnSetter) {
  Tree tree;
  int reactions = 0;
  tree.frame->RemoveAllAnalyseNotificationCB();
  tree.frame->AddAnalyseNotificationCB(
      tree.editor, tree.editor->GetModifyNotification(),
      [&](VORCommand*, VORNotification*, VORCBArg) {
        ++reactions;
        ASSERT_LT(reactions, 5);
        tree.editor->SetText(VORUnicodeString("corrected"), 1);
      },
      nullptr);
  tree.editor->SetText("typed", 1);
  EXPECT_EQ(reactions, 1);
  EXPECT_EQ(tree.editor->GetText(), VORUnicodeString("corrected"));
}

TEST_F(NotificationFlow, DialogBoxButtonsReachTheBoxItselfFirst) {
  VORDlgFrame* owner = new VORDlgFrame(nullptr, "Owner", 0);
  VORFrmDialog* box = new VORFrmDialog(owner, "Box", 0);
  std::vector<std::string> seen;
  auto at = [&seen](const char* where) {
    return [&seen, where](VORCommand*, VORNotification*, VORCBArg) { seen.push_back(where); };
  };
  box->AddAnalyseNotificationCB(box, box->GetOKNotification(), at("box ok"), nullptr);
  owner->AddAnalyseNotificationCB(box, box->GetPreviewNotification(), at("owner preview"), nullptr);
  owner->AddAnalyseNotificationCB(box, box->GetCancelNotification(), at("owner cancel"), nullptr);
  owner->AddAnalyseNotificationCB(box, box->GetCloseNotification(), at("owner close"), nullptr);
  EXPECT_EQ(box->PressOK(), 1);
  EXPECT_EQ(box->PressPreview(), 1);
  box->PressCancel();
  box->Close();
  EXPECT_EQ(seen, (std::vector<std::string>{"box ok", "owner preview", "owner cancel", "owner close"}));

  // Insensitive buttons cannot be pressed.
  box->SetOKSensitivity(16);
  box->SetPREVIEWSensitivity(16);
  EXPECT_EQ(box->PressOK(), 0);
  EXPECT_EQ(box->PressPreview(), 0);
  EXPECT_EQ(seen.size(), 4u);
  owner->Release();
}

}  // namespace

namespace {

// A reaction that runs out of memory ends the action, not the widget: the same widget sends its
// next notification, which reaches the reaction again.
TEST_F(NotificationFlow, AReactionThatThrowsLeavesTheWidgetSending) {
  Tree tree;
  auto* other = new VORDlgPushButton(tree.frame, "Other", 0);
  int reached = 0;
  tree.frame->AddAnalyseNotificationCB(
      other, other->GetActivateNotification(),
      [&reached](VORCommand*, VORNotification*, VORCBArg) {
        if (++reached == 1) throw std::bad_alloc();
      },
      nullptr);
  EXPECT_THROW(other->Activate(), std::bad_alloc);
  other->Activate();
  EXPECT_EQ(reached, 2);
}

}  // namespace
