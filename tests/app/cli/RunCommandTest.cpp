// gridset run and gridset print, run as a user runs them, with the real plug-in.
#include "CliFolderTest.h"
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Writes small macros into the test's folder, runs gridset on them and checks exit status, printed
// text and saved documents. Several tests start from kOneGridSet, a script that stops with its
// command still open, and append the ending they need. Two failure codes are told apart: 2 when
// the command line or macro cannot be carried out, 1 when an expectation fails or a document
// cannot be read.
const std::string kGridset = std::string(VOR_TEST_BINARY_DIR) + "/bin/gridset";

class RunCommandTest : public CliFolderTest {
protected:
  RunCommandTest() : CliFolderTest("gridset-run") {}

  CliResult Run(std::vector<std::string> words) {
    // A defaults file in the test's folder keeps the run apart from the user's own settings; the
    // option precedes the subcommand.
    words.insert(words.begin(), {kGridset, "--defaults", Path("defaults.json")});
    return RunCli(words);
  }
};

const char* kOneGridSet =
    "line L1 0 0 0 1 0 0\n"
    "point P1 0 0 0\n"
    "create\n"
    "pick L1\n"
    "pick P1\n"
    "set _FrmCartRegPriSub/SpnSpacing 10\n"
    "set _FrmCartRegNbFaces/SpnNbFacesAftOrg 1\n";

TEST_F(RunCommandTest, AFailedExpectationInsideACommandEndsWithStatusOneAndATidyHost) {
  // The command is still running when the macro stops: the host must take it down cleanly (the
  // sanitizers of the debug build would abort or report on standard error otherwise).
  const std::string macro = Write("m.macro", std::string(kOneGridSet) + "expect state State01\nok\n");
  const CliResult result = Run({"run", macro});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "gridset run: " + macro + ":8: expected state State01, saw state State02\n");
  EXPECT_EQ(result.out, "");
}

TEST_F(RunCommandTest, SaveWritesTheDocumentThatPrintShowsAsTheMacroPrintedIt) {
  const std::string macro = Write("m.macro", std::string(kOneGridSet) + "ok\nprint\n");
  fs::create_directories(folder_ / "out");
  const CliResult run = Run({"run", macro, "--save", Path("out/doc.json")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Grid Set.1 origin=P1 direction=L1 orientation=+ subsets=Grid:3\n"
            "  Grid.-1 -10\n"
            "  Grid.0 0\n"
            "  Grid.1 10\n");
  const CliResult print = Run({"print", Path("out/doc.json")});
  EXPECT_EQ(print.status, 0) << print.err;
  // The same form; print says the unit, which macros (always millimetres) do not.
  std::string printed = run.out;
  // Inserting before the first line break changes the heading line alone; the positions stay as
  // they are.
  printed.insert(printed.find('\n'), " unit=mm");
  EXPECT_EQ(print.out, printed);
  const CliResult inMetres = Run({"print", Path("out/doc.json"), "--unit", "m"});
  EXPECT_EQ(inMetres.status, 0) << inMetres.err;
  // The document's 10 millimetres are printed as 10 / 1000 = 0.01 metres.
  EXPECT_EQ(inMetres.out,
            "Grid Set.1 origin=P1 direction=L1 orientation=+ subsets=Grid:3 unit=m\n"
            "  Grid.-1 -0.01\n"
            "  Grid.0 0\n"
            "  Grid.1 0.01\n");
}

TEST_F(RunCommandTest, VerboseEchoesLinesStateChangesAndMessageBoxes) {
  const std::string macro = Write("m.macro", std::string(kOneGridSet) +
                                                 "mode 4\n"
                                                 "click _FrmCartIrreg/PshFileBrowse\n"
                                                 "choose missing.tsv\n"
                                                 "cancel\n");
  const CliResult result = Run({"--lang", "keys", "run", "--verbose", macro});
  // The import error does not fail the macro: its message box is answered, the command is
  // cancelled and the run ends with 0. With --lang keys the texts appear as their keys, such as
  // ImportErrMsg.1, so the check does not hang on a translation.
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has(macro + ":3: create"));
  EXPECT_TRUE(has("  state State01"));
  EXPECT_TRUE(has("  state State02"));
  EXPECT_TRUE(has("  message error \"Title\": ImportErrMsg.1 (answer 1)")) << result.out;
  EXPECT_TRUE(has("  command VORZELUIGridSet ended cancelled"));
}

TEST_F(RunCommandTest, MacrosThatCannotRunOrAreNotGivenEndWithStatusTwo) {
  EXPECT_EQ(Run({"run"}).status, 2) << "no macro";
  const CliResult missing = Run({"run", Path("missing.macro")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "gridset run: " + Path("missing.macro") + ": the macro cannot be read (No such file or directory)\n");
  const std::string macro = Write("m.macro", "create\nclick _FrmCartRegPriSub/NoSuchButton\n");
  const CliResult widget = Run({"run", macro});
  EXPECT_EQ(widget.status, 2);
  EXPECT_EQ(Lines(widget.err),
            std::vector<std::string>{"gridset run: " + macro +
                                     ":2: the panel has no widget _FrmCartRegPriSub/NoSuchButton (docs/macro-language.md "
                                     "lists the panel's widgets in each mode)"});
  // A near miss is named.
  const std::string typo = Write("typo.macro", "create\nset _FrmCartRegPriSub/SpnSpacng 5\n");
  EXPECT_EQ(Run({"run", typo}).err, "gridset run: " + typo +
                                        ":2: the panel has no widget _FrmCartRegPriSub/SpnSpacng; did you mean "
                                        "_FrmCartRegPriSub/SpnSpacing? (docs/macro-language.md lists the panel's "
                                        "widgets in each mode)\n");
}

TEST_F(RunCommandTest, PrintRefusesADocumentItCannotRead) {
  // The text breaks off after a key, before its value, so it is not valid JSON.
  const std::string damaged = Write("damaged.json", "{ \"format\": ");
  const CliResult result = Run({"print", damaged});
  EXPECT_EQ(result.status, 1) << "a document that cannot be read is a failure of the work, not of the command line";
  EXPECT_NE(result.err.find(damaged), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(Run({"print"}).status, 2) << "no document";
}

}  // namespace
