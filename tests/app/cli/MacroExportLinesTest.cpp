// The macro lines export and drawing, run by gridset run as a user runs them: the files they
// write are those of gridset export-step, export-tsv, export-ifc and drawing for the same
// document, and their refusals write nothing.
#include "CliRunner.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Runs the gridset program in a folder holding a copy of the site document and judges it by exit
// status, printed text and the files left behind. RunMacro stores a script in that folder and
// passes it to Gridset, which also runs the plain subcommands, so both ways of exporting share one
// defaults file and one export time. The export tests compare file contents, the refusal test
// checks that targets do not appear, and the last test reads the help text.
const std::string Program = std::string(VOR_TEST_BINARY_DIR) + "/bin/gridset";
const std::string Site = std::string(VOR_TEST_SOURCE_DIR) + "/examples/documents/site.json";
const std::string DxfReader = std::string(VOR_TEST_SOURCE_DIR) + "/tests/host/interchange/read-dxf.py";
// Fontconfig, which measures the drawings' texts, keeps what it loads once until the process
// ends; the leak checker of the debug build is told so, as for the drawing exports' own tests.
const std::string FontLeaks = "LSAN_OPTIONS=fast_unwind_on_malloc=0:print_suppressions=0:suppressions=" +
                              std::string(VOR_TEST_SOURCE_DIR) + "/tests/host/interchange/occt-lsan.supp";

class MacroExportLines : public ::testing::Test {
protected:
  // The document is copied, so a macro that saves cannot change the example in the source tree.
  // The folders macro and cli must exist beforehand, since an export into a missing folder is
  // refused, as the first refusal case below shows.
  void SetUp() override {
    fs::copy_file(Site, folder_.Path() / "site.json");
    fs::create_directories(folder_.Path() / "macro");
    fs::create_directories(folder_.Path() / "cli");
  }
  // gridset with the test's own defaults store and a fixed time of export (the IFC header's).
  CliResult Gridset(std::vector<std::string> words) const {
    words.insert(words.begin(), {Program, "--defaults", folder_.File("defaults.json")});
    // The relative names in the cases resolve against this folder. With the clock left free, two
    // runs in different seconds could write different IFC headers and fail the byte comparison.
    return RunCli(words, CliOptions{folder_.Path().string(), {}, {"SOURCE_DATE_EPOCH=1700000000", FontLeaks}, false});
  }
  CliResult RunMacro(const std::string& text) const {
    return Gridset({"run", folder_.Write("m.macro", text)});
  }

  TempFolder folder_;
};

