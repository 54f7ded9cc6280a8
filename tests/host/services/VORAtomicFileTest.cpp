#include "services/VORAtomicFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

bool OnlyEntryIs(const std::filesystem::path& folder, const std::string& name) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    ++count;
    if (entry.path().filename() != name) return false;
  }
  return count == 1;
}

TEST(AtomicFile, MakesTheFileWithItsFoldersAndReplacesItWhole) {
  TempFolder folder;
  const std::string path = folder.File("a/b/doc.json");
  ASSERT_TRUE(VORAtomicFile::Replace(path, "first, and longer than the second", VORAtomicFile::Folders::Create));
  EXPECT_EQ(TempFolder::Read(path), "first, and longer than the second");
  ::chmod(path.c_str(), 0600);
  ASSERT_TRUE(VORAtomicFile::Replace(path, "second"));
  EXPECT_EQ(TempFolder::Read(path), "second");
  EXPECT_TRUE(OnlyEntryIs(folder.Path() / "a/b", "doc.json"));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u) << "the replaced file keeps its permissions";
  ASSERT_TRUE(VORAtomicFile::Replace(path, ""));
  EXPECT_EQ(TempFolder::Read(path), "");
}

// A full disk, simulated by a file-size limit on this process: the write fails part-way.
TEST(AtomicFile, FullDiskLeavesThePreviousFileIntactAndNothingBehind) {
  TempFolder folder;
  const std::string path = folder.Write("doc.json", "previous content");
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const VORResult<> replaced = VORAtomicFile::Replace(path, std::string(5000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(replaced);
  EXPECT_FALSE(replaced.Reason().empty());
  EXPECT_EQ(TempFolder::Read(path), "previous content");
  EXPECT_TRUE(OnlyEntryIs(folder.Path(), "doc.json"));
}

// A streamed write that fails is told by the write's own error, whatever the producer does after
// it (a writer's threads ending may leave another errno behind, as a machine without /sys does).
TEST(AtomicFile, AStreamedWriteThatFailsIsToldByItsOwnError) {
  TempFolder folder;
  const std::string path = folder.Write("faces.step", "previous");
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const VORResult<> replaced = VORAtomicFile::ReplaceStreamed(path, [](const VORAtomicFile::Sink& sink) {
    const bool wrote = sink(std::string(5000, 's'));
    errno = ENOENT;  // what the producer's own cleaning up left
    return wrote;
  });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(replaced);
  EXPECT_NE(replaced.Reason().find(std::strerror(EFBIG)), std::string::npos) << replaced.Reason();
  EXPECT_EQ(TempFolder::Read(path), "previous");
}

TEST(AtomicFile, UnwritablePlaceFailsWithAReason) {
  TempFolder folder;
  const std::string blocker = folder.Write("plain", "a file, not a folder");
  const VORResult<> replaced = VORAtomicFile::Replace(blocker + "/doc.json", "x");
  EXPECT_FALSE(replaced);
  EXPECT_FALSE(replaced.Reason().empty());
  EXPECT_EQ(TempFolder::Read(blocker), "a file, not a folder");
  // A folder in the file's place is not replaced by a file.
  std::filesystem::create_directories(folder.File("taken"));
  EXPECT_FALSE(VORAtomicFile::Replace(folder.File("taken"), "x"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("taken")));
  EXPECT_FALSE(VORAtomicFile::Replace("", "x"));
}

}  // namespace
