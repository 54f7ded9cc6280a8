// VORReadWatch: lets a program follow the reading of the files opened through the host's file
// functions (VORFOpen), to show the progress of a long import and to let the user stop it. The
// watcher is called on the reading thread after each block read, with the bytes read so far and
// the file's size when it was opened; when it answers false the reading fails from there on as
// a read error would (VOR_E_READ_FAULT), so that the reader gives up with nothing half-kept.
#pragma once

#include "VORExport.h"

#include <cstdint>
#include <functional>
#include <string>

class VORHostAPI VORReadWatch {
public:
  using Watcher = std::function<bool(const std::string& path, std::int64_t done, std::int64_t total)>;

  // Sets the watcher (empty: none), answers the one it replaces.
  static Watcher Set(Watcher watcher);
  // For the file functions: false when the watcher asks the reading of path to stop.
  static bool Report(const std::string& path, std::int64_t done, std::int64_t total);
  static bool IsSet();
};
