// Drawings of a document's grid sets written as DXF, SVG, PDF and PNG, read back by real
// readers (ezdxf, LibreCAD, librsvg, poppler), and refused where nothing can be drawn.
#include "ResultParts.h"
#include "CliRunner.h"
#include "InterchangeTestSupport.h"

#include "interchange/VORCairoTextMetrics.h"
#include "interchange/VORDrawingSheet.h"
#include "interchange/VORGridSetExport.h"

#include <map>

namespace {

// Both paths are put in by the build, so the tests run the program of this build tree and the
// reader script of this source tree, whatever folder they are started from.
const std::string Program = std::string(VOR_TEST_BINARY_DIR) + "/bin/gridset";
const std::string DxfReader = std::string(VOR_TEST_SOURCE_DIR) + "/tests/host/interchange/read-dxf.py";

// How often text occurs in within.
std::size_t Count(const std::string& within, const std::string& text) {
  // The search goes on behind the whole match, so matches don't overlap: "aa" occurs twice in
  // "aaaa". The text looked for must hold at least one character, as its length is what moves the
  // search on.
  std::size_t count = 0;
  for (std::size_t at = within.find(text); at != std::string::npos; at = within.find(text, at + text.size())) ++count;
  return count;
}

class DrawingExport : public InterchangeTest {
protected:
  // Two crossing sets, short and long names, the second reversed.
  void SetUp() override {
    InterchangeTest::SetUp();
    // Five faces 6000 apart, at 0 to 24000 along X. The later counts come from these numbers: 5
    // lines, 10 bubbles, 4 spacings of 6000 and an overall 24 m.
    Name(MakeGridSet({0, 0, 0}, {1, 0, 0}, true, Positions(5, 6000.0), Texts({"A", "A", "A", "A", "A"})), "Axes");
    Name(MakeGridSet({0, 12000, 0}, {0, 1, 0}, false, Positions(4, 4000.0), Texts({"Row line", "Row line", "Row line", "Row line"})),
         "Rows");
    // The names are read from the tables rather than spelled out, so the tests follow the
    // numbering the grid sets give their faces. A feature that is no grid set converts to an empty
    // handle and is passed over.
    for (const VORFeature_var& feature : Document().Features())
      if (VORGridSetFeature_var gridSet = feature) {
        // Held in a local so that begin and end belong to one and the same vector.
        const std::vector<std::string> names = gridSet->Table().Names();
        names_.insert(names_.end(), names.begin(), names.end());
      }
  }
  // Positions start at 0: a count of 3 and a spacing of 5000 give 0, 5000 and 10000.
  static VORRawColldouble Positions(int count, double spacing) {
    VORRawColldouble positions;
    for (int k = 0; k < count; ++k) positions.Append(k * spacing);
    return positions;
  }
  static void Name(const VORGridSetFeature_var& gridSet, const std::string& name) { gridSet->SetName(VORString(name)); }

  // The ending of the file name chooses the format. A failed export is recorded, but the path is
  // returned all the same, so the caller runs on and its own checks on the file fail as well.
  std::string Write(const std::string& file, VORDrawingRequest request = {}) {
    const std::string path = folder_.File(file);
    const VORExportResult result = VORGridSetExport::ToDrawing(Document(), request, path);
    EXPECT_TRUE(result.Succeeded()) << result.message;
    return path;
  }

