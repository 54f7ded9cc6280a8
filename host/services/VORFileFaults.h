// VORFileFaults: faults that tests inject into the host's file functions, to show how their
// callers cope with failing disks and changing files. A fault is armed for a path (as given to
// VORFOpen) and applies to the files opened on that path after it was armed.
#pragma once

#include "VORExport.h"

#include <cstdint>
#include <string>

class VORHostAPI VORFileFaults {
public:
  // Reading byte offset (0-based, in the file's bytes) and every later byte fails with
  // VOR_E_READ_FAULT, as a bad sector would.
  static void FailReadAt(const std::string& path, std::int64_t offset);
  // The next VORFOpen of path first removes the file, as another program would between the
  // file box and the open.
  static void VanishBeforeOpen(const std::string& path);
  // When reading reaches byte offset, data is appended to the file on disk (once per open).
  static void GrowWhileRead(const std::string& path, std::int64_t offset, const std::string& data);
  // Disarms every fault.
  static void Clear();

  // For the file functions.
  struct Armed {
    std::int64_t failAt = -1;
    std::int64_t growAt = -1;
    std::string growData;
  };
  // The read faults armed for path; false when there are none.
  static bool ReadFaultsFor(const std::string& path, Armed& armed);
  // True once when the file at path must vanish now (the fault is then spent).
  static bool TakeVanish(const std::string& path);
};
