#include "interchange/VORGridSetExport.h"

#include "VORIZELDirection.h"
#include "VORIZELPoint.h"
#include "features/VORGeometryChecks.h"
#include "interchange/VORStepWriter.h"
#include "interchange/VORValueFileWriter.h"
#include "services/VORAtomicFile.h"

namespace {

std::string Quoted(const VORGridSetFeature& gridSet) { return "grid set \"" + gridSet.GetName().str() + "\""; }

}  // namespace

std::string VORGridSetExport::Refusal(const VORGridSetFeature& gridSet) {
  const VORIZELPoint_var origin = gridSet.Origin();
  if (!origin) return Quoted(gridSet) + " has no origin: nothing was exported";
  VORMathPoint where;
  if (VORFailed(origin->GetCoordinates(where.x, where.y, where.z)) || !VORIsFinite(where))
    return Quoted(gridSet) + " has an origin without usable coordinates: nothing was exported";

  const VORIZELDirection_var& direction = gridSet.Direction();
  VORMathVector vector;
  if (!direction || !direction->IsDefined() || VORFailed(direction->GetVector(vector.x, vector.y, vector.z)) ||
      !VORIsUsableVector(vector))
    return Quoted(gridSet) + " has no defined direction: nothing was exported";

  if (gridSet.Table().Size() == 0) return Quoted(gridSet) + " has no faces: nothing was exported";
  return std::string();
}

VORExportResult VORGridSetExport::ToValueFile(const VORGridSetFeature& gridSet, const std::string& path) {
  if (std::string refusal = Refusal(gridSet); !refusal.empty()) return VORExportResult::Failure(std::move(refusal));
  if (path.empty()) return VORExportResult::Failure("no destination file was given: nothing was exported");

  std::string text;
  if (std::string problem = VORValueFileWriter::Text(gridSet, text); !problem.empty())
    return VORExportResult::Failure(Quoted(gridSet) + " cannot be written as a value file: " + problem);

  std::string reason;
  if (VORFailed(VORAtomicFile::Replace(path, text, &reason)))
    return VORExportResult::Failure("cannot write " + path + ": " + reason);
  return VORExportResult();
}

VORExportResult VORGridSetExport::ToStep(const VORGridSetFeature& gridSet, const std::string& path) {
  if (!VORStepWriter::IsAvailable())
    return VORExportResult::Failure("STEP export is not available: this program was built without Open CASCADE");
  if (std::string refusal = Refusal(gridSet); !refusal.empty()) return VORExportResult::Failure(std::move(refusal));
  if (path.empty()) return VORExportResult::Failure("no destination file was given: nothing was exported");
  // Refused before the work: a destination that may not be written (a special file, a missing
  // folder) is checked again when the file takes its place.
  std::string reason;
  if (VORAtomicFile::Destination(path, reason).empty())
    return VORExportResult::Failure("cannot write " + path + ": " + reason);
  return VORStepWriter::Write(gridSet, path);
}

bool VORGridSetExport::IsStepAvailable() { return VORStepWriter::IsAvailable(); }

VORGridSetFeature_var VORGridSetExport::FindGridSet(const VORDocument& document, const std::string& name,
                                                    std::string& message) {
  VORFeature_var feature = document.Find(name);
  if (!feature) {
    message = "the document has no feature named \"" + name + "\"";
    return VORGridSetFeature_var();
  }
  VORGridSetFeature_var gridSet = feature;
  if (!gridSet) message = "\"" + name + "\" is no grid set";
  return gridSet;
}
