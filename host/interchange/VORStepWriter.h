// VORStepWriter: the STEP side of the grid set export, built on Open CASCADE when it is found at
// configure time; without it the build has a writer that only says it is missing.
#pragma once

#include "interchange/VORGridSetExport.h"

#include <string>

class VORStepWriter {
public:
  static bool IsAvailable();
  // Writes gridSet, which the caller has checked can be exported, to path.
  static VORExportResult Write(const VORGridSetFeature& gridSet, const std::string& path);
};
