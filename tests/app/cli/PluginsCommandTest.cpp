// gridset plugins, run as a user runs it.
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// Runs gridset as a child process and reads its listing of a plug-in directory: a heading line,
// then library names with their registrations indented below. EntriesOf cuts out one library's
// block for comparison. The tests go through the built plug-in directory, a temporary one holding
// a file that is no real library, and directories or options that yield nothing or fail.
const std::string kGridset = std::string(VOR_TEST_BINARY_DIR) + "/bin/gridset";
const std::string kPlugin = std::string(VOR_TEST_PLUGIN_DIR) + "/libVORGuiGridSet.so";

// The lines the listing shows under a library, up to the next library.
std::vector<std::string> EntriesOf(const std::vector<std::string>& lines, const std::string& library) {
  std::vector<std::string> entries;
  auto it = std::find(lines.begin(), lines.end(), library);
  if (it == lines.end()) return entries;
  // Two leading spaces mark an entry, so the first line without them ends the block. A library
  // that is absent and one without entries both give an empty list.
  for (++it; it != lines.end() && it->rfind("  ", 0) == 0; ++it) entries.push_back(it->substr(2));
  return entries;
}

// The name varies with the process number alone, so two of these alive at once in one process
// would share a folder and the first to go would delete it. The destructor also runs when an
// ASSERT leaves the test early.
struct TempDir {
  fs::path path = fs::temp_directory_path() / ("gridset-plugins-" + std::to_string(::getpid()));
  TempDir() { fs::create_directories(path); }
  ~TempDir() { fs::remove_all(path); }
};

TEST(PluginsCommand, ListsThePluginWithWhatItRegistered) {
  const CliResult run = RunCli({kGridset, "plugins"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "") << "loading the plug-in directory reports nothing";
  const auto lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "plug-in directory " + std::string(VOR_TEST_PLUGIN_DIR));

  const auto entries = EntriesOf(lines, "libVORGuiGridSet.so");
  ASSERT_FALSE(entries.empty()) << "the library is listed:\n" << run.out;
  // Exactly the command and its two extensions.
  const std::set<std::string> registrations = {
      "command VORZELUIGridSet",
      "extension VORZELUIGridSetEdit of component ZELGridSet for interface VORIEdit",
      "extension VORZELUIGridSetRunCmd of component ZELGridSet for interface VORIZELRunCommand"};
  // A set drops duplicates, so the count is compared too: an extension listed twice would pass the
  // next line alone.
  EXPECT_EQ(entries.size(), registrations.size()) << run.out;
  EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()), registrations) << run.out;
}

TEST(PluginsCommand, ABrokenLibraryIsReportedByNameAndSkipped) {
  TempDir dir;
  { std::ofstream(dir.path / "libBroken.so") << "not a shared library"; }
  { std::ofstream(dir.path / "README.txt") << "ignored: not a library"; }
  fs::copy_file(kPlugin, dir.path / "libVORGuiGridSet.so");

  const CliResult run = RunCli({kGridset, "plugins", "--plugin-dir", dir.path.string()});
  EXPECT_EQ(run.status, 0) << "the host goes on after a library that does not load";
  EXPECT_NE(run.err.find("cannot load plug-in libBroken.so: "), std::string::npos) << run.err;
  const auto lines = Lines(run.out);
  // Heading, broken library and good library make three lines; stopping here otherwise keeps
  // lines[1] and lines[2] within range.
  ASSERT_EQ(lines.size() >= 3, true) << run.out;
  EXPECT_EQ(lines[1].rfind("libBroken.so (not loaded: ", 0), 0u) << run.out;
  EXPECT_EQ(lines[2], "libVORGuiGridSet.so") << "the libraries come in name order, the good one still loads";
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("README") != l.npos; }),
            0);
}

TEST(PluginsCommand, AMissingDirectoryOrABadOptionFails) {
  const CliResult missing = RunCli({kGridset, "plugins", "--plugin-dir", "/nonexistent/gridset-plugins"});
  // A directory that cannot be read ends with 1, a wrong command line with 2; an empty directory
  // is no failure.
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot read the plug-in directory /nonexistent/gridset-plugins"), std::string::npos);

  TempDir empty;
  const CliResult none = RunCli({kGridset, "--plugin-dir", empty.path.string(), "plugins"});
  EXPECT_EQ(none.status, 0) << "common options may come before the subcommand";
  EXPECT_NE(none.out.find("no plug-in library"), std::string::npos) << none.out;

  EXPECT_EQ(RunCli({kGridset, "plugins", "--lang", "fr"}).status, 2);
  EXPECT_EQ(RunCli({kGridset, "plugins", "--unit", "yd"}).status, 2);
  EXPECT_EQ(RunCli({kGridset}).status, 2) << "a subcommand is required";
  EXPECT_EQ(RunCli({kGridset, "no-such-command"}).status, 2);
}

}  // namespace
