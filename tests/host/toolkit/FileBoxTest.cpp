// The file-selection box: creation, filters, showing and hiding, and the user's confirmation or
// cancellation reaching the widget that subscribed to the box's dialog.
#include "ToolkitTestSupport.h"

#include "VORDlgDialog.h"
#include "VORDlgFrame.h"
#include "VORDlgStyles.h"
#include "VORFileMenuMethods.h"
#include "VORIFmuDialogBox.h"
#include "runtime/VORTransaction.h"
#include "toolkit/VORFileDialogBox.h"
#include "toolkit/VORUserActions.h"

#include <string>
#include <vector>

namespace {

using FileBox = ToolkitTest;

// A frame that uses the box as the irregular frame of the panel does.
struct Browser {
  // The frame has no parent, so this struct owns it and releases it in the destructor.
  VORDlgFrame* frame = new VORDlgFrame(nullptr, "_FrmCartIrreg", 0x80001);
  VORIFmuDialogBox* box = nullptr;
  std::vector<std::string> chosen;
  int cancelled = 0;

  Browser() {
    // A constructor cannot use the ASSERT macros, which return from the function. A failed
    // creation is therefore recorded here, the constructor leaves early, and the tests check the
    // box for null themselves.
    EXPECT_EQ(VORFileMenuMethods::CreateCurrentDocEnvDialogBox(frame, "Browser", 512, box, nullptr), VOR_S_OK);
    if (!box) return;
    const VORUnicodeString description("Value files");
    const VORUnicodeString pattern("*.tsv;*.txt");
    // The last argument counts the entries behind both pointers. This is one filter whose single
    // pattern text holds two patterns parted by a semicolon.
    box->SetFilters(&description, &pattern, 1);
    // The sender is the box's dialog, not the box. The reactions capture this object's address, so
    // a Browser must stay where it was built for as long as they can run.
    frame->AddAnalyseNotificationCB(
        box->GetBoxDialog(), box->GetOKNotification(),
        [this](VORCommand*, VORNotification*, VORCBArg) {
          VORUnicodeString path;
          box->GetSelectedPath(path);
          chosen.push_back(path.str());
          // The reaction hides the box itself. Later checks depend on it: a confirmed box must no
          // longer be found as the shown one.
          box->SetBoxVisibility(4);
        },
        nullptr);
    frame->AddAnalyseNotificationCB(
        box->GetBoxDialog(), box->GetCancelNotification(),
        [this](VORCommand*, VORNotification*, VORCBArg) {
          ++cancelled;
          box->SetBoxVisibility(4);
        },
        nullptr);
  }
  ~Browser() {
    // The reference to the box goes before the frame that its dialog hangs under. The last test
    // covers the opposite order as well.
    if (box) box->Release();
    frame->Release();
  }
};

TEST_F(FileBox, IsMadeHiddenUnderItsParentWithItsFilters) {
  Browser browser;
  ASSERT_NE(browser.box, nullptr);
  EXPECT_EQ(browser.box->GetBoxVisibility(), VORDlg::Hidden);
  VORDialog* dialog = browser.box->GetBoxDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetParent(), browser.frame);
  EXPECT_EQ(dialog->GetName(), VORString("Browser"));
  EXPECT_EQ(dialog->GetStyle(), 512);
  auto* host = dynamic_cast<VORFileDialogBox*>(browser.box);
  ASSERT_NE(host, nullptr);
  ASSERT_EQ(host->GetFilters().size(), 1u);
  EXPECT_EQ(host->GetFilters()[0].patterns.str(), "*.tsv;*.txt");
  EXPECT_EQ(host->GetFilters()[0].description.str(), "Value files");
  // Filled beforehand, so that an empty path afterwards proves that the call wrote to it even
  // though nothing was chosen.
  VORUnicodeString path("before");
  EXPECT_EQ(browser.box->GetSelectedPath(path), VOR_S_OK);
  EXPECT_TRUE(path.IsEmpty());

  // A made-up address that is not null and is not dereferenced. It shows that a refused creation
  // resets the output pointer instead of leaving it as it was.
  VORIFmuDialogBox* none = reinterpret_cast<VORIFmuDialogBox*>(0x1);
  EXPECT_EQ(VORFileMenuMethods::CreateCurrentDocEnvDialogBox(nullptr, "Browser", 512, none), VOR_E_INVALIDARG);
  EXPECT_EQ(none, nullptr);
}

