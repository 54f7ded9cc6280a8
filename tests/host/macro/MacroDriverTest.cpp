// The driver without the plug-in: document lines, exit statuses and messages, relative paths,
// the printed form, and lines that need a command when none runs.
#include "ResultParts.h"
#include "macro/VORMacroDriver.h"

#include "features/VORDocumentFile.h"
#include "macro/VORMacroHost.h"
#include "runtime/VORCallout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace {

// Fixture that gives each test an empty folder of its own and two string streams that stand in for
// standard output and error. Tests run macro text through Run and then read the status, the
// streams and the files left in the folder.
class MacroDriverTest : public ::testing::Test {
protected:
  void SetUp() override {
    static int counter = 0;
    // The process id keeps test processes that run side by side apart, and the counter keeps the
    // tests of one process apart, so no test sees the files of another.
    folder_ = std::filesystem::temp_directory_path() /
              ("gridset-macro-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // With an error code the removal does not throw, so a folder that cannot be deleted does not
    // fail a test that passed.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Runs the macros (name, text), kept in the test's folder, as gridset run would.
  int Run(const std::vector<std::pair<std::string, std::string>>& macros, VORMacroOptions options = {}) {
    // Overrides whatever the caller passed: these tests run without the plug-in even when they set
    // other options.
    options.loadPlugins = false;
    std::vector<VORMacroScript> scripts;
    for (const auto& [name, text] : macros) {
      VORMacroScript script;
      std::string error;
      // Each text is parsed before a driver exists. A text that does not parse gives status 2, the
      // same status the driver gives for a line that cannot run, and none of the macros is run.
      if (!VORMacroScript::Parse(text, name, folder_.string(), script, error)) {
        err_ << error;
        return 2;
      }
      scripts.push_back(std::move(script));
    }
    // Cleared just before the driver starts, so after a run the streams hold the text of that run
    // alone and tests may compare them whole.
    out_.str("");
    err_.str("");
    VORMacroDriver driver(out_, err_, options);
    return driver.RunScripts(scripts);
  }
  int Run(const std::string& text, VORMacroOptions options = {}) { return Run({{"m.macro", text}}, options); }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(MacroDriverTest, DocumentLinesBuildTheDocumentTheExpectationsSee) {
  // The checks are in the macro itself: status 0 means that each expect line held. The coordinates
  // of P2 mix three units in one line, and the plane with no-origin counts as a plane like the
  // other. After the rename both names are asked for, so a rename that left a copy behind would
  // fail.
  const int status = Run(
      "point P1 0 0 0\n"
      "point P2 1in 2cm 0.1m\n"
      "line L1 0 0 0 1 0 0\n"
      "plane Pl1 0 0 0 0 0 1\n"
      "plane Pl2 0 0 5 0 0 1 no-origin\n"
      "axes A1 10 0 0\n"
      "expect count point 2\n"
      "expect count line 1\n"
      "expect count plane 2\n"
      "expect count axes 1\n"
      "expect count gridset 0\n"
      "expect exists Pl2\n"
      "expect gone Nothing\n"
      "rename P2 Q2\n"
      "expect exists Q2\n"
      "expect gone P2\n"
      "expect no-message\n");
  EXPECT_EQ(status, 0) << err_.str();
  EXPECT_EQ(err_.str(), "");
}

// hide and show change what the saved file says, each a step of the undo; a missing feature
// cannot be hidden, and nothing is hidden while a command runs.
TEST_F(MacroDriverTest, HideAndShowAreStepsOfTheUndoKeptInTheFile) {
  // Traced: P is hidden and saved; undo shows it again and that is saved; redo hides it once more,
  // then show P and hide Q leave Q as the one hidden feature in swapped.json.
  ASSERT_EQ(Run("point P 0 0 0\npoint Q 1 0 0\nhide P\nsave hidden.json\nundo\nsave undone.json\n"
                "redo\nshow P\nhide Q\nsave swapped.json\n"),
            0)
      << err_.str();
  // Reads a saved file back and joins the names of its hidden features, so one comparison shows
  // both who is hidden and that nobody else is. The "unreadable" text matters for undone.json:
  // there the expected answer is empty, and a file that failed to parse must not pass for one with
  // nothing hidden.
  const auto hidden = [this](const std::string& file) {
    std::ifstream in(Path(file));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    VORDocument_var document = ResultParts::Value(VORDocumentFile::Parse(text, file), error);
    std::string names;
    if (document)
      for (const VORFeature_var& feature : document->Features())
        if (feature->IsHidden()) names += feature->GetName().str();
    return document ? names : "unreadable: " + error;
  };
  EXPECT_EQ(hidden("hidden.json"), "P");
  EXPECT_EQ(hidden("undone.json"), "");
  EXPECT_EQ(hidden("swapped.json"), "Q");
  EXPECT_EQ(Run("hide Nothing\n"), 2);
  EXPECT_NE(err_.str().find("Nothing"), std::string::npos) << err_.str();
  // Without a name the line cannot run either, which is status 2 and not a failed expectation.
  EXPECT_EQ(Run("hide\n"), 2);
}

TEST_F(MacroDriverTest, TheFirstFailedExpectationStopsWithStatusOneAndSaysWhatWasSeen) {
  const int status = Run(
      "point P1 0 0 0\n"
      "expect count point 2\n"
      "save after.json\n");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err_.str(), "m.macro:2: expected 2 point features, saw 1\n");
  EXPECT_FALSE(std::filesystem::exists(Path("after.json"))) << "nothing runs after the failure";
}

TEST_F(MacroDriverTest, LinesThatCannotRunStopWithStatusTwoAndTheReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"frobnicate 1\n", "m.macro:1: unknown command \"frobnicate\""},
      {"new\nexpect colour red\n", "m.macro:2: unknown expectation \"colour\""},
      {"expect\n", "m.macro:1: expect what?"},
      {"point P1 0 0\n", "m.macro:1: wrong number of arguments; usage: point NAME X Y Z"},
      {"point P1 0 0 zero\n", "m.macro:1: point: argument 4 \"zero\" is not a length"},
      {"line L 0 0 0 1 0 1mm\n", "m.macro:1: line: argument 7 \"1mm\" is not a number"},
      {"plane P 0 0 0 0 0 1 origin\n", "m.macro:1: plane: argument 8 \"origin\" is not no-origin"},
      {"point P1 0 0 0\npoint P1 1 1 1\n", "m.macro:2: "},
      {"line L 0 0 0 0 0 0\n", "m.macro:1: "},
      {"open missing.json\n", "m.macro:1: "},
      {"pick Nothing\n", "m.macro:1: the document has no feature Nothing"},
      {"click OK\n", "m.macro:1: no command runs, so there is no panel"},
      {"type FrmCommon/EdtX abc\n", "m.macro:1: no command runs, so there is no panel"},
      {"print\n", "m.macro:1: no command has worked on a grid set yet; name one"},
      {"point P 0 0 0\nprint P\n", "m.macro:2: P is no grid set"},
      {"point P 0 0 0\nexpect count points 1\n", "m.macro:2: expect count: argument 2 \"points\" is not point, line, plane, axes or gridset"},
      {"expect state State9\n", "m.macro:1: expect state: argument 2 \"State9\" is not State00, State01, State02 or none"},
      {"answer maybe\n", "m.macro:1: answer: argument 1 \"maybe\" is not go-on, stop or ok"},
      {"answer ok 0\n", "m.macro:1: answer: argument 2 \"0\" is not a whole number of at least 1"},
      {"edit Nothing\n", "m.macro:1: the document has no feature Nothing"},
      {"arrow\n", "m.macro:1: arrow: no command runs"},
      {"point P1 0 0 0 0\n", "m.macro:1: point takes NAME X Y Z, or NAME at REF REF [REF]"},
      {"point P 0 0 0\npoint Q at P.1 P.2\n", "m.macro:2: point \"Q\" cannot be placed: \"P.1\": unknown face \"P.1\""},
      {"line L 0 0 0 1 0 0\nturn L 0 0 0\n", "m.macro:2: the vector of line \"L\" must be finite and not null"},
      {"move Nothing 1 2 3\n", "m.macro:1: no feature is named \"Nothing\""},
      {"point P 0 0 0\nexpect broken P maybe\n", "m.macro:2: expect broken: argument 3 \"maybe\" is not no or yes"},
      {"line L 0 0 0 1 0 0\nexpect point L 0 0 0\n", "m.macro:2: expect point: \"L\" is no point"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_EQ(Run(text), 2) << text;
    // A search from the end that may start no later than position 0 matches only a prefix, so the
    // message may go on after the expected text.
    EXPECT_EQ(err_.str().rfind(message, 0), 0u) << text << " gave: " << err_.str();
  }
}

TEST_F(MacroDriverTest, InsideACalloutOnlyTheLinesThatReadRun) {
  VORMacroScript script;
  std::string message;
  ASSERT_TRUE(VORMacroScript::Parse("point P 0 0 0\nexpect count point 0\n", "m.macro", folder_.string(), script,
                                    message));
  VORMacroHost host(out_, false);
  {
    // The callout is in force until the closing brace, and its text becomes part of the refusal
    // below.
    VORCallout callout("a message box is being answered");
    EXPECT_EQ(VORMacroDriver::Execute(host, script.lines[0], message), 1);
    EXPECT_EQ(message, "\"point\" cannot run while a message box is being answered: the document and the command "
                       "may not change until it ends");
    // Reading is allowed during the callout, and the count of 0 also shows that the refused point
    // line made nothing.
    EXPECT_EQ(VORMacroDriver::Execute(host, script.lines[1], message), 0) << message;
  }
  // The very line refused above now runs on the same host, so the refusal came from the callout
  // and left no lasting mark.
  EXPECT_EQ(VORMacroDriver::Execute(host, script.lines[0], message), 0) << message;
}

TEST_F(MacroDriverTest, EveryMacroIsCheckedBeforeTheFirstLineRuns) {
  // The bad line is the last line of the last macro. If macros were checked one by one as they
  // ran, the first would already have written early.json.
  const int status = Run({{"first.macro", "point P 0 0 0\nsave early.json\n"}, {"second.macro", "new\nnew extra\n"}});
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err_.str(), "second.macro:2: wrong number of arguments; usage: new\n");
  EXPECT_FALSE(std::filesystem::exists(Path("early.json")));
}

