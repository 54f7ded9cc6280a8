// The gridset command line as a table: each subcommand with good and bad arguments, the exit
// status and the first line of what it says. Every run starts in a fresh folder of its own with
// HOME and the XDG folders inside it and no GRIDSET_* variable but those a case sets.
#include "CliRunner.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the built gridset program as a child command and compares its exit status, standard output
// and standard error with exact texts. The fixture lays out a folder of documents, macros and
// value files, and its Gridset helper turns a list of words into a command line with a controlled
// environment. One test walks a table of such command lines. The others chain runs, saving a
// document with one and printing it with the next, or check rules that hold across subcommands,
// such as what a help text contains. Since messages are compared word for word, rewording one in
// the program means changing it here too.
const std::string Program = std::string(VOR_TEST_BINARY_DIR) + "/bin/gridset";

// Gridset unsets these before it applies a case's own settings. A variable left out here would
// leak in from the shell that starts the tests: an exported GRIDSET_UNIT=in, for instance, would
// turn the expected unit=mm into unit=in.
const char* const Variables[] = {"GRIDSET_LANG",        "GRIDSET_UNIT",           "GRIDSET_DEFAULTS",
                                 "GRIDSET_MANIPULATOR", "GRIDSET_NO_MAIN_WINDOW", "GRIDSET_PLUGIN_DIR",
                                 "GRIDSET_TOLERANCE",   "GRIDSET_UNDO_MEMORY_MB"};

// Without a line end find gives npos and substr then returns the whole text, so an unterminated
// line and an empty text both come through unchanged. The line end itself is never part of the
// result.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Where the standard output of a run goes.
enum class Output { Kept, FullDisk };

using Outcome = CliResult;

// Google Test constructs a new fixture object for each TEST_F, so tests cannot see each other's
// files. Runs within one test do share the folder, which is what lets a saved document be printed
// by a later run.
class CommandLineTest : public ::testing::Test {
protected:
  // The files written here are the ones the expected messages quote, down to their line numbers.
  // Adding or moving a line in a macro or a value file shifts numbers such as fails.macro:2 or
  // window.macro:4 in the table.
  void SetUp() override {
    // Gridset points HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR at these folders, so they have to
    // exist before the first run. create_directories makes the missing parents too, here home
    // before home/.config.
    std::filesystem::create_directories(folder_.Path() / "home" / ".config");
    std::filesystem::create_directories(folder_.Path() / "run");
    // The tests work on a copy, so a run that writes beside its document leaves the source tree
    // alone. The expected summary "subsets=Grid:4,Sec:2" and the name Levels come from this
    // example: editing it changes results here.
    folder_.Write("doc.json",
                  TempFolder::Read(std::string(VOR_TEST_SOURCE_DIR) + "/examples/documents/two-grid-sets.json"));
    folder_.Write("site.json", TempFolder::Read(std::string(VOR_TEST_SOURCE_DIR) + "/examples/documents/site.json"));
    // The closing print gives the run some standard output, which the rows that look for "Grid
    // Set.1" and the full-disk row depend on.
    folder_.Write("good.macro", "line L 0 0 0 1 0 0\npoint P 0 0 0\ncreate\npick L\npick P\nok\nprint\n");
    // Only one line feature is made where two are expected, so the macro stops at its second line
    // with status 1, after it has started properly. That sets it apart from a macro that cannot be
    // read, which ends with status 2.
    folder_.Write("fails.macro", "line L 0 0 0 1 0 0\nexpect count line 2\n");
    folder_.Write("window.macro", "line L 0 0 0 1 0 0\npoint P 0 0 0\ncreate\npick L\npick P\nok\n");
    folder_.Write("set.macro", "create\nset _FrmCartRegPriSub/SpnSpacing 5\n");
    // The comment line does not count as a record, hence "2 records read" for three lines. In
    // warn.tsv, which has no comment, the record number and the line number of the bad entry are
    // both 2.
    folder_.Write("good.tsv", "# levels\n0\tMain\n2400\tDeck\n");
    folder_.Write("warn.tsv", "0\tMain\nabc\tBad\n");
  }

