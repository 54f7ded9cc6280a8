// The value file a grid set is exported to: its text, its digits, and the grid sets and
// destinations it refuses without leaving anything behind.
#include "ResultParts.h"
#include "interchange/VORGridSetExport.h"
#include "interchange/VORValueFileWriter.h"

#include "InterchangeTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using ValueFileExport = InterchangeTest;

// The value file and the STEP export refuse and write alike.
using Exporter = VORExportResult (*)(const VORGridSetFeature&, const std::string&);
// Both take a grid set and a path and answer a VORExportResult, so a test can loop over them for
// refusals and destinations. What the two files hold differs, so exact contents are checked for
// the value file alone.
const Exporter BothExports[] = {&VORGridSetExport::ToValueFile, &VORGridSetExport::ToStep};

// positions, subsets and names run side by side, one entry for each face. A subset number counts
// from 0 in the grid set's own list: the face at -2000 has 1, so it belongs to Sec. The numbers in
// the names count faces from the one at 0, so 3000.5 is Grid.3.
constexpr const char* TwoSubsets = R"({"format": "gridset-document", "version": 1, "features": [
  {"kind": "point", "name": "Point.1", "point": [0, 0, 0]},
  {"kind": "line", "name": "Line.1", "point": [0, 0, 0], "vector": [1, 0, 0]},
  {"kind": "gridset", "name": "Grid Set.1", "origin": "Point.1", "orientation": true,
   "direction": {"name": "Direction.1", "element": "Line.1"}, "subsets": ["Grid", "Sec"],
   "faces": {"positions": [-2000, -1000, 0, 1000, 2000, 3000.5], "subsets": [1, 0, 0, 0, 1, 0],
             "names": ["Sec.-2", "Grid.-1", "Grid.0", "Grid.1", "Sec.2", "Grid.3"]}}]})";

TEST_F(ValueFileExport, WritesACommentLineThenOneRecordPerFaceInPositionOrder) {
  VORDocument_var document = ParseDocument(TwoSubsets);
  ASSERT_TRUE(document);
  std::string message;
  VORGridSetFeature_var gridSet = VORGridSetExport::FindGridSet(*document, "Grid Set.1", message);
  ASSERT_TRUE(gridSet) << message;

  const std::string path = folder_.File("grid.tsv");
  const VORExportResult result = VORGridSetExport::ToValueFile(*gridSet, path);
  ASSERT_TRUE(result.Succeeded()) << result.message;
  EXPECT_TRUE(result.message.empty());
  // A record carries the prefix, not the whole face name: Sec.-2 is written as Sec, and its number
  // has to follow from the place of the face relative to 0.
  EXPECT_EQ(TempFolder::Read(path),
            "# gridset value file: the faces of grid set \"Grid Set.1\" (position in mm from the origin, TAB, "
            "prefix of the face's subset)\n"
            "-2000\tSec\n-1000\tGrid\n0\tGrid\n1000\tGrid\n2000\tSec\n3000.5\tGrid\n");
  // The folder must hold this one file, so no helper file of the writing may stay beside it.
  EXPECT_EQ(Entries(folder_.Path()), std::vector<std::string>{"grid.tsv"});
}

TEST_F(ValueFileExport, PositionsTakeTheShortestTextThatReadsBackExactly) {
  struct Case {
    double value;
    const char* text;  // null: only the exact read back is checked
  };
  // -0.0 is written without its sign, and the read back still passes because 0 and -0 compare
  // equal. 0.1 + 0.2 needs 17 digits to read back, while 16 are enough for 1/3. Where the text is
  // null, the form, plain or with an exponent, is left open.
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1000.0, "1000"},
      {0.1, "0.1"},
      {-45.5, "-45.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3.0, "0.3333333333333333"},
      {1e-7, nullptr},
      {-2.5e21, nullptr},
      {123456.789, "123456.789"},
      {std::numeric_limits<double>::denorm_min(), nullptr},
      {std::numeric_limits<double>::max(), nullptr},
      {-std::numeric_limits<double>::max(), nullptr},
  };
  for (const Case& c : cases) {
    const std::string text = VORValueFileWriter::FormatPosition(c.value);
    if (c.text) {
      EXPECT_EQ(text, c.text) << c.value;
    }
    char* end = nullptr;
    EXPECT_EQ(std::strtod(text.c_str(), &end), c.value) << text;
    // strtod stops at the first character it cannot use, so an end on the terminator shows that
    // the whole text is the number.
    EXPECT_EQ(*end, '\0') << text;
  }
}

