/*
 * Checks the labels a grid set gives its faces, from the words of a style to the saved document. A
 * style text is split into words, parsed by VORGridLabelStyle::FromWords and either applied
 * straight to a list of command names or set on a grid set through the editor. The fixture makes
 * grid sets in the current document and turns that document into text, which tests parse into a
 * second document to compare. Undo matters throughout: a labelling is one step, and an edition of
 * the faces becomes one when the test commits it.
 */
#include "ResultParts.h"
#include "FeatureTestSupport.h"

#include "features/VORDocumentFile.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// The space added at the end flushes the last word, which would otherwise stay in the buffer. Runs
// of spaces give no empty words, so a label that is empty or holds a space cannot be written this
// way.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + " ") {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// The first position is 0, on the origin, so the command's numbers start there: a count of 3 gives
// 0, 1000 and 2000, named Grid.0, Grid.1 and Grid.2.
std::vector<double> Spaced(std::size_t count, double spacing = 1000.0) {
  std::vector<double> positions;
  for (std::size_t i = 0; i < count; ++i) positions.push_back(static_cast<double>(i) * spacing);
  return positions;
}

// For texts meant to be valid: one that does not parse fails the test with the parser's reason,
// and the default style is returned so that the test can go on.
VORGridLabelStyle StyleOf(const std::string& text) {
  std::string error;
  std::optional<VORGridLabelStyle> style = VORGridLabelStyle::FromWords(Words(text), error);
  EXPECT_TRUE(style) << text << ": " << error;
  return style.value_or(VORGridLabelStyle());
}

class GridLabelsTest : public DocumentTest {
protected:
  // Grid sets made here share the point O and the line Z, which MakeGridSet reuses. The rename is
  // left out when the grid set already has the wanted name.
  VORGridSetFeature_var GridSetOf(const std::vector<double>& positions, const std::string& name = "Grid Set.1") {
    VORGridSetFeature_var gridSet = MakeGridSet();
    EXPECT_EQ(gridSet->SetValuesAndNames(Positions(positions), Prefixes(std::vector<std::string>(positions.size(), "Grid"))),
              VOR_S_OK);
    if (gridSet->GetName().str() != name) {
      EXPECT_EQ(Editor().Rename(gridSet->GetName().str(), name).Reason(), "");
    }
    return gridSet;
  }
  std::string Serialized() {
    std::string text, error;
    EXPECT_TRUE(ResultParts::Value(VORDocumentFile::Serialize(Document()), text, error)) << error;
    return text;
  }
};

