// Files under hostile conditions: special files and links where a file is written or read,
// missing folders, failing writes and reads, files killed half-way through a save, sizes and
// texts a reader must not take as they come.
#include "VORFile.h"
#include "services/VORAtomicFile.h"
#include "services/VORFileFaults.h"
#include "services/VORWholeFile.h"
#include "TempFolder.h"
#include "VORHostStateGuard.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The pid of a process that has ended (its temporary files are stale).
pid_t EndedPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

class HostileFiles : public testing::Test {
protected:
  VORHostStateGuard hostState;  // clears the injected faults
  TempFolder folder;
};

TEST_F(HostileFiles, OnlyRegularFilesAndNewNamesAreWrittenAndEverythingElseIsLeftAsItWas) {
  const fs::path root = folder.Path();
  ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
  fs::create_directories(root / "dir");
  fs::create_symlink("/dev/null", root / "to-null");
  fs::create_symlink(root / "pipe", root / "to-pipe");
  fs::create_symlink(root / "dir", root / "to-dir");
  fs::create_symlink(root / "nothing-here", root / "dangling");
  fs::create_symlink(root / "loop-b", root / "loop-a");
  fs::create_symlink(root / "loop-a", root / "loop-b");
  struct stat null {};
  ASSERT_EQ(::stat("/dev/null", &null), 0);

  struct Case {
    std::string path;
    std::string said;  // in the reason
  } refused[] = {
      {"/dev/null", "a device"},
      {(root / "pipe").string(), "a named pipe"},
      {(root / "dir").string(), "a folder"},
      {(root / "to-null").string(), "a device"},
      {(root / "to-pipe").string(), "a named pipe"},
      {(root / "to-dir").string(), "a folder"},
      {(root / "dangling").string(), "leads to no file"},
      {(root / "loop-a").string(), "loop"},
      {(root / "missing" / "deeper" / "x.json").string(), (root / "missing" / "deeper").string() + " does not exist"},
      {(root / "dir").string() + "/", "folder"},
  };
  const auto before = Entries(root);
  for (const Case& c : refused) {
    const VORResult<> replaced = VORAtomicFile::Replace(c.path, "content");
    EXPECT_FALSE(replaced) << c.path;
    EXPECT_NE(replaced.Reason().find(c.said), std::string::npos) << c.path << ": " << replaced.Reason();
  }
  EXPECT_EQ(Entries(root), before) << "nothing made, nothing replaced, no temporary file";
  EXPECT_TRUE(fs::is_empty(root / "dir"));
  EXPECT_TRUE(fs::is_fifo(root / "pipe"));
  EXPECT_TRUE(fs::is_symlink(root / "dangling"));
  struct stat after {};
  ASSERT_EQ(::stat("/dev/null", &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_ino, null.st_ino);

  // A link to a regular file is written through and stays a link; a new name is made; missing
  // folders are made only when asked for.
  const std::string target = folder.Write("target.json", "old");
  fs::create_symlink(target, root / "link.json");
  EXPECT_TRUE(VORAtomicFile::Replace((root / "link.json").string(), "new"));
  EXPECT_TRUE(fs::is_symlink(root / "link.json"));
  EXPECT_EQ(TempFolder::Read(target), "new");
  EXPECT_TRUE(VORAtomicFile::Replace(folder.File("fresh.json"), "fresh"));
  EXPECT_EQ(TempFolder::Read(folder.File("fresh.json")), "fresh");
  EXPECT_TRUE(VORAtomicFile::Replace(folder.File("made/x.json"), "x", VORAtomicFile::Folders::Create));
  EXPECT_EQ(TempFolder::Read(folder.File("made/x.json")), "x");

  // The host's own file (a defaults store kept elsewhere and linked in) is written through its
  // link too; a link that leads nowhere is replaced by the file.
  const std::string kept = folder.Write("kept-defaults.json", "old");
  fs::create_symlink(kept, root / "store.json");
  EXPECT_TRUE(VORAtomicFile::Replace((root / "store.json").string(), "new", VORAtomicFile::Folders::Create));
  EXPECT_TRUE(fs::is_symlink(root / "store.json"));
  EXPECT_EQ(TempFolder::Read(kept), "new");
  fs::create_symlink(root / "nowhere.json", root / "lost.json");
  EXPECT_TRUE(VORAtomicFile::Replace((root / "lost.json").string(), "made", VORAtomicFile::Folders::Create));
  EXPECT_FALSE(fs::is_symlink(root / "lost.json"));
  EXPECT_EQ(TempFolder::Read((root / "lost.json").string()), "made");
}

TEST_F(HostileFiles, TemporaryFilesOfKilledSavesGoAtTheNextSaveOfTheSameFile) {
  const std::string path = folder.Write("doc.json", "old");
  const std::string dead = std::to_string(EndedPid());
  const std::string alive = std::to_string(::getppid());
  const std::string staleNew = ".doc.json.gridset-" + dead + "-a1B2c3";
  const std::string staleOld = "doc.json.tmp-" + dead + "-7";
  const std::string running = ".doc.json.gridset-" + alive + "-zzzzzz";  // a save that may still run
  const std::string otherFile = ".other.json.gridset-" + dead + "-a1B2c3";
  const std::string lookalike = ".doc.json.backup";
  for (const std::string& name : {staleNew, staleOld, running, otherFile, lookalike}) folder.Write(name, "partial");
  ASSERT_TRUE(VORAtomicFile::Replace(path, "new"));
  std::vector<std::string> left{".doc.json.backup", otherFile, running, "doc.json"};
  std::sort(left.begin(), left.end());
  EXPECT_EQ(Entries(folder.Path()), left);
  EXPECT_TRUE(VORAtomicFile::IsTemporaryOf(staleNew, "doc.json"));
  EXPECT_FALSE(VORAtomicFile::IsTemporaryOf(lookalike, "doc.json"));
}

TEST_F(HostileFiles, AFailingWriteStepLeavesThePreviousFileAndNothingElse) {
  const std::string path = folder.Write("doc.json", "previous");
  using Step = VORFileFaults::WriteStep;
  for (auto [step, offset] : {std::pair{Step::Write, 0}, std::pair{Step::Write, 5}, std::pair{Step::Sync, 0},
                              std::pair{Step::Close, 0}, std::pair{Step::Rename, 0}}) {
    VORFileFaults::FailWrite(path, step, offset);
    const VORResult<> replaced = VORAtomicFile::Replace(path, "the new content");
    EXPECT_FALSE(replaced) << static_cast<int>(step);
    EXPECT_FALSE(replaced.Reason().empty());
    EXPECT_EQ(TempFolder::Read(path), "previous");
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"doc.json"});
    VORFileFaults::Clear();
  }
}