TEST_F(MacroExportLines, WriteTheFilesOfTheCommandLinesExportsByteForByte) {
  struct Case {
    std::string line;  // after "open site.json"; writes macro/NAME
    std::string name;
    std::vector<std::string> cli;  // writes cli/NAME
  };
  // The macro picks the format from the extension whatever its case, as levels.TSV shows. The word
  // grids begins a new grid, so the grids.ifc line makes two: one from both axis sets and one from
  // Levels, matching the two --grids options. The front.svg line gives paper, view and scale in
  // another order than the command line does, and the bytes must still agree.
  const std::vector<Case> cases = {
      {"export macro/axes.step \"Axes East West\"", "axes.step", {"export-step", "site.json", "Axes East West", "cli/axes.step"}},
      {"export macro/levels.TSV Levels", "levels.TSV", {"export-tsv", "site.json", "Levels", "cli/levels.TSV"}},
      {"export macro/site.ifc", "site.ifc", {"export-ifc", "site.json", "cli/site.ifc"}},
      {"export macro/grids.ifc grids \"Axes East West\" \"Axes North South\" grids Levels", "grids.ifc",
       {"export-ifc", "site.json", "cli/grids.ifc", "--grids", "Axes East West,Axes North South", "--grids", "Levels"}},
      {"drawing macro/plan.dxf", "plan.dxf", {"drawing", "site.json", "cli/plan.dxf"}},
      {"drawing macro/front.svg paper A4 view front scale 1:500 grids Levels \"Axes East West\"", "front.svg",
       {"drawing", "site.json", "cli/front.svg", "--view", "front", "--scale", "1:500", "--paper", "A4", "--grids",
        "Levels,Axes East West"}},
  };
  for (const Case& c : cases) {
    const CliResult run = RunMacro("open site.json\n" + c.line + "\n");
    EXPECT_EQ(run.status, 0) << c.line << ": " << run.err;
    EXPECT_EQ(run.out + run.err, "") << c.line;
    const CliResult cli = Gridset(c.cli);
    ASSERT_EQ(cli.status, 0) << c.line << ": " << cli.err;
    const std::string made = TempFolder::Read(folder_.File("macro/" + c.name));
    // Two empty files would pass the comparison below, so an empty result is ruled out first.
    EXPECT_FALSE(made.empty()) << c.line;
    EXPECT_EQ(made, TempFolder::Read(folder_.File("cli/" + c.name))) << c.line;
  }
  // A reader of the format takes the drawing whole.
  const CliResult read = RunCli({"/usr/bin/python3", DxfReader, folder_.File("macro/plan.dxf")});
  EXPECT_EQ(read.status, 0) << read.err;
  EXPECT_NE(read.out.find("units 4\n"), std::string::npos) << read.out;
  EXPECT_NE(read.out.find("text AXES_NORTH_SOUTH-BUBBLES 1 2 Row.-1\n"), std::string::npos) << read.out;
}

// Without a grid set named, a STEP or value file is written for the one the last command made.
TEST_F(MacroExportLines, ExportWithoutAGridSetTakesTheOneTheCommandMade) {
  // No document is opened: the macro builds its grid set itself. Two faces after the origin at a
  // spacing of 250 are expected on both sides of it, so the positions are k * 250 for k from -2 to
  // 2, five rows from -500 to 500.
  const CliResult run = RunMacro(
      "line L 0 0 0 1 0 0\npoint P 0 0 0\ncreate\npick L\npick P\nset _FrmCartRegPriSub/SpnSpacing 250\n"
      "set _FrmCartRegNbFaces/SpnNbFacesAftOrg 2\nok\nexport faces.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(TempFolder::Read(folder_.File("faces.txt")));
  // begin() + 1 below needs at least one line; the first is left out of the comparison.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
            (std::vector<std::string>{"-500\tGrid", "-250\tGrid", "0\tGrid", "250\tGrid", "500\tGrid"}));
}

