// The user's defaults store as the grid set command meets it: a damaged, empty, unreadable or
// newer file makes the command start from the built-in defaults and say so once on standard
// error; OK then replaces the file, whole, with a valid store of the values it was given.
#include "CommandRoad.h"
#include "VORZELUIDefaultValues.h"
#include "services/VORDefaultsStore.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DefaultsThroughCommand : public CommandRoad {
protected:
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }
  // The values the panel shows: spacing in millimetres, counts before and after the origin.
  double Spacing() const { return Value("_FrmCartRegPriSub/SpnSpacing"); }
  double Before() const { return Value("_FrmCartRegNbFaces/SpnNbFacesBfrOrg"); }
  double After() const { return Value("_FrmCartRegNbFaces/SpnNbFacesAftOrg"); }
  double Value(const char* path) const {
    auto* editor = Widget<VORKvxParmEditor>(path);
    EXPECT_NE(editor, nullptr) << path;
    return editor ? editor->GetValue() : -1.0;
  }
  static int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }
};

TEST_F(DefaultsThroughCommand, InvalidStoreGivesTheBuiltInDefaultsSaysSoOnceAndOkReplacesIt) {
  struct Case {
    const char* title;
    std::function<void(const std::string&)> make;
    const char* said;  // words of the one line on standard error
  } cases[] = {
      {"damaged", [](const std::string& p) { std::ofstream(p) << "{\"format\": \"gridset-defaults\", \"vers"; }, "damaged"},
      {"empty", [](const std::string& p) { std::ofstream{p}; }, "damaged"},
      {"not a store", [](const std::string& p) { std::ofstream(p) << "[1, 2, 3]"; }, "damaged"},
      {"bad values", [](const std::string& p) {
         std::ofstream(p) << R"({"format":"gridset-defaults","version":1,"gridSet":{"spacing":-4,"facesBeforeOrigin":1,"facesAfterOrigin":1}})";
       }, "damaged"},
      // Whoever the user is, a named pipe cannot be read as a store.
      {"unreadable", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "cannot read"},
      {"newer version", [](const std::string& p) {
         std::ofstream(p) << R"({"format":"gridset-defaults","version":2,"gridSet":{"spacing":7,"facesBeforeOrigin":1,"facesAfterOrigin":1}})";
       }, "newer version"},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // A file of its own per case: the store tells of each file's trouble once per run.
    const std::string path = DefaultsFile() + "." + std::to_string(++run);
    VORSettings::Current().defaultsFile = path;
    c.make(path);

    testing::internal::CaptureStderr();
    ASSERT_TRUE(StartCreation());
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Spacing(), 1000.0);
    EXPECT_EQ(Before(), 5);
    EXPECT_EQ(After(), 5);
    ASSERT_TRUE(Pick("L"));
    ASSERT_TRUE(Pick("P"));
    ASSERT_GE(SetSpacing(30.0), 0);
    ASSERT_GE(SetAfter(2), 0);
    ASSERT_GE(PressOK(), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;

    // The file is now a valid store of what OK was given, and nothing else is left beside it.
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    const nlohmann::json store = nlohmann::json::parse(Read(path), nullptr, false);
    ASSERT_FALSE(store.is_discarded()) << Read(path);
    EXPECT_EQ(store["format"], "gridset-defaults");
    EXPECT_EQ(store["version"], 1);
    EXPECT_EQ(store["gridSet"]["spacing"], 30.0);
    EXPECT_EQ(store["gridSet"]["facesBeforeOrigin"], 2);
    EXPECT_EQ(store["gridSet"]["facesAfterOrigin"], 2);
    int besides = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
      besides += entry.path().string().rfind(path, 0) == 0 && entry.path().string() != path;
    EXPECT_EQ(besides, 0) << "a temporary file is left";

    // The next command reads the stored values and says nothing.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(StartCreation());
    EXPECT_EQ(Spacing(), 30.0);
    EXPECT_EQ(After(), 2);
    ASSERT_GE(PressCancel(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

// Cancel stores nothing: the damaged file stays as it was, and the next command, which reads it
// again, says nothing more about it.
TEST_F(DefaultsThroughCommand, CancelLeavesADamagedStoreAsItWas) {
  const std::string path = DefaultsFile() + ".cancel";
  VORSettings::Current().defaultsFile = path;
  { std::ofstream(path) << "not json"; }
  testing::internal::CaptureStderr();
  for (int command = 0; command < 3; ++command) {
    ASSERT_TRUE(StartCreation());
    EXPECT_EQ(Spacing(), 1000.0);
    ASSERT_GE(PressCancel(), 0);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Lines(said), 1) << said;
  EXPECT_EQ(Read(path), "not json");
}

// Another program that keeps the store's folder locked delays OK by the stated wait only: the
// grid set is made, the store stays as it was, and the user is told, once for the OK and to the
// listener as well as on standard error.
TEST_F(DefaultsThroughCommand, AFolderLockedByAnotherProgramIsWaitedForAShortTimeThenLeft) {
  const std::string path = DefaultsFile();
  const std::string before =
      R"({"format":"gridset-defaults","version":1,"gridSet":{"spacing":7,"facesBeforeOrigin":1,"facesAfterOrigin":1}})";
  { std::ofstream(path) << before; }
  std::vector<std::string> told;
  VORDefaultsStore::SetListener([&told](const std::string& text) { told.push_back(text); });
  // A lock of another open of the folder stands for the other program's.
  const int other = ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

  ASSERT_TRUE(StartCreation());
  ASSERT_TRUE(Pick("L"));
  ASSERT_TRUE(Pick("P"));
  ASSERT_GE(SetSpacing(30.0), 0);
  testing::internal::CaptureStderr();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_GE(PressOK(), 0);
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::string said = testing::internal::GetCapturedStderr();
  ::close(other);

  EXPECT_EQ(GridSets().size(), 1u);
  EXPECT_EQ(Read(path), before);
  EXPECT_GE(waited, VORZELUIDefaultValues::LockWaitSeconds - 0.1);
  EXPECT_LT(waited, 3.0 * VORZELUIDefaultValues::LockWaitSeconds) << "the wait is for the OK, not for each value";
  EXPECT_EQ(Lines(said), 1) << said;
  EXPECT_NE(said.find("the defaults were not saved: another program kept the folder of the defaults file " + path +
                      " locked for 2 s"),
            std::string::npos)
      << said;
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(said.find(told.front()), std::string::npos);

  // Once the lock is gone, the next OK stores its values.
  ASSERT_TRUE(StartCreation());
  ASSERT_TRUE(Pick("L"));
  ASSERT_TRUE(Pick("P"));
  ASSERT_GE(SetSpacing(40.0), 0);
  ASSERT_GE(PressOK(), 0);
  const nlohmann::json store = nlohmann::json::parse(Read(path), nullptr, false);
  ASSERT_FALSE(store.is_discarded()) << Read(path);
  EXPECT_EQ(store["gridSet"]["spacing"], 40.0) << Read(path);
}

}  // namespace
