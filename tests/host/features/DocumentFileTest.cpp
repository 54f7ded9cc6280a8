/*
 * Checks that a document survives being written as JSON text and read back, and that bad input or
 * a failed save does no harm. Most tests fill the fixture's document with the same rich content,
 * then take it through Serialize and Parse in memory, through Save and Open on disk, or through
 * Read and Build, which split opening into two steps. Damaged inputs are made by editing the text
 * of a good document, so each holds one known defect. Errors come back as a text that begins with
 * the name or path of the input. The last test opens the sample documents and the example in the
 * format description.
 */
#include "FeatureTestSupport.h"

#include "VORIAlias.h"
#include "features/VORDocumentFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {
namespace fs = std::filesystem;

// Gives each test a folder of its own, named after the test, so that tests run side by side do not
// touch each other's files.
class DocumentFileTest : public DocumentTest {
protected:
  void SetUp() override {
    DocumentTest::SetUp();
    folder_ = fs::path(VOR_TEST_BINARY_DIR) / "features-file-test" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A run that was broken off may have left its folder behind;
    // AFailedSaveLeavesThePreviousFileUntouched counts the entries, so the folder must start
    // empty.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::remove_all(folder_);
    DocumentTest::TearDown();
  }

  // A document with every kind of feature and of link.
  void BuildRichDocument() {
    // The order of creation matters: tests that damage the text reach these features by index,
    // with Origin at 0, Axis at 1 and Floor at 2. The values, such as 1e-7 and 0.1, are ones a
    // writer with too few digits would lose.
    VORDocumentEditor editor = Editor();
    (void)editor.CreatePoint("Origin", {1.5, -2.25, 1e-7});
    (void)editor.CreateLine("Axis", {0, 0, 0}, {0.1, 0.2, 0.3});
    (void)editor.CreatePlane("Floor", {0, 0, 5}, {0, 0, 2}, VORPlaneOriginPoint::None);
    (void)editor.CreateAxisSystem("Frame", {7, 8, 9});

    VORIZELFactory_var factory = Document().GetFeatureFactory();
    // Orientation is 0 here and 1 for the two other grid sets, so that both values go through the
    // file.
    VORIZELGridSet_var main = factory->CreateGridSet(VORISpecObject_var(editor.Find("Origin")),
                                                     factory->CreateDirection(VORISpecObject_var(editor.Find("Axis"))), 0);
    Document().Insert(VORISpecObject_var(main));
    main->SetValuesAndNames(Positions({-0.1, 0, 1.0 / 3.0, 20, 40.000000001}), Prefixes({"Grid", "Grid", "Grid", "Sec", "Sec"}));
    VORListValVORISpecObject_var before, after;
    VORISpecObject_var origin;
    // The side faces are split around the face at position 0. The list counts from 1, so after[1]
    // is the face at 1/3, the third of the five, and its alias takes the place of the name Grid.1.
    main->GetSideFaces(before, origin, after);
    VORIAlias_var(after[1])->SetAlias("Renamed face");

    VORIZELDirection_var standalone = factory->CreateDirection(VORISpecObject_var());
    // A null vector still makes the direction a defined, standalone one; the file must keep it
    // apart from a direction that was never set.
    standalone->SetVector(0, 0, 0);
    VORIZELGridSet_var second = factory->CreateGridSet(VORISpecObject_var(), standalone, 1);
    Document().Insert(VORISpecObject_var(second));

    VORISpecObject_var contextual = factory->CreatePoint(3, 3, 3);
    Document().Insert(contextual);
    // The contextual flag belongs to the point that the third grid set then takes as its origin,
    // and has to come back with it.
    VORIMmiContextualManager_var(contextual)->SetContextual(1);
    VORIZELGridSet_var third = factory->CreateGridSet(
        contextual, factory->CreateDirection(VORISpecObject_var(editor.Find("Floor"))), 1);
    Document().Insert(VORISpecObject_var(third));
  }

  // Gives the document's text without touching the disk. A refusal is recorded as a failure of the
  // running test, which goes on with whatever text there is.
  std::string Text(const VORDocument& document) {
    std::string text, error;
    EXPECT_TRUE(VORDocumentFile::Serialize(document, text, error)) << error;
    return text;
  }

