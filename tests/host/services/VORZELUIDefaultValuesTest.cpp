#include "VORZELUIDefaultValues.h"
#include "services/VORAtomicFile.h"
#include "services/VORFileFaults.h"
#include "VORHostStateGuard.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Defaults {
  double spacing;
  int before;
  int after;
};

// What a command reads: a new store object, as InitGridSet makes one.
Defaults ReadDefaults() {
  auto* store = new VORZELUIDefaultValues(VORBaseUnknown_var());
  Defaults d{0.0, 0, 0};
  EXPECT_EQ(store->GetGridSetSpacing(d.spacing), VOR_S_OK);
  EXPECT_EQ(store->GetGridSetNbFacesBfrOrg(d.before), VOR_S_OK);
  EXPECT_EQ(store->GetGridSetNbFacesAftOrg(d.after), VOR_S_OK);
  store->Release();
  return d;
}

// What OK does: the three sets in their order, on the command's store object.
void SaveDefaults(double spacing, int before, int after) {
  auto* store = new VORZELUIDefaultValues(VORBaseUnknown_var());
  store->SetGridSetSpacing(spacing);
  store->SetGridSetNbFacesBfrOrg(before);
  store->SetGridSetNbFacesAftOrg(after);
  store->Release();
}

class DefaultValues : public testing::Test {
protected:
  DefaultValues() { VORSettings::Current().defaultsFile = folder.File("config/gridset/defaults.json"); }
  std::string File() const { return VORSettings::Current().defaultsFile; }
  bool NoTemporaryLeft() const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
      if (entry.path().filename().string().find(".tmp") != std::string::npos ||
          VORAtomicFile::IsTemporaryOf(entry.path().filename().string(), "defaults.json"))
        return false;
    return true;
  }
  VORHostStateGuard guard;
  TempFolder folder;
};

void ExpectBuiltIn(const Defaults& d) {
  EXPECT_EQ(d.spacing, 1000.0);
  EXPECT_EQ(d.before, 5);
  EXPECT_EQ(d.after, 5);
}

TEST_F(DefaultValues, MissingFileGivesTheBuiltInDefaultsSilentlyAndIsNotCreatedByReading) {
  testing::internal::CaptureStderr();
  ExpectBuiltIn(ReadDefaults());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(std::filesystem::exists(File()));
}