TEST_F(HostileFiles, AFileSizeLimitFailsTheWriteInsteadOfKillingTheProgram) {
  // In a child whose SIGXFSZ has its default action (death), as in a program started by a shell.
  const std::string path = folder.Write("doc.json", "previous");
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    struct rlimit small {100, 100};
    ::setrlimit(RLIMIT_FSIZE, &small);
    const VORResult<> replaced = VORAtomicFile::Replace(path, std::string(5000, 'n'));
    ::_exit(!replaced && replaced.Reason().find("too large") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(TempFolder::Read(path), "previous");
  EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"doc.json"});
}

TEST_F(HostileFiles, WholeFilesAreReadOnlyFromRegularFilesWithinTheLimitAndReadErrorsAreErrors) {
  const fs::path root = folder.Path();
  ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
  fs::create_directories(root / "dir");
  const std::string small = folder.Write("small.txt", std::string(1000, 's'));
  struct Case {
    std::string path;
    std::size_t limit;
    std::string said;
  } refused[] = {
      {(root / "pipe").string(), 1 << 20, "a named pipe"},  // opened without blocking
      {"/dev/zero", 1 << 20, "a device"},
      {(root / "dir").string(), 1 << 20, "a folder"},
      {small, 999, "larger than the 999 bytes"},
      {(root / "absent").string(), 1 << 20, "No such file"},
  };
  for (const Case& c : refused) {
    std::string content = "stale", reason;
    EXPECT_FALSE(VORWholeFile::Read(c.path, c.limit, content, reason)) << c.path;
    EXPECT_NE(reason.find(c.said), std::string::npos) << c.path << ": " << reason;
    EXPECT_TRUE(content.empty());
  }
  std::string content, reason;
  ASSERT_TRUE(VORWholeFile::Read(small, 1000, content, reason)) << reason;
  EXPECT_EQ(content, std::string(1000, 's'));

  // A read error anywhere, the first and the last byte included, is an error, not an end.
  for (std::int64_t at : {0, 1, 500, 999, 1000}) {
    VORFileFaults::FailReadAt(small, at);
    EXPECT_FALSE(VORWholeFile::Read(small, 1 << 20, content, reason)) << at;
    EXPECT_EQ(reason, "Input/output error") << at;
    VORFileFaults::Clear();
  }
  EXPECT_TRUE(VORWholeFile::Read(small, 1 << 20, content, reason));
}