  // Runs gridset with words from the test's folder; {dir} in a word stands for the folder.
  Outcome Gridset(std::vector<std::string> words, const std::vector<std::string>& environment = {},
                  Output output = Output::Kept) {
    const std::string dir = folder_.Path().string();
    CliOptions options;
    options.folder = dir;
    // Taking both ends of the array keeps the list in step with Variables however many names it
    // holds.
    options.unset.assign(std::begin(Variables), std::end(Variables));
    options.environment = {"HOME=" + dir + "/home", "XDG_CONFIG_HOME=" + dir + "/home/.config", "XDG_RUNTIME_DIR=" + dir + "/run"};
    // The case's settings come after the folder variables, added to them and not in their place,
    // so a case that sets only GRIDSET_UNIT still runs with its HOME inside the test folder.
    options.environment.insert(options.environment.end(), environment.begin(), environment.end());
    options.fullDisk = output == Output::FullDisk;
    // Each word stays an element of its own, so a reference with spaces such as "Grid.1 + 5" is
    // written in a case without shell quoting.
    std::vector<std::string> command = {Program};
    for (std::string& word : words) command.push_back(Substituted(word));
    return RunCli(command, options);
  }

  // Used on the words of a command and on the expected error alike, so a row can quote a path
  // known only at run time: with the folder /tmp/t, "{dir}/none" becomes "/tmp/t/none". The text
  // is taken by value, which leaves the table's strings as they are. The search starts over after
  // each replacement, so several places are filled in; the loop ends because the folder's path is
  // expected not to contain "{dir}" itself. The 5 is the length of that mark.
  std::string Substituted(std::string text) const {
    for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, folder_.Path().string());
    return text;
  }

  // Shared by all runs of one test: what a run saves stays there for the next, and the rows of the
  // table leave their output files to the rows after them.
  TempFolder folder_;
};

// The two texts are checked differently: err must equal the whole first line, while out need only
// be its beginning. The last two members have defaults so that most rows can omit them, but rows
// are filled by position: one that wants FullDisk must write {} for the environment first.
struct Case {
  std::vector<std::string> words;
  // In the table 0 is success, 1 a failure while doing the work, such as an unreadable document or
  // a full disk, and 2 a command line, setting or macro that cannot be carried out. A row with 2
  // is also held to an empty standard output.
  int status;
  std::string err;  // the first line of standard error ("" for none)
  std::string out;  // the start of the first line of standard output ("" for any)
  std::vector<std::string> environment = {};
  Output output = Output::Kept;
};

// The row for a call without arguments compares this within a whole line, so the names must stand
// in the order in which the program lists them, with the same separators.
const char* const Subcommands =
    "run, print, values, widgets, locate, where, spacing, export-tsv, export-step, export-ifc, drawing, import-ifc, plugins, help";

