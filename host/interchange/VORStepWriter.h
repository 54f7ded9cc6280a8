// VORStepWriter: the STEP side of the grid set export, written as text by the project's own
// encoder: one assembly for the grid set, one product per face.
#pragma once

#include "interchange/VORGridSetExport.h"

#include <string>

class VORStepWriter {
public:
  // Fills text with the STEP file of gridSet, which the caller has checked can be exported;
  // fileName goes into the header. Answers why it cannot be written (coordinates beyond what
  // STEP readers hold, a cancel through progress), or an empty text once text is whole.
  static std::string Text(const VORGridSetFeature& gridSet, const std::string& fileName, std::string& text,
                          const VORExportProgress& progress = VORExportProgress());

  // The largest coordinate a file may hold: readers take anything from about 2e100 on as infinite.
  static constexpr double LargestCoordinate = 1e100;
};
