// The STEP writer of a build without Open CASCADE.
#include "interchange/VORStepWriter.h"

bool VORStepWriter::IsAvailable() { return false; }

VORExportResult VORStepWriter::Write(const VORGridSetFeature&, const std::string&) {
  return VORExportResult::Failure("STEP export is not available: this program was built without Open CASCADE");
}
