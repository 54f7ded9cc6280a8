// What the export subcommands share: for export-tsv and export-step, DOC GRIDSET FILE, the
// document opened, the grid set found by name and handed to one export; every export checks the
// file to write with VORFileExport::TargetProblem, as the macro lines do. A failure is one line on
// stderr and exit status 1.
#pragma once

#include "VORCliSubcommand.h"
#include "interchange/VORFileExport.h"
#include "interchange/VORGridSetExport.h"

#include <functional>
#include <memory>
#include <string>

using VORCliExporter = std::function<VORExportResult(const VORGridSetFeature&, const std::string&)>;

void VORCliRegisterExport(CLI::App& app, VORCliRun& run, const std::string& name, const std::string& description,
                          VORCliExporter exporter);
