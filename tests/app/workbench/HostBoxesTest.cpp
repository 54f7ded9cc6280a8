// The host's message boxes and file box in the window: a modal Qt message box of the right kind
// with the host's buttons, whose answer goes back to the host; the file box as a Qt file dialog
// with the filter the frame set, whose choice or cancel reaches the frame.
#include "WorkbenchFixture.h"

#include "VORDlgFrame.h"
#include "VORDlgNotify.h"
#include "VORDlgStyles.h"
#include "VORFileMenuMethods.h"
#include "VORIFmuDialogBox.h"
#include "services/VORDefaultsStore.h"
#include "toolkit/VORFileDialogBox.h"
#include <QStatusBar>

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>
#include <fstream>

namespace {

using HostBoxes = WorkbenchTest;

struct BoxCase {
  int style;
  QMessageBox::Icon icon;
  const char* click;  // the Qt button to press
  int answer;         // what the host hears
  const char* recorded;
};

TEST_F(HostBoxes, MessageBoxesAreModalQtBoxesOfTheirKindAndTheAnswerGoesBack) {
  const BoxCase cases[] = {
      {VORDlg::WarningGoOnStopBox, QMessageBox::Warning, "Button1", 1, "go-on"},
      {VORDlg::WarningGoOnStopBox, QMessageBox::Warning, "Button2", 2, "stop"},
      {VORDlg::ErrorBox, QMessageBox::Critical, "Button1", 1, "ok"},
      {VORDlg::InformationBox, QMessageBox::Information, "Button1", 1, "ok"},
  };
  window_->Recorder().Start();
  for (const BoxCase& c : cases) {
    auto* box = new VORDlgNotify(VORMainWindow::Instance(), "Message", c.style);
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QString shownText;
    int buttons = 0;
    WhenModal([&](QWidget* modal) {
      auto* message = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(message, nullptr);
      shownIcon = message->icon();
      shownText = message->text();
      buttons = static_cast<int>(message->buttons().size());
      message->findChild<QPushButton*>(c.click)->click();
    });
    const int answer = box->DisplayBlocked("Spacing too small", "");
    EXPECT_EQ(answer, c.answer) << c.click;
    EXPECT_EQ(shownIcon, c.icon);
    EXPECT_EQ(shownText, "Spacing too small");
    EXPECT_EQ(buttons, c.style == VORDlg::WarningGoOnStopBox ? 2 : 1);
    box->RequestDelayedDestruction();
    VORTransaction::Flush();
  }
  // The answers are kept for the next recorded gesture, in order.
  window_->Recorder().Record("ok");
  const std::vector<std::string> expected = {"answer go-on", "answer stop", "answer ok", "answer ok", "ok"};
  EXPECT_EQ(window_->Recorder().Lines(), expected);
  ASSERT_EQ(VORMessageBoxes::Log().size(), 4u);
  EXPECT_EQ(VORMessageBoxes::Log()[1].answer, 2);
}

// A frame that browses for a file as the irregular frame does.
struct Browser {
  VORDlgFrame* frame = new VORDlgFrame(VORMainWindow::Instance(), "_FrmBrowse", 0);
  VORIFmuDialogBox* box = nullptr;
  std::vector<std::string> chosen;
  int cancelled = 0;
  Browser() {
    EXPECT_EQ(VORFileMenuMethods::CreateCurrentDocEnvDialogBox(frame, "Browser", 512, box, nullptr), VOR_S_OK);
    const VORUnicodeString description("Value files");
    const VORUnicodeString patterns("*.tsv;*.txt");
    box->SetFilters(&description, &patterns, 1);
    frame->AddAnalyseNotificationCB(
        box->GetBoxDialog(), box->GetOKNotification(),
        [this](VORCommand*, VORNotification*, VORCBArg) {
          VORUnicodeString path;
          box->GetSelectedPath(path);
          chosen.push_back(path.str());
          box->SetBoxVisibility(VORDlg::Hidden);
        },
        nullptr);
    frame->AddAnalyseNotificationCB(
        box->GetBoxDialog(), box->GetCancelNotification(),
        [this](VORCommand*, VORNotification*, VORCBArg) {
          ++cancelled;
          box->SetBoxVisibility(VORDlg::Hidden);
        },
        nullptr);
  }
  ~Browser() {
    if (box) box->Release();
  }
};

// What the defaults store tells (an OK whose defaults were not saved) shows in the status bar,
// as a sentence.
TEST_F(HostBoxes, TheDefaultsStoresWordsShowInTheStatusBar) {
  testing::internal::CaptureStderr();
  VORDefaultsStore::Tell("the defaults were not saved: the folder is locked");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("the defaults were not saved"), std::string::npos);
  EXPECT_EQ(window_->statusBar()->currentMessage(), "The defaults were not saved: the folder is locked.");
}

TEST_F(HostBoxes, TheFileBoxIsAQtFileDialogWithTheFramesFilterAndTheChoiceReachesTheFrame) {
  const std::string file = (folder_ / "values.tsv").string();
  std::ofstream(file) << "0\tA\n10\tB\n";

  Browser browser;
  window_->Recorder().Start();
  browser.box->SetBoxVisibility(VORDlg::Shown);
  Settle();
  QFileDialog* dialog = window_->FileDialog();
  ASSERT_NE(dialog, nullptr) << "showing the host's box opens a Qt file dialog";
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->nameFilters(), QStringList{"Value files (*.tsv *.txt)"});
  // The user types the file's path into the dialog's name field and presses Enter.
  WhenModal([&](QWidget* modal) {
    ASSERT_EQ(modal, dialog);
    TypeFileName(dialog, file);
    QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
  });
  WaitForAnswers();
  Settle();
  ASSERT_EQ(browser.chosen.size(), 1u);
  EXPECT_EQ(std::filesystem::path(browser.chosen.front()), std::filesystem::path(file));
  EXPECT_EQ(window_->FileDialog(), nullptr);

  browser.box->SetBoxVisibility(VORDlg::Shown);
  Settle();
  ASSERT_NE(window_->FileDialog(), nullptr);
  window_->FileDialog()->reject();
  Settle();
  EXPECT_EQ(browser.cancelled, 1);
  EXPECT_EQ(browser.chosen.size(), 1u);
  ASSERT_EQ(window_->Recorder().Lines().size(), 2u);
  EXPECT_EQ(window_->Recorder().Lines()[0], "choose " + file);
  EXPECT_EQ(window_->Recorder().Lines()[1], "dismiss");
}

}  // namespace
