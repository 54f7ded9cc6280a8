/*
 * Turns a request into a finished drawing, as SVG text or as a file. Both ways lay a
 * VORDrawingSheet out first and stop at the first problem, handing its reason back as a failure.
 * ToFile then picks the writer by the path's extension, collects the whole output in memory and
 * passes it to VORAtomicFile::Replace as its last step, so a failure on the way leaves Replace
 * uncalled.
 */
#include "interchange/VORDrawingExport.h"

#include "interchange/VORCairoDrawingWriter.h"
#include "interchange/VORDxfDrawingWriter.h"
#include "interchange/VORSvgDrawingWriter.h"
#include "services/VORAtomicFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

std::string VORDrawingExport::Format(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  // The lambda takes an unsigned char because tolower is undefined for negative values, which a
  // plain char may hold. "plan.PDF" gives ".pdf" and so "pdf"; a path without an extension matches
  // nothing.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* format : {"dxf", "svg", "pdf", "png"})
    if (extension == std::string(".") + format) return format;
  return std::string();
}

// svg is cleared first, so after a failure it is empty and holds no earlier drawing.
VORExportResult VORDrawingExport::ToSvgText(const VORDocument& document, const VORDrawingRequest& request, std::string& svg) {
  svg.clear();
  VORDrawingSheet sheet;
  std::string problem = VORDrawingSheet::Make(document, request, sheet);
  if (problem.empty()) problem = sheet.Overflow();
  if (!problem.empty()) return VORExportResult::Failure(problem);
  svg = VORSvgDrawingWriter::Text(sheet);
  return VORExportResult();
}

VORExportResult VORDrawingExport::ToFile(const VORDocument& document, const VORDrawingRequest& request,
                                         const std::string& path) {
  if (path.empty()) return VORExportResult::Failure("no destination file was given: nothing was drawn");
  const std::string format = Format(path);
  if (format.empty())
    return VORExportResult::Failure(path + ": a drawing is written as .dxf, .svg, .pdf or .png: nothing was drawn");
  // Asked before the layout, so that a bad destination is reported without the work of drawing.
  if (VORResult<std::string> destination = VORAtomicFile::Destination(path); !destination)
    return VORExportResult::Failure("cannot write " + path + ": " + destination.Reason());
  VORDrawingSheet sheet;
  std::string problem = VORDrawingSheet::Make(document, request, sheet);
  // A DXF file is the model at full size: only the pages need the drawing to fit their paper.
  if (problem.empty() && format != "dxf") problem = sheet.Overflow();
  if (!problem.empty()) return VORExportResult::Failure(problem);
  std::string bytes;
  if (format == "dxf") {
    // The DXF writer gets the bare drawing: the sheet's shift, frame size and title lines stay out
    // of the model.
    bytes = VORDxfDrawingWriter::Text(sheet.drawing);
  } else if (format == "svg") {
    bytes = VORSvgDrawingWriter::Text(sheet);
  } else {
    problem = format == "pdf" ? VORCairoDrawingWriter::Pdf(sheet, bytes) : VORCairoDrawingWriter::Png(sheet, bytes);
    if (!problem.empty()) return VORExportResult::Failure("the " + format + " drawing could not be made (" + problem + "): nothing was drawn");
  }
  if (VORResult<> written = VORAtomicFile::Replace(path, bytes); !written)
    return VORExportResult::Failure("cannot write " + path + ": " + written.Reason());
  return VORExportResult();
}