// Descending turns the finished sequence round instead of counting down from the start: from 12
// over three faces gives 12, 13, 14, so the first face gets Fr14. The width counts digits without
// the sign, so -1 at width 2 is -01.
TEST(GridLabelStyle, SequencesRunOverTheFacesInPositionOrder) {
  const struct {
    const char* words;
    std::size_t faces;
    std::vector<std::string> labels;
  } cases[] = {
      {"letters", 6, {"A", "B", "C", "D", "E", "F"}},
      {"letters descending", 6, {"F", "E", "D", "C", "B", "A"}},
      {"letters", 15, {"A", "B", "C", "D", "E", "F", "G", "H", "J", "K", "L", "M", "N", "P", "Q"}},
      // I and O are left out in every place of a label.
      {"letters from Z", 4, {"Z", "AA", "AB", "AC"}},
      {"letters from AH", 2, {"AH", "AJ"}},
      {"letters from X", 4, {"X", "Y", "Z", "AA"}},
      {"letters keep-io lower from h", 3, {"h", "i", "j"}},
      {"letters keep-io from Z", 2, {"Z", "AA"}},
      {"letters prefix C-", 2, {"C-A", "C-B"}},
      {"numbers", 3, {"1", "2", "3"}},
      {"numbers from -1 width 2", 3, {"-01", "00", "01"}},
      {"numbers from 0", 2, {"0", "1"}},
      {"numbers prefix Fr from 12 descending", 3, {"Fr14", "Fr13", "Fr12"}},
      {"roman", 4, {"I", "II", "III", "IV"}},
      {"roman lower from ix", 3, {"ix", "x", "xi"}},
      // Past the largest numeral a face keeps the command's name.
      {"roman from MMMCMXCVIII", 3, {"MMMCMXCVIII", "MMMCMXCIX", "Grid.2"}},
      {"given names a b c", 3, {"a", "b", "c"}},
      {"spec", 2, {"Grid.0", "Grid.1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    std::vector<std::string> commandNames;
    for (std::size_t i = 0; i < c.faces; ++i) commandNames.push_back("Grid." + std::to_string(i));
    const VORGridLabelStyle style = StyleOf(c.words);
    EXPECT_EQ(style.Refusal(c.faces), "");
    EXPECT_EQ(style.Apply(commandNames), c.labels);
    // The words read back to the same style.
    std::string error;
    EXPECT_EQ(VORGridLabelStyle::FromWords(style.Words(), error), style) << error;
  }
  EXPECT_EQ(StyleOf("letters").Example(std::vector<std::string>(8, "x")), "A, B, C \u2026 H (I and O left out)");
}

// Letters are set first so that there is something to lose: after the refusals the labels must
// still be A, B, C and the log must stand where it stood.
TEST_F(GridLabelsTest, BadStylesAreRefusedAndChangeNothing) {
  VORGridSetFeature_var gridSet = GridSetOf(Spaced(3));
  ASSERT_EQ(Editor().SetLabels("Grid Set.1", StyleOf("letters")).Reason(), "");
  const std::size_t position = Document().UndoLog().Position();
  const struct {
    const char* words;
    const char* refusal;
  } cases[] = {
      {"alphabet", "unknown label style \"alphabet\""},
      {"numbers from B", "numbers start from a whole number"},
      {"numbers from 1.5", "numbers start from a whole number"},
      {"letters from I", "letters leave out I and O unless keep-io is given"},
      {"letters from 3", "letters start from a letter"},
      {"roman from IIII", "roman numerals start from a numeral"},
      {"numbers width 0", "the width is a whole number of digits from 1 to 18"},
      {"numbers width", "width takes a value"},
      {"letters sideways", "unknown label option \"sideways\""},
      {"given a b c", "given labels are listed after the word names"},
      {"given names a b", "given labels need one name per face: 2 names for 3 faces"},
      {"given names a b a", "the label \"a\" is given twice"},
      {"numbers keep-io", "keep-io is an option of letters, not of numbers"},
      {"letters width 2", "width is an option of numbers, not of letters"},
      {"spec from 3", "spec labels take no start"},
      {"given prefix X names a b c", "given labels take no start, prefix or order"},
      {"letters names a b c", "names are given only with the style given"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    std::string error;
    std::optional<VORGridLabelStyle> style = VORGridLabelStyle::FromWords(Words(c.words), error);
    // Either the parser or the editor may refuse; two names for three faces, for one, can be
    // judged only against the grid set. A style accepted by both leaves an empty reason, which
    // does not contain the expected text, so the case fails.
    if (style) error = Editor().SetLabels("Grid Set.1", *style).Reason();
    EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
  }
  EXPECT_EQ(gridSet->Labels(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Document().UndoLog().Position(), position);
}

TEST_F(GridLabelsTest, LabelsFollowEditionsUndoAndRedo) {
  VORGridSetFeature_var gridSet = GridSetOf(Spaced(3));
  ASSERT_EQ(Editor().SetLabels("Grid Set.1", StyleOf("letters")).Reason(), "");
  // Label takes an index in position order, while the command's number counts from the origin.
  // They agree here but part after the edition below, where index 0 is the face at -1000, named
  // Grid.-1.
  EXPECT_EQ(gridSet->Label(2), "C");
  EXPECT_EQ(gridSet->CommandName(2), "Grid.2");
  // An edition relabels the faces it makes, as one step with them.
  VORUndoLog& log = Document().UndoLog();
  // Taken before the edition, so that CommitStep gathers the new faces and their labels into one
  // step. The first undo then takes back both, the second the labelling itself.
  const std::size_t start = log.Position();
  ASSERT_EQ(gridSet->SetValuesAndNames(Positions({-1000, 0, 1000, 2000}), Prefixes({"Grid", "Grid", "Grid", "Grid"})),
            VOR_S_OK);
  log.CommitStep(start, "Edit");
  EXPECT_EQ(gridSet->Labels(), (std::vector<std::string>{"A", "B", "C", "D"}));
  ASSERT_TRUE(log.Undo());
  EXPECT_EQ(gridSet->Labels(), (std::vector<std::string>{"A", "B", "C"}));
  ASSERT_TRUE(log.Undo());
  EXPECT_EQ(gridSet->Labels(), (std::vector<std::string>{"Grid.0", "Grid.1", "Grid.2"}));
  ASSERT_TRUE(log.Redo());
  ASSERT_TRUE(log.Redo());
  EXPECT_EQ(gridSet->Labels(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(gridSet->CommandName(0), "Grid.-1");
}

TEST_F(GridLabelsTest, GivenNamesStayWithThePositionsOfTheirFaces) {
  VORGridSetFeature_var gridSet = GridSetOf(Spaced(4));
  ASSERT_EQ(Editor().SetLabels("Grid Set.1", StyleOf("given names a b c d")).Reason(), "");
  VORUndoLog& log = Document().UndoLog();
  const std::size_t start = log.Position();
  // The face at 3000 goes, new ones come at 1500 and 4000; 2000.0005 is the face at 2000 within
  // the model tolerance.
  ASSERT_EQ(gridSet->SetValuesAndNames(Positions({0, 1000, 1500, 2000.0005, 4000}), Prefixes(std::vector<std::string>(5, "Grid"))),
            VOR_S_OK);
  log.CommitStep(start, "Edit");
  // Names are matched by position, not by index: c moves from index 2 to 3 because 1500 comes in
  // before it, and d goes with 3000.
  EXPECT_EQ(gridSet->Labels(), (std::vector<std::string>{"a", "b", "Grid.2", "c", "Grid.4"}));
  EXPECT_EQ(gridSet->TakeLabelNote(),
            "3 given labels kept, 1 dropped with its face, 2 new faces take the command's names");
  EXPECT_EQ(gridSet->TakeLabelNote(), "");
  // Saved with its gaps, read back the same.
  std::string error;
  // Parsing makes a second document, so the first keeps its undo log for the undo below.
  VORDocument_var reopened = ResultParts::Value(VORDocumentFile::Parse(Serialized(), "doc.json"), error);
  ASSERT_TRUE(reopened) << error;
  EXPECT_EQ(VORGridSetFeature_var(reopened->Find("Grid Set.1"))->Labels(), gridSet->Labels());
  ASSERT_TRUE(log.Undo());
  EXPECT_EQ(gridSet->Labels(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

// A prefix or a name in Latin-1 bytes (from a file of another program) is read as Latin-1, so that
// the document can still be saved; two spellings of one name are one name.
TEST_F(GridLabelsTest, LabelsThatAreNotUtf8AreReadAsLatin1) {
  VORGridSetFeature_var gridSet = GridSetOf(Spaced(2));
  VORGridLabelStyle given = StyleOf("given names x y");
  // The literals are cut after the escapes because a, d and e are hexadecimal digits and would be
  // read as part of them.
  given.names = {"Fa\xe7" "ade", "Fa\xc3\xa7" "ade"};
  EXPECT_EQ(Editor().SetLabels("Grid Set.1", given).Reason(), "the label \"Fa\xc3\xa7" "ade\" is given twice");
  given.names[1] = "B";
  ASSERT_EQ(Editor().SetLabels("Grid Set.1", given).Reason(), "");
  EXPECT_EQ(gridSet->Label(0), "Fa\xc3\xa7" "ade");
  std::string error;
  VORDocument_var reopened = ResultParts::Value(VORDocumentFile::Parse(Serialized(), "doc.json"), error);
  ASSERT_TRUE(reopened) << error;
  EXPECT_EQ(VORGridSetFeature_var(reopened->Find("Grid Set.1"))->Labels(), gridSet->Labels());
}

TEST_F(GridLabelsTest, StylesAreSavedOnlyWhenNotTheCommandsNamesAndDamagedOnesAreRefused) {
  VORGridSetFeature_var gridSet = GridSetOf(Spaced(3), "Columns");
  GridSetOf(Spaced(2), "Rows");
  EXPECT_EQ(Serialized().find("\"labels\""), std::string::npos);
  ASSERT_EQ(Editor().SetLabels("Columns", StyleOf("letters from B prefix C- descending lower")).Reason(), "");
  ASSERT_EQ(Editor().SetLabels("Rows", StyleOf("numbers from -3 width 3")).Reason(), "");
  std::string error;
  VORDocument_var reopened = ResultParts::Value(VORDocumentFile::Parse(Serialized(), "doc.json"), error);
  ASSERT_TRUE(reopened) << error;
  for (const char* name : {"Columns", "Rows"}) {
    VORGridSetFeature_var original = Document().Find(name), read = reopened->Find(name);
    // The style is compared as well as the labels, since two styles can give the same labels:
    // letters and the given names A B C do so for three faces.
    EXPECT_EQ(read->LabelStyle(), original->LabelStyle()) << name;
    EXPECT_EQ(read->Labels(), original->Labels()) << name;
  }
  // From B over three faces gives b, c, d, which descending turns round. The option lower changes
  // the letters but not the prefix.
  EXPECT_EQ(gridSet->Labels(), (std::vector<std::string>{"C-d", "C-c", "C-b"}));

  // The saved text is valid and each case changes a copy of it in one place, so a refusal can come
  // only from the labels of Columns.
  const nlohmann::json document = nlohmann::json::parse(Serialized());
  const struct {
    // In nlohmann's initializer lists, braces whose elements are all pairs beginning with a string
    // make an object, while a plain list such as {"a", "b"} makes an array.
    nlohmann::json labels;
    const char* defect;
  } damaged[] = {
      {{{"style", "cursive"}}, "unknown label style"},
      {{{"prefix", "C"}}, "\"style\" is missing"},
      {{{"style", "numbers"}, {"from", "B"}}, ".labels.from: numbers start from a whole number"},
      {{{"style", "numbers"}, {"width", 0}}, ".labels.width must be a whole number"},
      {{{"style", "given"}, {"names", {"a", "b"}}}, "2 names for 3 faces"},
      {{{"style", "given"}, {"names", {"a", "a", nullptr}}}, "given twice"},
      {{{"style", "given"}, {"names", {"a", "", "c"}}}, "not empty, or null"},
      {"letters", "must be an object"},
  };
  for (const auto& c : damaged) {
    SCOPED_TRACE(c.labels.dump());
    nlohmann::json changed = document;
    for (auto& feature : changed["features"])
      if (feature["name"] == "Columns") feature["labels"] = c.labels;
    EXPECT_FALSE(ResultParts::Value(VORDocumentFile::Parse(changed.dump(), "doc.json"), error));
    EXPECT_NE(error.find(c.defect), std::string::npos) << error;
  }
}

}  // namespace