  std::string Write(const std::string& name, const std::string& content) {
    fs::path path = folder_ / name;
    // Binary mode keeps the bytes exactly as given, which the tests of byte offsets and of
    // identities from bytes rely on. The stream is a temporary, closed at the end of this
    // statement, so the file is complete when its path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

  fs::path folder_;
};

TEST_F(DocumentFileTest, ASavedAndReopenedDocumentEqualsTheOriginal) {
  BuildRichDocument();
  std::string path = (folder_ / "doc.json").string();
  std::string error;
  ASSERT_TRUE(VORDocumentFile::Save(Document(), path, error)) << error;
  // Building the document left steps in the undo log; saving marks the present state as the clean
  // one.
  EXPECT_TRUE(Document().UndoLog().IsClean());

  VORDocument_var reopened = VORDocumentFile::Open(path, error);
  ASSERT_TRUE(reopened) << error;
  EXPECT_EQ(Text(*reopened), Text(Document()));
  EXPECT_TRUE(reopened->UndoLog().IsClean());
  // Opening is no step of the user: there is nothing to take back in a document just read.
  EXPECT_FALSE(reopened->UndoLog().CanUndo());

  // Spot checks on the reopened model itself, not only on its text.
  VORGridSetFeature_var main = reopened->Find("Grid Set.1");
  ASSERT_TRUE(main);
  EXPECT_FALSE(main->Orientation());
  VORISpecObject_var origin;
  main->GetOrigin(origin);
  EXPECT_TRUE(origin == VORISpecObject_var(reopened->Find("Origin")));
  EXPECT_TRUE(main->Direction()->GetElement() == VORISpecObject_var(reopened->Find("Axis")));
  VORListValVORISpecObject_var faces, subsets;
  VORRawColldouble positions;
  main->GetFaces(faces, positions);
  // The doubles are compared exactly, so 1/3 and 40.000000001 must be written with enough digits
  // to give the same value back.
  EXPECT_EQ(positions.Items(), (std::vector<double>{-0.1, 0, 1.0 / 3.0, 20, 40.000000001}));
  // Faces are numbered from the one at position 0, across the prefixes: -0.1 is Grid.-1, 0 is
  // Grid.0, 20 is Sec.2 and 40.000000001 is Sec.3. The renamed face keeps its place in the count,
  // which is why Sec starts at 2.
  EXPECT_EQ(NamesOf(faces), (std::vector<std::string>{"Grid.-1", "Grid.0", "Renamed face", "Sec.2", "Sec.3"}));
  main->GetSubsets(subsets);
  EXPECT_EQ(NamesOf(subsets), (std::vector<std::string>{"Grid", "Sec"}));

  VORGridSetFeature_var second = reopened->Find("Grid Set.2");
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->Direction()->IsDefined());
  EXPECT_EQ(second->Direction()->IsStandalone(), 1);
  VORPlaneFeature_var floor = reopened->Find("Floor");
  ASSERT_TRUE(floor);
  EXPECT_EQ(floor->HasOriginPoint(), 0);
  VORFeature_var contextual = reopened->Find("Point.1");
  ASSERT_TRUE(contextual);
  EXPECT_EQ(contextual->IsContextual(), 1);
}

