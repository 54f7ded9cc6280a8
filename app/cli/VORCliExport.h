// What the export subcommands share: for export-tsv and export-step, DOC GRIDSET FILE, the
// document opened, the grid set found by name and handed to one export; for every export, the
// check of the file to write. A failure is one line on stderr and exit status 1.
#pragma once

#include "VORCliSubcommand.h"
#include "interchange/VORGridSetExport.h"

#include <functional>
#include <memory>
#include <string>

using VORCliExporter = std::function<VORExportResult(const VORGridSetFeature&, const std::string&)>;

// Why the export of document must not write file (the document itself, a folder); empty when
// it may. Shared by every export subcommand.
std::string VORCliExportTargetProblem(const std::string& document, const std::string& file);

void VORCliRegisterExport(CLI::App& app, VORCliRun& run, const std::string& name, const std::string& description,
                          VORCliExporter exporter);
