// gridset under hostile conditions, run as a user runs it: documents and destinations that are
// special files, missing folders, a file-size limit, nesting without end, names that are not
// UTF-8. Every run ends (within a minute, or the test fails) with a message and touches nothing.
#include "CliFolderTest.h"
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const std::string kGridset = std::string(VOR_TEST_BINARY_DIR) + "/bin/gridset";

// The text ends with a newline, so a test can append further macro lines to it.
const char* kOneGridSet =
    "line L1 0 0 0 1 0 0\n"
    "point P1 0 0 0\n"
    "create\n"
    "pick L1\n"
    "pick P1\n"
    "set _FrmCartRegPriSub/SpnSpacing 10\n"
    "set _FrmCartRegNbFaces/SpnNbFacesAftOrg 1\n"
    "ok\n";

class HostileRunTest : public CliFolderTest {
protected:
  HostileRunTest() : CliFolderTest("gridset-hostile") {}
  // The base class comes first because home is made inside folder_. It exists before any test body
  // runs, which is why it appears among the entries expected after a failed save.
  void SetUp() override {
    CliFolderTest::SetUp();
    fs::create_directories(folder_ / "home");
  }
  // The program, bounded in time, with a home of its own; limit is a shell command run before it
  // (its standard error then comes with its output).
  CliResult Run(std::vector<std::string> words, const std::string& limit = std::string()) {
    const std::string home = Path("home");
    // timeout ends the program after 60 seconds and then returns 124 itself, so a test can tell a
    // hang from an ordinary failure.
    std::vector<std::string> command{"env", "HOME=" + home, "XDG_CONFIG_HOME=" + home, "XDG_RUNTIME_DIR=" + home,
                                     "timeout", "60"};
    if (!limit.empty()) {
      // The limit is set in the shell, and exec then replaces the shell by the program, which
      // inherits the limit and returns its own status. Each word is quoted because the shell
      // splits this line again.
      std::string line = limit + "; exec";
      for (const std::string& word : std::vector<std::string>{kGridset, "--defaults", Path("home/defaults.json")})
        line += " " + ShellQuote(word);
      for (const std::string& word : words) line += " " + ShellQuote(word);
      line += " 2>&1";  // a pipe: the limit applies to files only
      command.insert(command.end(), {"sh", "-c", line});
    } else {
      command.insert(command.end(), {kGridset, "--defaults", Path("home/defaults.json")});
      command.insert(command.end(), words.begin(), words.end());
    }
    return RunCli(command);
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted to make two listings
    // comparable. Only the top level is listed, so files made inside home do not show.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(HostileRunTest, SpecialFilesAreNeitherOpenedAsDocumentsNorReplacedBySaves) {
  // Nobody writes to this pipe, so a plain open for reading would block until the timeout. The
  // program has to look at the kind of file before it opens it.
  ASSERT_EQ(::mkfifo(Path("pipe.json").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", folder_ / "null.json");
  fs::create_symlink(folder_ / "nowhere.json", folder_ / "dangling.json");
  // Three ways to go wrong: the pipe blocks, /dev/zero never ends, and the link leads to a device
  // although its own name looks like a document.
  for (const std::string& document : {Path("pipe.json"), std::string("/dev/zero"), Path("null.json")}) {
    const CliResult print = Run({"print", document});
    EXPECT_NE(print.status, 0) << document;
    // The check for a nonzero status would also pass for a run killed by timeout, so 124 is ruled
    // out separately.
    EXPECT_NE(print.status, 124) << document << ": the program hung";
    EXPECT_NE(print.err.find("not a regular file"), std::string::npos) << print.err;
  }
  const std::string macro = Write("m.macro", kOneGridSet);
  // Taken after the macro is written, so that only what the runs themselves add or remove can make
  // a difference.
  const auto before = Entries();
  for (const std::string& target : {Path("pipe.json"), Path("null.json"), Path("dangling.json")}) {
    const CliResult run = Run({"run", macro, "--save", target});
    // Every line ran; the save is what failed, as an export that cannot write (status 1).
    EXPECT_EQ(run.status, 1) << target << ": " << run.err;
    EXPECT_NE(run.err.find("not saved"), std::string::npos) << run.err;
    // The source is the pipe, so this export has to fail whatever the target is, and it must leave
    // the target alone as well.
    const CliResult exported = Run({"export-tsv", Path("pipe.json"), "Grid Set.1", target});
    EXPECT_EQ(exported.status != 0, true);
  }
  // A save through the dangling link would show up here as a new nowhere.json. The listing holds
  // names only, so the kind of pipe.json is checked separately: a regular file put in its place
  // would have the same name.
  EXPECT_EQ(Entries(), before);
  EXPECT_TRUE(fs::is_fifo(folder_ / "pipe.json"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(HostileRunTest, AMissingFolderIsRefusedByEverySaveAndExportAndNothingIsMade) {
  // The save is a line of the macro here, and a failing line ends the run with 2. Below, the macro
  // succeeds and only --save fails, which gives 1.
  const std::string macro = Write("m.macro", std::string(kOneGridSet) + "save typo/dir/inner.json\n");
  const CliResult inner = Run({"run", macro});
  EXPECT_EQ(inner.status, 2);
  EXPECT_NE(inner.err.find("the folder " + Path("typo/dir") + " does not exist"), std::string::npos) << inner.err;

  const std::string plain = Write("plain.macro", kOneGridSet);
  const CliResult saved = Run({"run", plain, "--save", Path("typo/dir/doc.json")});
  EXPECT_EQ(saved.status, 1);
  EXPECT_NE(saved.err.find("the folder " + Path("typo/dir") + " does not exist"), std::string::npos) << saved.err;

  // A valid document is saved first, so that the missing folder is the only thing wrong with the
  // export after it.
  ASSERT_EQ(Run({"run", plain, "--save", Path("doc.json")}).status, 0);
  const CliResult exported = Run({"export-tsv", Path("doc.json"), "Grid Set.1", Path("typo/dir/x.tsv")});
  EXPECT_EQ(exported.status, 1);
  EXPECT_NE(exported.err.find(Path("typo/dir")), std::string::npos) << exported.err;
  // Checks the topmost missing folder, so a run that had created even part of the path would be
  // caught, whichever of the three it was.
  EXPECT_FALSE(fs::exists(folder_ / "typo"));
}

TEST_F(HostileRunTest, AFileSizeLimitFailsTheSaveWithAMessageAndLeavesNothing) {
  const std::string macro = Write("m.macro", kOneGridSet);
  const std::string previous = Write("doc.json", "previous");
  // With a limit of 0 the first byte written to a file exceeds it. The system then sends SIGXFSZ,
  // which by default kills the process, so status 1 with a message shows that the program outlives
  // the signal and reports the failed write.
  const CliResult run = Run({"run", macro, "--save", previous}, "ulimit -f 0");
  EXPECT_EQ(run.status, 1) << run.out;
  // The message is looked for in out because a run with a limit sends its standard error there.
  EXPECT_NE(run.out.find("File too large"), std::string::npos) << run.out;
  std::ifstream in(previous);
  // The extra parentheses keep this from being parsed as the declaration of a function.
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "previous");
  // The exact list also shows that no partly written or temporary file stays behind next to the
  // document.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"doc.json", "home", "m.macro"}));
}

TEST_F(HostileRunTest, DeepNestingAndHugeValuesInADocumentEndInAMessage) {
  // The brackets are balanced, so the text is valid JSON and only its depth is wrong. A parser
  // that recurses without a bound could run out of stack on 100000 levels.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string document =
      Write("deep.json", R"({"format":"gridset-document","version":)" + deep + R"(,"features":[]})");
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"print", document}, std::vector<std::string>{"export-tsv", document, "G", Path("x.tsv")}}) {
    const CliResult result = Run(words);
    // Either failure status will do. What matters is that the program ends by itself with a
    // message and is not killed by a signal.
    EXPECT_TRUE(result.status == 1 || result.status == 2) << "status " << result.status << ": " << result.err;
    EXPECT_NE(result.err.find("nested deeper than"), std::string::npos) << result.err.substr(0, 300);
  }
  const std::string macro = Write("open.macro", "open deep.json\n");
  const CliResult opened = Run({"run", macro});
  EXPECT_EQ(opened.status, 2);
  // The output is cut to 300 characters because an error quoting the document could be 200000
  // characters long.
  EXPECT_NE(opened.err.find("nested deeper than"), std::string::npos) << opened.err.substr(0, 300);
}

TEST_F(HostileRunTest, NamesThatAreNotUtf8AreReadAsLatin1AndSaved) {
  // A value file as a spreadsheet exports it: a Latin-1 name, and a record with an empty name.
  const std::string macro = Write("m.macro",
                                  "point P\xe9 0 0 0\n"
                                  "line L1 0 0 0 0 0 1\n"
                                  "file values.tsv\n"
                                  "0\tA\xe9\n"
                                  "10\t\n"
                                  "end\n"
                                  "create\n"
                                  "pick L1\n"
                                  "pick P\xe9\n"
                                  "mode 4\n"
                                  "click _FrmCartIrreg/PshFileBrowse\n"
                                  "choose values.tsv\n"
                                  "ok\n"
                                  "expect faces A\xc3\xa9.0:0 Grid.1:10\n"
                                  "expect no-message\n");
  const CliResult run = Run({"run", macro, "--save", Path("doc.json")});
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream in(Path("doc.json"));
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The saved document must hold the converted name in UTF-8, since JSON text is UTF-8.
  EXPECT_NE(content.find("\"P\xc3\xa9\""), std::string::npos) << content;
  // The file block is written as it is, byte for byte.
  std::ifstream values(Path("values.tsv"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(values)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "0\tA\xe9\n10\t\n");
  // Reading the document back shows that what was saved can be opened again, with the name given
  // to the unnamed record still in place.
  const CliResult print = Run({"print", Path("doc.json")});
  EXPECT_EQ(print.status, 0) << print.err;
  EXPECT_NE(print.out.find("Grid.1 10"), std::string::npos) << print.out;
}

}  // namespace
