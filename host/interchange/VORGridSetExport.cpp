/*
 * Runs the exports of grid sets: each refuses what cannot be written, then lets a writer produce
 * the content and turns the outcome into a VORExportResult. Value files are made as one text and
 * written by WriteWhole; STEP and IFC are streamed through WriteAsMade, with the caller's progress
 * wrapped by Told. The two share a cancelled flag that lives in the export method, set by Told and
 * read by WriteAsMade once the writer is done. Drawings are passed on to VORDrawingExport.
 */
#include "interchange/VORGridSetExport.h"

#include "VORIZELDirection.h"
#include "VORIZELPoint.h"
#include "features/VORGeometryChecks.h"
#include "interchange/VORDrawingExport.h"
#include "interchange/VORIfcWriter.h"
#include "interchange/VORStepWriter.h"
#include "interchange/VORValueFileWriter.h"
#include "runtime/VORCallout.h"
#include "services/VORAtomicFile.h"

#include <filesystem>
#include <functional>

namespace {

std::string Quoted(const VORGridSetFeature& gridSet) { return "grid set \"" + gridSet.GetName().str() + "\""; }

// Puts text in the place of the file at path, or of the regular file a link there leads to (the
// link stays a link); a special file, a dangling link or a missing folder is refused and left as
// it was.
VORExportResult WriteWhole(const std::string& path, const std::string& text) {
  if (VORResult<> written = VORAtomicFile::Replace(path, text); !written)
    return VORExportResult::Failure("cannot write " + path + ": " + written.Reason());
  return VORExportResult();
}

// Writes the file at path as produce makes it, handing its pieces to the sink, into the file that
// takes the destination's place once whole. produce answers its problem (empty when the text is
// whole), writeFailed when only the sink failed, whose reason is then the one told.
VORExportResult WriteAsMade(const std::string& path, const bool& cancelled, const std::string& writeFailed,
                            const std::function<std::string(const VORAtomicFile::Sink&)>& produce) {
  // Kept outside the lambda because ReplaceStreamed learns only whether the text is whole, while
  // the user needs the reason.
  std::string problem;
  const VORResult<> written = VORAtomicFile::ReplaceStreamed(path, [&](const VORAtomicFile::Sink& sink) {
    problem = produce(sink);
    return problem.empty();
  });
  // The order of these tests decides what the user reads. A cancelled writer also answers a
  // problem (VORIfcFile::Write answers "cancelled"), so cancelling is tested first. A problem
  // equal to writeFailed says nothing about the cause and falls through to the reason that
  // ReplaceStreamed gives.
  if (cancelled) return VORExportResult::Cancelled();
  if (!problem.empty() && problem != writeFailed) return VORExportResult::Failure(problem + ": nothing was exported");
  if (!written) return VORExportResult::Failure("cannot write " + path + ": " + written.Reason());
  return VORExportResult();
}

// Why path may not be written, checked before the work of an export; empty when it may.
std::string DestinationRefusal(const std::string& path) {
  // Asked up front so that a large grid set is not worked through for a path that cannot be
  // written.
  if (VORResult<std::string> destination = VORAtomicFile::Destination(path); !destination)
    return "cannot write " + path + ": " + destination.Reason();
  return std::string();
}

// The writer's progress: the caller's, which may cancel, told as a callout (it may not change the
// document whose tables the writer walks).
VORExportProgress Told(const VORExportProgress& progress, bool& cancelled) {
  // Both captures are references, so progress and cancelled must outlive the returned function;
  // ToStep and ToIfc keep them until WriteAsMade has returned. Each call sets cancelled anew, so a
  // writer has to stop at the first false answer.
  return [&progress, &cancelled](std::size_t done, std::size_t total) {
    // Without a function from the caller the flag stays false and the answer is to go on.
    if (progress) {
      // Lives just as long as the caller's function runs, so the writer's own work between two
      // reports is not part of the callout.
      VORCallout callout("an export is running");
      cancelled = !progress(done, total);
    }
    return !cancelled;
  };
}

}  // namespace

// The tests go from the object to its values, each relying on the one before: the origin must
// exist before its coordinates are read, and they must be read before they are tested for being
// finite. The first failure is the one told.
std::string VORGridSetExport::Refusal(const VORGridSetFeature& gridSet) {
  const VORIZELPoint_var origin = gridSet.Origin();
  if (!origin) return Quoted(gridSet) + " has no origin: nothing was exported";
  VORMathPoint where;
  if (VORFailed(origin->GetCoordinates(where.x, where.y, where.z)) || !VORIsFinite(where))
    return Quoted(gridSet) + " has an origin without usable coordinates: nothing was exported";

  const VORIZELDirection_var& direction = gridSet.Direction();
  VORMathVector vector;
  // The short circuit matters: a missing direction is not asked whether it is defined, and an
  // undefined one is not asked for its vector.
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
  // The whole text exists before the file is touched, so a grid set that cannot be written as
  // values leaves the destination alone.
  if (std::string problem = VORValueFileWriter::Text(gridSet, text); !problem.empty())
    return VORExportResult::Failure(Quoted(gridSet) + " cannot be written as a value file: " + problem);

  return WriteWhole(path, text);
}