// Saving writes the faces as it makes them, in runs on several threads: the file is the text the
// JSON library gives for the whole document, byte for byte, with names it must escape, numbers
// of every form and a grid set without faces among them.
TEST_F(DocumentFileTest, TheSavedFileIsTheDocumentsWholeTextByteForByte) {
  BuildRichDocument();
  VORIZELFactory_var factory = Document().GetFeatureFactory();
  VORGridSetFeature_var large = factory->CreateGridSet(
      VORISpecObject_var(Document().Find("Origin")), factory->CreateDirection(VORISpecObject_var(Document().Find("Axis"))), 1);
  Document().Insert(VORISpecObject_var(large));
  std::vector<double> positions;
  std::vector<std::string> prefixes;
  // Gives 40000 faces about 0.1 apart. The added k % 3 billionths are at most 2e-9 either way, too
  // little to change the order, but they make long decimals. At k = 7 the 1e21 swamps the 0.7 and
  // gives a number written with an exponent; it stands before 0.8 in the list, and the call must
  // still succeed.
  for (int k = -20000; k < 20000; ++k) {
    positions.push_back(k * 0.1 + (k % 3) * 1e-9 + (k == 7 ? 1e21 : 0.0));
    // The prefix with a letter outside ASCII puts bytes above 127 into most names. Every eleventh
    // k gives the other prefix, so the subsets alternate along the list.
    prefixes.push_back(k % 11 == 0 ? "Sec" : "Façade");
  }
  ASSERT_EQ(large->SetValuesAndNames(Positions(positions), Prefixes(prefixes)), VOR_S_OK);
  ASSERT_EQ(large->RenameFace(5, "quote \" backslash \\ tab \t bell \a end"), VOR_S_OK);
  const std::string path = (folder_ / "large.json").string();
  std::string error;
  ASSERT_TRUE(VORDocumentFile::Save(Document(), path, error)) << error;
  std::ifstream file(path, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::string whole = Text(Document());
  // Makes sure that the text is really large, more than 1048576 bytes; a small document would say
  // little about writing in several runs.
  EXPECT_GT(whole.size(), std::size_t{1} << 20);
  // Compared inside EXPECT_TRUE so that a failure prints the two sizes rather than two texts of
  // over a megabyte.
  EXPECT_TRUE(written == whole) << written.size() << " bytes written, " << whole.size() << " in the whole text";
}

TEST_F(DocumentFileTest, AGridSetsBubblesAreKeptAndFilesWithoutThemOpenWithBubblesAtBothEnds) {
  BuildRichDocument();
  VORGridSetFeature_var main = Document().Find("Grid Set.1");
  ASSERT_TRUE(main);
  EXPECT_EQ(main->Bubbles(), VORGridBubbles::Both);
  // The default is not written: documents of before the setting read as they were written.
  EXPECT_EQ(Text(Document()).find("bubbles"), std::string::npos);
  // A change is a step of the user's undo.
  EXPECT_EQ(Editor().SetBubbles("Grid Set.1", VORGridBubbles::Start).Reason(), "");
  EXPECT_FALSE(Document().UndoLog().IsClean());
  // Axis is a line and has no bubbles: the edit is refused with a reason that names the feature.
  EXPECT_NE(Editor().SetBubbles("Axis", VORGridBubbles::End).Reason().find("Axis"), std::string::npos);
  // Both is left out because it is the default, which the text does not mention. Each of the
  // others has to be written and read back.
  for (VORGridBubbles bubbles : {VORGridBubbles::Start, VORGridBubbles::End, VORGridBubbles::None}) {
    SCOPED_TRACE(VORGridBubblesWord(bubbles));
    main->SetBubbles(bubbles);
    std::string error;
    VORDocument_var reopened = VORDocumentFile::Parse(Text(Document()), "doc.json", error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_EQ(VORGridSetFeature_var(reopened->Find("Grid Set.1"))->Bubbles(), bubbles);
    // The setting belongs to one grid set: the second keeps the default while the first changes.
    EXPECT_EQ(VORGridSetFeature_var(reopened->Find("Grid Set.2"))->Bubbles(), VORGridBubbles::Both);
  }
  nlohmann::json damaged = nlohmann::json::parse(Text(Document()));
  // The loop takes references, so the edit lands in the parsed tree itself. The word is a valid
  // JSON text but none of the known settings, so it has to be refused and not taken as the
  // default.
  for (auto& feature : damaged["features"])
    if (feature["name"] == "Grid Set.1") feature["bubbles"] = "sometimes";
  std::string error;
  EXPECT_FALSE(VORDocumentFile::Parse(damaged.dump(), "doc.json", error));
  EXPECT_NE(error.find("bubbles"), std::string::npos) << error;
}

TEST_F(DocumentFileTest, AGridSetsDimensionChainIsKeptAsOneUndoStepAndOldFilesOpenWithout) {
  BuildRichDocument();
  VORGridSetFeature_var main = Document().Find("Grid Set.1");
  ASSERT_TRUE(main);
  EXPECT_FALSE(main->Dimensions());
  EXPECT_EQ(Text(Document()).find("dimensions"), std::string::npos) << "off is not written";
  EXPECT_EQ(Editor().SetDimensions("Grid Set.1", true).Reason(), "");
  EXPECT_TRUE(main->Dimensions());
  // The label names the feature, so that the user can tell which grid set the step would change
  // back.
  EXPECT_EQ(Document().UndoLog().UndoLabel(), "Dimension chain of Grid Set.1");
  EXPECT_NE(Editor().SetDimensions("Axis", true).Reason().find("Axis"), std::string::npos) << "not a grid set";
  std::string error;
  VORDocument_var reopened = VORDocumentFile::Parse(Text(Document()), "doc.json", error);
  ASSERT_TRUE(reopened) << error;
  EXPECT_TRUE(VORGridSetFeature_var(reopened->Find("Grid Set.1"))->Dimensions());
  EXPECT_FALSE(VORGridSetFeature_var(reopened->Find("Grid Set.2"))->Dimensions());
  ASSERT_TRUE(Document().UndoLog().Undo());
  EXPECT_FALSE(main->Dimensions()) << "one undo step takes it back";
  // The undo just switched it off. Set again, the member is in the text, and the edit below turns
  // a true into a text.
  main->SetDimensions(true);
  nlohmann::json damaged = nlohmann::json::parse(Text(Document()));
  for (auto& feature : damaged["features"])
    if (feature["name"] == "Grid Set.1") feature["dimensions"] = "yes";
  EXPECT_FALSE(VORDocumentFile::Parse(damaged.dump(), "doc.json", error));
  EXPECT_NE(error.find("dimensions"), std::string::npos) << error;
}

// Hidden features stay hidden in the file; the member is written only for them, so that files of
// before it open with every feature shown; hiding is a step of the user's undo.
TEST_F(DocumentFileTest, HiddenFeaturesAreKeptHiddenAndFilesWithoutTheMemberOpenWithEverythingShown) {
  BuildRichDocument();
  EXPECT_EQ(Text(Document()).find("hidden"), std::string::npos);
  // Moves the clean mark behind the steps of the build, so that two undos after the two hidings
  // must land exactly on it.
  Document().UndoLog().MarkClean();
  EXPECT_EQ(Editor().SetHidden("Axis", true).Reason(), "");
  EXPECT_EQ(Editor().SetHidden("Grid Set.1", true).Reason(), "");
  EXPECT_FALSE(Document().UndoLog().IsClean());
  EXPECT_NE(Editor().SetHidden("Nothing", true).Reason().find("Nothing"), std::string::npos);
  std::string error;
  VORDocument_var reopened = VORDocumentFile::Parse(Text(Document()), "doc.json", error);
  ASSERT_TRUE(reopened) << error;
  for (const VORFeature_var& feature : reopened->Features()) {
    const std::string name = feature->GetName().str();
    // Compares in both directions: the two hidden features must be hidden, and the others must be
    // shown.
    EXPECT_EQ(feature->IsHidden(), name == "Axis" || name == "Grid Set.1") << name;
  }
  // Undone, each step shows its feature again; the document is back as it was.
  Document().UndoLog().Undo();
  // Undo goes backwards: Grid Set.1 was hidden last and is shown first, while Axis stays hidden
  // until the second undo.
  EXPECT_FALSE(Document().Find("Grid Set.1")->IsHidden());
  EXPECT_TRUE(Document().Find("Axis")->IsHidden());
  Document().UndoLog().Undo();
  EXPECT_FALSE(Document().Find("Axis")->IsHidden());
  EXPECT_TRUE(Document().UndoLog().IsClean());
  EXPECT_EQ(Text(Document()).find("hidden"), std::string::npos);

  nlohmann::json damaged = nlohmann::json::parse(Text(Document()));
  for (auto& feature : damaged["features"])
    if (feature["name"] == "Axis") feature["hidden"] = "yes";
  EXPECT_FALSE(VORDocumentFile::Parse(damaged.dump(), "doc.json", error));
  EXPECT_NE(error.find("hidden"), std::string::npos) << error;
}

// A document's identity is its own, kept through saving under any name; a file without one (of
// the previous format) gets one from its bytes, the same each time, in both ways of opening.
TEST_F(DocumentFileTest, ADocumentKeepsItsIdentityAndAnOldFileGetsOneFromItsBytes) {
  BuildRichDocument();
  // A new document gets an identity of its own, so two documents made apart do not share one.
  EXPECT_NE(VORDocument_var(VORNew<VORDocument, VORDocument>())->Identity(), Document().Identity());
  std::string error;
  const std::string first = (folder_ / "first.json").string(), second = (folder_ / "second.json").string();
  ASSERT_TRUE(VORDocumentFile::Save(Document(), first, error)) << error;
  ASSERT_TRUE(VORDocumentFile::Save(Document(), second, error)) << error;
  for (const std::string& path : {first, second}) {
    VORDocument_var reopened = VORDocumentFile::Open(path, error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_EQ(reopened->Identity(), Document().Identity());
  }

  nlohmann::json old = nlohmann::json::parse(Text(Document()));
  // Without the member and with version 1, the text is what the previous format would hold.
  old.erase("identity");
  old["version"] = 1;
  const std::string oldPath = Write("old.json", old.dump(1));
  // Parses a text and gives the identity of the resulting document. A refused text counts as a
  // failure and gives a default identity, so the test does not reach through a null handle.
  const auto opened = [&](const std::string& text) {
    VORDocument_var document = VORDocumentFile::Parse(text, "old.json", error);
    EXPECT_TRUE(document) << error;
    return document ? document->Identity() : VORDocumentIdentity();
  };
  const VORDocumentIdentity fromBytes = opened(old.dump(1));
  EXPECT_EQ(opened(old.dump(1)), fromBytes);
  // The two dumps differ only in their indentation, so the identity comes from the raw bytes and
  // not from the content they describe.
  EXPECT_NE(opened(old.dump(2)), fromBytes) << "other bytes, another identity";
  EXPECT_NE(fromBytes, Document().Identity());
  std::shared_ptr<VORDocumentFile::Parsed> parsed = VORDocumentFile::Read(oldPath, error);
  ASSERT_TRUE(parsed) << error;
  VORDocument_var built = VORDocumentFile::Build(*parsed, error);
  ASSERT_TRUE(built) << error;
  // The same bytes were parsed before under a bare file name and are read here from a full path;
  // the equal result shows that the name plays no part.
  EXPECT_EQ(built->Identity(), fromBytes);
  // Saved, the old file keeps the identity it was given.
  ASSERT_TRUE(VORDocumentFile::Save(*built, oldPath, error)) << error;
  std::ifstream saved(oldPath, std::ios::binary);
  const std::string savedText((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  // The exact spelling, with a space after the colon, ties this check to the layout the writer
  // uses.
  EXPECT_NE(savedText.find("\"identity\": \"" + fromBytes.Text() + "\""), std::string::npos);
  // The saved file has other bytes than the old one, so this holds only because the identity is
  // now read from the member rather than worked out again.
  EXPECT_EQ(VORDocumentFile::Open(oldPath, error)->Identity(), fromBytes);

  // Three ways to be wrong: a number instead of a text, 4 digits instead of 32, and 32 characters
  // of which the last, g, is no hexadecimal digit.
  for (const nlohmann::json& wrong : {nlohmann::json(12), nlohmann::json("0123"), nlohmann::json(std::string(31, 'a') + "g")}) {
    nlohmann::json damaged = nlohmann::json::parse(Text(Document()));
    damaged["identity"] = wrong;
    EXPECT_FALSE(VORDocumentFile::Parse(damaged.dump(), "doc.json", error)) << wrong;
    EXPECT_NE(error.find("\"identity\" must be a text of 32 hexadecimal digits"), std::string::npos) << error;
  }
}

// Opening in two steps: the reading reports its progress and stops when asked, and what it
// read builds the same document as Open.
TEST_F(DocumentFileTest, ReadingInTwoStepsReportsItsProgressAndStopsWhenAsked) {
  BuildRichDocument();
  // Enough faces for the text to pass several of the reading's progress marks.
  VORGridSetFeature_var main = Document().Find("Grid Set.1");
  ASSERT_TRUE(main);
  std::vector<double> positions;
  VORListValVORUnicodeString prefixes;
  // Positions run from 0 to 199990 in steps of 10, all with one prefix: only the length of the
  // text matters here.
  for (int k = 0; k < 20000; ++k) {
    positions.push_back(k * 10.0);
    prefixes.Append(VORUnicodeString("Grid"));
  }
  ASSERT_EQ(main->SetValuesAndNames(VORRawColldouble(positions), prefixes), VOR_S_OK);
  const std::string path = (folder_ / "doc.json").string();
  std::string error;
  ASSERT_TRUE(VORDocumentFile::Save(Document(), path, error)) << error;

  VORDocumentFile::ReadProgress progress;
  std::shared_ptr<VORDocumentFile::Parsed> parsed = VORDocumentFile::Read(path, error, &progress);
  ASSERT_TRUE(parsed) << error;
  // The total must pass 65536, so that the reading is long enough for its progress to mean
  // something; at the end done has caught up with it.
  EXPECT_GT(progress.total.load(), 65536u);
  EXPECT_EQ(progress.done.load(), progress.total.load());
  VORDocument_var built = VORDocumentFile::Build(*parsed, error);
  ASSERT_TRUE(built) << error;
  EXPECT_EQ(VORGridSetFeature_var(built->Find("Grid Set.1"))->Table().Size(), 20000u);

  VORDocumentFile::ReadProgress stopped;
  // Asked to stop before the reading begins, so the result does not depend on how fast a thread
  // gets on.
  stopped.stop = true;
  EXPECT_FALSE(VORDocumentFile::Read(path, error, &stopped));
  EXPECT_NE(error.find("stopped"), std::string::npos) << error;
}

TEST_F(DocumentFileTest, DamagedFilesAreRefusedWithAMessageNamingTheFileAndTheDefect) {
  BuildRichDocument();
  nlohmann::json good = nlohmann::json::parse(Text(Document()));
  // Each case edits a copy, so that no defect leaks into the next case.
  auto edited = [&good](const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json copy = good;
    edit(copy);
    return copy.dump();
  };
  // Finds the grid set by name and returns a reference into the tree, so that an assignment to the
  // result changes the text to be dumped. If it is not there, the throw ends the test; a case that
  // damaged nothing would otherwise mislead.
  auto gridSet = [](nlohmann::json& root) -> nlohmann::json& {
    for (auto& feature : root["features"])
      if (feature["name"] == "Grid Set.1") return feature;
    throw std::runtime_error("no grid set");
  };
  // Each case holds one defect and a word its message must contain. The numbers are chosen against
  // the rich document: first position 100 lies above the next, -0.1 < 0, subset 7 is past the two
  // that exist, erasing one name leaves 4 for 5 positions, and version 3 is one past the newest
  // that can be read.
  struct Case {
    const char* what;
    std::string content;
    const char* expected;  // a word the message must hold
  } cases[] = {
      {"empty file", "", "JSON"},
      {"not JSON", "this is not json", "JSON"},
      {"truncated", Text(Document()).substr(0, 100), "JSON"},
      {"deeply nested", std::string(100000, '[') + std::string(100000, ']'), "object"},
      {"a list", "[1, 2]", "object"},
      {"other format", edited([](auto& j) { j["format"] = "spreadsheet"; }), "format"},
      {"no format", edited([](auto& j) { j.erase("format"); }), "format"},
      {"newer version", edited([](auto& j) { j["version"] = 3; }), "version"},
      {"version before the first", edited([](auto& j) { j["version"] = 0; }), "version"},
      {"version as text", edited([](auto& j) { j["version"] = "1"; }), "version"},
      {"no features", edited([](auto& j) { j.erase("features"); }), "features"},
      {"unknown kind", edited([](auto& j) { j["features"][0]["kind"] = "spline"; }), "spline"},
      {"coordinate as text", edited([](auto& j) { j["features"][0]["point"][1] = "2"; }), "number"},
      {"two coordinates", edited([](auto& j) { j["features"][0]["point"].erase(2); }), "three"},
      {"null line vector", edited([](auto& j) { j["features"][1]["vector"] = {0, 0, 0}; }), "null"},
      {"null plane normal", edited([](auto& j) { j["features"][2]["normal"] = {0, 0, 0}; }), "null"},
      {"duplicate name", edited([](auto& j) { j["features"][1]["name"] = "Origin"; }), "twice"},
      {"missing origin", edited([&](auto& j) { gridSet(j)["origin"] = "Nowhere"; }), "Nowhere"},
      {"origin is no point", edited([&](auto& j) { gridSet(j)["origin"] = "Axis"; }), "no point"},
      {"missing element", edited([&](auto& j) { gridSet(j)["direction"]["element"] = "Gone"; }), "Gone"},
      {"element is a point", edited([&](auto& j) { gridSet(j)["direction"]["element"] = "Origin"; }), "line or plane"},
      {"unsorted positions", edited([&](auto& j) { gridSet(j)["faces"]["positions"][0] = 100; }), "increasing"},
      {"lists differ", edited([&](auto& j) { gridSet(j)["faces"]["names"].erase(0); }), "length"},
      {"subset out of range", edited([&](auto& j) { gridSet(j)["faces"]["subsets"][0] = 7; }), "subset"},
      {"negative subset", edited([&](auto& j) { gridSet(j)["faces"]["subsets"][0] = -1; }), "subset"},
      {"same prefix twice", edited([&](auto& j) { gridSet(j)["subsets"][1] = "Grid"; }), "prefix"},
      {"empty face name", edited([&](auto& j) { gridSet(j)["faces"]["names"][0] = ""; }), "empty"},
      {"coordinate out of range", [&] {
         // A double cannot hold 1e400, so the tree cannot carry it. A marker number is written
         // instead, and its 8 characters are replaced in the finished text.
         std::string text = edited([](auto& j) { j["features"][0]["point"][0] = 123456.5; });
         return text.replace(text.find("123456.5"), 8, "1e400");
       }(), "finite"},
      {"orientation as number", edited([&](auto& j) { gridSet(j)["orientation"] = 1; }), "true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same file is overwritten in each round; the message must name its full path as well as
    // the defect.
    std::string path = Write("damaged.json", c.content);
    std::string error;
    VORDocument_var document = VORDocumentFile::Open(path, error);
    EXPECT_FALSE(document);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
  std::string error;
  // A file that does not exist is an error like the others: a null document and a message with the
  // name.
  EXPECT_FALSE(VORDocumentFile::Open((folder_ / "absent.json").string(), error));
  EXPECT_NE(error.find("absent.json"), std::string::npos);
}

TEST_F(DocumentFileTest, CutOrGarbledFilesAreEitherReadWholeOrRefused) {
  BuildRichDocument();
  const std::string good = Text(Document());
  int refused = 0;
  // Every fifth byte is tried, starting with the empty text at 0, which keeps the number of parses
  // within bounds.
  for (std::size_t at = 0; at < good.size(); at += 5) {
    std::string error;
    // The file cut short at that byte can only be refused.
    EXPECT_FALSE(VORDocumentFile::Parse(good.substr(0, at), "cut.json", error)) << at;
    // A search from the end limited to position 0 succeeds only if the message begins with the
    // name.
    EXPECT_EQ(error.rfind("cut.json: ", 0), 0u) << error;
    // One byte garbled may still give a document (inside a name, say), never half of one.
    std::string garbled = good;
    // The byte always changes: a 1 becomes a brace, and anything else becomes a 1.
    garbled[at] = garbled[at] == '1' ? '}' : '1';
    // The cut text has just filled the message; without this, a garbled text that opens would seem
    // to have reported an error.
    error.clear();
    VORDocument_var document = VORDocumentFile::Parse(garbled, "garbled.json", error);
    if (document) {
      EXPECT_TRUE(error.empty()) << error;
      // A changed name or number is acceptable, a lost feature is not, so the count must match.
      EXPECT_EQ(document->Features().size(), Document().Features().size());
    } else {
      ++refused;
      EXPECT_EQ(error.rfind("garbled.json: ", 0), 0u) << error;
    }
  }
  // Makes sure that the refusing branch ran at all, since its checks would otherwise pass by not
  // being reached.
  EXPECT_GT(refused, 0);
}

// The reader takes the features one by one while the text is parsed, in the order of the file,
// which puts "features" before "format" and "version" (members are written sorted). What it
// reports must not depend on that order: the text is JSON or not as a whole, the format and
// version come before any feature, a name used twice before any later defect, and a member
// given twice counts with its last value.
TEST_F(DocumentFileTest, WhatIsReportedDoesNotDependOnWhereInTheFileTheDefectsLie) {
  const std::string point = R"({"kind":"point","name":"P","point":[0,0,0]})";
  // Valid JSON whose second coordinate is a text, so the defect shows only when the feature itself
  // is examined, not when the text is parsed.
  const std::string badPoint = R"({"kind":"point","name":"Q","point":[0,"1",0]})";
  const std::string gridSet =
      R"({"kind":"gridset","name":"G","origin":"P","orientation":true,)"
      R"("direction":{"name":"D","vector":[0,0,1]},"subsets":["Grid"],)"
      R"("faces":{"positions":[0],"subsets":[0],"names":["Grid.0"]}})";
  // Puts the features first and the format and version behind them, as saved files do. The tail
  // can be replaced to leave out, repeat or damage what follows the features.
  auto document = [](const std::string& features, const std::string& tail = R"("format":"gridset-document","version":1)") {
    return R"({"features":[)" + features + "]," + tail + "}";
  };
  // Features are counted from 1 in messages, so this text fits only where the bad point stands
  // second in the list.
  const std::string badCoordinate = "feature 2 (\"Q\").point must be a number";
  // Where a member is given twice, substr(1) drops the opening brace of a second document, so that
  // its members carry on in the same object. The case with D used twice has a point and the
  // direction of a grid set under that name: directions share one set of names with the features,
  // and the clash is reported before the missing origin X.
  struct Case {
    const char* what;
    std::string text;
    std::string message;  // empty: the document opens
  } cases[] = {
      {"features first, as written", document(point + "," + gridSet), ""},
      {"a bad feature and another format", document(badPoint, R"("format":"other","version":1)"),
       "not a grid set document (the format must be \"gridset-document\")"},
      {"a bad feature and no version", document(point + "," + badPoint, R"("format":"gridset-document")"),
       "the document: \"version\" is missing"},
      {"a bad feature and a version as a list", document(badPoint, R"("format":"gridset-document","version":[1])"),
       "version a list of the format is not supported (this program reads versions 1 to 2)"},
      {"a bad feature and a version as an object", document(badPoint, R"("format":"gridset-document","version":{"a":1})"),
       "version an object of the format is not supported (this program reads versions 1 to 2)"},
      {"features that are no list", R"({"features":{"features":[1]},"format":"gridset-document","version":1})",
       "\"features\" must be a list"},
      {"features given as a number", R"({"features":7,"format":"gridset-document","version":1})",
       "\"features\" must be a list"},
      {"the root a list holding a document", "[" + document(point) + "]", "the document must be a JSON object"},
      {"the root a number", "12", "the document must be a JSON object"},
      {"a name used twice before a bad feature", document(point + "," + point + "," + badPoint),
       "the name \"P\" is used twice"},
      {"a bad feature before a name used twice", document(point + "," + badPoint + "," + point), badCoordinate},
      {"a missing origin and a name used twice", document(R"({"kind":"point","name":"D","point":[0,0,0]},)" +
                                                          std::string(gridSet).replace(gridSet.find("\"P\""), 3, "\"X\"")),
       "the name \"D\" is used twice"},
      {"a missing origin", document(std::string(gridSet).replace(gridSet.find("\"P\""), 3, "\"X\"")),
       "feature 1 (\"G\"): the origin \"X\" is not in the document"},
      {"a link forward in the list", document(gridSet + "," + point), ""},
      {"a bad feature, then a number too large", document(badPoint + R"(,{"kind":"point","name":"R","point":[1e999,0,0]})"),
       "a number is too large to be a finite number"},
      {"features given twice, the last good", R"({"features":[)" + badPoint + R"(],)" + document(point).substr(1), ""},
      {"features given twice, the last bad", R"({"features":[)" + point + "]," + document(point + "," + badPoint).substr(1),
       badCoordinate},
      {"version given twice, the last good", document(point, R"("format":"gridset-document","version":3,"version":1)"), ""},
      {"version given twice, the last bad", document(point, R"("format":"gridset-document","version":1,"version":3)"),
       "version 3 of the format is not supported (this program reads versions 1 to 2)"},
      {"a member of its own holding features", document(point, R"("format":"gridset-document","version":1,)"
                                                               R"("notes":{"features":[)" + badPoint + "]}"),
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    VORDocument_var opened = VORDocumentFile::Parse(c.text, "doc.json", error);
    if (c.message.empty()) {
      ASSERT_TRUE(opened) << error;
      EXPECT_TRUE(error.empty()) << error;
      // Every case that opens holds the point P, also the ones where an earlier list without it
      // was overridden.
      EXPECT_TRUE(opened->Find("P"));
      EXPECT_TRUE(opened->UndoLog().IsClean());
    } else {
      EXPECT_FALSE(opened);
      EXPECT_EQ(error, "doc.json: " + c.message);
    }
    // Read in two steps (the file on a thread of its own, then the model), it gives the same.
    const std::string path = Write("doc.json", c.text);
    std::shared_ptr<VORDocumentFile::Parsed> parsed = VORDocumentFile::Read(path, error);
    // Some defects stop the first step and others only the second; the test leaves open which one
    // refuses and compares the outcome of both together.
    VORDocument_var built = parsed ? VORDocumentFile::Build(*parsed, error) : VORDocument_var();
    EXPECT_EQ(static_cast<bool>(built), static_cast<bool>(opened));
    // The wording is the same as from Parse; only the prefix differs, since Read is given the full
    // path and Parse the short name.
    EXPECT_EQ(error, c.message.empty() ? std::string() : path + ": " + c.message);
  }

  // A syntax error anywhere wins over any defect of what comes before it, at the byte a reader of
  // the whole text gives.
  const std::string broken[] = {
      document(badPoint + "," + point) + "}",
      document(point + "," + point).insert(57, "@"),
      document(badPoint).substr(0, 70),
      R"({"version":2,"features":[)" + badPoint + "],\"format\":",
  };
  // The defects lie at different depths. The insertion at 57 falls right behind the comma between
  // the two points: 13 characters open the list, the first point takes 43, and the comma is at 56.
  // The cut at 70 ends just after the opening quote of the format's value.
  for (const std::string& text : broken) {
    SCOPED_TRACE(text);
    std::size_t byte = 0;
    // The JSON library, given the whole text, sets the expected byte, so no offsets are written by
    // hand. Should a text turn out to be valid, FAIL ends the test, as there would be no byte to
    // compare.
    try {
      const nlohmann::json parsed = nlohmann::json::parse(text);
      FAIL() << "the text is JSON: " << parsed.dump();
    } catch (const nlohmann::json::parse_error& defect) {
      byte = defect.byte;
    }
    std::string error;
    EXPECT_FALSE(VORDocumentFile::Parse(text, "doc.json", error));
    EXPECT_EQ(error, "doc.json: not a valid JSON document (at byte " + std::to_string(byte) + ")");
    const std::string path = Write("doc.json", text);
    // Here the first step alone must refuse: a syntax error leaves nothing to build from.
    EXPECT_FALSE(VORDocumentFile::Read(path, error));
    EXPECT_EQ(error, path + ": not a valid JSON document (at byte " + std::to_string(byte) + ")");
  }
}

TEST_F(DocumentFileTest, AFailedSaveLeavesThePreviousFileUntouched) {
  BuildRichDocument();
  std::string path = (folder_ / "doc.json").string();
  std::string error;
  ASSERT_TRUE(VORDocumentFile::Save(Document(), path, error)) << error;
  std::string previous = Text(Document());

  // A link to a feature outside the document cannot be written.
  VORIZELFactory_var factory = Document().GetFeatureFactory();
  VORGridSetFeature_var gridSet = Document().Find("Grid Set.2");
  // The point is made by the factory but never inserted, so the file would have no feature for the
  // link to name.
  gridSet->SetOrigin(factory->CreatePoint(0, 0, 0));
  EXPECT_FALSE(VORDocumentFile::Save(Document(), path, error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_NE(error.find("Grid Set.2"), std::string::npos) << error;

  // A folder in the way of the file cannot be replaced.
  fs::create_directories(folder_ / "taken");
  EXPECT_FALSE(VORDocumentFile::Save(Document(), (folder_ / "taken").string(), error));
  // Takes the broken link away, so that the next refusal can come only from the folder standing in
  // the file's place.
  gridSet->SetOrigin(VORISpecObject_var());
  EXPECT_FALSE(VORDocumentFile::Save(Document(), (folder_ / "taken").string(), error));
  EXPECT_NE(error.find("not saved"), std::string::npos) << error;
  // A missing folder is not created on the way: the save fails.
  EXPECT_FALSE(VORDocumentFile::Save(Document(), (folder_ / "no-such-folder" / "doc.json").string(), error));

  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  // After four failed saves to three places, the file still holds the text of the one that
  // succeeded.
  EXPECT_EQ(content.str(), previous);
  // No temporary file is left behind.
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 2);  // doc.json and the folder "taken"
}

TEST_F(DocumentFileTest, SavingThroughALinkReplacesTheFileItLeadsTo) {
  fs::create_directories(folder_ / "real");
  std::string target = (folder_ / "real" / "doc.json").string();
  // Leaves a file that would not open, since it has no format member. If the target opens at the
  // end, the save has reached it.
  std::ofstream(target) << "{}";
  fs::create_symlink(target, folder_ / "link.json");
  std::string error;
  ASSERT_TRUE(VORDocumentFile::Save(Document(), (folder_ / "link.json").string(), error)) << error;
  // Replacing the link itself would leave a plain file here and the old content in the target.
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.json"));
  EXPECT_TRUE(VORDocumentFile::Open(target, error)) << error;
}

TEST_F(DocumentFileTest, SavingOverAFileKeepsItsPermissions) {
  std::string path = (folder_ / "doc.json").string();
  std::ofstream(path) << "{}";
  // Mode 0640 differs from what a new file usually gets, so a save that puts a new file in place
  // of the old has to carry the permissions over.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::string error;
  ASSERT_TRUE(VORDocumentFile::Save(Document(), path, error)) << error;
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
}  // namespace

namespace {
// The sample documents shipped with the project, and the example of the format description,
// stay readable.
TEST(SampleDocuments, EverySampleDocumentOpens) {
  // Counts the samples, because a loop over a folder without any JSON file would pass without
  // checking a thing.
  int opened = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(VOR_TEST_SOURCE_DIR) / "examples" / "documents")) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::string error;
    EXPECT_TRUE(VORDocumentFile::Open(entry.path().string(), error)) << error;
    ++opened;
  }
  EXPECT_GT(opened, 0);

  std::ifstream in(fs::path(VOR_TEST_SOURCE_DIR) / "docs" / "document-format.md");
  std::stringstream text;
  text << in.rdbuf();
  std::string format = text.str();
  std::size_t start = format.find("```json\n");
  ASSERT_NE(start, std::string::npos);
  // Steps over the opening fence: three marks, the word json and the line break are 8 characters.
  // The example runs from there to the next fence.
  start += 8;
  std::string example = format.substr(start, format.find("```", start) - start);
  std::string error;
  VORDocument_var document = VORDocumentFile::Parse(example, "document-format.md", error);
  ASSERT_TRUE(document) << error;
  VORGridSetFeature_var gridSet = document->Find("Grid Set.1");
  ASSERT_TRUE(gridSet);
  // Looks at the last face name, so that the example is known to be read down to the end of its
  // list of faces.
  EXPECT_EQ(gridSet->Table().Names().back(), "Sec.2");
}
}  // namespace
