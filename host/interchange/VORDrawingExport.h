// VORDrawingExport: a drawing of a document's grid sets written to a file whose extension names
// its format (.dxf, .svg, .pdf, .png), or given as SVG text. Refuses, writing nothing, what
// cannot be drawn (see VORDrawingSheet), an unknown format, and a destination that cannot be
// written; the file takes the destination's place only once it is whole.
#pragma once

#include "interchange/VORDrawingSheet.h"
#include "interchange/VORGridSetExport.h"

#include <string>

class VORDrawingExport {
public:
  static VORExportResult ToFile(const VORDocument& document, const VORDrawingRequest& request, const std::string& path);
  static VORExportResult ToSvgText(const VORDocument& document, const VORDrawingRequest& request, std::string& svg);
  // "dxf", "svg", "pdf" or "png" for a path with that extension (in any case); empty otherwise.
  static std::string Format(const std::string& path);
};
