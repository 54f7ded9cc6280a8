// gridset export-step DOC GRIDSET FILE: a grid set's faces as STEP, one named product per face
// under an assembly named after the grid set.
#include "VORCliExport.h"

void VORCliRegisterExportStep(CLI::App& app, VORCliRun& run) {
  VORCliRegisterExport(app, run, "export-step",
                       "write a grid set's faces as STEP: bounded planar faces, each a product named after its face",
                       [](const VORGridSetFeature& gridSet, const std::string& path) {
                         return VORGridSetExport::ToStep(gridSet, path);
                       });
}
