// Documents from hostile files: nesting without end, special files, read errors, names that are
// not UTF-8 or empty, saves aimed at special files or missing folders.
#include "ResultParts.h"
#include "FeatureTestSupport.h"

#include "features/VORDocumentFile.h"
#include "services/VORFileFaults.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {
namespace fs = std::filesystem;

// Gives each test an empty folder of its own, named after the running test, so that files of one
// test cannot reach another. TearDown also runs when an ASSERT ends a test early, which is why the
// injected read faults are cleared there and not only in the test that sets them.
class DocumentHostileFiles : public DocumentTest {
protected:
  void SetUp() override {
    DocumentTest::SetUp();
    folder_ = fs::path(VOR_TEST_BINARY_DIR) / "features-hostile-test" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Leftovers of a run that was cut short have to go first: mkfifo and create_symlink fail when
    // the name already exists.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    VORFileFaults::Clear();
    fs::remove_all(folder_);
    DocumentTest::TearDown();
  }
  std::string Write(const std::string& name, const std::string& content) {
    const fs::path path = folder_ / name;
    // The temporary stream closes at the end of this statement, so the content is on file before
    // the path is handed out. Binary mode keeps every byte as given, which the Latin-1 cases and
    // the read offsets rely on.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }
  std::string Saved() {
    std::string text, error;
    // EXPECT rather than ASSERT, because a fatal assertion cannot stand in a function that returns
    // a value. After a failure the test goes on with whatever text holds.
    EXPECT_TRUE(ResultParts::Value(VORDocumentFile::Serialize(Document()), text, error)) << error;
    return text;
  }
  fs::path folder_;
};

TEST_F(DocumentHostileFiles, DeeplyNestedValuesAreRefusedWithAShortMessage) {
  // The brackets balance, so the syntax gives no ground for refusal and only the depth does. The
  // three documents place them in a known field, in an unknown field of a feature, and at the
  // root.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string documents[] = {
      R"({"format":"gridset-document","version":)" + deep + R"(,"features":[]})",
      R"({"format":"gridset-document","version":1,"features":[{"kind":"point","name":"P","point":[0,0,0],"x":)" +
          deep + "}]}",
      deep,
  };
  for (const std::string& text : documents) {
    std::string error;
    EXPECT_FALSE(ResultParts::Value(VORDocumentFile::Open(Write("deep.json", text)), error));
    EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error.substr(0, 200);
    // Each input is over 200,000 characters long, so a message that quoted the offending value
    // would break this limit at once.
    EXPECT_LT(error.size(), 300u);
  }
  // A version that is a long list or text is described, not printed.
  std::string error;
  EXPECT_FALSE(ResultParts::Value(
      VORDocumentFile::Parse(
          R"({"format":"gridset-document","version":")" + std::string(100000, 'v') + R"(","features":[]})", "d"),
      error));
  EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
  EXPECT_FALSE(ResultParts::Value(
      VORDocumentFile::Parse(R"({"format":"gridset-document","version":[1,2,3],"features":[]})", "d"), error));
  // The "d" in front is the name given to Parse as its second argument. The list is named by its
  // kind, without its elements.
  EXPECT_EQ(error, "d: version a list of the format is not supported (this program reads versions 1 to 2)");
}

TEST_F(DocumentHostileFiles, OnlyRegularFilesAreOpenedAndReadErrorsSaySo) {
  // Opening a pipe for reading waits until somebody writes to it, and nobody does here. If Open
  // did not find out the file's type first, this test would hang instead of failing.
  ASSERT_EQ(::mkfifo((folder_ / "pipe.json").c_str(), 0600), 0);
  fs::create_directories(folder_ / "dir.json");
  struct Case {
    std::string path;
    std::string said;
  } refused[] = {
      {(folder_ / "pipe.json").string(), "a named pipe"},  // without blocking
      {"/dev/zero", "a device"},
      {(folder_ / "dir.json").string(), "a folder"},
  };
  for (const Case& c : refused) {
    std::string error;
    EXPECT_FALSE(ResultParts::Value(VORDocumentFile::Open(c.path), error));
    EXPECT_EQ(error, c.path + ": cannot be read (it is " + c.said + ", not a regular file)");
  }

  MakeGridSet()->SetValuesAndNames(Positions({0, 10, 20}), Prefixes({"Grid", "Grid", "Grid"}));
  const std::string text = Saved();
  const std::string path = Write("doc.json", text);
  std::string error;
  // The same file opens without a fault, so the failures below come from the injected fault alone.
  ASSERT_TRUE(ResultParts::Value(VORDocumentFile::Open(path), error)) << error;
  // The offsets are the first byte, one further in, and the last byte. An error at the last byte
  // must not pass for the end of the file.
  for (std::int64_t at : {std::int64_t{0}, std::int64_t{500}, static_cast<std::int64_t>(text.size()) - 1}) {
    VORFileFaults::FailReadAt(path, at);
    EXPECT_FALSE(ResultParts::Value(VORDocumentFile::Open(path), error)) << at;
    EXPECT_EQ(error, path + ": cannot be read (Input/output error)") << at;
    VORFileFaults::Clear();
  }
}

