// VORFileExport: a document written out to a file whose extension names the format, as the
// export lines of the macros and the command line's exports take it: .step or .stp and .tsv or
// .txt one grid set's faces (VORGridSetExport::ToStep, ToValueFile), .ifc the document's grid
// sets as grids and storeys (ToIfc). The drawings (.dxf, .svg, .pdf, .png) are written by
// VORGridSetExport::ToDrawing, with their own options.
#pragma once

#include "features/VORDocument.h"
#include "interchange/VORGridSetExport.h"

#include <string>
#include <vector>

enum class VORFileExportFormat { Unknown, Step, ValueFile, Ifc };

struct VORFileExportRequest {
  // STEP and value files: the grid set written.
  std::string gridSet;
  // IFC: the grids as the export names them (see VORGridSetExport::ToIfc); empty for every grid
  // set, paired in tree order.
  std::vector<std::vector<std::string>> groups;
  // The file the document was read from or saved to last (empty: none): IFC names its project
  // after it, and no export takes its place.
  std::string documentPath;
};

class VORFileExport {
public:
  // The format path's extension names, in any case.
  static VORFileExportFormat FormatOf(const std::string& path);
  // The extensions known, for a refusal: ".step, .stp, .tsv, .txt, .ifc".
  static std::string Extensions();

  // Why an export of the document read from documentPath (empty: none) must not write path: the
  // document itself, a folder. Empty when it may.
  static std::string TargetProblem(const std::string& documentPath, const std::string& path);

  // The name an export gives the document: its file's name without folder and extension, or
  // "Untitled".
  static std::string DocumentName(const std::string& documentPath);

  // Writes document to path in the format its extension names, refusing (writing nothing) an
  // unknown extension, a target TargetProblem refuses, a grid set that is none, and what the
  // export of the format refuses.
  static VORExportResult ToFile(const VORDocument& document, const VORFileExportRequest& request,
                                const std::string& path, const VORExportProgress& progress = VORExportProgress());
};
