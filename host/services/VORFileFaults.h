// VORFileFaults: faults that tests inject into the host's file functions, to show how their
// callers cope with failing disks and changing files. A fault is armed for a path (as given to
// VORFOpen, to VORWholeFile::Read or to VORAtomicFile::Replace) and applies to the files opened
// on that path after it was armed.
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
  // When reading reaches byte offset, the memory runs out: the read throws std::bad_alloc, as the
  // growth of a buffer would on a machine without memory left.
  static void ExhaustMemoryAt(const std::string& path, std::int64_t offset);

  // What fails when a file is written to path: the write of byte offset and later (EIO), the
  // flush to the disk, the close, or the rename into place.
  enum class WriteStep { Write, Sync, Close, Rename };
  static void FailWrite(const std::string& path, WriteStep step, std::int64_t offset = 0);

  // Disarms every fault.
  static void Clear();

  // For the file functions.
  struct Armed {
    std::int64_t failAt = -1;
    std::int64_t growAt = -1;
    std::string growData;
    std::int64_t memoryAt = -1;
  };
  // The read faults armed for path; false when there are none.
  static bool ReadFaultsFor(const std::string& path, Armed& armed);
  // True once when the file at path must vanish now (the fault is then spent).
  static bool TakeVanish(const std::string& path);

  struct ArmedWrite {
    bool armed = false;
    WriteStep step = WriteStep::Write;
    std::int64_t offset = 0;
  };
  static ArmedWrite WriteFaultFor(const std::string& path);
};