TEST_F(MacroExportLines, RefusalsStopTheMacroWithTheirReasonAndWriteNothing) {
  // Opening a named pipe for writing normally blocks until a reader comes, so an export that did
  // not check the file's kind first could hang here.
  ASSERT_EQ(::mkfifo(folder_.File("pipe.step").c_str(), 0600), 0);
  // The name has a valid drawing extension, so the refusal comes from the folder in the way and
  // not from the format check.
  fs::create_directories(folder_.Path() / "folder.dxf");
  struct Case {
    std::string lines;   // after "open site.json"
    std::string target;  // the file that must not be made (empty: none)
    std::string reason;  // what the one line on standard error holds
  };
  // An empty target marks a path that is there anyway: the pipe and the folder made above, and
  // doc.tsv, which the macro's own save writes and which then counts as the open document. The
  // cases that begin with new swap the site document for an empty one; those with create still
  // have a command running when the export or drawing line is reached.
  const std::vector<Case> cases = {
      {"export missing/a.step Levels", "missing/a.step", "the folder " + folder_.File("missing") + " does not exist"},
      {"export pipe.step Levels", "", "it is a named pipe, not a regular file: it was left as it was"},
      {"drawing folder.dxf", "", "folder.dxf: cannot be written (Is a directory); nothing was exported"},
      {"export a.step Nope", "a.step", "the document has no feature named \"Nope\": nothing was exported"},
      {"export a.step", "a.step", "no command has worked on a grid set yet; name one"},
      {"export a.step Levels Levels", "a.step", "a STEP or value file holds one grid set"},
      {"export a.dwg Levels", "a.dwg", "no export writes files of this extension (.step, .stp, .tsv, .txt, .ifc"},
      {"export a.ifc Levels", "a.ifc", "an IFC file takes its grids after the word grids"},
      {"export a.ifc grids Levels grids", "a.ifc", "grids names the grid sets of one grid"},
      {"export a.ifc grids Levels Levels", "a.ifc", "nothing was exported"},
      {"save doc.tsv\nexport doc.tsv Levels", "", "doc.tsv is the document itself: nothing was exported"},
      {"new\nexport a.tsv", "a.tsv", "the document has no grid set: nothing was exported"},
      {"drawing a.dxf view iso", "a.dxf", "there is no view \"iso\" (top, bottom, front, back, left, right)"},
      {"drawing a.dxf scale 1:0", "a.dxf", "a scale is written 1:N, N a whole number from 1, not \"1:0\""},
      {"drawing a.dxf paper A5", "a.dxf", "there is no paper \"A5\" (A4, A3, A2, A1, A0)"},
      {"drawing a.dxf view top view front", "a.dxf", "view is given twice"},
      {"drawing a.dxf paper", "a.dxf", "paper takes a sheet"},
      {"drawing a.dxf colour red", "a.dxf", "unknown option \"colour\" (view, scale, paper, grids)"},
      {"drawing a.dxf grids", "a.dxf", "grids takes the names of the grid sets to draw"},
      {"drawing a.dxf grids Nope", "a.dxf", "the document has no grid set named \"Nope\": nothing was drawn"},
      {"drawing a.doc", "a.doc", "a drawing is written as .dxf, .svg, .pdf or .png: nothing was drawn"},
      {"new\ndrawing a.svg", "a.svg", "nothing was drawn"},
      {"create\nexport a.step Levels", "a.step", "export: finish or cancel the running command before exporting"},
      {"create\ndrawing a.pdf", "a.pdf", "drawing: finish or cancel the running command before exporting"},
  };
  for (const Case& c : cases) {
    const CliResult run = RunMacro("open site.json\n" + c.lines + "\n");
    EXPECT_EQ(run.status, 2) << c.lines;
    EXPECT_EQ(Lines(run.err).size(), 1u) << c.lines << ": " << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.lines << ": " << run.err;
    if (!c.target.empty()) {
      EXPECT_FALSE(fs::exists(folder_.File(c.target))) << c.lines;
      fs::remove(folder_.File(c.target));  // so that the next case's check is its own
    }
  }
  // Putting a finished file in place by renaming would have replaced the pipe, so its kind is
  // checked as well as the message.
  EXPECT_TRUE(fs::is_fifo(folder_.File("pipe.step")));
  EXPECT_TRUE(fs::is_directory(folder_.File("folder.dxf")));
}

TEST_F(MacroExportLines, HelpShowsTheLinesAndNotTheNoteForTheRepository) {
  const CliResult help = Gridset({"help", "macros"});
  ASSERT_EQ(help.status, 0) << help.err;
  EXPECT_EQ(help.out.rfind("# The macro language\n\nA macro replays", 0), 0u) << help.out.substr(0, 200);
  EXPECT_EQ(help.out.find("<!--"), std::string::npos);
  // The doubled backslash stands for one in the text: the help keeps the escaped bar of the
  // Markdown table.
  EXPECT_NE(help.out.find("| `export FILE [GRIDSET] \\| export FILE [grids NAME ...]...` |"), std::string::npos);
  EXPECT_NE(help.out.find("| `drawing FILE [view top\\|bottom"), std::string::npos);
}

}  // namespace