TEST_F(ValueFileExport, ALineBreakInTheGridSetNameStaysInsideTheCommentLine) {
  VORGridSetFeature_var gridSet = MakeGridSet({0, 0, 0}, {0, 0, 1}, true, VORRawColldouble(std::vector<double>{0, 5}),
                                              Texts({"Grid", "Grid"}));
  // Let through as it is, this name would put "5", a tab and "X" on a line of their own, which
  // looks just like a record. Each break character becomes a space, so \r\n gives two, and the tab
  // may stay because it is inside the comment line.
  ASSERT_EQ(Document().Rename(*gridSet, "Levels\n5\tX\r\nend"), VOR_S_OK);
  const std::string path = folder_.File("levels.tsv");
  ASSERT_TRUE(VORGridSetExport::ToValueFile(*gridSet, path).Succeeded());
  const std::string text = TempFolder::Read(path);
  const std::size_t firstLineEnd = text.find('\n');
  EXPECT_EQ(text.substr(firstLineEnd + 1), "0\tGrid\n5\tGrid\n");
  EXPECT_NE(text.substr(0, firstLineEnd).find("Levels 5\tX  end"), std::string::npos) << text;
}

// A grid set the exports must refuse, and the words the message must hold.
struct Refused {
  const char* what;
  const char* document;
  const char* reason;
};

// The arguments are pasted in as raw JSON, so a name has to bring its own quotes and a missing
// origin is the bare word null. Grid is the one subset, so the faces passed in can use no subset
// number but 0.
std::string GridSetDocument(const char* origin, const char* direction, const char* faces) {
  return std::string(R"({"format": "gridset-document", "version": 1, "features": [
    {"kind": "point", "name": "Point.1", "point": [0, 0, 0]},
    {"kind": "line", "name": "Line.1", "point": [0, 0, 0], "vector": [1, 0, 0]},
    {"kind": "gridset", "name": "Grid Set.1", "origin": )") +
         origin + R"(, "orientation": true, "direction": )" + direction + R"(, "subsets": ["Grid"], "faces": )" +
         faces + "}]}";
}

TEST_F(ValueFileExport, GridSetsWithoutFacesOriginOrDirectionAreRefusedAndNothingIsWritten) {
  const std::string faces = R"({"positions": [0, 10], "subsets": [0, 0], "names": ["Grid.0", "Grid.1"]})";
  const std::string noFaces = R"({"positions": [], "subsets": [], "names": []})";
  const std::string line = R"({"name": "Direction.1", "element": "Line.1"})";
  // Each case has one thing wrong and the rest valid, so the reason cannot come from another
  // check. A direction counts as undefined both without an element and with a vector of zero
  // length.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {GridSetDocument("\"Point.1\"", line.c_str(), noFaces.c_str()), "has no faces"},
      {GridSetDocument("null", line.c_str(), faces.c_str()), "has no origin"},
      {GridSetDocument("\"Point.1\"", R"({"name": "Direction.1", "element": null})", faces.c_str()),
       "has no defined direction"},
      {GridSetDocument("\"Point.1\"", R"({"name": "Direction.1", "vector": [0, 0, 0]})", faces.c_str()),
       "has no defined direction"},
  };
  for (const auto& [text, reason] : cases) {
    VORDocument_var document = ParseDocument(text);
    ASSERT_TRUE(document);
    std::string message;
    VORGridSetFeature_var gridSet = VORGridSetExport::FindGridSet(*document, "Grid Set.1", message);
    ASSERT_TRUE(gridSet) << message;
    // Written anew for each case. One path has a file to lose and the other has none; with two
    // exporters that makes four refused exports before the folder is looked at.
    const std::string previous = folder_.Write("previous.out", "what was there before");
    const std::string fresh = folder_.File("fresh.out");
    for (const Exporter exporter : BothExports) {
      for (const std::string& path : {previous, fresh}) {
        const VORExportResult result = exporter(*gridSet, path);
        EXPECT_FALSE(result.Succeeded()) << reason;
        EXPECT_NE(result.message.find(reason), std::string::npos) << result.message;
        EXPECT_NE(result.message.find("Grid Set.1"), std::string::npos) << result.message;
      }
    }
    EXPECT_EQ(TempFolder::Read(previous), "what was there before");
    EXPECT_EQ(Entries(folder_.Path()), std::vector<std::string>{"previous.out"}) << reason;
  }
}

