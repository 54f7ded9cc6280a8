// The irregular frame driven as a user would: the browse button, the file box, good and bad
// files, an empty confirmation, cancel, and the import's message boxes.
#include "valuelists/VORZELUIGridSetFrameCartIrreg.h"

#include "TempFile.h"
#include "ValueListsTestSupport.h"

#include "VORDlgEditor.h"
#include "VORDlgFrame.h"
#include "VORDlgLabel.h"
#include "VORDlgPushButton.h"
#include "VORDlgStyles.h"
#include "VORIZELGridSet.h"
#include "toolkit/VORFileDialogBox.h"
#include "toolkit/VORUserActions.h"

namespace {

class FrameCartIrreg : public ValueListsTest {
protected:
  void SetUp() override {
    ValueListsTest::SetUp();
    Make(VORMainWindow::Instance());
  }

  // The panel stands in as the frame's father and counts the file notifications reaching it.
  void Make(VORDialog* window) {
    panel = new VORDlgFrame(window, "_FrmGridSetPanel", 0);
    // Without a window nothing else owns the panel, so the fixture remembers it and releases it in
    // TearDown. With a main window as father, ownedPanel stays null and the fixture leaves the
    // panel alone.
    if (!window) ownedPanel = panel;
    // Registered before the frame is built, so that a notification sent during Build would be
    // counted too.
    panel->AddAnalyseNotificationCB(
        nullptr, "VORZELUIGridSetFilSelNotif", [this](VORCommand*, VORNotification*, VORCBArg) { ++fileNotifications; },
        nullptr);
    frame = new VORZELUIGridSetFrameCartIrreg(panel);
    frame->Build();
    editor = dynamic_cast<VORDlgEditor*>(frame->FindChild("EdtFilePath"));
    browse = dynamic_cast<VORDlgPushButton*>(frame->FindChild("PshFileBrowse"));
  }
  void TearDown() override {
    // The panel goes before the base class tears down the environment in which it was made.
    if (ownedPanel) ownedPanel->Release();
    ValueListsTest::TearDown();
  }

  // Finds only a box that is on screen, so null stands for a hidden box as well as for a missing
  // one.
  VORFileDialogBox* Box() { return VORFileDialogBox::FindShown(); }

  // Presses the browse button and confirms path in the box.
  void Choose(const std::string& path) {
    // The press has to come first, since ChooseFile works on the box that it shows. An empty path
    // confirms the box without a file.
    ASSERT_EQ(VORUserActions::Press(browse), VOR_S_OK);
    ASSERT_NE(Box(), nullptr);
    ASSERT_EQ(VORUserActions::ChooseFile(VORUnicodeString(path)), VOR_S_OK);
  }

  std::vector<double> Values() {
    VORRawColldouble values;
    VORListValVORUnicodeString names;
    frame->GetValuesAndNames(values, names);
    // Values and names are parallel lists, the name at one place belonging to the value at the
    // same place, so their sizes must agree on every read.
    EXPECT_EQ(values.Size(), names.Size());
    return values.Items();
  }
  std::vector<std::string> Names() {
    VORRawColldouble values;
    VORListValVORUnicodeString names;
    frame->GetValuesAndNames(values, names);
    std::vector<std::string> texts;
    for (const VORUnicodeString& name : names) texts.push_back(name.str());
    return texts;
  }