TEST_F(FileBox, TheUserConfirmsAPathOrNothingOrCancelsTheShownBox) {
  Browser browser;
  ASSERT_NE(browser.box, nullptr);
  EXPECT_EQ(VORUserActions::ChooseFile("/data/values.tsv"), VOR_E_FAIL) << "no box is shown";
  EXPECT_TRUE(browser.chosen.empty());

  browser.box->SetBoxVisibility(2);
  EXPECT_EQ(VORFileDialogBox::FindShown(), dynamic_cast<VORFileDialogBox*>(browser.box));
  EXPECT_EQ(VORUserActions::ChooseFile("/data/values with blanks.tsv"), VOR_S_OK);
  EXPECT_EQ(browser.chosen, (std::vector<std::string>{"/data/values with blanks.tsv"}));
  EXPECT_EQ(browser.box->GetBoxVisibility(), VORDlg::Hidden);
  EXPECT_EQ(VORFileDialogBox::FindShown(), nullptr);

  browser.box->SetBoxVisibility(2);
  // An empty path is still a confirmation: it runs the OK reaction and adds an empty string to the
  // chosen paths, leaving the cancel count alone.
  EXPECT_EQ(VORUserActions::ChooseFile(""), VOR_S_OK);
  ASSERT_EQ(browser.chosen.size(), 2u);
  EXPECT_EQ(browser.chosen[1], "");

  browser.box->SetBoxVisibility(2);
  EXPECT_EQ(VORUserActions::DismissFileBox(), VOR_S_OK);
  EXPECT_EQ(browser.cancelled, 1);
  EXPECT_EQ(browser.chosen.size(), 2u);
  // The cancel reaction has already hidden the box, so a second dismissal finds nothing to act on.
  EXPECT_EQ(VORUserActions::DismissFileBox(), VOR_E_FAIL);
}

TEST_F(FileBox, TheBoxMostRecentlyShownIsTheOneConfirmed) {
  Browser first, second;
  // The boxes are shown in the reverse of their creation order, so that the order of showing
  // decides the outcome. "a.tsv" goes to the first browser, whose reaction hides its box, and
  // "b.tsv" then reaches the second.
  second.box->SetBoxVisibility(2);
  first.box->SetBoxVisibility(2);
  VORUserActions::ChooseFile("a.tsv");
  EXPECT_EQ(first.chosen.size(), 1u);
  EXPECT_TRUE(second.chosen.empty());
  VORUserActions::ChooseFile("b.tsv");
  EXPECT_EQ(second.chosen, (std::vector<std::string>{"b.tsv"}));
}

TEST_F(FileBox, ReleasingTheBoxBeforeOrAfterItsParentLeavesNothingBehind) {
  // Released first (as the frame does in its delayed destruction): its dialog leaves the tree at
  // the end of the transaction.
  {
    auto* frame = new VORDlgFrame(nullptr, "Frm", 0);
    VORIFmuDialogBox* box = nullptr;
    VORFileMenuMethods::CreateCurrentDocEnvDialogBox(frame, "Browser", 512, box);
    {
      // The inner scope ends the transaction. Within it the released dialog is already not found
      // by name; the check that the list of children is empty has to wait until the scope closes.
      VORTransaction transaction;
      box->Release();
      EXPECT_EQ(frame->FindChild("Browser"), nullptr);
    }
    EXPECT_TRUE(frame->GetChildren().empty());
    frame->Release();
  }
  // Parent destroyed first: the box still answers and goes with its last reference.
  {
    auto* frame = new VORDlgFrame(nullptr, "Frm", 0);
    VORIFmuDialogBox* box = nullptr;
    VORFileMenuMethods::CreateCurrentDocEnvDialogBox(frame, "Browser", 512, box);
    frame->Release();
    ASSERT_NE(box->GetBoxDialog(), nullptr);
    EXPECT_EQ(box->GetBoxDialog()->GetParent(), nullptr);
    box->SetBoxVisibility(2);
    // Nobody subscribed to this box, yet the confirmation succeeds. No reaction hides it either,
    // so it is released while shown, and the check after this block proves that it is not found
    // any more.
    EXPECT_EQ(VORUserActions::ChooseFile("x.tsv"), VOR_S_OK);
    box->Release();
  }
  EXPECT_EQ(VORFileDialogBox::FindShown(), nullptr);
}

}  // namespace
