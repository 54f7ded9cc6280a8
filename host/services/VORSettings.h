// The host's settings: one value each, from the programs' command-line options or from the
// environment (GRIDSET_LANG, GRIDSET_UNIT, GRIDSET_MANIPULATOR, GRIDSET_PLUGIN_DIR,
// GRIDSET_DEFAULTS, GRIDSET_NO_MAIN_WINDOW, GRIDSET_TOLERANCE; GRIDSET_UNDO_MEMORY_MB and
// GRIDSET_THREADS are only checked here). Options override the environment.
#pragma once

#include "VORExport.h"

#include <string>
#include <vector>

// An environment variable whose value the settings could not take: the setting keeps its
// built-in value, and the program says so.
struct VORSettingsProblem {
  std::string variable;  // "GRIDSET_UNIT"
  std::string value;     // as it was set
  std::string expected;  // what it may be: "mm, cm, m, in or ft"
};

struct VORHostAPI VORSettings {
  std::string language = "en";        // "en", or "keys": every text shows as its key
  std::string unit = "mm";            // the user's current length unit: mm, cm, m, in, ft
  bool newManipulatorStyle = false;   // manipulator style: false old (invertor), true new
  std::string pluginDirectory;        // empty: "plugins" next to the running program
  std::string defaultsFile;           // empty: $XDG_CONFIG_HOME/gridset/defaults.json
  bool noMainWindow = false;          // run the host without main window
  double distanceTolerance = 0.001;   // model distance tolerance in mm
  // The variables the last LoadFromEnvironment could not take, in the order above.
  std::vector<VORSettingsProblem> environmentProblems;

  // The settings in force; the first call reads the environment.
  static VORSettings& Current();
  // Re-reads the environment over the built-in values. A variable set to a value it cannot take
  // leaves its setting as it was and is listed in environmentProblems.
  void LoadFromEnvironment();
  // The plug-in directory in force (pluginDirectory, or the default).
  std::string PluginDirectory() const;
  // The defaults file in force.
  std::string DefaultsFile() const;
};