  VORDlgFrame* panel = nullptr;
  VORDlgFrame* ownedPanel = nullptr;
  VORZELUIGridSetFrameCartIrreg* frame = nullptr;
  VORDlgEditor* editor = nullptr;
  VORDlgPushButton* browse = nullptr;
  int fileNotifications = 0;
};

TEST_F(FrameCartIrreg, BuildMakesTheWidgetsTheFilterAndAHiddenBox) {
  EXPECT_EQ(frame->GetName(), "_FrmCartIrreg");
  EXPECT_EQ(frame->GetStyle(), 0x80001);
  auto* label = dynamic_cast<VORDlgLabel*>(frame->FindChild("LblFilePath"));
  ASSERT_NE(label, nullptr);
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(browse, nullptr);
  EXPECT_EQ(editor->GetStyle(), 0x4000000);
  struct Place {
    VORDialog* widget;
    int row, column, columns;
  };
  for (const Place& p : {Place{label, 0, 0, 2}, Place{editor, 1, 0, 1}, Place{browse, 1, 1, 1}}) {
    const VORDlgGridConstraints& grid = p.widget->GetGridConstraints();
    EXPECT_EQ(grid.row, p.row) << p.widget->GetName();
    EXPECT_EQ(grid.column, p.column) << p.widget->GetName();
    EXPECT_EQ(grid.columns, p.columns) << p.widget->GetName();
    EXPECT_EQ(grid.rows, 1) << p.widget->GetName();
    EXPECT_EQ(grid.justification, 30) << p.widget->GetName();
  }
  EXPECT_TRUE(frame->IsGridColumnResizable(0));
  EXPECT_FALSE(frame->IsGridColumnResizable(1));
  EXPECT_EQ(Box(), nullptr);  // made hidden
  EXPECT_TRUE(frame->GetFilePath().IsEmpty());
  EXPECT_TRUE(Values().empty());

  // The box can be looked up only while it is shown, so the filter is checked after a press.
  ASSERT_EQ(VORUserActions::Press(browse), VOR_S_OK);
  VORFileDialogBox* box = Box();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->GetFilters().size(), 1u);
  EXPECT_EQ(box->GetFilters()[0].patterns.str(), "*.tsv;*.txt");
  // The text equals its resource key here; the test of the English texts switches the language to
  // get real wording.
  EXPECT_EQ(box->GetFilters()[0].description.str(), "Browser.FilterType.1");
}

TEST_F(FrameCartIrreg, GoodFileShowsItsPathAndFillsTheLists) {
  // The line starting with # is passed over, and the records come back sorted by value with their
  // names moved along: 320 C, -45.5 A and 0 B give A, B, C.
  TempFile file("# planes\n320\tC\n-45.5\tA\n0\tB\n");
  Choose(file.Path());
  EXPECT_EQ(frame->GetFilePath().str(), file.Path());
  EXPECT_EQ(Values(), (std::vector<double>{-45.5, 0, 320}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Box(), nullptr);
  EXPECT_EQ(fileNotifications, 1);
  EXPECT_TRUE(Messages().empty());
}

// The path is shown, never typed: typing into it is refused before and after an import, and
// only a successful import makes the frame report a file; a text set into the field without an
// import reports none.
TEST_F(FrameCartIrreg, ThePathCannotBeTypedAndOnlyAnImportGivesAFile) {
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->IsReadOnly());
  // A negative result is the refusal, and the checks below make sure that the field was left as it
  // was.
  EXPECT_LT(VORUserActions::TypeText(editor, "foo.tsv"), 0);
  EXPECT_TRUE(frame->GetFilePath().IsEmpty());
  EXPECT_FALSE(frame->HasImportedFile());
  TempFile first("5\tA\n");
  Choose(first.Path());
  EXPECT_TRUE(frame->HasImportedFile());
  EXPECT_LT(VORUserActions::TypeText(editor, "other.tsv"), 0);
  EXPECT_EQ(frame->GetFilePath().str(), first.Path());
  // Emptying the field withdraws the imported file, even though the import itself had succeeded.
  editor->SetText("", VORDlg::Silent);
  EXPECT_FALSE(frame->HasImportedFile());
  editor->SetText("typed.tsv", VORDlg::Silent);
  // The field holds a text when this import fails, so the check below shows that neither that text
  // nor the earlier success counts as a file.
  Choose(first.Path() + ".missing");
  EXPECT_FALSE(frame->HasImportedFile());
  editor->SetText("typed.tsv", VORDlg::Silent);
  EXPECT_FALSE(frame->HasImportedFile());
  // The two confirmations in the box are the only senders; silent texts and refused typing add
  // nothing.
  EXPECT_EQ(fileNotifications, 2);
}

