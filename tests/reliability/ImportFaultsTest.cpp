// The irregular frame's import over a failing disk and a changing file, driven as a user drives
// it (browse, confirm the file box): a read error at every byte of a file, a file that vanishes
// between the box and the open, and a file that grows while it is read.
#include "valuelists/VORZELUIGridSetFrameCartIrreg.h"

#include "TempFile.h"
#include "ValueListsTestSupport.h"

#include "VORDlgFrame.h"
#include "VORDlgPushButton.h"
#include "toolkit/VORFileDialogBox.h"
#include "toolkit/VORUserActions.h"

#include <filesystem>
#include <fstream>

namespace {

class ImportFaults : public ValueListsTest {
protected:
  void SetUp() override {
    ValueListsTest::SetUp();
    panel = new VORDlgFrame(VORMainWindow::Instance(), "_FrmGridSetPanel", 0);
    panel->AddAnalyseNotificationCB(
        nullptr, "VORZELUIGridSetFilSelNotif", [this](VORCommand*, VORNotification*, VORCBArg) { ++notifications; },
        nullptr);
    frame = new VORZELUIGridSetFrameCartIrreg(panel);
    frame->Build();
    browse = dynamic_cast<VORDlgPushButton*>(frame->FindChild("PshFileBrowse"));
    ASSERT_NE(browse, nullptr);
  }

  void Choose(const std::string& path) {
    ASSERT_EQ(VORUserActions::Press(browse), VOR_S_OK);
    ASSERT_NE(VORFileDialogBox::FindShown(), nullptr);
    ASSERT_EQ(VORUserActions::ChooseFile(VORUnicodeString(path)), VOR_S_OK);
  }

  // What the frame holds after an import: its path, its values with their names, the boxes.
  struct Outcome {
    std::string path;
    std::vector<double> values;
    std::vector<std::string> names;
    std::vector<std::string> messages;
    bool operator==(const Outcome&) const = default;
  };
  Outcome Current() {
    Outcome outcome;
    outcome.path = frame->GetFilePath().str();
    VORRawColldouble values;
    VORListValVORUnicodeString names;
    frame->GetValuesAndNames(values, names);
    outcome.values = values.Items();
    for (const VORUnicodeString& name : names) outcome.names.push_back(name.str());
    outcome.messages = Messages();
    return outcome;
  }

  // A good import first, so that a failure has a previous path and previous lists to clear.
  void ImportGoodFile() {
    Choose(good.Path());
    ASSERT_EQ(frame->GetFilePath().str(), good.Path());
    ASSERT_EQ(Current().values, (std::vector<double>{1, 2}));
    VORMessageBoxes::ClearLog();
  }

  TempFile good{"2\tB\n1\tA\n"};
  VORDlgFrame* panel = nullptr;
  VORZELUIGridSetFrameCartIrreg* frame = nullptr;
  VORDlgPushButton* browse = nullptr;
  int notifications = 0;
};

// The number of the record that is being read when byte offset is asked for: one more than the
// records whose line end lies before it.
int RecordBeingRead(const std::string& content, std::size_t offset) {
  int record = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < content.size() && i < offset; ++i) {
    if (content[i] != '\n') continue;
    const char first = content[lineStart];
    const bool isRecord = i > lineStart && first != '#' && !(first == '\r' && i == lineStart + 1);
    if (isRecord) ++record;
    lineStart = i + 1;
  }
  return record;
}

// A read error at any byte, the end of the file included: the error box names the record being
// read, the lists and the path are emptied, the panel is told, and the file itself still imports
// once the disk is well again.
TEST_F(ImportFaults, ReadErrorAtEveryByteReportsTheRecordBeingRead) {
  const std::string content = "# positions\n10\tA\n\n-5\tB\r\n7.5\tC with blanks\n# end\n30\tD";
  TempFile file(content);
  for (std::size_t k = 0; k <= content.size(); ++k) {
    SCOPED_TRACE("read error at byte " + std::to_string(k));
    ImportGoodFile();
    VORFileFaults::FailReadAt(file.Path(), static_cast<std::int64_t>(k));
    const int before = notifications;
    Choose(file.Path());
    VORFileFaults::Clear();
    const Outcome got = Current();
    EXPECT_EQ(got.path, "");
    EXPECT_TRUE(got.values.empty());
    EXPECT_TRUE(got.names.empty());
    EXPECT_EQ(got.messages, std::vector<std::string>{"error ImportErrMsg.2(" + std::to_string(RecordBeingRead(content, k)) + ")"});
    EXPECT_EQ(notifications, before + 1);
  }
  VORMessageBoxes::ClearLog();
  Choose(file.Path());
  EXPECT_EQ(Current().values, (std::vector<double>{-5, 7.5, 10, 30}));
  EXPECT_TRUE(Messages().empty());
}

