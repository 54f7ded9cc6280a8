// gridset plugins: loads the plug-in directory and lists each library with the commands and
// extensions it registered.
#include "VORCliSubcommand.h"

#include "VORDictionary.h"
#include "runtime/VORPluginLoader.h"
#include "services/VORSettings.h"

#include <iostream>

namespace {
int ListPlugins() {
  // Loading happens here, when the action runs, because the directory comes from the settings in
  // force. The loader gets std::cerr, which keeps its messages out of the list.
  const VORPluginDirectory directory = VORPluginLoader::LoadDirectory(VORSettings::Current().PluginDirectory(), std::cerr);
  std::cout << "plug-in directory " << directory.path << "\n";
  if (!directory.readable) return 1;
  if (directory.libraries.empty()) std::cout << "no plug-in library\n";
  for (const VORPluginLibrary& library : directory.libraries) {
    // A library that failed to load is listed with its reason and does not change the exit status.
    // Only an unreadable directory gives 1.
    if (!library.loaded) {
      std::cout << library.name << " (not loaded: " << library.error << ")\n";
      continue;
    }
    std::cout << library.name << "\n";
    int registered = 0;
    for (const VORCommandEntry& command : VORDictionary::Commands()) {
      // The dictionary holds the commands of all libraries together, so each is matched to its
      // library by name.
      if (command.library != library.name) continue;
      std::cout << "  command " << command.name << "\n";
      ++registered;
    }
    for (const VORExtensionEntry& extension : VORDictionary::Extensions()) {
      if (extension.library != library.name) continue;
      std::cout << "  extension " << extension.extensionClass << " of component " << extension.component
                << " for interface " << extension.interfaceName << "\n";
      ++registered;
    }
    if (registered == 0) std::cout << "  nothing registered\n";
  }
  return 0;
}
}  // namespace

void VORCliRegisterPlugins(CLI::App& app, VORCliRun& run) {
  CLI::App* plugins = app.add_subcommand("plugins", "list the plug-in libraries and what they registered");
  // run is captured by reference and must outlive app's parsing.
  plugins->callback([&run] { run.action = ListPlugins; });
}
