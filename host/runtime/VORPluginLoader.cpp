/*
 * Loads the .so files of one directory with dlopen and answers what became of each. Candidates are
 * gathered and sorted first, then loaded one by one while the dictionary knows which library is
 * registering. The set of loaded paths is shared between calls, so a second pass does not open
 * them again.
 */
#include "runtime/VORPluginLoader.h"

#include "VORDictionary.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace {
std::set<std::string>& LoadedPaths() {
  // Allocated once and not freed, so the set outlives the static destructors at exit.
  static auto* loaded = new std::set<std::string>();
  return *loaded;
}

bool IsSharedLibrary(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  return entry.is_regular_file(error) && entry.path().extension() == ".so";
}
}  // namespace

VORPluginDirectory VORPluginLoader::LoadDirectory(const std::string& directory, std::ostream& errors) {
  VORPluginDirectory result;
  result.path = directory;
  std::error_code error;
  std::vector<std::filesystem::path> candidates;
  std::filesystem::directory_iterator it(directory, error);
  if (error) {
    result.error = error.message();
    errors << "gridset: cannot read the plug-in directory " << directory << ": " << result.error << "\n";
    return result;
  }
  for (const auto& entry : it)
    if (IsSharedLibrary(entry)) candidates.push_back(entry.path());
  result.readable = true;
  // Directory iteration has no defined order; sorting makes the order of loading and registration
  // repeatable.
  std::sort(candidates.begin(), candidates.end());

  for (const auto& candidate : candidates) {
    VORPluginLibrary library;
    library.name = candidate.filename().string();
    // An absolute path, so that the loader never searches its library path for another file
    // of that name.
    library.path = std::filesystem::absolute(candidate, error).lexically_normal().string();
    if (error) library.path = candidate.string();
    if (LoadedPaths().count(library.path)) {
      library.loaded = true;
      result.libraries.push_back(library);
      continue;
    }
    // Static constructors run inside dlopen, so the name must be set before it and cleared after
    // it, also when loading fails.
    VORDictionary::SetLoadingLibrary(library.name);
    void* handle = dlopen(library.path.c_str(), RTLD_NOW | RTLD_LOCAL);
    VORDictionary::SetLoadingLibrary(std::string());
    if (!handle) {
      // Reading dlerror clears it, so it is called once and the pointer kept.
      const char* message = dlerror();
      library.error = message ? message : "unknown error";
      errors << "gridset: cannot load plug-in " << library.name << ": " << library.error << "\n";
    } else {
      library.loaded = true;
      LoadedPaths().insert(library.path);
    }
    result.libraries.push_back(library);
  }
  return result;
}
