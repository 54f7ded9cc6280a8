/*
 * Derives the plug-in and resource folders from a starting folder. The build tree's plug-in folder
 * wins when it exists on disk; otherwise a relative path, which the build can define, is joined on
 * and tidied as text. That installed path is returned without a look at the disk, so it may name a
 * folder that does not exist.
 */
#include "runtime/VORInstallLayout.h"

#include <filesystem>
#include <system_error>

// The relative paths of the installed tree, from the build's install directories.
#ifndef VOR_BIN_TO_PLUGINS
#define VOR_BIN_TO_PLUGINS "../lib/gridset/plugins"
#endif
#ifndef VOR_PYTHON_TO_PLUGINS
#define VOR_PYTHON_TO_PLUGINS "../../../gridset/plugins"
#endif
#ifndef VOR_PLUGINS_TO_RESOURCES
#define VOR_PLUGINS_TO_RESOURCES "../../../share/gridset/resources"
#endif

namespace {
bool IsFolder(const std::filesystem::path& path) {
  // With the error code a missing or unreadable path answers false instead of throwing.
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// Folds ".." as text, without following symbolic links.
std::string Normal(const std::filesystem::path& path) { return path.lexically_normal().string(); }
}  // namespace

std::string VORInstallLayout::ProgramFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::string();
  return exe.parent_path().string();
}

std::string VORInstallLayout::PluginDirectory(const std::string& programFolder) {
  const std::filesystem::path folder(programFolder);
  if (IsFolder(folder / "plugins")) return (folder / "plugins").string();
  return Normal(folder / VOR_BIN_TO_PLUGINS);
}

// For /b/python/gridset the first candidate is /b/bin/plugins. The folder must come without a
// trailing slash, which parent_path would count as one level.
std::string VORInstallLayout::PluginDirectoryOfModule(const std::string& moduleFolder) {
  // Built: python/gridset/ in the build tree, next to bin/plugins/.
  const std::filesystem::path built = std::filesystem::path(moduleFolder).parent_path().parent_path() / "bin" / "plugins";
  if (IsFolder(built)) return built.string();
  return Normal(std::filesystem::path(moduleFolder) / VOR_PYTHON_TO_PLUGINS);
}

std::string VORInstallLayout::InstalledResourceFolder(const std::string& pluginDirectory) {
  // For example /usr/lib/gridset/plugins gives /usr/share/gridset/resources.
  return Normal(std::filesystem::path(pluginDirectory) / VOR_PLUGINS_TO_RESOURCES);
}
