// VORGridSetExport: a grid set's faces out to other tools, as a value file (the irregular modes
// read it back) or as STEP (each face a named product under an assembly named after the grid set);
// a document's grid sets as IFC (grids and storeys), or drawn as a plan or an elevation.
//
// The exports refuse a grid set that has no faces, no origin or no defined direction, and write
// nothing then. The file is put together aside and takes the destination's place only once it is
// whole, so a failed export leaves no partial file and the previous file, if any, as it was.
// One call per export, each answering a status and, on failure, a message for the user.
#pragma once

#include "VORStatus.h"
#include "features/VORDocument.h"
#include "features/VORGridSetFeature.h"
#include "interchange/VORDrawingSheet.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct VORExportResult {
  VORStatus status = VOR_S_OK;
  std::string message;  // empty on success
  bool cancelled = false;
  // Written, but what a reader of the file may stumble on, one sentence each.
  std::vector<std::string> warnings;

  bool Succeeded() const { return VORSucceeded(status); }
  static VORExportResult Failure(std::string message) { return {VOR_E_FAIL, std::move(message), false, {}}; }
  static VORExportResult Cancelled() {
    return {VOR_E_FAIL, "the export was cancelled: nothing was written", true, {}};
  }
};

// Told how far a long export has come (done of total steps, from 0 to total), now and then;
// answers false to cancel it, which leaves the destination as it was.
using VORExportProgress = std::function<bool(std::size_t done, std::size_t total)>;

class VORGridSetExport {
public:
  // Writes one record per face, in position order: the position in millimetres from the origin
  // (the shortest text that reads back as the same double), a TAB, the prefix of the face's
  // subset; after a first comment line that says what the file is and names the grid set.
  static VORExportResult ToValueFile(const VORGridSetFeature& gridSet, const std::string& path);

  // Writes the faces as bounded planar faces in model coordinates (mm), each the square the 3D
  // view draws, each a product named with the face's name, under an assembly named after the
  // grid set. Refuses a grid set reaching coordinates that STEP readers take as infinite; names
  // that a common STEP reader cannot take are written as they are and listed in the warnings.
  static VORExportResult ToStep(const VORGridSetFeature& gridSet, const std::string& path,
                                const VORExportProgress& progress);
  static VORExportResult ToStep(const VORGridSetFeature& gridSet, const std::string& path) {
    return ToStep(gridSet, path, VORExportProgress());
  }
  // Writes grid sets of document as one IFC4 file: every grid set, paired in tree order, when
  // groups is empty, else the grids and storeys as groups names them (see VORIfcWriter).
  // documentName names the project; the document's identity seeds the GlobalIds, the same for
  // the same document from one export to the next and never shared by two documents.
  // Refuses, writing nothing, when any grid set cannot be placed, naming each and why.
  static VORExportResult ToIfc(const VORDocument& document, const std::string& documentName,
                               const std::vector<std::vector<std::string>>& groups, const std::string& path,
                               const VORExportProgress& progress = VORExportProgress());

  // Writes a drawing of document's grid sets in one view, its format by path's extension (.dxf,
  // .svg, .pdf, .png; see VORDrawingExport and VORDrawingSheet).
  static VORExportResult ToDrawing(const VORDocument& document, const VORDrawingRequest& request, const std::string& path);
  // The same drawing as SVG text, for a notebook's or a window's preview.
  static VORExportResult ToDrawingSvg(const VORDocument& document, const VORDrawingRequest& request, std::string& svg);

  // Every build writes STEP; kept for the callers that ask.
  static bool IsStepAvailable() { return true; }

  // The grid set of that name in document; empty, with message set, when there is none.
  static VORGridSetFeature_var FindGridSet(const VORDocument& document, const std::string& name,
                                           std::string& message);

  // Why gridSet cannot be exported (no faces, no origin, no defined direction); empty when it can.
  static std::string Refusal(const VORGridSetFeature& gridSet);
};