// Several programs pressing OK at once: each OK's three values land together, so the store ends
// with the values of one OK, never a mixture.
TEST_F(DefaultValues, ConcurrentOksNeverMixTheirValues) {
  SaveDefaults(1, 1, 1);
  std::vector<pid_t> children;
  for (int program = 2; program <= 5; ++program) {
    const pid_t child = ::fork();
    if (child == 0) {
      for (int ok = 0; ok < 40; ++ok) SaveDefaults(program, program, program);
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const Defaults d = ReadDefaults();
  EXPECT_EQ(d.before, static_cast<int>(d.spacing));
  EXPECT_EQ(d.after, static_cast<int>(d.spacing));
  EXPECT_GE(d.spacing, 2.0);
  EXPECT_TRUE(NoTemporaryLeft());
}

// A store nested without end is a damaged store: the next OK replaces it with a small one
// instead of printing the nesting back (which grows with its square).
TEST_F(DefaultValues, ADeeplyNestedStoreIsDamagedAndTheNextOkWritesASmallOne) {
  std::filesystem::create_directories(std::filesystem::path(File()).parent_path());
  folder.Write("config/gridset/defaults.json",
               R"({"format":"gridset-defaults","version":1,"gridSet":{"spacing":3,"facesBeforeOrigin":1,)"
               R"("facesAfterOrigin":1},"deep":)" + std::string(10000, '[') + std::string(10000, ']') + "}");
  testing::internal::CaptureStderr();
  ExpectBuiltIn(ReadDefaults());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("nested deeper"), std::string::npos) << said;
  SaveDefaults(4, 2, 2);
  EXPECT_LT(std::filesystem::file_size(File()), 1000u);
  const Defaults d = ReadDefaults();
  EXPECT_EQ(d.spacing, 4.0);
}

TEST_F(DefaultValues, SavedDefaultsAreReadByTheNextCommandAndByTheNextRun) {
  SaveDefaults(25.5, 3, 7);
  Defaults d = ReadDefaults();
  EXPECT_EQ(d.spacing, 25.5);
  EXPECT_EQ(d.before, 3);
  EXPECT_EQ(d.after, 7);
  // The file is a JSON document a user can read.
  nlohmann::json document = nlohmann::json::parse(TempFolder::Read(File()));
  EXPECT_EQ(document["gridSet"]["spacing"], 25.5);
  EXPECT_EQ(document["gridSet"]["facesBeforeOrigin"], 3);
  EXPECT_EQ(document["gridSet"]["facesAfterOrigin"], 7);
  EXPECT_TRUE(NoTemporaryLeft());
}

TEST_F(DefaultValues, CountOfMinusOneLeavesTheStoredCountAsItWas) {
  SaveDefaults(20.0, 4, 6);
  SaveDefaults(30.0, -1, -1);  // an OK outside the regular modes
  Defaults d = ReadDefaults();
  EXPECT_EQ(d.spacing, 30.0);
  EXPECT_EQ(d.before, 4);
  EXPECT_EQ(d.after, 6);
  SaveDefaults(30.0, -1, 9);
  d = ReadDefaults();
  EXPECT_EQ(d.before, 4);
  EXPECT_EQ(d.after, 9);
}

TEST_F(DefaultValues, BadValuesAreRefusedAndStoreNothing) {
  SaveDefaults(20.0, 4, 6);
  auto* store = new VORZELUIDefaultValues(VORBaseUnknown_var());
  EXPECT_EQ(store->SetGridSetSpacing(-1.0), VOR_E_INVALIDARG);
  EXPECT_EQ(store->SetGridSetSpacing(std::nan("")), VOR_E_INVALIDARG);
  EXPECT_EQ(store->SetGridSetSpacing(HUGE_VAL), VOR_E_INVALIDARG);
  EXPECT_EQ(store->SetGridSetNbFacesBfrOrg(-2), VOR_E_INVALIDARG);
  EXPECT_EQ(store->SetGridSetNbFacesAftOrg(-100), VOR_E_INVALIDARG);
  double spacing = 0.0;
  store->GetGridSetSpacing(spacing);
  EXPECT_EQ(spacing, 20.0);
  store->Release();
  Defaults d = ReadDefaults();
  EXPECT_EQ(d.spacing, 20.0);
  EXPECT_EQ(d.before, 4);
  EXPECT_EQ(d.after, 6);
}

TEST_F(DefaultValues, InvalidFilesGiveTheBuiltInDefaultsSaySoOnceAndAreReplacedOnlyBySaving) {
  struct Case {
    const char* name;
    std::string content;
    const char* said;  // a word of what standard error says
  } cases[] = {
      {"empty", "", "damaged"},
      {"garbage", "spacing=12\n", "damaged"},
      {"truncated", R"({"format":"gridset-defaults","version":1,"gridSet":{"spacing":12)", "damaged"},
      {"not an object", "[1,2,3]", "damaged"},
      {"wrong format", R"({"format":"other","version":1,"gridSet":{}})", "damaged"},
      {"format not a text", R"({"format":7,"version":1})", "damaged"},
      {"no version", R"({"format":"gridset-defaults","gridSet":{"spacing":1,"facesBeforeOrigin":1,"facesAfterOrigin":1}})",
       "damaged"},
      {"spacing is text",
       R"({"format":"gridset-defaults","version":1,"gridSet":{"spacing":"1","facesBeforeOrigin":1,"facesAfterOrigin":1}})",
       "damaged"},
      {"negative count",
       R"({"format":"gridset-defaults","version":1,"gridSet":{"spacing":1,"facesBeforeOrigin":-1,"facesAfterOrigin":1}})",
       "damaged"},
      {"real count",
       R"({"format":"gridset-defaults","version":1,"gridSet":{"spacing":1,"facesBeforeOrigin":1.5,"facesAfterOrigin":1}})",
       "damaged"},
      {"huge count",
       R"({"format":"gridset-defaults","version":1,"gridSet":{"spacing":1,"facesBeforeOrigin":1e30,"facesAfterOrigin":1}})",
       "damaged"},
      {"newer version",
       R"({"format":"gridset-defaults","version":2,"gridSet":{"spacing":1,"facesBeforeOrigin":1,"facesAfterOrigin":1}})",
       "newer"},
  };
  int number = 0;
  for (const Case& c : cases) {
    // A path of its own for each case: the same trouble with the same file is told only once.
    VORSettings::Current().defaultsFile = folder.File("case" + std::to_string(++number) + "/defaults.json");
    std::filesystem::create_directories(std::filesystem::path(File()).parent_path());
    { std::ofstream(File(), std::ios::binary) << c.content; }
    testing::internal::CaptureStderr();
    ExpectBuiltIn(ReadDefaults());
    ExpectBuiltIn(ReadDefaults());
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << c.name << ": said more than once: " << said;
    EXPECT_EQ(TempFolder::Read(File()), c.content) << c.name << ": reading changed the file";

    testing::internal::CaptureStderr();
    SaveDefaults(12.0, -1, -1);  // even an OK that stores no count replaces the file
    testing::internal::GetCapturedStderr();
    Defaults d = ReadDefaults();
    EXPECT_EQ(d.spacing, 12.0) << c.name;
    EXPECT_EQ(d.before, 5) << c.name;
    EXPECT_EQ(d.after, 5) << c.name;
    std::filesystem::remove(File());
  }
  EXPECT_TRUE(NoTemporaryLeft());
}

TEST_F(DefaultValues, UnreadableFileGivesTheBuiltInDefaults) {
  // A folder where the file should be cannot be read as a store (nor replaced by one).
  std::filesystem::create_directories(File());
  testing::internal::CaptureStderr();
  ExpectBuiltIn(ReadDefaults());
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot read"), std::string::npos) << said;
}

// A store that fails to be read (a bad sector, at its first byte or in its middle) is told with
// the system's reason, and the next OK does not replace it: what it holds is the user's still.
TEST_F(DefaultValues, ReadErrorIsToldWithItsReasonAndTheNextOkLeavesTheFileAsItWas) {
  const std::string content =
      R"({"format":"gridset-defaults","version":1,"mine":{"keep":true},)"
      R"("gridSet":{"spacing":7,"facesBeforeOrigin":1,"facesAfterOrigin":2}})";
  for (const std::int64_t offset : {std::int64_t{0}, std::int64_t{40}, static_cast<std::int64_t>(content.size())}) {
    VORSettings::Current().defaultsFile = folder.File("at" + std::to_string(offset) + "/defaults.json");
    std::filesystem::create_directories(std::filesystem::path(File()).parent_path());
    { std::ofstream(File(), std::ios::binary) << content; }
    VORFileFaults::FailReadAt(File(), offset);

    testing::internal::CaptureStderr();
    ExpectBuiltIn(ReadDefaults());
    SaveDefaults(12.0, 3, 4);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot read the defaults file " + File() + " (Input/output error)"), std::string::npos)
        << offset << ": " << said;
    EXPECT_NE(said.find("not saved"), std::string::npos) << offset << ": " << said;
    EXPECT_EQ(TempFolder::Read(File()), content) << offset << ": the OK replaced a store it could not read";

    VORFileFaults::Clear();
    const Defaults d = ReadDefaults();
    EXPECT_EQ(d.spacing, 7.0) << offset;
    EXPECT_EQ(d.before, 1) << offset;
    EXPECT_EQ(d.after, 2) << offset;
  }
  EXPECT_TRUE(NoTemporaryLeft());
}

TEST_F(DefaultValues, FailedSaveLeavesThePreviousFileIntactAndIsReported) {
  SaveDefaults(40.0, 2, 3);
  const std::string before = TempFolder::Read(File());
  // Make the file's folder unusable for new files: replace it by a regular file.
  const std::filesystem::path config = std::filesystem::path(File()).parent_path();
  const std::filesystem::path moved = folder.Path() / "moved";
  std::filesystem::rename(config, moved);
  { std::ofstream(config.string()) << "not a folder"; }

  testing::internal::CaptureStderr();
  auto* store = new VORZELUIDefaultValues(VORBaseUnknown_var());
  EXPECT_EQ(store->SetGridSetSpacing(50.0), VOR_E_FAIL);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot save"), std::string::npos) << said;
  double spacing = 0.0;
  store->GetGridSetSpacing(spacing);
  EXPECT_EQ(spacing, 50.0) << "the command keeps what it was given";
  store->Release();

  std::filesystem::remove(config);
  std::filesystem::rename(moved, config);
  EXPECT_EQ(TempFolder::Read(File()), before);
  EXPECT_TRUE(NoTemporaryLeft());
}

TEST_F(DefaultValues, SavingKeepsWhatElseAValidFileHolds) {
  std::filesystem::create_directories(std::filesystem::path(File()).parent_path());
  {
    std::ofstream(File()) << R"({"format":"gridset-defaults","version":1,"note":"mine",)"
                          << R"("gridSet":{"spacing":10,"facesBeforeOrigin":1,"facesAfterOrigin":2,"extra":true}})";
  }
  SaveDefaults(11.0, 3, 4);
  nlohmann::json document = nlohmann::json::parse(TempFolder::Read(File()));
  EXPECT_EQ(document["note"], "mine");
  EXPECT_EQ(document["gridSet"]["extra"], true);
  EXPECT_EQ(document["gridSet"]["spacing"], 11.0);
}

TEST_F(DefaultValues, SavingTheStoredValuesDoesNotRewriteTheFile) {
  SaveDefaults(10.0, 1, 2);
  const auto written = std::filesystem::last_write_time(File());
  const auto inode = [](const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_ino;
  };
  const auto before = inode(File());
  SaveDefaults(10.0, 1, 2);
  EXPECT_EQ(inode(File()), before) << "an unchanged store must not be replaced";
  EXPECT_EQ(std::filesystem::last_write_time(File()), written);
}

// A run of the host killed in the middle of saving leaves the old store or the new one, never a
// mixture: the next run reads a valid store, without a word about damage.
TEST_F(DefaultValues, ProgramKilledWhileSavingLeavesAValidStore) {
  SaveDefaults(5.0, 1, 1);
  int roundsThatSaved = 0;
  for (int round = 0; round < 15; ++round) {
    // The child tells when its first save is done, so that every round kills it while it goes on
    // saving, however slow the machine: a fixed delay alone let a loaded machine kill it before
    // it ever saved.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      for (int i = 0;; ++i) {
        SaveDefaults(i % 2 ? 10.0 : 20.0, i % 7, i % 11);
        if (i == 0) {
          const char done = 1;
          (void)!::write(ready[1], &done, 1);
          ::close(ready[1]);
        }
      }
    }
    ::close(ready[1]);
    char done = 0;
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(100 + 700 * round));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    testing::internal::CaptureStderr();
    Defaults d = ReadDefaults();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "round " << round;
    EXPECT_TRUE(d.spacing == 5.0 || d.spacing == 10.0 || d.spacing == 20.0) << d.spacing;
    EXPECT_TRUE(d.before >= 0 && d.before < 7) << d.before;
    EXPECT_TRUE(d.after >= 0 && d.after < 11) << d.after;
    roundsThatSaved += d.spacing != 5.0;
  }
  EXPECT_GT(roundsThatSaved, 0) << "the killed runs never got to save: the test shows nothing";
}

}  // namespace