  std::vector<std::string> names_;
};

TEST_F(DrawingExport, TheDxfIsReadAndAuditedByEzdxfAndPrintedByLibreCad) {
  const std::string path = Write("plan.dxf");
  const CliResult read = RunCli({"/usr/bin/python3", DxfReader, path});
  ASSERT_EQ(read.status, 0) << read.err;
  const std::string& out = read.out;
  // The line break belongs to the text looked for: without it "units 4" would also be found in
  // "units 40".
  EXPECT_EQ(Count(out, "units 4\n"), 1u);
  // Each grid line one LINE on its set's layer; short names in circles, long ones in slots.
  EXPECT_EQ(Count(out, "layer AXES-LINES LINE 5\n"), 1u) << out;
  EXPECT_EQ(Count(out, "layer ROWS-LINES LINE 4\n"), 1u) << out;
  // A bubble stands at both ends of each line: 5 lines make 10 circles.
  EXPECT_EQ(Count(out, "layer AXES-BUBBLES CIRCLE 10\n"), 1u) << out;
  // A slot is closed by an arc at either end, so 4 lines with 2 slots each make 16 arcs.
  EXPECT_EQ(Count(out, "layer ROWS-BUBBLES ARC 16\n"), 1u) << out;
  for (const std::string& name : names_) {
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // test for the prefix. Names that start with "A." belong to Axes, the others to Rows.
    const std::string layer = name.rfind("A.", 0) == 0 ? "AXES" : "ROWS";
    EXPECT_EQ(Count(out, "text " + layer + "-BUBBLES 1 2 " + name + "\n"), 2u) << name;
  }
  // Five lines leave four gaps, each with its own dimension.
  EXPECT_EQ(Count(out, "text AXES-DIMENSIONS 1 2 6000\n"), 4u) << out;

  const std::string printed = folder_.File("printed");
  std::filesystem::create_directory(printed);
  // Qt's offscreen platform lets LibreCAD print on a machine without a display.
  const CliResult print = RunCli({"env", "QT_QPA_PLATFORM=offscreen", "librecad", "dxf2pdf", "-a", "-t", printed, path});
  ASSERT_EQ(print.status, 0) << print.err;
  EXPECT_EQ(TempFolder::Read(printed + "/plan.pdf").rfind("%PDF-", 0), 0u) << print.out << print.err;
}

TEST_F(DrawingExport, ThePdfKeepsEveryBubbleAsTextAndTheSvgRenders) {
  const std::string pdf = Write("plan.pdf");
  // With -bbox the page comes as one element per word, its text between the opening tag and
  // </word>. A name with a blank in it is therefore split over two elements.
  const CliResult words = RunCli({"pdftotext", "-bbox", pdf, "-"});
  ASSERT_EQ(words.status, 0) << words.err;
  // Words one after the other, as the page gives them: a name of two words stays together.
  std::vector<std::string> found;
  for (const std::string& line : Lines(words.out)) {
    // The text starts two characters after open, behind the quote and the bracket that end the
    // tag. Lines without a complete word element are left out, as a position that was not found
    // must not reach substr.
    const std::size_t open = line.find("\">"), close = line.find("</word>");
    if (line.find("<word") != std::string::npos && open != std::string::npos && close != std::string::npos)
      found.push_back(line.substr(open + 2, close - open - 2));
  }
  // Compares the words of the name with each run of neighbouring words on the page. The end is
  // tested as a sum, k + size, because found.size() - name.size() would wrap around to a huge
  // number on a page with fewer words than the name.
  const auto occurrences = [&](const std::vector<std::string>& name) {
    std::size_t count = 0;
    for (std::size_t k = 0; k + name.size() <= found.size(); ++k)
      count += std::equal(name.begin(), name.end(), found.begin() + static_cast<long>(k)) ? 1 : 0;
    return count;
  };
  for (const std::string& name : names_) {
    std::vector<std::string> parts = {name};
    // Splits at the first blank, so a Rows name becomes "Row" and the rest from "line" on, the way
    // the page's words are split.
    if (const std::size_t space = name.find(' '); space != std::string::npos) parts = {name.substr(0, space), name.substr(space + 1)};
    EXPECT_EQ(occurrences(parts), 2u) << name;
  }
  EXPECT_EQ(occurrences({"top", "view"}), 1u);

  const std::string svg = Write("plan.svg");
  const std::string source = TempFolder::Read(svg);
  // The bracket before and the closing tag behind pin the whole content of the element, so a name
  // is not counted inside a longer one.
  for (const std::string& name : names_) EXPECT_EQ(Count(source, ">" + name + "</text>"), 2u) << name;
  const CliResult render = RunCli({"rsvg-convert", "-o", folder_.File("svg.png"), svg});
  EXPECT_EQ(render.status, 0) << render.err;
  // A PNG file starts with a byte that is no letter, followed by "PNG".
  EXPECT_EQ(TempFolder::Read(folder_.File("svg.png")).substr(1, 3), "PNG");
  EXPECT_EQ(TempFolder::Read(Write("plan.png")).substr(1, 3), "PNG");

  std::string text;
  // The same default request made in memory must give the text that went into the file.
  ASSERT_TRUE(VORGridSetExport::ToDrawingSvg(Document(), {}, text).Succeeded());
  EXPECT_EQ(text, source);
}

// Names in a script DejaVu Sans lacks (here Chinese) are written in a font that has it, on the
// PDF as on the screen, not as a missing glyph's box, and measured in it.
TEST_F(DrawingExport, ANameInAScriptTheDrawingsFontLacksIsWrittenInAFontThatHasIt) {
  // Asks fontconfig for the families that hold the character U+8EF8. Without one there is nothing
  // to fall back on, so the test stops here with a hint instead of failing further down.
  const CliResult fonts = RunCli({"fc-list", ":charset=8ef8", "family"});
  ASSERT_NE(fonts.out, "") << "no font writes \u8ef8: scripts/install-deps installs fonts-wqy-microhei";
  const VORCairoTextMetrics& metrics = VORCairoTextMetrics::Shared();
  EXPECT_GE(metrics.Width("\u8ef8", 10.0), metrics.Width("M", 10.0)) << "an ideograph is a full em wide";
  // A text of two scripts is as wide as its parts measured apart: the ideograph's font must not be
  // used for the ".2" behind it.
  EXPECT_DOUBLE_EQ(metrics.Width("\u8ef8.2", 10.0), metrics.Width("\u8ef8", 10.0) + metrics.Width(".2", 10.0));

  VORGridSetFeature_var axes = MakeGridSet({0, 30000, 0}, {1, 0, 0}, true, Positions(3, 5000.0),
                                           Texts({"\u8ef8", "\u8ef8", "\u8ef8"}));
  Name(axes, "Jiku");
  const std::string pdf = Write("plan.pdf");
  const CliResult embedded = RunCli({"pdffonts", pdf});
  ASSERT_EQ(embedded.status, 0) << embedded.err;
  std::size_t others = 0;
  // pdffonts puts a tag and a plus sign before the name of a font embedded as a subset. A line
  // with a plus and without DejaVu is thus an embedded font other than the drawing's usual one.
  for (const std::string& line : Lines(embedded.out))
    others += line.find("+") != std::string::npos && line.find("DejaVu") == std::string::npos ? 1 : 0;
  EXPECT_GE(others, 1u) << embedded.out;
  const CliResult words = RunCli({"pdftotext", pdf, "-"});
  // Finding the names as text shows that the characters can be read back from the page, and are
  // not just drawn as shapes.
  for (const std::string& name : axes->Table().Names()) EXPECT_EQ(Count(words.out, name), 2u) << name << words.out;
}

TEST_F(DrawingExport, TheDefaultScaleIsTheLargestStandardOneThatFitsThePaper) {
  for (const char* paper : {"A4", "A3", "A1"}) {
    VORDrawingRequest request;
    request.paper = paper;
    VORDrawingSheet sheet;
    ASSERT_EQ(VORDrawingSheet::Make(Document(), request, sheet), "");
    EXPECT_TRUE(sheet.fits) << paper;
    const std::vector<long> scales = VORDrawingSheet::StandardScales();
    const auto at = std::find(scales.begin(), scales.end(), sheet.scale);
    ASSERT_NE(at, scales.end());
    // The chosen scale must have one before it in the list, or the step back below would leave the
    // vector.
    ASSERT_NE(at, scales.begin());
    // The list runs from larger drawings to smaller ones, so the entry before is the next larger
    // scale. If 1:200 were chosen and 100 stood before it, 1:100 would have to overflow the paper.
    request.scale = *(at - 1);
    // A sheet that overflows is still made without an error: the empty text says the request was
    // understood, while fits and Overflow() tell about the paper.
    ASSERT_EQ(VORDrawingSheet::Make(Document(), request, sheet), "");
    EXPECT_FALSE(sheet.fits) << paper << " at 1:" << request.scale;
    EXPECT_NE(sheet.Overflow().find("does not fit " + std::string(paper) + " at 1:"), std::string::npos);
  }
}

TEST_F(DrawingExport, WhatCannotBeDrawnIsRefusedAndNothingIsWritten) {
  // The faces of Axes stand across X: seen from the left they face the viewer.
  VORDrawingRequest front;
  front.view = VORDrawingView::Left;
  front.grids = {"Axes"};
  VORDrawingRequest unknown;
  // One known name beside an unknown one: the whole request is refused, and Axes is not drawn by
  // itself.
  unknown.grids = {"Axes", "Nothing"};
  VORDrawingRequest tight;
  // At 1:10 the 24000 mm of Axes take 2400 mm, far more than the 420 mm of an A3 sheet's long
  // side.
  tight.scale = 10;
  const std::string folder = folder_.File("a folder");
  std::filesystem::create_directory(folder);
  struct Case {
    VORDrawingRequest request;
    std::string file, message;
  } cases[] = {
      {front, "plan.pdf", "no grid set is seen edge-on in the left view: nothing was drawn"},
      {unknown, "plan.svg", "the document has no grid set named \"Nothing\": nothing was drawn"},
      {tight, "plan.pdf", "the top view does not fit A3 at 1:10: nothing was drawn (choose a smaller scale or a larger paper)"},
      {{}, "plan.doc", "a drawing is written as .dxf, .svg, .pdf or .png: nothing was drawn"},
      {{}, "missing/plan.dxf", "cannot write"},
      {{}, "a folder", "a drawing is written as"},
  };
  for (const Case& c : cases) {
    const VORExportResult result = VORGridSetExport::ToDrawing(Document(), c.request, folder_.File(c.file));
    EXPECT_FALSE(result.Succeeded()) << c.file;
    // Looked for as a part of the message, so a case may give just the words that matter to it.
    EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
  }
  // The folder made above is what remains, with neither a drawing nor a temporary file beside it.
  // This has to be checked before the DXF below is written into the same place.
  EXPECT_EQ(Entries(folder_.Path()), (std::vector<std::string>{"a folder"}));
  // At 1:10 the model goes into a DXF file all the same: it has no paper.
  EXPECT_TRUE(VORGridSetExport::ToDrawing(Document(), tight, folder_.File("plan.dxf")).Succeeded());
}

// A grid set whose name holds a comma is named in double quotes; --grids may be repeated.
TEST_F(DrawingExport, TheCommandLineNamesAGridSetWhoseNameHoldsAComma) {
  VORGridSetFeature_var frames = MakeGridSet({0, 30000, 0}, {1, 0, 0}, true, Positions(3, 5000.0), Texts({"Fr", "Fr", "Fr"}));
  Name(frames, "Frames, aft");
  const std::string document = folder_.File("plan.json");
  std::string error;
  ASSERT_TRUE(ResultParts::Ok(VORDocumentFile::Save(Document(), document), error)) << error;
  // The escaped quotes are part of the argument itself. Without them the comma would separate two
  // names, as it does in "Axes,Rows".
  const CliResult drawn = RunCli({Program, "drawing", document, folder_.File("plan.svg"), "--grids", "\"Frames, aft\"", "--grids", "Axes"});
  EXPECT_EQ(drawn.status, 0) << drawn.err;
  const std::string svg = TempFolder::Read(folder_.File("plan.svg"));
  for (const std::string& name : frames->Table().Names()) EXPECT_EQ(Count(svg, ">" + name + "</text>"), 2u) << name;
  EXPECT_EQ(Count(svg, ">Row line"), 0u) << "Rows is not asked for";
  // The first name is never closed; the second is closed but followed by a letter where a comma or
  // the end belongs.
  for (const char* bad : {"\"Frames, aft", "\"Frames\"x,Axes"}) {
    const CliResult refused = RunCli({Program, "drawing", document, folder_.File("bad.svg"), "--grids", bad});
    EXPECT_EQ(refused.status, 2) << bad;
    EXPECT_NE(refused.err.find("a quoted name is closed by a quote"), std::string::npos) << refused.err;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_.File("bad.svg")));
}

