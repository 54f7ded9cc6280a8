// The plug-in library, loaded once for a whole test program as the host loads it at start.
#pragma once

#include "VORCommand.h"
#include "VORDictionary.h"
#include "VORZELUIGridSet.h"

#include <dlfcn.h>

#include <string>

inline const std::string& PluginLibraryPath() {
  static const std::string path = std::string(VOR_TEST_PLUGIN_DIR) + "/libVORGuiGridSet.so";
  return path;
}

// The handle of the loaded library; null (see dlerror) when it cannot be loaded.
inline void* PluginLibrary() {
  static void* handle = [] {
    VORDictionary::SetLoadingLibrary(PluginLibraryPath());
    void* h = dlopen(PluginLibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    VORDictionary::SetLoadingLibrary("");
    return h;
  }();
  return handle;
}

// The grid set command behind a command that one of the library's entry points made. Its class
// is the library's own and hidden, so it cannot be asked by dynamic_cast; every entry point of
// the library makes one.
inline VORZELUIGridSet* AsGridSetCommand(VORCommand* command) { return static_cast<VORZELUIGridSet*>(command); }
