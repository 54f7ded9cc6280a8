// Loading a plug-in directory: registrations attributed to the library that made them, a library
// that does not load skipped.
#include "VORCommand.h"
#include "VORDictionary.h"
#include "runtime/VORPluginLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

TEST(PluginLoader, LoadsEveryLibraryAndSkipsOneThatFails) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // directory.
  const fs::path dir = fs::temp_directory_path() / ("vor-loader-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The fixture is copied under a fixed name because the dictionary entries are checked against
  // the library's file name.
  fs::copy_file(VOR_TEST_PLUGIN_FIXTURE, dir / "libVORTestPlugin.so");
  { std::ofstream(dir / "libAaaBroken.so") << "no library"; }
  fs::create_directories(dir / "subdir.so");

  std::ostringstream errors;
  VORPluginDirectory loaded = VORPluginLoader::LoadDirectory(dir.string(), errors);
  ASSERT_TRUE(loaded.readable);
  ASSERT_EQ(loaded.libraries.size(), 2u) << "a directory named like a library is not one";
  // "libAaaBroken.so" comes before "libVORTestPlugin.so", so the failure happens first and the
  // second library proves that loading continues.
  EXPECT_EQ(loaded.libraries[0].name, "libAaaBroken.so");
  EXPECT_FALSE(loaded.libraries[0].loaded);
  EXPECT_FALSE(loaded.libraries[0].error.empty());
  EXPECT_NE(errors.str().find("cannot load plug-in libAaaBroken.so: "), std::string::npos) << errors.str();
  EXPECT_EQ(loaded.libraries[1].name, "libVORTestPlugin.so");
  EXPECT_TRUE(loaded.libraries[1].loaded) << "the host goes on after a failure";
  EXPECT_TRUE(fs::path(loaded.libraries[1].path).is_absolute());

  // The test registers nothing itself: this entry and the extension below exist only because
  // loading the library ran its static registrations.
  const VORCommandEntry* command = VORDictionary::FindCommand("TestLoadedCommand");
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->library, "libVORTestPlugin.so");
  const VORExtensionEntry* extension = VORDictionary::FindExtension("TestLoadedComponent", VORCommand::ClassId());
  ASSERT_NE(extension, nullptr);
  EXPECT_EQ(extension->library, "libVORTestPlugin.so");
  EXPECT_EQ(extension->extensionClass, "TestLoadedExtension");

  VORCommand* made = VORDictionary::CreateCommand("TestLoadedCommand", nullptr);
  ASSERT_NE(made, nullptr);
  // CreateCommand hands over a reference, which the caller has to give back.
  made->Release();

  // Loading again loads nothing twice: the registrations stay single.
  const size_t commands = VORDictionary::Commands().size();
  std::ostringstream again;
  VORPluginLoader::LoadDirectory(dir.string(), again);
  // The broken library is tried again too, but neither it nor the one already loaded may add an
  // entry.
  EXPECT_EQ(VORDictionary::Commands().size(), commands);

  std::ostringstream missing;
  // A directory that does not exist is reported through readable and the error stream, not by an
  // exception.
  EXPECT_FALSE(VORPluginLoader::LoadDirectory((dir / "nothing-here").string(), missing).readable);
  EXPECT_NE(missing.str().find("cannot read the plug-in directory"), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
