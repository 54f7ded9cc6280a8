/*
 * Fills the settings from environment variables and works out the default paths for what was not
 * given. Current reads the environment once, at first use; an unset or empty variable leaves its
 * setting as it was.
 */
#include "services/VORSettings.h"

#include "runtime/VORNumberText.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}
bool IsTrue(const std::string& value) { return value == "1" || value == "true" || value == "yes" || value == "on"; }
}  // namespace

VORSettings& VORSettings::Current() {
  static VORSettings* settings = [] {
    auto* s = new VORSettings();
    s->LoadFromEnvironment();
    return s;
  }();
  return *settings;
}

void VORSettings::LoadFromEnvironment() {
  if (auto v = Env("GRIDSET_LANG"); !v.empty()) language = v;
  if (auto v = Env("GRIDSET_UNIT"); !v.empty()) unit = v;
  // Any other non-empty text than new, even New, switches the style off.
  if (auto v = Env("GRIDSET_MANIPULATOR"); !v.empty()) newManipulatorStyle = v == "new";
  if (auto v = Env("GRIDSET_PLUGIN_DIR"); !v.empty()) pluginDirectory = v;
  if (auto v = Env("GRIDSET_DEFAULTS"); !v.empty()) defaultsFile = v;
  if (auto v = Env("GRIDSET_NO_MAIN_WINDOW"); !v.empty()) noMainWindow = IsTrue(v);
  if (auto v = Env("GRIDSET_TOLERANCE"); !v.empty()) {
    double t = 0.0;
    // Text that does not parse, zero and negative numbers leave the tolerance as it was.
    if (VORNumberText::ParseReal(v, t) && t > 0.0) distanceTolerance = t;
  }
}

std::string VORSettings::PluginDirectory() const {
  if (!pluginDirectory.empty()) return pluginDirectory;
  std::error_code error;
  // The link leads to the running program, so /opt/x/bin/host gives /opt/x/bin/plugins whatever
  // the working directory is; if it cannot be read, a relative name is used.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "plugins";
  return (exe.parent_path() / "plugins").string();
}

std::string VORSettings::DefaultsFile() const {
  if (!defaultsFile.empty()) return defaultsFile;
  std::string base = Env("XDG_CONFIG_HOME");
  // With only HOME=/home/u set, the answer is /home/u/.config/gridset/defaults.json; with neither
  // variable set, it is ./gridset/defaults.json.
  if (base.empty()) {
    std::string home = Env("HOME");
    base = home.empty() ? std::string(".") : home + "/.config";
  }
  return base + "/gridset/defaults.json";
}
