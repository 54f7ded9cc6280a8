// gridset export-tsv DOC GRIDSET FILE: a grid set's faces as a value file that the irregular
// modes read back (position in mm, TAB, the prefix of the face's subset).
#include "VORCliExport.h"

void VORCliRegisterExportTsv(CLI::App& app, VORCliRun& run) {
  VORCliRegisterExport(app, run, "export-tsv",
                       "write a grid set's faces as a value file: position TAB subset prefix, one face a line",
                       &VORGridSetExport::ToValueFile);
}
