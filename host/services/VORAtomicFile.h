// VORAtomicFile: replaces a file's content all at once. The content goes to a new file in the
// same folder, is flushed to the disk, and then takes the file's place with a rename, so that a
// full disk, a missing permission or a program killed half-way leaves the previous file exactly
// as it was, and a reader never sees a mixture of old and new.
#pragma once

#include "VORExport.h"
#include "VORStatus.h"

#include <string>

class VORHostAPI VORAtomicFile {
public:
  // Writes content as the whole of the file at path (made, with its missing folders, if need
  // be). Answers 0, or VOR_E_FAIL with the system's reason in reason (when given); on failure
  // nothing is left behind and the previous file is untouched.
  static VORStatus Replace(const std::string& path, const std::string& content, std::string* reason = nullptr);
};
