#include "VORCliOptions.h"

#include "services/VORSettings.h"

void VORCliOptions::AddTo(CLI::App& app) {
  app.add_option("--lang", language, "text language: en, or keys (every text shows as its key)")
      ->check(CLI::IsMember({"en", "keys"}));
  app.add_option("--unit", unit, "the current length unit")->check(CLI::IsMember({"mm", "cm", "m", "in", "ft"}));
  app.add_option("--defaults", defaults, "the user's defaults store (a JSON file)");
  app.add_option("--manipulator", manipulator, "manipulator style")->check(CLI::IsMember({"old", "new"}));
  app.add_option("--plugin-dir", pluginDirectory, "the directory of the plug-in libraries");
  app.add_flag("--no-main-window", noMainWindow, "run the host without main window");
}

void VORCliOptions::Apply() const {
  VORSettings& settings = VORSettings::Current();
  if (language) settings.language = *language;
  if (unit) settings.unit = *unit;
  if (defaults) settings.defaultsFile = *defaults;
  if (manipulator) settings.newManipulatorStyle = *manipulator == "new";
  if (pluginDirectory) settings.pluginDirectory = *pluginDirectory;
  if (noMainWindow) settings.noMainWindow = true;
}
