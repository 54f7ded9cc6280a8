// Message boxes: kinds from styles, the answer queue, the log, the presenter hook, and the main
// window that a box belongs to (or its absence).
#include "ToolkitTestSupport.h"

#include "VORApplicationFrame.h"
#include "VORDlgNotify.h"
#include "VORDlgStyles.h"
#include "VORNotification.h"

#include <vector>

namespace {

using MessageBoxes = ToolkitTest;

// Shows one box the way the library does: under the main window, destroyed when answered.
int ShowBox(int style, const char* text, const char* title = "Title") {
  VORApplicationFrame* frame = VORApplicationFrame::GetFrame();
  // The 0 cannot be mistaken for an answer, since the buttons are numbered from 1. Callers can
  // thus tell that no box was displayed.
  if (!frame || !frame->GetMainWindow()) return 0;
  auto* box = new VORDlgNotify(frame->GetMainWindow(), "FileImportMsgBox", style);
  // The call returns once the box is answered, and the answer is kept in a local because the box
  // is released before returning.
  int answer = box->DisplayBlocked(text, title);
  box->Release();
  return answer;
}

TEST_F(MessageBoxes, StylesGiveTheKindAndTheButtons) {
  struct Case {
    int style;
    VORDlgNotifyKind kind;
    int buttons;
  };
  const Case cases[] = {
      {VORDlg::ErrorBox, VORDlgNotifyKind::Error, 1},
      {VORDlg::InformationBox, VORDlgNotifyKind::Information, 1},
      {VORDlg::WarningGoOnStopBox, VORDlgNotifyKind::Warning, 2},
      {VORDlg::WarningBox, VORDlgNotifyKind::Warning, 1},
  };
  for (const Case& c : cases) {
    // No parent is needed here, as the box is examined without being displayed.
    auto* box = new VORDlgNotify(nullptr, "Box", c.style);
    EXPECT_EQ(box->GetKind(), c.kind) << std::hex << c.style;
    EXPECT_EQ(box->GetButtonCount(), c.buttons) << std::hex << c.style;
    EXPECT_EQ(box->GetVisibility(), VORDlg::Hidden);
    box->Release();
  }
}

TEST_F(MessageBoxes, ButtonsAndKindsHaveTheHostsTexts) {
  auto* two = new VORDlgNotify(nullptr, "Box", VORDlg::WarningGoOnStopBox);
  auto* one = new VORDlgNotify(nullptr, "Box", VORDlg::ErrorBox);
  EXPECT_EQ(two->GetButtonTitle(1).str(), "Continue");
  EXPECT_EQ(two->GetButtonTitle(2).str(), "Stop");
  EXPECT_EQ(one->GetButtonTitle(1).str(), "OK");
  EXPECT_EQ(one->GetButtonTitle(2).str(), "") << "a one-button box has no second button";
  EXPECT_EQ(one->GetKindTitle().str(), "Error");
  EXPECT_EQ(two->GetKindTitle().str(), "Warning");
  // The box was built while another language was set, and its button title still changes. Titles
  // are thus looked up when they are asked for, not fixed at construction.
  VORSettings::Current().language = "keys";
  EXPECT_EQ(two->GetButtonTitle(2).str(), "Button.Stop");
  two->Release();
  one->Release();
}

TEST_F(MessageBoxes, AnswersComeFromTheQueueInOrderAndTheFirstButtonWhenItIsEmpty) {
  // One Stop and two GoOn make three pending answers. The four boxes below then give 2, 1, 1 and,
  // with the queue empty, 1 again for the first button.
  VORMessageBoxes::QueueAnswer(VORMessageAnswer::Stop);
  VORMessageBoxes::QueueAnswer(VORMessageAnswer::GoOn, 2);
  EXPECT_EQ(VORMessageBoxes::PendingAnswers(), 3);
  EXPECT_EQ(ShowBox(VORDlg::WarningGoOnStopBox, "first"), 2);
  EXPECT_EQ(ShowBox(VORDlg::WarningGoOnStopBox, "second"), 1);
  EXPECT_EQ(ShowBox(VORDlg::WarningGoOnStopBox, "third"), 1);
  EXPECT_EQ(ShowBox(VORDlg::WarningGoOnStopBox, "unanswered"), 1);
  // A one-button box can only answer with its button, and takes the answer meant for it.
  VORMessageBoxes::QueueAnswer(VORMessageAnswer::Stop);
  // Stop would be button 2, which this box lacks, so the result is 1. The empty queue afterwards
  // shows that the answer was used up and cannot slip through to a later box.
  EXPECT_EQ(ShowBox(VORDlg::ErrorBox, "error"), 1);
  EXPECT_EQ(VORMessageBoxes::PendingAnswers(), 0);
}

TEST_F(MessageBoxes, EveryBoxShownIsLoggedWithKindTitleTextAndAnswer) {
  // One answer is queued for two boxes: the warning takes it and logs 2, while the information box
  // falls back to its first button and logs 1.
  VORMessageBoxes::QueueAnswer(VORMessageAnswer::Stop);
  ShowBox(VORDlg::WarningGoOnStopBox, "Record 2 has three fields.", "Import");
  ShowBox(VORDlg::InformationBox, "Import stopped.", "Import");
  const auto& log = VORMessageBoxes::Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, VORDlgNotifyKind::Warning);
  EXPECT_EQ(log[0].buttons, 2);
  EXPECT_EQ(log[0].title, "Import");
  EXPECT_EQ(log[0].text, "Record 2 has three fields.");
  EXPECT_EQ(log[0].name, "FileImportMsgBox");
  EXPECT_EQ(log[0].answer, 2);
  EXPECT_EQ(log[1].kind, VORDlgNotifyKind::Information);
  EXPECT_EQ(log[1].answer, 1);
  VORMessageBoxes::ClearLog();
  EXPECT_TRUE(VORMessageBoxes::Log().empty());
}

