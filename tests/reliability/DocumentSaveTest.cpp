// Saving a document when the disk gives way: a full disk and a read-only disk (small file
// systems mounted by the test in a mount namespace of its own, or, where the test may not mount,
// a file-size limit and a folder without write permission), and a program killed in the middle
// of a save, over and over. Each time the failure is reported and the previous file is left
// exactly as it was, or, for the killed program, the file is the old one or the new one.
#include "ResultParts.h"
#include "FeatureTestSupport.h"

#include "features/VORDocumentFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs body in a child process and answers what it answered; a child that dies answers so.
std::string InChild(const std::function<std::string()>& body) {
  int channel[2];
  if (::pipe(channel) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    ::close(channel[0]);
    const std::string answer = body();
    std::size_t done = 0;
    while (done < answer.size()) {
      const ssize_t wrote = ::write(channel[1], answer.data() + done, answer.size() - done);
      if (wrote <= 0) break;
      done += static_cast<std::size_t>(wrote);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string answer;
  char block[512];
  for (ssize_t got; (got = ::read(channel[0], block, sizeof block)) > 0;) answer.append(block, static_cast<std::size_t>(got));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return "the child died of signal " + std::to_string(WTERMSIG(status));
  return answer;
}

constexpr const char* Skip = "skip: ";

// In the calling (child) process only: a file system of size bytes at folder, seen by nobody
// else. Answers an empty text, or why it cannot.
std::string MountSmallDisk(const fs::path& folder, std::size_t size) {
  if (::unshare(CLONE_NEWNS) != 0) return std::string(Skip) + "no mount namespace: " + std::strerror(errno);
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string(Skip) + "mounts cannot be made private: " + std::strerror(errno);
  const std::string options = "size=" + std::to_string(size);
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
    return std::string(Skip) + "no tmpfs: " + std::strerror(errno);
  return "";
}

class DocumentSave : public DocumentTest {
protected:
  void SetUp() override {
    DocumentTest::SetUp();
    folder_ = fs::temp_directory_path() / ("gridset-save-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    gridSet_ = MakeGridSet();
    SetFaces(5);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_all, ignored);
    fs::remove_all(folder_, ignored);
    DocumentTest::TearDown();
  }

  // count faces 1000 mm apart, named Grid.0 to Grid.<count - 1>.
  void SetFaces(int count) {
    std::vector<double> positions;
    std::vector<std::string> prefixes;
    for (int i = 0; i < count; ++i) {
      positions.push_back(1000.0 * i);
      prefixes.push_back("Grid");
    }
    ASSERT_GE(gridSet_->SetValuesAndNames(Positions(positions), Prefixes(prefixes)), 0);
  }
  std::string Text() {
    std::string text, error;
    EXPECT_TRUE(ResultParts::Value(VORDocumentFile::Serialize(Document()), text, error)) << error;
    return text;
  }
  // Saving must fail, name the file, say the previous file is unchanged, leave it so, leave
  // nothing else in the folder, and not call the document saved. Answers what broke.
  std::string ExpectRefused(const fs::path& path, const std::string& previous) {
    std::string error;
    if (ResultParts::Ok(VORDocumentFile::Save(Document(), path.string()), error))
      return "the save was reported as done";
    if (error.find(path.string()) == std::string::npos || error.find("not saved") == std::string::npos)
      return "the message does not say what was not saved: " + error;
    if (Read(path) != previous) return "the previous file changed";
    if (Entries(path.parent_path()) != std::vector<std::string>{path.filename().string()})
      return "a file was left behind next to the document";
    if (Document().UndoLog().IsClean()) return "the document is marked saved";
    std::string reopenError;
    if (!ResultParts::Value(VORDocumentFile::Open(path.string()), reopenError))
      return "the previous file no longer opens: " + reopenError;
    return "";
  }

  fs::path folder_;
  VORGridSetFeature_var gridSet_;
};

TEST_F(DocumentSave, FullDiskReportsTheFailureAndKeepsThePreviousFile) {
  const fs::path path = folder_ / "doc.json";
  const std::string answer = InChild([&]() -> std::string {
    std::string problem = MountSmallDisk(folder_, 64 * 1024);
    if (!problem.empty()) {
      // Without a file system of its own the test limits the size of the files it writes; a
      // write beyond the limit then fails as on a full disk instead of ending the program.
      ::signal(SIGXFSZ, SIG_IGN);
      struct rlimit limit {64 * 1024, 64 * 1024};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return problem;
    }
    std::string error;
    if (!ResultParts::Ok(VORDocumentFile::Save(Document(), path.string()), error))
      return "the small document is not saved: " + error;
    const std::string previous = Read(path);
    SetFaces(5000);
    if (Text().size() < 128 * 1024) return "the large document is too small to fill the disk";
    if (problem = ExpectRefused(path, previous); !problem.empty()) return problem;
    // Nothing of the failed save is left taking room: a smaller document still fits.
    SetFaces(50);
    if (!ResultParts::Ok(VORDocumentFile::Save(Document(), path.string()), error))
      return "the disk stays full after the failure: " + error;
    if (Read(path) != Text()) return "the saved file is not the document";
    return "";
  });
  if (answer.rfind(Skip, 0) == 0) GTEST_SKIP() << answer;
  EXPECT_EQ(answer, "");
}

TEST_F(DocumentSave, ReadOnlyDiskReportsTheFailureAndKeepsThePreviousFile) {
  const fs::path path = folder_ / "doc.json";
  const std::string answer = InChild([&]() -> std::string {
    const bool ownDisk = MountSmallDisk(folder_, 1024 * 1024).empty();
    std::string error;
    if (!ResultParts::Ok(VORDocumentFile::Save(Document(), path.string()), error))
      return "the document is not saved: " + error;
    const std::string previous = Read(path);
    if (ownDisk) {
      if (::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return std::string(Skip) + "no read-only remount: " + std::strerror(errno);
    } else {
      if (::geteuid() == 0) return std::string(Skip) + "a folder without write permission does not stop root";
      fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    }
    SetFaces(7);
    return ExpectRefused(path, previous);
  });
  if (answer.rfind(Skip, 0) == 0) GTEST_SKIP() << answer;
  EXPECT_EQ(answer, "");
}

// A program saving two documents in turn, as fast as it can, is killed at random moments: the
// file is then exactly one of the documents (or the first one ever saved), and it opens.
TEST_F(DocumentSave, ProgramKilledWhileSavingLeavesTheOldOrTheNewFile) {
  const fs::path path = folder_ / "doc.json";
  std::string error;
  ASSERT_TRUE(ResultParts::Ok(VORDocumentFile::Save(Document(), path.string()), error)) << error;
  const std::string first = Read(path);
  SetFaces(3000);
  const std::string large = Text();
  SetFaces(2000);
  const std::string smaller = Text();
  ASSERT_NE(large, smaller);
  // The kills fall anywhere in a save, however fast this machine saves now.
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(ResultParts::Ok(VORDocumentFile::Save(Document(), (folder_ / "timing.json").string()), error)) << error;
  fs::remove(folder_ / "timing.json");
  const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  const auto longest = static_cast<useconds_t>(std::max<std::int64_t>(4 * oneSave.count(), 2000));

  std::mt19937 random(7);
  int rounds = 0, sawLarge = 0, sawSmaller = 0;
  for (; rounds < 40; ++rounds) {
    SCOPED_TRACE("round " + std::to_string(rounds));
    // The child tells each save it has finished, so that on a loaded machine, where it may not
    // even have started when a fixed delay is over, the kill still falls after 0, 1 or 2 whole
    // saves and somewhere in the next one.
    int finished[2];
    ASSERT_EQ(::pipe(finished), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(finished[0]);
      for (int i = 0;; ++i) {
        SetFaces(i % 2 ? 2000 : 3000);
        std::string ignored;
        ResultParts::Ok(VORDocumentFile::Save(Document(), path.string()), ignored);
        if (::write(finished[1], "s", 1) != 1) ::_exit(1);
      }
    }
    ::close(finished[1]);
    const int wholeSaves = std::uniform_int_distribution<int>(0, 2)(random);
    bool told = true;
    for (int k = 0; k < wholeSaves && told; ++k) {
      char byte = 0;
      told = ::read(finished[0], &byte, 1) == 1;
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(100, longest)(random));
    ::kill(child, SIGKILL);
    ::close(finished[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(told) << "the saving child ended by itself";
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string now = Read(path);
    ASSERT_TRUE(now == first || now == large || now == smaller) << "a mixture of " << now.size() << " bytes";
    sawLarge += now == large;
    sawSmaller += now == smaller;
    ASSERT_TRUE(ResultParts::Value(VORDocumentFile::Open(path.string()), error)) << error;
  }
  EXPECT_GT(sawLarge + sawSmaller, 0) << "no save ever finished: the test shows nothing";
  // A save killed before its rename leaves its temporary file (hidden, next to the document);
  // the document itself is whole either way. How many there are is recorded, not judged.
  RecordProperty("temporariesLeft", static_cast<int>(Entries(folder_).size()) - 1);
  RecordProperty("kills", rounds);
  RecordProperty("large", sawLarge);
  RecordProperty("smaller", sawSmaller);
}

}  // namespace