// Rows run in order in one folder. A row should not count on a file being absent if an earlier one
// may have written it, as the run rows do with saved.json and the export rows with grid.tsv.
TEST_F(CommandLineTest, EachSubcommandWithGoodAndBadArguments) {
  // Columns are words, status, err, out, then optionally environment and output. Since just the
  // first line of standard error is compared, the warn.tsv row checks the message about the
  // skipped record and nothing after it. Likewise the full-disk row of values still expects the
  // summary on that line, and its status 1 is what shows the failed write. The GRIDSET_UNIT=yd
  // rows come as a pair: refused with status 2 alone, accepted once --unit m replaces it.
  const std::vector<Case> cases = {
      // The program itself.
      {{}, 2, std::string("gridset: a subcommand is required (") + Subcommands + "); gridset --help tells more", ""},
      {{"--help"}, 0, "", "usage: gridset [options] SUBCOMMAND [arguments]"},
      {{"help"}, 0, "", "usage: gridset [options] SUBCOMMAND [arguments]"},
      {{"-h"}, 0, "", "usage: gridset [options] SUBCOMMAND [arguments]"},
      {{"help", "print"}, 0, "", "usage: gridset print [options] DOC"},
      {{"help", "frobnicate"}, 2, "gridset: unknown subcommand \"frobnicate\"; gridset --help lists them", ""},
      {{"help", "macros"}, 0, "", "# The macro language"},
      {{"help", "macros", "print"}, 2, "gridset: help takes one subcommand", ""},
      {{"--version"}, 0, "", "gridset "},
      {{"print", "--version"}, 0, "", "gridset "},
      {{"frobnicate"}, 2, "gridset: unknown subcommand \"frobnicate\"; gridset --help lists them", ""},
      {{"prnt", "doc.json"}, 2, "gridset: unknown subcommand \"prnt\"; did you mean print?", ""},
      {{"--bogus", "plugins"}, 2, "gridset: unknown option --bogus", ""},
      {{"--unit"}, 2, "gridset: --unit needs a value (mm|cm|m|in|ft)", ""},
      {{"--verbose", "run", "good.macro"}, 2, "gridset: --verbose is an option of run: give it after the subcommand", ""},
      {{"--lang", "fr", "plugins"}, 2, "gridset plugins: --lang: \"fr\" is not one of en, keys", ""},
      {{"plugins"}, 0, "", "plug-in directory "},
      {{"plugins", "extra"}, 2, "gridset plugins: unexpected argument \"extra\"; usage: gridset plugins [options]", ""},
      {{"plugins", "--plugin-dir", "{dir}/none"},
       1,
       "gridset: cannot read the plug-in directory {dir}/none: No such file or directory",
       ""},
      {{"plugins"}, 1, "gridset: cannot write the output: No space left on device", "", {}, Output::FullDisk},
      {{"--help"}, 1, "gridset: cannot write the output: No space left on device", "", {}, Output::FullDisk},
      // The environment: a bad value is refused unless an option replaces it.
      {{"print", "doc.json"}, 2, "gridset: GRIDSET_UNIT=\"yd\" is not mm, cm, m, in or ft", "", {"GRIDSET_UNIT=yd"}},
      {{"print", "doc.json", "--unit", "m"}, 0, "", "Grid Set.1 origin=Point.1", {"GRIDSET_UNIT=yd"}},
      {{"plugins"},
       2,
       "gridset: GRIDSET_TOLERANCE=\"abc\" is not a positive number of millimetres",
       "",
       {"GRIDSET_TOLERANCE=abc"}},
      {{"plugins"},
       2,
       "gridset: GRIDSET_NO_MAIN_WINDOW=\"maybe\" is not 1, true, yes, on, 0, false, no or off",
       "",
       {"GRIDSET_NO_MAIN_WINDOW=maybe"}},
      {{"print", "doc.json"},
       0,
       "",
       "Grid Set.1 origin=Point.1 direction=Line.1 orientation=+ subsets=Grid:4,Sec:2 unit=in",
       {"GRIDSET_UNIT=in"}},
      // print
      {{"print", "doc.json"},
       0,
       "",
       "Grid Set.1 origin=Point.1 direction=Line.1 orientation=+ subsets=Grid:4,Sec:2 unit=mm"},
      {{"print", "--unit", "m", "doc.json"},
       0,
       "",
       "Grid Set.1 origin=Point.1 direction=Line.1 orientation=+ subsets=Grid:4,Sec:2 unit=m"},
      {{"print", "--help"}, 0, "", "usage: gridset print [options] DOC"},
      {{"print", "--unit=cm", "doc.json"}, 0, "", "Grid Set.1 origin=Point.1 direction=Line.1 orientation=+ subsets=Grid:4,Sec:2 unit=cm"},
      {{"print", "--", "doc.json"}, 0, "", "Grid Set.1"},
      {{"print"}, 2, "gridset print: DOC is missing; usage: gridset print [options] DOC", ""},
      {{"print", "a.json", "b.json"},
       2,
       "gridset print: unexpected argument \"b.json\"; usage: gridset print [options] DOC",
       ""},
      {{"print", "doc.json", "--untis", "m"}, 2, "gridset print: unknown option --untis; did you mean --unit?", ""},
      {{"print", "doc.json", "--unit", "yd"}, 2, "gridset print: --unit: \"yd\" is not one of mm, cm, m, in, ft", ""},
      {{"print", "doc.json", "--unit", "mn"},
       2,
       "gridset print: --unit: \"mn\" is not one of mm, cm, m, in, ft; did you mean mm?",
       ""},
      {{"print", "doc.json", "--unit"}, 2, "gridset print: --unit needs a value (mm|cm|m|in|ft)", ""},
      {{"print", "missing.json"}, 1, "gridset print: missing.json: cannot be read (No such file or directory)", ""},
      {{"print", "{dir}"}, 1, "gridset print: {dir}: cannot be read (it is a folder, not a regular file)", ""},
      {{"print", "good.tsv"}, 1, "gridset print: good.tsv: not a valid JSON document (at byte 1)", ""},
      {{"print", "doc.json"}, 1, "gridset: cannot write the output: No space left on device", "", {}, Output::FullDisk},
      // run
      {{"run", "good.macro"}, 0, "", "Grid Set.1 origin=P direction=L orientation=+ subsets=Grid:11"},
      {{"run", "good.macro", "--save", "saved.json"}, 0, "", "Grid Set.1"},
      {{"run", "good.macro", "--save", "out/saved.json"}, 1, "gridset run: out/saved.json: not saved (the folder out does not exist)", "Grid Set.1"},
      {{"run"}, 2, "gridset run: MACRO is missing; usage: gridset run [options] MACRO...", ""},
      {{"run", "--verbos", "good.macro"}, 2, "gridset run: unknown option --verbos; did you mean --verbose?", ""},
      {{"run", "good.macro", "--save"}, 2, "gridset run: --save needs a value (FILE)", ""},
      {{"run", "nofile.macro"},
       2,
       "gridset run: nofile.macro: the macro cannot be read (No such file or directory)",
       ""},
      {{"run", "{dir}"}, 2, "gridset run: {dir}: the macro cannot be read (it is a folder, not a regular file)", ""},
      {{"run", "fails.macro"}, 1, "gridset run: fails.macro:2: expected 2 line features, saw 1", ""},
      {{"run", "fails.macro", "--save", "kept.json"},
       1,
       "gridset run: fails.macro:2: expected 2 line features, saw 1; the document was not saved to kept.json",
       ""},
      {{"run", "good.macro", "--save", "{dir}"},
       1,
       "gridset run: {dir}: not saved (it is a folder, not a regular file: it was left as it was)",
       "Grid Set.1"},
      {{"run", "--no-main-window", "window.macro"},
       2,
       "gridset run: window.macro:4: no command runs to take the pick (the command started at window.macro:3 ended at once: "
       "without main window (--no-main-window) the command cannot show its panel)",
       ""},
      {{"run", "set.macro"},
       2,
       "gridset run: set.macro:2: no command runs, so there is no panel (the command started at set.macro:1 ended at "
       "once: without main window (--no-main-window) the command cannot show its panel)",
       "",
       {"GRIDSET_NO_MAIN_WINDOW=1"}},
      {{"run", "good.macro"}, 1, "gridset: cannot write the output: No space left on device", "", {}, Output::FullDisk},
      // values
      {{"values", "good.tsv"}, 0, "gridset values: good.tsv: 2 records read, 2 values kept, 0 skipped", "0\tMain"},
      {{"values", "warn.tsv"},
       0,
       "gridset values: warn.tsv:2: record 2 skipped: the position is not a number: \"abc\\tBad\"",
       "0\tMain"},
      {{"values"}, 2, "gridset values: FILE is missing; usage: gridset values [options] FILE", ""},
      {{"values", "nofile.tsv"}, 1, "gridset values: nofile.tsv: cannot be opened (No such file or directory)", ""},
      {{"values", "{dir}"}, 1, "gridset values: {dir}: cannot be opened (Is a directory)", ""},
      {{"values", "good.tsv"},
       1,
       "gridset values: good.tsv: 2 records read, 2 values kept, 0 skipped",
       "",
       {},
       Output::FullDisk},
      // widgets
      {{"widgets", "--paths"}, 0, "", "FrmCommon"},
      {{"widgets", "_FrmCartRegPriSub/SpnSpacing"}, 0, "", "PATH"},
      {{"widgets", "--mode", "7"}, 2, "gridset widgets: --mode 7: the panel has modes 0 to 4", ""},
      {{"widgets", "--mode", "two"}, 2, "gridset widgets: --mode: Value two not in range 0 to 99", ""},
      {{"widgets", "_FrmCartRegPriSub/SpnSpacng"},
       2,
       "gridset widgets: the panel has no widget _FrmCartRegPriSub/SpnSpacng; did you mean "
       "_FrmCartRegPriSub/SpnSpacing?",
       ""},
      // locate, where and spacing
      {{"locate", "doc.json", "Grid.1 + 5"}, 0, "", "Grid.1 + 5: Grid Set.1, position 1005 mm"},
      {{"locate", "doc.json"}, 2, "gridset locate: REF is missing; usage: gridset locate [options] DOC REF...", ""},
      {{"locate", "nofile.json", "Grid.0"}, 1, "gridset locate: nofile.json: cannot be read (No such file or directory)", ""},
      {{"where", "doc.json", "1500", "0", "-1.4m"}, 0, "", "Grid Set.1: Grid.1 +500 mm"},
      {{"where", "doc.json"}, 2, "gridset where: X Y Z is missing; usage: gridset where [options] DOC X Y Z", ""},
      {{"where", "doc.json", "1", "2"}, 2, "gridset where: X Y Z takes 3 values, not 2; usage: gridset where [options] DOC X Y Z", ""},
      {{"where", "doc.json", "1", "2", "3", "4"}, 2, "gridset where: X Y Z takes 3 values, not 4; usage: gridset where [options] DOC X Y Z", ""},
      {{"where", "{dir}", "0", "0", "0"}, 1, "gridset where: {dir}: cannot be read (it is a folder, not a regular file)", ""},
      {{"spacing", "2*600 | 700"}, 0, "", "text: 2*600 | 700"},
      {{"spacing", "3x600"}, 1, "gridset spacing: column 2: unknown unit \"x\" (units: mm, cm, m, in, ft); N intervals of S are written N*S: \"3*600\"", ""},
      {{"spacing"}, 2, "gridset spacing: TEXT is missing; usage: gridset spacing [options] TEXT...", ""},
      // export-tsv and export-step
      {{"export-tsv", "doc.json", "Grid Set.1", "grid.tsv"}, 0, "", ""},
      {{"export-tsv", "doc.json"},
       2,
       "gridset export-tsv: GRIDSET FILE is missing; usage: gridset export-tsv [options] DOC GRIDSET FILE",
       ""},
      {{"export-tsv", "doc.json", "Nope", "grid.tsv"},
       1,
       "gridset export-tsv: doc.json: the document has no feature named \"Nope\"",
       ""},
      {{"export-tsv", "doc.json", "Grid Set.1", "."},
       1,
       "gridset export-tsv: .: cannot be written (Is a directory); nothing was exported",
       ""},
      {{"export-tsv", "nofile.json", "Grid Set.1", "grid.tsv"},
       1,
       "gridset export-tsv: nofile.json: cannot be read (No such file or directory)",
       ""},
      {{"export-ifc", "site.json", "site.ifc"}, 0, "", ""},
      {{"drawing", "site.json"}, 2, "gridset drawing: FILE is missing; usage: gridset drawing [options] DOC FILE", ""},
      {{"drawing", "site.json", "site.json"}, 1, "gridset drawing: site.json is the document itself: nothing was exported", ""},
      {{"export-ifc", "site.json"}, 2, "gridset export-ifc: FILE is missing; usage: gridset export-ifc [options] DOC FILE", ""},
      {{"export-ifc", "site.json", "site.ifc", "--grids"}, 2, "gridset export-ifc: --grids needs a value (A,B[,C])", ""},
      {{"export-ifc", "site.json", "{dir}"}, 1,
       "gridset export-ifc: {dir}: cannot be written (Is a directory); nothing was exported", ""},
      {{"export-ifc", "site.json", "site.json"}, 1,
       "gridset export-ifc: site.json is the document itself: nothing was exported", ""},
      {{"export-ifc", "nofile.json", "site.ifc"}, 1,
       "gridset export-ifc: nofile.json: cannot be read (No such file or directory)", ""},
      {{"export-step", "doc.json", "Levels", "levels.step"}, 0, "", ""},
      {{"export-step", "doc.json", "Levels"},
       2,
       "gridset export-step: FILE is missing; usage: gridset export-step [options] DOC GRIDSET FILE",
       ""},
      {{"export-step", "doc.json", "Levels", "{dir}"},
       1,
       "gridset export-step: {dir}: cannot be written (Is a directory); nothing was exported",
       ""},
  };
  for (const Case& c : cases) {
    // Rebuilds the case as it would be typed in a shell, for example "GRIDSET_UNIT=yd gridset
    // print doc.json". The words are the table's own, so {dir} stays as written and the title can
    // be searched for in the table.
    std::string title = "gridset";
    for (const std::string& word : c.words) title += " " + word;
    for (const std::string& setting : c.environment) title = setting + " " + title;
    if (c.output == Output::FullDisk) title += " >/dev/full";
    // All rows fail at the same few source lines, so without this trace a failure would not tell
    // which row it belongs to. It lasts until the end of the iteration.
    SCOPED_TRACE(title);
    const Outcome run = Gridset(c.words, c.environment, c.output);
    // EXPECT and not ASSERT, so one bad row does not hide the results of those after it. The full
    // standard error goes into the message because the comparisons show its first line at most.
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(FirstLine(run.err), Substituted(c.err)) << run.err;
    // An empty out means that standard output is not compared here, as in the full-disk rows. A
    // row with status 2 is still checked below.
    if (!c.out.empty()) {
      // Cutting the line to the length of the expected text makes this a prefix test. The row for
      // --version gives only "gridset ", so a new version number does not break it.
      EXPECT_EQ(FirstLine(run.out).substr(0, c.out.size()), c.out) << run.out;
    }
    if (c.status == 2) {
      EXPECT_EQ(run.out, "") << "a usage error writes nothing on standard output";
    }
  }
}

