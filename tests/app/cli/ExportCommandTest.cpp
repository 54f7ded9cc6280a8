// gridset export-tsv, export-step and import-ifc run as a user runs them.
#include "ResultParts.h"
#include "CliRunner.h"
#include "TempFolder.h"

#include "features/VORDocumentFile.h"
#include "features/VORGridSetFeature.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Both paths are put together from macros the build has to define: the binary is looked up under
// the build tree, the documents under the source tree. Sample is handed to the commands in place,
// so editing its faces changes the numbers expected below.
const std::string Program = std::string(VOR_TEST_BINARY_DIR) + "/bin/gridset";
const std::string Sample = std::string(VOR_TEST_SOURCE_DIR) + "/examples/documents/two-grid-sets.json";

// The export is checked twice, first as text and then by giving it to the values subcommand, so
// the writer and the reader of the format cannot drift apart unnoticed.
TEST(ExportCommand, ExportTsvWritesTheValueFileAndSaysNothing) {
  TempFolder folder;
  const std::string out = folder.File("grid.tsv");
  const CliResult result = RunCli({Program, "export-tsv", Sample, "Grid Set.1", out});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  const std::vector<std::string> lines = Lines(TempFolder::Read(out));
  // One header line and six faces make seven. This has to be an ASSERT, because the checks after
  // it index lines[0] and start a range at begin() + 1.
  ASSERT_EQ(lines.size(), 7u);
  // rfind with position 0 can match only at the very start, so this is a prefix test. The other
  // tests use the same idiom.
  EXPECT_EQ(lines[0].rfind("# ", 0), 0u);
  EXPECT_NE(lines[0].find("\"Grid Set.1\""), std::string::npos);
  // The rows run by rising position, and each carries the subset name without the face number: the
  // face Sec.-2 at -2000 becomes "-2000", a tab and "Sec".
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
            (std::vector<std::string>{"-2000\tSec", "-1000\tGrid", "0\tGrid", "1000\tGrid", "2000\tSec", "3000\tGrid"}));

  // The file is a value file the program itself reads back.
  const CliResult check = RunCli({Program, "values", out});
  // The values go to stdout and the summary to stderr. The file has seven lines but six records,
  // with nothing skipped, so the header line is counted as neither.
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_EQ(check.err, "gridset values: " + out + ": 6 records read, 6 values kept, 0 skipped\n");
  EXPECT_EQ(Lines(check.out), std::vector<std::string>(lines.begin() + 1, lines.end()));
}