TEST_F(DrawingExport, TheCommandLineDrawsQuietlyAndRefusesInOneLine) {
  const std::string document = folder_.File("plan.json");
  std::string error;
  ASSERT_TRUE(ResultParts::Ok(VORDocumentFile::Save(Document(), document), error)) << error;
  const CliResult drawn = RunCli({Program, "drawing", document, folder_.File("plan.svg"), "--view", "top", "--scale", "1:200",
                                  "--paper", "A2", "--grids", "Axes,Rows", "--unit", "m"});
  EXPECT_EQ(drawn.status, 0) << drawn.err;
  EXPECT_EQ(drawn.out + drawn.err, "");
  const std::string svg = TempFolder::Read(folder_.File("plan.svg"));
  // Four spacings of 6000 mm add up to 24000 mm, written as 24 m in the unit asked for.
  EXPECT_EQ(Count(svg, ">24 m</text>"), 1u);
  EXPECT_EQ(Count(svg, ">scale 1:200 on A2</text>"), 1u);

  const CliResult refused = RunCli({Program, "drawing", document, folder_.File("plan.pdf"), "--view", "left", "--grids", "Axes"});
  // A command line that was understood but can't be drawn ends with 1; words that are not
  // understood, as below, end with 2.
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "gridset drawing: " + document + ": no grid set is seen edge-on in the left view: nothing was drawn\n");
  // The first entry spells out its type because the list's element type is deduced from it; the
  // other braces then convert to that type.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--view", "iso"}, {"--scale", "100:1"}, {"--paper", "B5"}}) {
    std::vector<std::string> words = {Program, "drawing", document, folder_.File("plan.png")};
    words.insert(words.end(), bad.begin(), bad.end());
    EXPECT_EQ(RunCli(words).status, 2) << bad[0];
  }
}

}  // namespace