// Questions about the records before a read error come first; stopping at one of them ends the
// import before the error is reached.
TEST_F(ImportFaults, ReadErrorAfterAWarning) {
  const std::string content = "1\tA\nbad record\n2\tB\n";
  TempFile file(content);
  const std::int64_t inThirdRecord = static_cast<std::int64_t>(content.find("2\tB")) + 1;
  struct Case {
    const char* title;
    std::vector<VORMessageAnswer> answers;
    std::vector<std::string> messages;
  } cases[] = {
      {"go on", {VORMessageAnswer::GoOn}, {"warning ImportWarningMsg.1(2)", "error ImportErrMsg.2(3)"}},
      {"stop", {VORMessageAnswer::Stop}, {"warning ImportWarningMsg.1(2)", "info ImportInfoMsg.UserAbort"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ImportGoodFile();
    VORFileFaults::FailReadAt(file.Path(), inThirdRecord);
    for (VORMessageAnswer answer : c.answers) VORMessageBoxes::QueueAnswer(answer);
    Choose(file.Path());
    VORFileFaults::Clear();
    EXPECT_EQ(Current(), (Outcome{"", {}, {}, c.messages}));
  }
}

// Another program removes the file after the user confirmed it in the box and before the frame
// opens it: the open error, nothing imported, the path cleared.
TEST_F(ImportFaults, FileThatVanishesBetweenTheBoxAndTheOpen) {
  ImportGoodFile();
  TempFile file("3\tC\n");
  VORFileFaults::VanishBeforeOpen(file.Path());
  const int before = notifications;
  Choose(file.Path());
  EXPECT_FALSE(std::filesystem::exists(file.Path())) << "the fault did not fire";
  EXPECT_EQ(Current(), (Outcome{"", {}, {}, {"error ImportErrMsg.1"}}));
  EXPECT_EQ(notifications, before + 1);
  // Importing again (the frame's reader has no file) reports the same and keeps the lists empty.
  VORMessageBoxes::ClearLog();
  EXPECT_EQ(frame->ImportValueFile(), VOR_E_FAIL);
  EXPECT_EQ(Current(), (Outcome{"", {}, {}, {"error ImportErrMsg.1"}}));
}

// Another program appends to the file while it is read, at any byte: the import reads the file
// as it is once grown, records whole and in order, exactly as an import of the grown file.
TEST_F(ImportFaults, FileThatGrowsWhileReadIsReadAsGrown) {
  struct Case {
    const char* title;
    std::string content;
    std::string appended;
  } cases[] = {
      {"records appended after a last line end", "20\tB\n10\tA\n", "5\tE\n-1\tF\n"},
      {"the last line completed", "20\tB\n10\t", "A\n5\tE\n"},
      {"a duplicate and a bad record appended", "20\tB\n10\tA", "\n20\tX\nbad\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TempFile grown(c.content + c.appended);
    VORMessageBoxes::QueueAnswer(VORMessageAnswer::GoOn, 10);
    Choose(grown.Path());
    VORMessageBoxes::ClearAnswers();
    Outcome expected = Current();
    ASSERT_FALSE(expected.values.empty());

    for (std::size_t k = 0; k <= c.content.size(); ++k) {
      SCOPED_TRACE("growing at byte " + std::to_string(k));
      ImportGoodFile();
      TempFile file(c.content);
      VORFileFaults::GrowWhileRead(file.Path(), static_cast<std::int64_t>(k), c.appended);
      expected.path = file.Path();
      VORMessageBoxes::QueueAnswer(VORMessageAnswer::GoOn, 10);
      Choose(file.Path());
      VORMessageBoxes::ClearAnswers();
      VORFileFaults::Clear();
      EXPECT_EQ(Current(), expected);
    }
    VORMessageBoxes::ClearLog();
  }
}

}  // namespace