// Lines are kept whole whatever their length, so that a long comment stays a comment and a long
// record keeps its fields; a CR LF pair split by a block's end still reads as one LF.
TEST_F(HostileFiles, ALineOfAnyLengthIsKeptWhole) {
  const std::string comment = "#" + std::string((1 << 20) + 10, 'x');
  const std::string record = "1\t" + std::string(3 * 64 * 1024 - 2, 'n');  // its CR ends a block
  const std::string path = folder.Write("values.tsv", "1\tA\n" + comment + "\r\n" + record + "\r\n2\tB");
  for (bool faults : {false, true}) {
    // With a fault armed beyond the end, every byte takes the byte-by-byte road.
    if (faults) VORFileFaults::FailReadAt(path, 1 << 30);
    VORFileDescriptor fd = 0;
    ASSERT_EQ(VORFOpen(VORUnicodeString(path), "rt", &fd), VOR_S_OK);
    std::vector<char> line;
    std::vector<std::string> lines;
    for (int i = 0; i < 4; ++i) {
      ASSERT_EQ(VORFReadLine(fd, line), VOR_S_OK) << i;
      lines.emplace_back(line.begin(), line.end());
    }
    EXPECT_EQ(lines[0], "1\tA");
    EXPECT_TRUE(lines[1] == comment) << "faults " << faults << ": " << lines[1].size() << " bytes";
    EXPECT_TRUE(lines[2] == record) << "faults " << faults << ": " << lines[2].size() << " bytes";
    EXPECT_EQ(lines[3], "2\tB");
    EXPECT_EQ(VORFEof(fd), 0);
    EXPECT_EQ(VORFClose(fd), VOR_S_OK);
    VORFileFaults::Clear();
  }
}

TEST(TextChecks, Utf8IsKeptAndAnythingElseIsReadAsLatin1) {
  struct Case {
    std::string bytes;
    bool utf8;
    std::string kept;
  } cases[] = {
      {"", true, ""},
      {"Grid", true, "Grid"},
      {"A\xc3\xa9", true, "A\xc3\xa9"},
      {"\xe2\x82\xac\xf0\x9f\x98\x80", true, "\xe2\x82\xac\xf0\x9f\x98\x80"},
      {"A\xe9", false, "A\xc3\xa9"},               // a spreadsheet's Latin-1
      {"\xc3", false, "\xc3\x83"},                 // cut sequence
      {"\xc0\xaf", false, "\xc3\x80\xc2\xaf"},     // overlong
      {"\xed\xa0\x80", false, "\xc3\xad\xc2\xa0\xc2\x80"},  // surrogate
      {"\xf4\x90\x80\x80", false, "\xc3\xb4\xc2\x90\xc2\x80\xc2\x80"},  // beyond U+10FFFF
      {"\xff", false, "\xc3\xbf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VORTextChecks::IsUtf8(c.bytes), c.utf8) << c.bytes;
    EXPECT_EQ(VORTextChecks::Utf8OrLatin1(c.bytes), c.kept) << c.bytes;
    EXPECT_TRUE(VORTextChecks::IsUtf8(VORTextChecks::Utf8OrLatin1(c.bytes)));
  }
  EXPECT_EQ(VORTextChecks::Clipped("short"), "short");
  EXPECT_EQ(VORTextChecks::Clipped("\xc3\xa9\xc3\xa9", 3), "\xc3\xa9...") << "never cut inside a character";
}

TEST(TextChecks, JsonStringsAreEachReadAsLatin1OnlyWhereTheyAreNotUtf8) {
  // Each string on its own: a UTF-8 one next to a Latin-1 one stays as it is; an escaped quote
  // does not end a string; bytes outside strings are left for the parser to refuse.
  EXPECT_EQ(VORTextChecks::JsonStringsUtf8OrLatin1(R"({"a\")" "\xe9\": \"\xc3\xa9\"}"),
            R"({"a\")" "\xc3\xa9\": \"\xc3\xa9\"}");
  EXPECT_EQ(VORTextChecks::JsonStringsUtf8OrLatin1("[\"\\\\\", \"\xe9\\\\\"]"), "[\"\\\\\", \"\xc3\xa9\\\\\"]")
      << "an escaped backslash before a closing quote";
  EXPECT_EQ(VORTextChecks::JsonStringsUtf8OrLatin1("{\xe9}"), "{\xe9}");
  EXPECT_EQ(VORTextChecks::JsonStringsUtf8OrLatin1("[\"open \xe9"), "[\"open \xc3\xa9") << "a string never closed";
}

TEST(TextChecks, JsonNestingIsMeasuredOutsideTexts) {
  std::size_t at = 0;
  EXPECT_FALSE(VORTextChecks::JsonNestsDeeperThan(R"({"a":[[1],{"b":[2]}]})", 4, at));
  EXPECT_TRUE(VORTextChecks::JsonNestsDeeperThan(R"({"a":[[1],{"b":[2]}]})", 3, at));
  EXPECT_EQ(at, 15u);
  EXPECT_FALSE(VORTextChecks::JsonNestsDeeperThan(R"(["[[[[\"[[[", "\\"])", 1, at)) << "brackets in texts";
  EXPECT_TRUE(VORTextChecks::JsonNestsDeeperThan(std::string(100000, '['), 32, at));
  EXPECT_EQ(at, 32u);
}

}  // namespace