// Every fault is one line: the usage errors and the failures above never add a second line.
TEST_F(CommandLineTest, PrintShowsLabelsAndTheCommandsNamesWhenAsked) {
  // Zero faces before the origin and two after it give three in all, Grid.0 to Grid.2 at 0, 1000
  // and 2000. Lettered in descending order they read C, B, A, so the face at the origin gets the
  // last letter.
  folder_.Write("label.macro",
                "line L 0 0 0 1 0 0\npoint P 0 0 0\ncreate\npick L\npick P\nmode 1\n"
                "set _FrmCartRegNbFaces/SpnNbFacesBfrOrg 0\nset _FrmCartRegNbFaces/SpnNbFacesAftOrg 2\nok\n"
                "labels letters descending\n");
  // An ASSERT, because the prints below have nothing to read if the document was not saved.
  ASSERT_EQ(Gridset({"run", "label.macro", "--save", "labelled.json"}).status, 0);
  const std::string head = "Grid Set.1 origin=P direction=L orientation=+ subsets=Grid:3";
  const Outcome labels = Gridset({"print", "labelled.json"});
  // The whole output is compared, so an extra line or a changed indent fails too. With --names
  // spec the header still reports the labels, and just the names of the faces change.
  EXPECT_EQ(labels.out, head + " labels=letters descending unit=mm\n  C 0\n  B 1000\n  A 2000\n") << labels.err;
  const Outcome names = Gridset({"print", "--names", "spec", "labelled.json"});
  EXPECT_EQ(names.out, head + " labels=letters descending unit=mm\n  Grid.0 0\n  Grid.1 1000\n  Grid.2 2000\n");
  // The singular "label" is close to the valid "labels" but must be refused, not taken as an
  // abbreviation.
  const Outcome bad = Gridset({"print", "--names", "label", "labelled.json"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("\"label\" is not one of labels, spec"), std::string::npos) << bad.err;
}

// Points on the grid are printed after the grid sets, in the current unit, a broken one with why.
TEST_F(CommandLineTest, PrintListsPointsOnTheGridAndWhyOneIsBroken) {
  // Cols runs along x with faces at 0, 1000 and 2000, and the second set along y with faces Row.0
  // and Row.1 at 0 and 1000. A therefore lands at x = 2000 + 500 and y = 1000, and B at x = 1000
  // and y = 0. The order matters: the points are placed while Grid.2 exists, and the closing edit
  // then cuts Cols down to Grid.0 and Grid.1, which breaks A and leaves B whole.
  folder_.Write("points.macro",
                "line L 0 0 0 1 0 0\nline M 0 0 0 0 1 0\npoint P 0 0 0\n"
                "create\npick L\npick P\nmode 1\nset _FrmCartRegNbFaces/SpnNbFacesBfrOrg 0\n"
                "set _FrmCartRegNbFaces/SpnNbFacesAftOrg 2\nok\nrename Cols\n"
                "create\npick M\npick P\nmode 1\ntype _FrmCartRegPriSub/EdtPrimNaming Row\n"
                "set _FrmCartRegNbFaces/SpnNbFacesBfrOrg 0\nset _FrmCartRegNbFaces/SpnNbFacesAftOrg 1\nok\n"
                "point A at \"Grid.2 + 500\" Row.1\npoint B at Grid.1 Row.0\n"
                "edit Cols\nset _FrmCartRegNbFaces/SpnNbFacesAftOrg 1\nok\n");
  ASSERT_EQ(Gridset({"run", "points.macro", "--save", "points.json"}).status, 0);
  const Outcome printed = Gridset({"print", "points.json", "--unit", "m"});
  ASSERT_EQ(printed.status, 0) << printed.err;
  // The broken point keeps the position it had before the edit, 2500 and 1000 mm, shown as 2.5,1,0
  // in metres. The line ends at both sides of the expected text make it match a complete line, so
  // nothing may follow the reason.
  EXPECT_NE(printed.out.find("\nA at \"Grid.2 + 500\" \"Row.1\" point=2.5,1,0 unit=m broken: \"Grid.2 + 500\": "
                             "unknown face \"Grid.2\"\n"),
            std::string::npos)
      << printed.out;
  // B refers to faces that survive the edit, so its line must end right after the unit, with no
  // "broken" part.
  EXPECT_NE(printed.out.find("\nB at \"Grid.1\" \"Row.0\" point=1,0,0 unit=m\n"), std::string::npos) << printed.out;
}

// Complements the table, which looks at first lines and would not notice a second one. The calls
// mix usage errors with failures met during the work, including the macro failure whose message
// also tells that the document was not saved.
TEST_F(CommandLineTest, AFaultIsOneLine) {
  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{"frobnicate"},
                                             {"print", "missing.json"},
                                             {"values", "nofile.tsv"},
                                             {"run", "nofile.macro"},
                                             {"run", "fails.macro", "--save", "x.json"},
                                             {"print", "--unit", "yd", "doc.json"},
                                             {"export-tsv", "doc.json"}}) {
    const Outcome run = Gridset(words);
    // Counting line ends checks two things at once: a second line gives 2, and a message without
    // its final line end gives 0.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// The reference travels with the program: what it prints is the reference of the documentation,
// whatever the settings of the user.
TEST_F(CommandLineTest, HelpMacrosPrintsTheMacroReference) {
  // The repository's copy less its note to whoever edits it that the file is generated.
  std::string reference = TempFolder::Read(std::string(VOR_TEST_SOURCE_DIR) + "/docs/macro-language.md");
  // The ASSERT that follows is needed before the erase: with npos as its start, erase would throw
  // instead of reporting a plain failure.
  const std::size_t note = reference.find("<!-- Written by gridset-macro-reference");
  ASSERT_NE(note, std::string::npos);
  // Removes the note, its closing mark and the blank line after it; the 5 is the length of "-->"
  // plus two line ends. With the note at 30 and the mark at 100, the 75 characters from 30 to 104
  // go. The search for the mark starts at the note, so an earlier comment in the text cannot be
  // taken for its end.
  reference.erase(note, reference.find("-->\n\n", note) + 5 - note);
  // The three forms place an option nowhere, before the subcommand and between its words. Together
  // with GRIDSET_UNIT=ft below they show that neither the language nor the unit changes the text.
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"help", "macros"}, {"--lang", "keys", "help", "macros"}, {"help", "--unit", "in", "macros"}}) {
    const Outcome run = Gridset(words, {"GRIDSET_UNIT=ft"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Compared inside EXPECT_TRUE so that a mismatch reports the words and the size, where
    // EXPECT_EQ would print both copies of the reference.
    EXPECT_TRUE(run.out == reference) << words[0] << " ... " << words.back() << ": " << run.out.size() << " bytes";
  }
}

// The failing macro has already made a feature when it stops, so there is something that could be
// saved; the test shows that no file appears all the same.
TEST_F(CommandLineTest, AFailedMacroSavesNothingAndAGoodOneSavesWhereItIsTold) {
  EXPECT_EQ(Gridset({"run", "fails.macro", "--save", "kept.json"}).status, 1);
  EXPECT_FALSE(std::filesystem::exists(folder_.File("kept.json")));
  ASSERT_EQ(Gridset({"run", "good.macro", "--save", "saved.json"}).status, 0);
  // Printing in a separate run shows that the saved file can be read back on its own. The
  // comparison takes in the whole first line, with the unit that the table's prefix leaves out.
  const Outcome print = Gridset({"print", "saved.json"});
  EXPECT_EQ(print.status, 0) << print.err;
  EXPECT_EQ(FirstLine(print.out), "Grid Set.1 origin=P direction=L orientation=+ subsets=Grid:11 unit=mm");
}

// The common options are repeated in each help text, so a new one has to reach all of them, and
// its name belongs in the list of words below.
TEST_F(CommandLineTest, HelpListsTheCommonOptionsTheVariablesAndTheExitStatusForEverySubcommand) {
  for (const char* subcommand :
       {"", "run", "print", "values", "widgets", "locate", "where", "spacing", "export-tsv", "export-step", "export-ifc",
        "plugins"}) {
    SCOPED_TRACE(subcommand);
    // The empty name stands for the program's own help. It needs a branch of its own, since
    // passing "" along would hand the program an empty argument.
    const Outcome run = *subcommand ? Gridset({subcommand, "--help"}) : Gridset({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* word : {"--lang en|keys", "--unit mm|cm|m|in|ft", "--defaults FILE", "--manipulator old|new",
                             "--no-main-window", "--plugin-dir DIR", "--version", "GRIDSET_LANG", "GRIDSET_UNIT",
                             "GRIDSET_DEFAULTS", "GRIDSET_MANIPULATOR", "GRIDSET_NO_MAIN_WINDOW", "GRIDSET_PLUGIN_DIR",
                             "GRIDSET_TOLERANCE", "Exit status:", "before or after the subcommand"})
      EXPECT_NE(run.out.find(word), std::string::npos) << word << "\n" << run.out;
    // The lambda is called on the spot and returns its lines by value, which the loop keeps alive
    // until it ends. getline drops the line ends, so the limit of 100 counts the text of a line
    // alone, in bytes.
    for (const std::string& line : [&] {
           std::vector<std::string> lines;
           std::stringstream text(run.out);
           for (std::string line; std::getline(text, line);) lines.push_back(line);
           return lines;
         }())
      EXPECT_LE(line.size(), 100u) << line;
  }
}

}  // namespace
