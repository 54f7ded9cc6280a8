// What every test program runs with (tests/hermetic-run, given by the build): a temporary folder
// of its own that holds HOME, the XDG folders and TMPDIR, and every variable of the environment
// list the build gives, not only the first. Meant to run through ctest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

TEST(TestEnvironment, HomeXdgFoldersAndTemporaryFolderLieInOneFreshFolderOfTheTest) {
  const std::filesystem::path home = Variable("HOME");
  ASSERT_FALSE(home.empty()) << "run through ctest: HOME is not set";
  const std::filesystem::path folder = home.parent_path();
  EXPECT_EQ(folder.filename().string().rfind("gridset-test.", 0), 0u) << home << " is not a test's own folder";
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
    const std::filesystem::path path = Variable(name);
    EXPECT_EQ(path.parent_path(), folder) << name << "=" << path;
    EXPECT_TRUE(std::filesystem::is_directory(path)) << name << "=" << path;
  }
  EXPECT_EQ(std::filesystem::temp_directory_path(), std::filesystem::path(Variable("TMPDIR")));
  // Qt accepts a runtime folder only when nobody else may enter it.
  struct stat runtime {};
  ASSERT_EQ(::stat(Variable("XDG_RUNTIME_DIR").c_str(), &runtime), 0);
  EXPECT_EQ(runtime.st_mode & 0777, 0700u);
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "TMPDIR"})
    EXPECT_TRUE(std::filesystem::is_empty(Variable(name))) << name << " holds what another run left";
}

TEST(TestEnvironment, EveryVariableOfTheListReachesTheTest) {
  EXPECT_EQ(Variable("ASAN_OPTIONS"), "detect_leaks=1");
  EXPECT_EQ(Variable("UBSAN_OPTIONS"), "print_stacktrace=1") << "the second variable of the list";
}

}  // namespace