TEST_F(MessageBoxes, ABoxIsShownWhileItWaitsAndHiddenOnceAnswered) {
  // The presenter notes the visibility during the call, as the box is hidden again by the time
  // DisplayBlocked returns. It answers 2 while the queue holds GoOn, which would give 1, so the
  // result tells which of the two was asked.
  struct Presenter : VORMessagePresenter {
    int visibilityDuring = 0;
    int Present(VORDlgNotify& box, const VORUnicodeString&, const VORUnicodeString&) override {
      visibilityDuring = box.GetVisibility();
      return 2;
    }
  } presenter;
  VORMessageBoxes::SetPresenter(&presenter);
  VORMessageBoxes::QueueAnswer(VORMessageAnswer::GoOn);  // the presenter answers, not the queue
  // Built here rather than through ShowBox, because the box must outlive its answer: its
  // visibility, message and title are read afterwards.
  auto* box = new VORDlgNotify(VORApplicationFrame::GetFrame()->GetMainWindow(), "Warning", VORDlg::WarningGoOnStopBox);
  EXPECT_EQ(box->DisplayBlocked("message", "title"), 2);
  // The presenter is a local object registered by address, so it has to be taken out before this
  // function ends.
  VORMessageBoxes::SetPresenter(nullptr);
  EXPECT_EQ(presenter.visibilityDuring, VORDlg::Shown);
  EXPECT_EQ(box->GetVisibility(), VORDlg::Hidden);
  EXPECT_EQ(box->GetMessage(), VORUnicodeString("message"));
  EXPECT_EQ(box->GetTitle(), VORUnicodeString("title"));
  // The queued GoOn is still there, so a presenter's answer leaves the queue untouched.
  EXPECT_EQ(VORMessageBoxes::PendingAnswers(), 1);
  EXPECT_EQ(VORMessageBoxes::Log().size(), 1u) << "a presented box is logged too";
  box->RequestDelayedDestruction();
}

TEST_F(MessageBoxes, TheMainWindowIsTheRootOfTheTreeAndCanBeAbsent) {
  VORApplicationFrame* frame = VORApplicationFrame::GetFrame();
  ASSERT_NE(frame, nullptr);
  VORDialog* window = frame->GetMainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetFather(), nullptr);
  EXPECT_EQ(frame->GetMainWindow(), window) << "one main window";

  // A notification that nothing under the main window takes goes to the root handler.
  auto* box = new VORDlgNotify(window, "Box", VORDlg::WarningBox);
  auto* notification = new VORNotification(0);
  int atRoot = 0;
  // The count rises only when both the sender and the notification are the expected ones, so some
  // other message arriving at the root would not satisfy the test.
  VORCommand::SetRootHandler([&](VORCommand* sender, VORNotification* n) {
    atRoot += sender == box && n == notification;
    return true;
  });
  // The travel starts at the main window, the box's father. No reaction was added there, which
  // leaves the root handler as the taker.
  box->SendNotification(box->GetFather(), notification);
  EXPECT_EQ(atRoot, 1);
  notification->Release();

  // The setting takes effect on the same frame object that gave a window just before, so the
  // window has to be asked for anew each time and checked for null.
  VORSettings::Current().noMainWindow = true;
  EXPECT_EQ(frame->GetMainWindow(), nullptr);
  // ShowBox leaves at its guard before making a box, which is why the log is still empty at the
  // end.
  EXPECT_EQ(ShowBox(VORDlg::ErrorBox, "not shown"), 0);
  VORSettings::Current().noMainWindow = false;
  EXPECT_TRUE(VORMessageBoxes::Log().empty());
}

}  // namespace