TEST_F(DocumentHostileFiles, NamesThatAreNotUtf8OrEmptyKeepTheDocumentSaveable) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  // As a value file of a spreadsheet gives them: a Latin-1 byte, an empty name.
  ASSERT_GE(gridSet->SetValuesAndNames(Positions({0, 12.5, 25}), Prefixes({"A\xe9", "", "A\xe9"})), 0);
  const VORGridFaceTable& table = gridSet->Table();
  // Each prefix is stored once, so three inputs give two entries. The byte E9 becomes its UTF-8
  // form C3 A9, and the empty name becomes "Grid".
  EXPECT_EQ(table.prefixes, (std::vector<std::string>{"A\xc3\xa9", "Grid"}));
  // The number counts the faces of the whole set from 0, not those of one prefix: the second "A"
  // face is .2, not .1.
  EXPECT_EQ(table.Names(), (std::vector<std::string>{"A\xc3\xa9.0", "Grid.1", "A\xc3\xa9.2"}));
  const std::string path = (folder_ / "doc.json").string();
  std::string error;
  ASSERT_TRUE(ResultParts::Ok(VORDocumentFile::Save(Document(), path), error)) << error;
  VORDocument_var reopened = ResultParts::Value(VORDocumentFile::Open(path), error);
  ASSERT_TRUE(reopened) << error;
  VORGridSetFeature_var again = reopened->Find(gridSet->GetName().str());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Table().Names(), table.Names());
}

TEST_F(DocumentHostileFiles, ADocumentEditedInLatin1KeepsItsNamesAndCanBeSaved) {
  VORGridSetFeature_var gridSet = MakeGridSet();
  ASSERT_GE(gridSet->SetValuesAndNames(Positions({0, 10}), Prefixes({"A\xe9", "A\xe9"})), 0);
  std::string text, error;
  ASSERT_TRUE(ResultParts::Value(VORDocumentFile::Serialize(Document()), text, error)) << error;
  // The grid set renamed by hand in an editor that writes Latin-1 (with an escape, as JSON
  // allows); the faces' names, UTF-8 already, must not be read a second time.
  const std::string quoted = "\"" + gridSet->GetName().str() + "\"";
  // The search resumes at the same place after a replacement. That ends, because the new text does
  // not contain the old name. The quotes in the pattern restrict it to whole strings.
  for (std::size_t at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at))
    text.replace(at, quoted.size(), "\"S\xe9\\u0074\"");
  VORDocument_var opened = ResultParts::Value(VORDocumentFile::Parse(text, "edited.json"), error);
  ASSERT_TRUE(opened) << error;
  VORGridSetFeature_var again = opened->Find("S\xc3\xa9t");
  ASSERT_TRUE(again);
  // Read as Latin-1 a second time, C3 A9 would grow to the four bytes C3 83 C2 A9.
  EXPECT_EQ(again->Table().Names(), (std::vector<std::string>{"A\xc3\xa9.0", "A\xc3\xa9.1"}));
  const std::string path = (folder_ / "saved.json").string();
  EXPECT_TRUE(ResultParts::Ok(VORDocumentFile::Save(*opened, path), error)) << error;
  // A byte that is not UTF-8 outside any string is still no JSON.
  EXPECT_FALSE(ResultParts::Value(VORDocumentFile::Parse("{\"format\": 1 \xe9}", "bad.json"), error));
  EXPECT_NE(error.find("not a valid JSON document"), std::string::npos) << error;
}

TEST_F(DocumentHostileFiles, SavesRefuseSpecialFilesAndMissingFoldersAndTouchNothing) {
  MakeGridSet()->SetValuesAndNames(Positions({0, 10}), Prefixes({"Grid", "Grid"}));
  ASSERT_EQ(::mkfifo((folder_ / "pipe.json").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", folder_ / "null.json");
  // The target is never created, so this link exists while the file it names does not.
  fs::create_symlink(folder_ / "gone.json", folder_ / "dangling.json");
  const fs::path missing = folder_ / "typo" / "dir";
  for (const fs::path& path : {folder_ / "pipe.json", folder_ / "null.json", folder_ / "dangling.json", missing / "x.json"}) {
    std::string error;
    EXPECT_FALSE(ResultParts::Ok(VORDocumentFile::Save(Document(), path.string()), error)) << path;
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(error.rfind(path.string() + ": not saved (", 0), 0u) << error;
  }
  std::string error;
  // The loop above has already checked the refusal; here only the wording matters, so the result
  // is dropped.
  ResultParts::Ok(VORDocumentFile::Save(Document(), (missing / "x.json").string()), error);
  EXPECT_NE(error.find("the folder " + missing.string() + " does not exist"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(folder_ / "typo"));
  EXPECT_TRUE(fs::is_fifo(folder_ / "pipe.json"));
  // is_symlink looks at the link itself, so a save that had put a regular file in its place would
  // be noticed.
  EXPECT_TRUE(fs::is_symlink(folder_ / "null.json"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "dangling.json"));
  EXPECT_FALSE(fs::exists(folder_ / "gone.json"));
  // A refused save must not mark the changes as saved.
  EXPECT_FALSE(Document().UndoLog().IsClean());
}

}  // namespace
