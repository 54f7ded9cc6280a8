// The plug-in library, loaded once for a whole test program by the host's loader, as the host
// loads its plug-in directory at start.
#pragma once

#include "VORCommand.h"
#include "VORZELUIGridSet.h"
#include "runtime/VORPluginLoader.h"

#include <dlfcn.h>

#include <iostream>
#include <string>

// The name the library's registrations are attributed to.
inline const std::string& PluginLibraryName() {
  static const std::string name = "libVORGuiGridSet.so";
  return name;
}

// The handle of the loaded library, for looking its exports up; null when it did not load.
inline void* PluginLibrary() {
  static void* handle = [] {
    VORPluginLoader::LoadDirectory(VOR_TEST_PLUGIN_DIR, std::cerr);
    const std::string path = std::string(VOR_TEST_PLUGIN_DIR) + "/" + PluginLibraryName();
    return dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  }();
  return handle;
}

// The grid set command behind a command that one of the library's entry points made. Its class
// is the library's own and hidden, so it cannot be asked by dynamic_cast; every entry point of
// the library makes one.
inline VORZELUIGridSet* AsGridSetCommand(VORCommand* command) { return static_cast<VORZELUIGridSet*>(command); }
