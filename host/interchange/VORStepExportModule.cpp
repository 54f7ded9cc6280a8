// The entry of the STEP export module: programs that export STEP only now and then load it on
// first use (VORStepWriterLoader.cpp), so that they do not pay for linking the STEP libraries at
// every start.
#include "interchange/VORStepWriter.h"

extern "C" __attribute__((visibility("default"))) void VORStepExportWrite(const VORGridSetFeature& gridSet,
                                                                         const std::string& path,
                                                                         VORExportResult& result) {
  result = VORStepWriter::Write(gridSet, path);
}
