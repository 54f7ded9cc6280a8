/*
 * Keeps the common options in one table and carries their values from the command line into the
 * host's settings. AddTo ties the table's entries to the members, the parse fills the members, and
 * Apply then copies those that were given over VORSettings::Current(). EnvironmentProblems asks
 * the parsed app which options were given, so it too is of use only after the parse. VORCliOneOf
 * makes the check for options with a fixed set of values.
 */
#include "VORCliOptions.h"

#include "macro/VORMacroNearest.h"
#include "runtime/VORLengthUnits.h"
#include "services/VORSettings.h"

const std::vector<VORCliCommonOption>& VORCliOptions::All() {
  // The table below keeps the pointer from units.c_str(), so this string has to be static and
  // initialised before it.
  static const std::string units = VORLengthUnits::Joined("|");
  // AddTo picks the entries by index, 0 to 5, so a changed order here has to be followed there.
  static const std::vector<VORCliCommonOption> options = {
      {"--lang", "en|keys", "GRIDSET_LANG", "text language: English, or keys (every text shows as its key)"},
      {"--unit", units.c_str(), "GRIDSET_UNIT", "the current length unit (default mm)"},
      {"--defaults", "FILE", "GRIDSET_DEFAULTS",
       "the user's defaults store (default $XDG_CONFIG_HOME/gridset/defaults.json)"},
      {"--manipulator", "old|new", "GRIDSET_MANIPULATOR", "the manipulator style (default old)"},
      {"--no-main-window", nullptr, "GRIDSET_NO_MAIN_WINDOW", "run the host without main window (variable: 1 or 0)"},
      {"--plugin-dir", "DIR", "GRIDSET_PLUGIN_DIR", "the plug-in directory (default plugins/ next to the program)"},
  };
  return options;
}

// These entries have a null name, so they cannot go into All(), whose names are used as option
// names and as strings.
const std::vector<VORCliCommonOption>& VORCliOptions::EnvironmentOnly() {
  static const std::vector<VORCliCommonOption> variables = {
      {nullptr, "MM", "GRIDSET_TOLERANCE", "the model distance tolerance in mm (default 0.001)"},
      {nullptr, "N", "GRIDSET_THREADS", "the threads that read a large value file and print it (default: the processors, up to 8)"},
  };
  return variables;
}

// For CLI11 an empty string means the value is accepted and other text is the error. The lambda
// holds its own copy of choices because it runs during the parse, after this call has returned.
CLI::Validator VORCliOneOf(std::vector<std::string> choices) {
  return CLI::Validator(
      [choices](std::string& value) -> std::string {
        for (const std::string& choice : choices)
          if (value == choice) return std::string();
        std::string message = "\"" + value + "\" is not one of ";
        for (std::size_t i = 0; i < choices.size(); ++i) message += (i ? ", " : "") + choices[i];
        const std::string nearest = VORMacroNearest(value, choices);
        if (!nearest.empty()) message += "; did you mean " + nearest + "?";
        return message;
      },
      "");
}

void VORCliOptions::AddTo(CLI::App& app) {
  const auto& all = All();
  // The members bound here are optionals, which stay empty when the option is not given; Apply
  // relies on that.
  app.add_option(all[0].name, language, all[0].description)
      ->type_name(all[0].value)
      ->check(VORCliOneOf({"en", "keys"}));
  app.add_option(all[1].name, unit, all[1].description)
      ->type_name(all[1].value)
      ->check(VORCliOneOf(VORLengthUnits::Symbols()));
  app.add_option(all[2].name, defaults, all[2].description)->type_name(all[2].value);
  app.add_option(all[3].name, manipulator, all[3].description)
      ->type_name(all[3].value)
      ->check(VORCliOneOf({"old", "new"}));
  app.add_flag(all[4].name, noMainWindow, all[4].description);
  app.add_option(all[5].name, pluginDirectory, all[5].description)->type_name(all[5].value);
}

void VORCliOptions::Apply() const {
  VORSettings& settings = VORSettings::Current();
  if (language) settings.language = *language;
  if (unit) settings.unit = *unit;
  if (defaults) settings.defaultsFile = *defaults;
  // The check in AddTo admits old and new alone, so "old" writes false and overrides a new style
  // set earlier.
  if (manipulator) settings.newManipulatorStyle = *manipulator == "new";
  if (pluginDirectory) settings.pluginDirectory = *pluginDirectory;
  // The flag can only switch the setting on; when it is absent, the value already in force stays.
  if (noMainWindow) settings.noMainWindow = true;
}

std::vector<std::string> VORCliOptions::EnvironmentProblems(const CLI::App& app) const {
  std::vector<std::string> messages;
  for (const VORSettingsProblem& problem : VORSettings::Current().environmentProblems) {
    // With GRIDSET_UNIT=yd and --unit cm on the command line the variable does not matter and
    // gives no message. A variable without an option, such as GRIDSET_THREADS, matches no entry,
    // so its problem is always reported.
    bool replaced = false;
    for (const VORCliCommonOption& option : All())
      if (problem.variable == option.variable) replaced = app.get_option(option.name)->count() > 0;
    if (replaced) continue;
    messages.push_back(problem.variable + "=\"" + problem.value + "\" is not " + problem.expected);
  }
  return messages;
}