TEST_F(MacroDriverTest, MacrosShareOneDocumentAndRelativePathsStartAtTheMacrosFolder) {
  VORMacroOptions options;
  options.saveFile = Path("out/final.json");
  std::filesystem::create_directories(folder_ / "out");  // saves make no folder
  // The second macro sees P from the first, drops it with new, gets it back from the saved file
  // and adds Q, so the final save must hold both. The test never makes the folder data, so the
  // file block has to make it, unlike a save. The macro text holds a backslash and a t, which the
  // block writes as a real TAB.
  const int status = Run({{"one.macro",
                           "point P 1 2 3\n"
                           "file data/values.tsv\n"
                           "-10\\tA\n"
                           "end\n"
                           "save out/doc.json\n"},
                          {"two.macro",
                           "expect exists P\n"
                           "new\n"
                           "expect gone P\n"
                           "open out/doc.json\n"
                           "expect exists P\n"
                           "point Q 0 0 0\n"}},
                         options);
  ASSERT_EQ(status, 0) << err_.str();
  std::ifstream values(Path("data/values.tsv"));
  std::string content((std::istreambuf_iterator<char>(values)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "-10\tA\n");
  std::string error;
  // Opened from disk and not taken from the driver, so this checks what the saveFile option really
  // wrote after the last macro.
  VORDocument_var saved = ResultParts::Value(VORDocumentFile::Open(Path("out/final.json")), error);
  ASSERT_TRUE(saved) << error;
  EXPECT_TRUE(saved->Find("P"));
  EXPECT_TRUE(saved->Find("Q")) << "--save writes the document as the macros left it";
}

TEST_F(MacroDriverTest, VerboseEchoesEachLineWithItsPlace) {
  VORMacroOptions options;
  options.verbose = true;
  ASSERT_EQ(Run("# comment\npoint P 0 0 0\n\nexpect exists P\n", options), 0) << err_.str();
  EXPECT_EQ(out_.str(), "m.macro:2: point P 0 0 0\nm.macro:4: expect exists P\n");
}

TEST_F(MacroDriverTest, AnUnreadableMacroIsReportedAndNothingRuns) {
  std::ostringstream out;
  std::ostringstream err;
  VORMacroOptions options;
  options.loadPlugins = false;
  // Uses a driver of its own because Run takes macro texts, while RunFiles has to read the macro
  // from disk, which is the step that fails here.
  VORMacroDriver driver(out, err, options);
  EXPECT_EQ(driver.RunFiles({Path("missing.macro")}), 2);
  EXPECT_EQ(err.str(), Path("missing.macro") + ": the macro cannot be read (No such file or directory)\n");
}

}  // namespace