VORExportResult VORGridSetExport::ToStep(const VORGridSetFeature& gridSet, const std::string& path,
                                         const VORExportProgress& progress) {
  if (std::string refusal = Refusal(gridSet); !refusal.empty()) return VORExportResult::Failure(std::move(refusal));
  if (path.empty()) return VORExportResult::Failure("no destination file was given: nothing was exported");
  // Comes after the test for an empty path, which has a message of its own.
  if (std::string refused = DestinationRefusal(path); !refused.empty()) return VORExportResult::Failure(refused);
  // Declared before told and alive until WriteAsMade returns, since both hold a reference to it.
  bool cancelled = false;
  const VORExportProgress told = Told(progress, cancelled);
  // The writer is given the file's name without its folders.
  const std::string name = std::filesystem::path(path).filename().string();
  VORExportResult written = WriteAsMade(path, cancelled, VORStepWriter::WriteFailed, [&](const VORAtomicFile::Sink& sink) {
    return VORStepWriter::Write(gridSet, name, sink, told);
  });
  if (!written.Succeeded()) return written;
  // Reached only when the file is in place; a failed or cancelled export returns above without
  // warnings.
  written.warnings = VORStepWriter::ReaderWarnings(gridSet);
  return written;
}

VORExportResult VORGridSetExport::ToIfc(const VORDocument& document, const std::string& documentName,
                                        const std::vector<std::vector<std::string>>& groups, const std::string& path,
                                        const VORExportProgress& progress) {
  VORIfcWriter::Plan plan;
  // The plan is made before the path is looked at, so grid sets that cannot be placed are told
  // first. Both planners fill the same plan, and the rest does not depend on which one ran.
  const std::string refusal =
      groups.empty() ? VORIfcWriter::PlanAll(document, plan) : VORIfcWriter::PlanNamed(document, groups, plan);
  if (!refusal.empty()) return VORExportResult::Failure(refusal);
  if (path.empty()) return VORExportResult::Failure("no destination file was given: nothing was exported");
  if (std::string refused = DestinationRefusal(path); !refused.empty()) return VORExportResult::Failure(refused);
  bool cancelled = false;
  const VORExportProgress told = Told(progress, cancelled);
  // The identity is what GlobalIds are derived from, so it comes from the document and not from
  // its name, which may change. The time stamp starts empty and is filled below.
  VORIfcWriter::Naming naming{documentName, document.Identity().Text(),
                              std::filesystem::path(path).filename().string(), std::string()};
  // Taken before the destination is opened, so a failure here leaves nothing to undo.
  if (std::string problem = VORIfcWriter::TimeStamp(naming.timeStamp); !problem.empty())
    return VORExportResult::Failure(problem + ": nothing was exported");
  return WriteAsMade(path, cancelled, VORIfcWriter::WriteFailed,
                     [&](const VORAtomicFile::Sink& sink) { return VORIfcWriter::Write(plan, naming, sink, told); });
}

VORExportResult VORGridSetExport::ToDrawing(const VORDocument& document, const VORDrawingRequest& request,
                                            const std::string& path) {
  // Passed straight on: Refusal and DestinationRefusal are not called on this way.
  return VORDrawingExport::ToFile(document, request, path);
}

VORExportResult VORGridSetExport::ToDrawingSvg(const VORDocument& document, const VORDrawingRequest& request,
                                               std::string& svg) {
  return VORDrawingExport::ToSvgText(document, request, svg);
}

VORGridSetFeature_var VORGridSetExport::FindGridSet(const VORDocument& document, const std::string& name,
                                                    std::string& message) {
  // Names are looked up among all features, so a name may belong to another kind. The two steps
  // keep "no such feature" and "not a grid set" apart in the message, which is left as it was on
  // success.
  VORFeature_var feature = document.Find(name);
  if (!feature) {
    message = "the document has no feature named \"" + name + "\"";
    return VORGridSetFeature_var();
  }
  // The assignment narrows the feature to a grid set and leaves gridSet empty when it is of
  // another kind.
  VORGridSetFeature_var gridSet = feature;
  if (!gridSet) message = "\"" + name + "\" is no grid set";
  return gridSet;
}
