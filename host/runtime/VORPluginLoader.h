// VORPluginLoader: loads the plug-in libraries of a directory. Loading a library runs its static
// registrations, which enter the host's dictionaries under the library's file name. Libraries
// stay loaded for the life of the process (their registrations point into them).
#pragma once

#include "VORExport.h"

#include <ostream>
#include <string>
#include <vector>

struct VORPluginLibrary {
  std::string name;   // the file name ("libVORGuiGridSet.so")
  std::string path;   // the full path it was loaded from
  bool loaded = false;
  std::string error;  // why it could not be loaded
};

struct VORPluginDirectory {
  std::string path;
  bool readable = false;  // false: the directory does not exist or cannot be listed
  std::string error;
  std::vector<VORPluginLibrary> libraries;  // in file-name order
};

class VORHostAPI VORPluginLoader {
public:
  // Loads every shared library (*.so, a regular file) of the directory, in file-name order. A
  // library that fails to load is reported on errors by name with the loader's message and
  // skipped; the others still load. A library loaded before is not loaded again.
  // The programs pass the plug-in directory of the settings in force
  // (VORSettings::Current().PluginDirectory()): the runtime sits below the settings.
  static VORPluginDirectory LoadDirectory(const std::string& directory, std::ostream& errors);
};
