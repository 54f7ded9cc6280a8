// VORInstallLayout: where the plug-ins and the shared resources lie, seen from the folder of the
// running program (or of the Python module). In the build tree they lie beside the programs
// (bin/plugins, bin/resources); in an installed tree, wherever the install put them relative to
// the programs (bin/ → lib/gridset/plugins, share/gridset/resources), so that an installed tree
// works under any prefix and after a staged install.
#pragma once

#include "VORExport.h"

#include <string>

class VORHostAPI VORInstallLayout {
public:
  // The folder of the running program; empty when it cannot be known.
  static std::string ProgramFolder();
  // The plug-in directory of a program in programFolder: its plugins/ folder when there is one
  // (the build tree), else the installed plug-in directory relative to the installed programs.
  static std::string PluginDirectory(const std::string& programFolder);
  // The plug-in directory of the Python module whose package folder is moduleFolder: the build
  // tree's bin/plugins when the module lies in the build tree, else the installed one.
  static std::string PluginDirectoryOfModule(const std::string& moduleFolder);
  // The installed resource folder, relative to an installed plug-in directory (it need not exist).
  static std::string InstalledResourceFolder(const std::string& pluginDirectory);
};