// A record is position, tab, prefix and line break, so a tab or a break inside the prefix would
// move the place where the record's parts end: "A\nB" would leave B on a line of its own.
TEST_F(ValueFileExport, APrefixTheImportCouldNotGiveBackIsRefused) {
  for (const char* prefix : {"A\tB", "A\nB", "Grid\r"}) {
    VORGridSetFeature_var gridSet = MakeGridSet({0, 0, 0}, {0, 0, 1}, true,
                                                VORRawColldouble(std::vector<double>{0, 5}), Texts({"Grid", prefix}));
    const VORExportResult result = VORGridSetExport::ToValueFile(*gridSet, folder_.File("bad.tsv"));
    EXPECT_FALSE(result.Succeeded());
    EXPECT_NE(result.message.find("tab or a line break"), std::string::npos) << result.message;
    EXPECT_TRUE(Entries(folder_.Path()).empty());
  }
}

// Grid sets made by hand (in a file, or renamed face by face) hold what a value file cannot: the
// export refuses them, saying what would be lost, rather than write a file that imports as
// another grid set.
TEST_F(ValueFileExport, WhatAnImportWouldNotGiveBackIsRefusedWithTheReason) {
  // The cases show which subset order survives: the subset of the face at 0 comes first, and
  // without such a face the order in the file counts. The first case is exported although Sec
  // stands first in the file, since Grid holds the face at 0. With A at -10 and B at 10 the import
  // would list A, B, so the list B, A is refused. Names are rebuilt from prefix and number, so
  // Top, the first face after 0, would return as Grid.1.
  struct Case {
    const char* what;
    const char* subsets;  // the JSON lists of the grid set
    const char* positions;
    const char* faceSubsets;
    const char* names;
    const char* said;  // in the message; empty: exported
  } cases[] = {
      {"as the import makes it", R"(["Grid", "Sec"])", "[-10, 0, 10]", "[1, 0, 0]", R"(["Sec.-1", "Grid.0", "Grid.1"])", ""},
      {"two subsets in file order, no origin face", R"(["B", "A"])", "[-10, 10]", "[0, 1]", R"(["B.-1", "A.1"])", ""},
      {"subsets against the order of their faces", R"(["B", "A"])", "[-10, 10]", "[1, 0]", R"(["A.-1", "B.1"])",
       "would come back in another order (A, B)"},
      {"a secondary subset at the origin", R"(["Grid", "Sec"])", "[0, 10]", "[1, 0]", R"(["Sec.0", "Grid.1"])",
       "another order"},
      {"an empty subset", R"(["Grid", "Empty"])", "[0, 10]", "[0, 0]", R"(["Grid.0", "Grid.1"])",
       "\"Empty\" has no face"},
      {"a face renamed", R"(["Grid"])", "[0, 10]", "[0, 0]", R"(["Grid.0", "Top"])",
       "\"Top\" would come back as \"Grid.1\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = std::string(R"({"format": "gridset-document", "version": 1, "features": [
      {"kind": "point", "name": "Point.1", "point": [0, 0, 0]},
      {"kind": "gridset", "name": "G", "origin": "Point.1", "orientation": true,
       "direction": {"name": "Direction.1", "vector": [0, 0, 1]}, "subsets": )") +
                             c.subsets + R"(, "faces": {"positions": )" + c.positions + R"(, "subsets": )" +
                             c.faceSubsets + R"(, "names": )" + c.names + "}}]}";
    std::string error;
    // Parsing accepts all of these documents; it is the export that turns some of them down.
    VORDocument_var document = ResultParts::Value(VORDocumentFile::Parse(text, "hand-made"), error);
    ASSERT_TRUE(document) << error;
    VORGridSetFeature_var gridSet = document->Find("G");
    ASSERT_TRUE(gridSet);
    const std::string path = folder_.File("g.tsv");
    const VORExportResult result = VORGridSetExport::ToValueFile(*gridSet, path);
    if (*c.said == '\0') {
      EXPECT_TRUE(result.Succeeded()) << result.message;
      // Removed because the refused cases that follow expect an empty folder.
      std::filesystem::remove(path);
      continue;
    }
    EXPECT_FALSE(result.Succeeded());
    EXPECT_NE(result.message.find(c.said), std::string::npos) << result.message;
    EXPECT_TRUE(Entries(folder_.Path()).empty());
  }
}

TEST_F(ValueFileExport, AnUnwritableDestinationIsReportedAndLeavesNothing) {
  VORGridSetFeature_var gridSet = MakeGridSet({0, 0, 0}, {0, 0, 1}, true,
                                              VORRawColldouble(std::vector<double>{-5, 0, 5}), Texts({"G", "G", "G"}));
  const std::string file = folder_.Write("plain.txt", "a file");
  std::filesystem::create_directory(folder_.File("folder"));
  // Under a file no folder can be made; over a folder no file can be renamed.
  for (const std::string& path : {file + "/grid.tsv", folder_.File("folder"), std::string()}) {
    for (const Exporter exporter : BothExports) {
      const VORExportResult result = exporter(*gridSet, path);
      EXPECT_FALSE(result.Succeeded()) << path;
      EXPECT_FALSE(result.message.empty());
      // An empty path would be found in any message, so the check would prove nothing for it.
      if (!path.empty()) {
        EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
      }
      // Checked after each export, so a leftover is blamed on the exporter and the path that made
      // it.
      EXPECT_EQ(Entries(folder_.Path()), (std::vector<std::string>{"folder", "plain.txt"}));
      EXPECT_TRUE(std::filesystem::is_empty(folder_.File("folder")));
      EXPECT_EQ(TempFolder::Read(file), "a file");
    }
  }
}

TEST_F(ValueFileExport, AnExistingFileIsReplacedWhole) {
  VORGridSetFeature_var gridSet =
      MakeGridSet({0, 0, 0}, {0, 0, 1}, true, VORRawColldouble(std::vector<double>{0}), Texts({"G"}));
  // The old file is far longer than the new text, so bytes of it left at the end would show up
  // after the single record.
  const std::string path = folder_.Write("grid.tsv", std::string(10000, 'x'));
  ASSERT_TRUE(VORGridSetExport::ToValueFile(*gridSet, path).Succeeded());
  const std::string text = TempFolder::Read(path);
  EXPECT_EQ(text.substr(text.find('\n') + 1), "0\tG\n");
}

TEST_F(ValueFileExport, ALinkIsWrittenThroughAndStaysALink) {
  VORGridSetFeature_var gridSet =
      MakeGridSet({0, 0, 0}, {0, 0, 1}, true, VORRawColldouble(std::vector<double>{0, 10}), Texts({"G", "G"}));
  std::filesystem::create_directory(folder_.File("real"));
  int number = 0;
  for (const Exporter exporter : BothExports) {
    // The number gives each exporter its own target and link. It is raised first, so it also
    // equals the count of files in the real folder once the export is done.
    const std::string target = folder_.Write("real/out" + std::to_string(++number), "before");
    const std::string link = folder_.File("link" + std::to_string(number));
    std::filesystem::create_symlink(target, link);
    const VORExportResult result = exporter(*gridSet, link);
    ASSERT_TRUE(result.Succeeded()) << result.message;
    // A file renamed over the link itself would turn it into a regular file and leave the target
    // as it was. The count below would be too high if a helper file stayed beside the target.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_NE(TempFolder::Read(target), "before");
    EXPECT_EQ(Entries(folder_.File("real")).size(), static_cast<std::size_t>(number));
  }
}

TEST_F(ValueFileExport, FindGridSetNamesWhatIsWrong) {
  VORDocument_var document = ParseDocument(TwoSubsets);
  ASSERT_TRUE(document);
  std::string message;
  // A failed search answers null and sets message, telling an unknown name from a feature of
  // another kind. The whole texts are compared, so a message left over from the call before would
  // be noticed.
  EXPECT_FALSE(VORGridSetExport::FindGridSet(*document, "Grid Set.2", message));
  EXPECT_EQ(message, "the document has no feature named \"Grid Set.2\"");
  EXPECT_FALSE(VORGridSetExport::FindGridSet(*document, "Point.1", message));
  EXPECT_EQ(message, "\"Point.1\" is no grid set");
  // A grid set's own direction is a feature of the document too, but no grid set.
  EXPECT_FALSE(VORGridSetExport::FindGridSet(*document, "Direction.1", message));
  EXPECT_EQ(message, "\"Direction.1\" is no grid set");
}

}  // namespace