TEST_F(FrameCartIrreg, BadFilesAfterAGoodOneEmptyThePathAndTheLists) {
  TempFile good("5\tA\n-3\tB\n10\tC\n");
  TempFile stopped("5\tA\nabc\tB\n");
  TempFile unreadable("1\tA\n2\tB\n3\tC\n");
  // The first record takes four bytes, 1, tab, A and newline, so offset 6 falls inside the second
  // one. That is why the expected message carries record number 2.
  VORFileFaults::FailReadAt(unreadable.Path(), 6);
  struct Case {
    const char* title;
    std::string path;
    std::vector<VORMessageAnswer> answers;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"stopped at a warning", stopped.Path(), {VORMessageAnswer::Stop},
       {"warning ImportWarningMsg.2(2)", "info ImportInfoMsg.UserAbort"}},
      {"a file that cannot be opened", good.Path() + ".missing", {}, {"error ImportErrMsg.1"}},
      {"a read error at record 2", unreadable.Path(), {}, {"error ImportErrMsg.2(2)"}},
  };
  int notifications = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Clearing the log in each round lets Messages be compared with the bad file's messages alone,
    // as the good import before it shows none.
    VORMessageBoxes::ClearLog();
    Choose(good.Path());
    ASSERT_EQ(frame->GetFilePath().str(), good.Path());
    ASSERT_EQ(Values(), (std::vector<double>{-3, 5, 10}));
    for (VORMessageAnswer answer : c.answers) VORMessageBoxes::QueueAnswer(answer);
    Choose(c.path);
    EXPECT_TRUE(frame->GetFilePath().IsEmpty());
    EXPECT_TRUE(Values().empty());
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Box(), nullptr);
    // A failed or stopped import notifies the panel just as a good one does, so each round adds
    // two.
    notifications += 2;
    EXPECT_EQ(fileNotifications, notifications);
  }
}

TEST_F(FrameCartIrreg, WarningsAnsweredGoOnImportTheGoodRecords) {
  // Record 2 repeats the value 5 in another spelling and record 3 has a field too many, so both
  // are left out with a warning that names their number. Records 1 and 4 remain.
  TempFile file("5\tA\n5.0\tB\n12\tC\tD\n7\tE\n");
  Choose(file.Path());
  EXPECT_EQ(frame->GetFilePath().str(), file.Path());
  EXPECT_EQ(Values(), (std::vector<double>{5, 7}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "E"}));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"warning ImportWarningMsg.3(2)", "warning ImportWarningMsg.1(3)"}));
  // The boxes are two-answer warnings of the main window, titled by the panel's title.
  for (const VORMessageBoxRecord& box : VORMessageBoxes::Log()) {
    EXPECT_EQ(box.buttons, 2);
    EXPECT_EQ(box.name, "FileImportMsgBox");
    EXPECT_EQ(box.title, "Title");
  }
}

TEST_F(FrameCartIrreg, EmptyConfirmationKeepsThePathAndStillTellsThePanel) {
  TempFile file("1\tA\n");
  Choose(file.Path());
  // Confirming with no file must neither clear the path nor import again, but the panel still gets
  // its second notification.
  Choose("");
  EXPECT_EQ(frame->GetFilePath().str(), file.Path());
  EXPECT_EQ(Values(), std::vector<double>{1});
  EXPECT_EQ(Box(), nullptr);
  EXPECT_EQ(fileNotifications, 2);
}

TEST_F(FrameCartIrreg, CancelHidesTheBoxAndSendsNothing) {
  ASSERT_EQ(VORUserActions::Press(browse), VOR_S_OK);
  ASSERT_NE(Box(), nullptr);
  ASSERT_EQ(VORUserActions::DismissFileBox(), VOR_S_OK);
  EXPECT_EQ(Box(), nullptr);
  EXPECT_EQ(fileNotifications, 0);
  EXPECT_TRUE(frame->GetFilePath().IsEmpty());
}

TEST_F(FrameCartIrreg, ImportingAgainReadsTheSameFileFromItsStart) {
  TempFile file("2\tB\n1\tA\n");
  Choose(file.Path());
  // The lists hold each value once afterwards, so a repeated import replaces them and does not
  // append.
  ASSERT_EQ(frame->ImportValueFile(), VOR_S_OK);
  EXPECT_EQ(Values(), (std::vector<double>{1, 2}));
}

