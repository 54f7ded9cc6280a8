// The plug-in exports only its C entry points and marker.
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

TEST(PluginExports, OnlyTheEntryPointsAndTheMarker) {
  const std::string plugin = std::string(VOR_TEST_PLUGIN_DIR) + "/libVORGuiGridSet.so";
  const CliResult nm = RunCli({"nm", "-D", "--defined-only", plugin});
  ASSERT_EQ(nm.status, 0) << nm.err;

  std::set<std::string> exported;
  for (const std::string& line : Lines(nm.out)) {
    std::istringstream fields(line);
    std::string address, type, name;
    if (!(fields >> address >> type >> name)) continue;
    exported.insert(name);
  }
  const std::set<std::string> complete = {"VORGuiGridSetModuleMarker", "fctCreateVORZELUIGridSet",
                                          "CreateBOAVORIEditVORZELUIGridSetEdit",
                                          "CreateBOAVORIZELRunCommandVORZELUIGridSetRunCmd"};
  // All four, and nothing else (no C++ symbol in particular).
  EXPECT_EQ(exported, complete) << nm.out;
}

}  // namespace