TEST(ExportCommand, ExportStepKeepsTheTerminalQuiet) {
  TempFolder folder;
  const std::string out = folder.File("levels.step");
  const CliResult result = RunCli({Program, "export-step", Sample, "Levels", out});
  const std::string text = TempFolder::Read(out);
  // Skips only when the status and the message both say the export is not built in. Any other
  // failure with status 1 goes on to the checks below and fails there.
  if (result.status == 1 && result.err.find("not available") != std::string::npos)
    GTEST_SKIP() << "built without STEP export: " << result.err;
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(text.rfind("ISO-10303-21;", 0), 0u);
  // The quotes belong to the searched text. STEP puts strings in single quotes, so 'Deck.1'
  // matches the whole name and would not be satisfied by a longer one such as 'Deck.10'.
  for (const char* name : {"'Levels'", "'Deck.0'", "'Deck.1'", "'Deck.2'"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
}

// A name a common STEP reader cannot take is written all the same and named on standard error.
TEST(ExportCommand, ExportStepWarnsOfANameACommonReaderCannotTake) {
  TempFolder folder;
  // The raw strings need the delimiter j because the subset name A') is followed by a double
  // quote, and that pair would end a plain raw string in the middle of the JSON. The three pieces
  // are joined into one literal.
  const std::string document = folder.Write(
      "odd.json",
      R"j({"format": "gridset-document", "version": 1, "features": [{"kind": "point", "name": "P", "point": [0, 0, 0]},)j"
      R"j( {"kind": "gridset", "name": "G", "origin": "P", "orientation": true, "direction": {"name": "D", "vector": [1, 0, 0]},)j"
      R"j( "subsets": ["A')"], "faces": {"positions": [0, 10], "subsets": [0, 0], "names": ["A').0", "A').1"]}}]})j");
  const std::string out = folder.File("odd.step");
  const CliResult result = RunCli({Program, "export-step", document, "G", out});
  EXPECT_EQ(result.status, 0) << result.err;
  // The odd name sits in the subset and so in both faces. One warning per face is expected, in
  // face order, while the status stays 0.
  const std::string why = "it holds \"')\", which a common STEP reader takes for the end of the name\n";
  EXPECT_EQ(result.err, "gridset export-step: " + out + ": warning: the name of face \"A').0\": " + why +
                            "gridset export-step: " + out + ": warning: the name of face \"A').1\": " + why);
  // STEP writes an apostrophe inside a string as two, so the name A').1 has to appear in the file
  // as 'A'').1'.
  EXPECT_NE(TempFolder::Read(out).find("'A'').1'"), std::string::npos);
}

TEST(ExportCommand, FailuresExitWithOneAndOneLineAndWriteNothing) {
  TempFolder folder;
  // A regular file that one case below uses as if it were a folder. Writing to a path beneath it
  // fails whatever permissions the user has, so the case also holds when the tests run as root.
  const std::string plain = folder.Write("plain.txt", "x");
  // A well-formed document whose grid set has no faces, so the two cases using it get past reading
  // and past looking up the name, and fail on the missing faces.
  const std::string empty = folder.Write("empty.json", R"({"format": "gridset-document", "version": 1, "features": [
    {"kind": "point", "name": "Point.1", "point": [0, 0, 0]},
    {"kind": "gridset", "name": "Empty", "origin": "Point.1", "orientation": true,
     "direction": {"name": "Direction.1", "vector": [0, 0, 1]}, "subsets": [],
     "faces": {"positions": [], "subsets": [], "names": []}}]})");
  // One failing run: the words after the program name, and a piece of text its single error line
  // has to contain.
  struct Case {
    std::vector<std::string> arguments;
    const char* says;
  };
  // Shared by the cases. Since none of them may create it, the check that it does not exist stays
  // meaningful on every pass of the loop.
  const std::string out = folder.File("out.file");
  const std::vector<Case> cases = {
      {{"export-tsv", Sample, "Nope", out}, "no feature named \"Nope\""},
      {{"export-step", Sample, "Point.1", out}, "\"Point.1\" is no grid set"},
      {{"export-tsv", folder.File("missing.json"), "Levels", out}, "missing.json"},
      {{"export-tsv", empty, "Empty", out}, "has no faces"},
      {{"export-step", empty, "Empty", out}, ""},
      {{"export-tsv", Sample, "Levels", plain + "/x.tsv"}, "cannot write"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = {Program};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    const CliResult result = RunCli(words);
    EXPECT_EQ(result.status, 1) << c.says;
    EXPECT_EQ(result.out, "");
    const std::vector<std::string> lines = Lines(result.err);
    // An ASSERT, since lines[0] is read next. It leaves the whole test, so when it fails the
    // remaining cases are not run.
    ASSERT_EQ(lines.size(), 1u) << result.err;
    // The first argument is the subcommand, and the message must open with it, for example
    // "gridset export-tsv: ".
    EXPECT_EQ(lines[0].rfind("gridset " + c.arguments[0] + ": ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(TempFolder::Read(plain), "x");
  }
  // The document itself, by its name or through a link, is never overwritten.
  const std::string document = folder.Write("doc.json", TempFolder::Read(Sample));
  // The link gives the same file a second path. A program comparing only the two path strings
  // would miss it and write through the link.
  std::filesystem::create_symlink(document, folder.File("doc-link.json"));
  for (const std::string& target : {document, folder.File("doc-link.json")}) {
    for (const char* command : {"export-tsv", "export-step"}) {
      const CliResult result = RunCli({Program, command, document, "Levels", target});
      EXPECT_EQ(result.status, 1);
      EXPECT_NE(result.err.find("is the document itself"), std::string::npos) << result.err;
      EXPECT_EQ(TempFolder::Read(document), TempFolder::Read(Sample));
    }
  }
  // Missing arguments are a usage error.
  EXPECT_EQ(RunCli({Program, "export-tsv", Sample, "Levels"}).status, 2);
}

// The whole road: a grid set made by the command in a regular mode with a secondary subdivision
// and a reversed direction, exported, and imported by the command in the "Irregular asymmetric"
// mode along the same origin and direction, gives a grid set with the very same faces.
TEST(ExportCommand, AGridSetExportedAndImportedThroughTheCommandComesBackTheSame) {
  TempFolder folder;
  const std::string defaults = folder.File("defaults.json");
  // Four faces before the origin, seven after it and the origin itself make 12, which the last
  // line splits into 9 and 3. The multiples of 3 from -4 to 7, leaving out 0, are -3, 3 and 6,
  // which fits the three Sec faces. The spacing 0.1 has no exact binary form, so the exported text
  // needs enough digits to restore each position exactly.
  folder.Write("make.macro", R"(new
point O 10 20 30
line L 0 0 0 1 1 0
create
pick L
pick O
click FrmCommon/PshRevDir
mode 1
set _FrmCartRegPriSub/SpnSpacing 0.1
set _FrmCartRegNbFaces/SpnNbFacesBfrOrg 4
set _FrmCartRegNbFaces/SpnNbFacesAftOrg 7
check _FrmCartRegSecSub/ChkEnable on
set _FrmCartRegSecSub/SpnStep 3
ok
expect subsets Grid:9 Sec:3
)");
  // The rows of the value file carry positions and subset names but no direction, so the same line
  // and point are picked and the direction is reversed again by hand. The final line makes sure
  // that the click took effect. The files are named without a folder and lie beside this macro by
  // the time it runs.
  folder.Write("import.macro", R"(open made.json
create
pick L
pick O
click FrmCommon/PshRevDir
mode 4
click _FrmCartIrreg/PshFileBrowse
choose grid.tsv
ok
expect no-message
expect orientation -
)");
  CliResult result = RunCli({Program, "run", "--defaults", defaults, "--save", folder.File("made.json"),
                             folder.File("make.macro")});
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  result = RunCli({Program, "export-tsv", folder.File("made.json"), "Grid Set.1", folder.File("grid.tsv")});
  ASSERT_EQ(result.status, 0) << result.err;
  result = RunCli({Program, "run", "--defaults", defaults, "--save", folder.File("both.json"),
                   folder.File("import.macro")});
  ASSERT_EQ(result.status, 0) << result.out << result.err;

  std::string error;
  VORDocument_var document = ResultParts::Value(VORDocumentFile::Open(folder.File("both.json")), error);
  ASSERT_TRUE(document) << error;
  // The import was made inside the opened made.json, so both.json holds the original as "Grid
  // Set.1" and the imported one as "Grid Set.2", and one document is enough to compare them.
  VORGridSetFeature_var made = document->Find("Grid Set.1");
  VORGridSetFeature_var imported = document->Find("Grid Set.2");
  ASSERT_TRUE(made && imported);
  const VORGridFaceTable& a = made->Table();
  const VORGridFaceTable& b = imported->Table();
  // Pins the size first, since two empty tables would also compare equal below.
  ASSERT_EQ(a.Size(), 12u);
  EXPECT_EQ(b.positions, a.positions);  // exactly, not within a tolerance
  EXPECT_EQ(b.Names(), a.Names());
  EXPECT_EQ(b.prefixes, a.prefixes);
  EXPECT_EQ(b.subsetOf, a.subsetOf);
  EXPECT_EQ(imported->Orientation(), made->Orientation());
}

TEST(ExportCommand, ExportIfcWritesEveryGridSetOrTheNamedGridsAndRefusesWhatItCannotPlace) {
  TempFolder folder;
  // Two horizontal grid sets at right angles and one vertical set. East and North can form a grid
  // together, and Levels gives the storeys. The text nowhere contains the word "site", so the
  // project name looked for below can come only from a file name.
  const std::string document = folder.Write("site.json", R"({"format": "gridset-document", "version": 1, "features": [
    {"kind": "point", "name": "O", "point": [0, 0, 0]},
    {"kind": "gridset", "name": "East", "origin": "O", "orientation": true,
     "direction": {"name": "D1", "vector": [1, 0, 0]}, "subsets": ["A"],
     "faces": {"positions": [0, 5000], "subsets": [0, 0], "names": ["A.0", "A.1"]}},
    {"kind": "gridset", "name": "North", "origin": "O", "orientation": true,
     "direction": {"name": "D2", "vector": [0, 1, 0]}, "subsets": ["B"],
     "faces": {"positions": [0, 6000], "subsets": [0, 0], "names": ["B.0", "B.1"]}},
    {"kind": "gridset", "name": "Levels", "origin": "O", "orientation": true,
     "direction": {"name": "D3", "vector": [0, 0, 1]}, "subsets": ["L"],
     "faces": {"positions": [0, 3000], "subsets": [0, 0], "names": ["L.0", "L.1"]}}]})");
  const std::string out = folder.File("site.ifc");
  CliResult result = RunCli({Program, "export-ifc", document, out});
  EXPECT_EQ(result.status, 0) << result.err;
  // Joining both streams checks in one go that neither printed anything.
  EXPECT_EQ(result.out + result.err, "");
  std::string text = TempFolder::Read(out);
  EXPECT_EQ(text.rfind("ISO-10303-21;", 0), 0u);
  // East and North must show up as grid axes and Levels as storeys. The last two pieces belong to
  // the storey L.1: its name, and its position 3000 written as an IFC real with a trailing point.
  for (const char* part : {"IFCPROJECT(", ",'site',", "IFCGRIDAXIS('A.1'", "IFCGRIDAXIS('B.0'", "IFCBUILDINGSTOREY(",
                           "'L.1',$,$,#", ",.ELEMENT.,3000.);"})
    EXPECT_NE(text.find(part), std::string::npos) << part;

  // Named: only the levels; the grid sets not named stay out. An option takes one list, so the
  // file may follow it.
  result = RunCli({Program, "export-ifc", document, "--grids", "Levels", out});
  EXPECT_EQ(result.status, 0) << result.err;
  text = TempFolder::Read(out);
  // Vertical sets become storeys and not axes, so the absence of any axis shows that East and
  // North were both left out.
  EXPECT_EQ(text.find("IFCGRIDAXIS"), std::string::npos);
  EXPECT_NE(text.find("'L.0'"), std::string::npos);

  // A lone horizontal set: refused by name, one line, the previous file as it was.
  result = RunCli({Program, "export-ifc", document, out, "--grids", "East", "--grids", "North,Levels"});
  EXPECT_EQ(result.status, 1);
  const std::vector<std::string> lines = Lines(result.err);
  ASSERT_EQ(lines.size(), 1u) << result.err;
  EXPECT_EQ(lines[0].rfind("gridset export-ifc: ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("\"East\" is horizontal and alone in its grid"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"Levels\" is vertical"), std::string::npos) << lines[0];
  EXPECT_EQ(TempFolder::Read(out), text);

  // Without an output path the command ends with usage status 2. Naming the document as the output
  // is valid usage that is refused, hence 1.
  EXPECT_EQ(RunCli({Program, "export-ifc", document}).status, 2);
  result = RunCli({Program, "export-ifc", document, document});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("is the document itself"), std::string::npos) << result.err;
}

}  // namespace