TEST_F(FrameCartIrreg, ResourceFileNameAndLevels) {
  EXPECT_STREQ(frame->GetResourceFilename(0), "VORZELUIGridSetFrameCartIrreg");
  // A plain frame serves as the yardstick: level n of the irregular frame must equal level n - 1
  // of its base, which holds without naming the base's files.
  VORDlgFrame plain(nullptr, "plain", 0);
  EXPECT_STREQ(frame->GetResourceFilename(1), plain.GetResourceFilename(0));
  EXPECT_STREQ(frame->GetResourceFilename(2), plain.GetResourceFilename(1));
}

TEST_F(FrameCartIrreg, EveryTextOfTheFrameIsInTheEnglishResourceFile) {
  VORSettings::Current().language = "en";
  for (const char* key : {"LblFilePath.Title", "PshFileBrowse.Title", "Browser.FilterType.1", "ImportErrMsg.1",
                          "ImportErrMsg.2", "ImportErrMsg.3", "ImportErrMsg.4", "ImportWarningMsg.1", "ImportWarningMsg.2",
                          "ImportWarningMsg.3", "ImportInfoMsg.UserAbort"}) {
    VORUnicodeString text;
    EXPECT_EQ(frame->GetResourceValueFromKey(key, text), 1) << key;
    EXPECT_FALSE(text.IsEmpty()) << key;
  }
  EXPECT_FALSE(frame->FindChild("LblFilePath")->GetTitle().IsEmpty());
  // The record number goes into the English message.
  EXPECT_NE(frame->LookUpMessage("ImportWarningMsg.3", 42).str().find("42"), std::string::npos);
  EXPECT_EQ(frame->LookUpMessage("NoSuchKey").str(), "NLS error");
  // The refusal of a file with too many positions states the bound the grid set has.
  EXPECT_EQ(VORZELGridSetMaximumFaces, 10'000'001u);
  EXPECT_NE(frame->LookUpMessage("ImportErrMsg.3").str().find("10,000,001"), std::string::npos);
}

class FrameCartIrregWithoutMainWindow : public FrameCartIrreg {
protected:
  void SetUp() override {
    // Calls the base of FrameCartIrreg directly, since its own SetUp would already build a frame
    // under the main window. The setting has to be in place before Make, which runs Build.
    ValueListsTest::SetUp();
    VORSettings::Current().noMainWindow = true;
    Make(nullptr);
  }
};

// Without a main window no box can ask: every warning counts as stop, and nothing is shown.
TEST_F(FrameCartIrregWithoutMainWindow, EveryWarningCountsAsStop) {
  TempFile good("1\tA\n");
  // The second record repeats the value 5. With a main window that is a warning one can go on
  // from; here it ends the import and empties what the good file had filled.
  TempFile duplicate("5\tA\n5\tB\n");
  Choose(good.Path());
  ASSERT_EQ(frame->GetFilePath().str(), good.Path());
  Choose(duplicate.Path());
  EXPECT_TRUE(frame->GetFilePath().IsEmpty());
  EXPECT_TRUE(Values().empty());
  EXPECT_TRUE(VORMessageBoxes::Log().empty());
  EXPECT_EQ(fileNotifications, 2);
}

}  // namespace

namespace {

// A frame whose Build did not run answers its defaults and imports nothing.
TEST_F(ValueListsTest, UnbuiltIrregularFrameAnswersItsDefaults) {
  auto* frame = new VORZELUIGridSetFrameCartIrreg(nullptr);
  EXPECT_TRUE(frame->GetFilePath().IsEmpty());
  // Both lists start with an entry, so finding them empty proves that the call clears them and
  // does not merely leave them untouched.
  VORRawColldouble values{1.0};
  VORListValVORUnicodeString names{"A"};
  frame->GetValuesAndNames(values, names);
  EXPECT_TRUE(values.IsEmpty());
  EXPECT_TRUE(names.IsEmpty());
  // The callbacks are called directly with null arguments, because without Build there are no
  // widgets to trigger them. The single message expected below belongs to ImportValueFile, so
  // these two calls must show none.
  frame->FileChosenCB(nullptr, nullptr, nullptr);
  frame->BrowseActivatedCB(nullptr, nullptr, nullptr);
  EXPECT_EQ(frame->ImportValueFile(), VOR_E_FAIL);
  EXPECT_EQ(Messages(), std::vector<std::string>{"error ImportErrMsg.1"});
  // The frame has no father that would destroy it, so the test releases it itself.
  frame->Release();
}

}  // namespace
