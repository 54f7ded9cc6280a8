// What gridset export-tsv and export-step share: DOC GRIDSET FILE, the document opened, the grid
// set found by name and handed to one export; a failure is one line on stderr and exit status 1.
#pragma once

#include "VORCliSubcommand.h"
#include "interchange/VORGridSetExport.h"

#include <functional>
#include <memory>
#include <string>

using VORCliExporter = std::function<VORExportResult(const VORGridSetFeature&, const std::string&)>;

void VORCliRegisterExport(CLI::App& app, VORCliRun& run, const std::string& name, const std::string& description,
                          VORCliExporter exporter);