namespace {

// gridset import-ifc: an export read back into a new document and into an existing one, the
// summary on stdout; a file that cannot be imported leaves OUT unwritten.
TEST(ImportCommand, AnExportComesBackAndFailuresSaveNothing) {
  TempFolder folder;
  const std::string site = std::string(VOR_TEST_SOURCE_DIR) + "/examples/documents/site.json";
  const std::string ifc = folder.File("site.ifc"), out = folder.File("back.json");
  ASSERT_EQ(RunCli({Program, "export-ifc", site, ifc}).status, 0);
  CliResult result = RunCli({Program, "import-ifc", ifc, "--save", out});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_NE(result.out.find("1 grid, 3 grid sets, 11 faces, 4 storeys; 0 left out, 0 grids merged"), std::string::npos)
      << result.out;
  // Compares what print shows of the two documents and not their bytes, so a difference that print
  // does not show would pass here.
  EXPECT_EQ(RunCli({Program, "print", out}).out, RunCli({Program, "print", site}).out);

  // Into the document itself, without storeys: its grid sets twice, the new ones renamed.
  const std::string copy = folder.Write("copy.json", TempFolder::Read(site));
  // The same file is read by --into and replaced by --save. A copy is used to keep the example
  // document unchanged.
  result = RunCli({Program, "import-ifc", ifc, "--into", copy, "--save", copy, "--no-storeys"});
  ASSERT_EQ(result.status, 0) << result.err;
  std::string error;
  VORDocument_var document = ResultParts::Value(VORDocumentFile::Open(copy), error);
  ASSERT_TRUE(document) << error;
  // The grid sets already present keep their names and the new one gets ".2". With --no-storeys no
  // second Levels may appear.
  EXPECT_TRUE(document->Find("Axes East West.2"));
  EXPECT_FALSE(document->Find("Levels.2"));

  // The first 900 characters keep the start of the file but lose its end. This relies on the
  // export being longer than that, because substr would otherwise return all of it.
  const std::string cut = folder.Write("cut.ifc", TempFolder::Read(ifc).substr(0, 900));
  // The sections are complete and only the data is missing, so this case fails for want of content
  // and not because the file is malformed.
  const std::string empty = folder.Write("empty.ifc",
      "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n");
  // The arguments after import-ifc, the exact status, and a text to be found in the error. The
  // status differs by case here, because the last one is a usage error.
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string says;
  };
  const Case cases[] = {
      {{cut, "--save", out + ".new"}, 1, "cut short"},
      {{empty, "--save", out + ".new"}, 1, "holds no grid and no storey"},
      {{folder.File("missing.ifc"), "--save", out + ".new"}, 1, "No such file"},
      {{ifc, "--save", ifc}, 1, "is the IFC file itself"},
      {{ifc, "--into", folder.File("missing.json"), "--save", out + ".new"}, 1, "missing.json"},
      {{ifc}, 2, "--save is missing"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = {Program, "import-ifc"};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    result = RunCli(words);
    EXPECT_EQ(result.status, c.status) << c.says << ": " << result.err;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
    EXPECT_FALSE(std::filesystem::exists(out + ".new"));
  }
  // One case above named the IFC file as its own --save target. It must still start as a STEP file
  // and not have been replaced by a document.
  EXPECT_EQ(TempFolder::Read(ifc).rfind("ISO-10303-21;", 0), 0u);
}

}  // namespace
