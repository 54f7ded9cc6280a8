/*
 * Fills the settings from environment variables and works out the two paths that depend on them.
 * The shared object is made and loaded on first use. Each variable is checked on its own: a good
 * value replaces the field, a bad one is added to the problem list and the field stays as it is.
 * The path methods prefer an explicit setting and otherwise derive a default at each call.
 */
#include "services/VORSettings.h"

#include "runtime/VORInstallLayout.h"
#include "runtime/VORLengthUnits.h"
#include "runtime/VORNumberText.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <string>

namespace {
// An unset variable and an empty one both give empty text, which the loader takes as nothing to
// apply.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

bool OneOf(const std::string& value, std::initializer_list<const char*> allowed) {
  for (const char* word : allowed)
    if (value == word) return true;
  return false;
}
}  // namespace

VORSettings& VORSettings::Current() {
  // The initialiser runs once even when threads race to the first call. The object is not deleted,
  // so it can still be used while other statics are destroyed.
  static VORSettings* settings = [] {
    auto* s = new VORSettings();
    s->LoadFromEnvironment();
    return s;
  }();
  return *settings;
}

void VORSettings::LoadFromEnvironment() {
  // Only the problem list starts afresh; a field whose variable is now unset keeps its present
  // value.
  environmentProblems.clear();
  const auto refuse = [this](const char* variable, const std::string& value, const std::string& expected) {
    environmentProblems.push_back({variable, value, expected});
  };
  if (auto v = Env("GRIDSET_LANG"); !v.empty()) {
    if (OneOf(v, {"en", "keys"}))
      language = v;
    else
      refuse("GRIDSET_LANG", v, "en or keys");
  }
  if (auto v = Env("GRIDSET_UNIT"); !v.empty()) {
    if (VORLengthUnits::Find(v))
      unit = v;
    else
      refuse("GRIDSET_UNIT", v, VORLengthUnits::Joined(", ", " or "));
  }
  if (auto v = Env("GRIDSET_MANIPULATOR"); !v.empty()) {
    if (OneOf(v, {"old", "new"}))
      newManipulatorStyle = v == "new";
    else
      refuse("GRIDSET_MANIPULATOR", v, "old or new");
  }
  if (auto v = Env("GRIDSET_PLUGIN_DIR"); !v.empty()) pluginDirectory = v;
  if (auto v = Env("GRIDSET_DEFAULTS"); !v.empty()) defaultsFile = v;
  if (auto v = Env("GRIDSET_NO_MAIN_WINDOW"); !v.empty()) {
    if (OneOf(v, {"1", "true", "yes", "on"}))
      noMainWindow = true;
    else if (OneOf(v, {"0", "false", "no", "off"}))
      noMainWindow = false;
    else
      refuse("GRIDSET_NO_MAIN_WINDOW", v, "1, true, yes, on, 0, false, no or off");
  }
  if (auto v = Env("GRIDSET_TOLERANCE"); !v.empty()) {
    // The host's one number reader: the same in every locale.
    double t = 0.0;
    if (VORNumberText::ParseReal(v, t) && t > 0.0)
      distanceTolerance = t;
    else
      refuse("GRIDSET_TOLERANCE", v, "a positive number of millimetres");
  }
  if (auto v = Env("GRIDSET_THREADS"); !v.empty()) {
    // The reading ahead of large files reads it where it starts its threads.
    unsigned threads = 0;
    const char* end = v.data() + v.size();
    const auto [stop, error] = std::from_chars(v.data(), end, threads);
    // The whole text must be digits: "8x" parses as 8 but stops before the end, and is refused.
    // The number itself is dropped, as only the check matters here.
    if (error != std::errc() || stop != end || threads == 0)
      refuse("GRIDSET_THREADS", v, "a whole number of threads from 1");
  }
  if (auto v = Env("GRIDSET_UNDO_MEMORY_MB"); !v.empty()) {
    // The undo history reads its bound where it is made, and takes only what passes here.
    std::size_t megabytes = 0;
    const char* end = v.data() + v.size();
    const auto [stop, error] = std::from_chars(v.data(), end, megabytes);
    // The bound keeps a later conversion to bytes within size_t: shifting an accepted value left
    // by 20 cannot overflow.
    if (error != std::errc() || stop != end || megabytes > (std::numeric_limits<std::size_t>::max() >> 20))
      refuse("GRIDSET_UNDO_MEMORY_MB", v, "a whole number of megabytes (0 for no bound)");
  }
}

std::string VORSettings::PluginDirectory() const {
  if (!pluginDirectory.empty()) return pluginDirectory;
  const std::string programFolder = VORInstallLayout::ProgramFolder();
  if (programFolder.empty()) return "plugins";
  return VORInstallLayout::PluginDirectory(programFolder);
}

std::string VORSettings::DefaultsFile() const {
  if (!defaultsFile.empty()) return defaultsFile;
  std::string base = Env("XDG_CONFIG_HOME");
  if (base.empty()) {
    std::string home = Env("HOME");
    // With HOME at /home/u the result is /home/u/.config/gridset/defaults.json; with neither
    // variable set it is relative to the working directory.
    base = home.empty() ? std::string(".") : home + "/.config";
  }
  return base + "/gridset/defaults.json";
}
