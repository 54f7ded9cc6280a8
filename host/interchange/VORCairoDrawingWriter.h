// VORCairoDrawingWriter: a grid drawing on its sheet as PDF (texts kept as text, in DejaVu Sans)
// or as a PNG picture, drawn through cairo; the file's bytes are put together in memory, for
// the export to write whole.
#pragma once

#include "interchange/VORDrawingSheet.h"

#include <string>

class VORCairoDrawingWriter {
public:
  // The picture's resolution, in dots per inch.
  static constexpr double PngResolution = 100.0;

  // Empty on success, else why the file could not be made.
  static std::string Pdf(const VORDrawingSheet& sheet, std::string& bytes);
  static std::string Png(const VORDrawingSheet& sheet, std::string& bytes);
};
