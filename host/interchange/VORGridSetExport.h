// VORGridSetExport: a grid set's faces out to other tools, as a value file (the irregular modes
// read it back) or as STEP (each face a named product under an assembly named after the grid set).
//
// Both exports refuse a grid set that has no faces, no origin or no defined direction, and write
// nothing then. The file is put together aside and takes the destination's place only once it is
// whole, so a failed export leaves no partial file and the previous file, if any, as it was.
// One call per export, each answering a status and, on failure, a message for the user.
#pragma once

#include "VORStatus.h"
#include "features/VORDocument.h"
#include "features/VORGridSetFeature.h"

#include <string>

struct VORExportResult {
  VORStatus status = VOR_S_OK;
  std::string message;  // empty on success

  bool Succeeded() const { return VORSucceeded(status); }
  static VORExportResult Failure(std::string message) { return {VOR_E_FAIL, std::move(message)}; }
};

class VORGridSetExport {
public:
  // Writes one record per face, in position order: the position in millimetres from the origin
  // (the shortest text that reads back as the same double), a TAB, the prefix of the face's
  // subset; after a first comment line that says what the file is and names the grid set.
  static VORExportResult ToValueFile(const VORGridSetFeature& gridSet, const std::string& path);

  // Writes the faces as bounded planar faces in model coordinates (mm), each the square the 3D
  // view draws, each a product named with the face's name, under an assembly named after the
  // grid set. Fails with a message when this build has no STEP support.
  static VORExportResult ToStep(const VORGridSetFeature& gridSet, const std::string& path);
  static bool IsStepAvailable();

  // The grid set of that name in document; empty, with message set, when there is none.
  static VORGridSetFeature_var FindGridSet(const VORDocument& document, const std::string& name,
                                           std::string& message);

  // Why gridSet cannot be exported (no faces, no origin, no defined direction); empty when it can.
  static std::string Refusal(const VORGridSetFeature& gridSet);
};
