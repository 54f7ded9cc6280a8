// What every subcommand of gridset shares: it is added to the program by a registration
// function (one source file per subcommand, called from main), and leaves the action main runs
// once the whole command line is parsed and the settings are in force.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>

struct VORCliRun {
  // Answers the program's exit status. Empty when no subcommand was chosen.
  std::function<int()> action;
};

// Subcommands. Each adds itself to app and, when chosen, sets run.action.
void VORCliRegisterPlugins(CLI::App& app, VORCliRun& run);
void VORCliRegisterRun(CLI::App& app, VORCliRun& run);
void VORCliRegisterPrint(CLI::App& app, VORCliRun& run);
void VORCliRegisterValues(CLI::App& app, VORCliRun& run);
void VORCliRegisterExportTsv(CLI::App& app, VORCliRun& run);
void VORCliRegisterExportStep(CLI::App& app, VORCliRun& run);
void VORCliRegisterExportIfc(CLI::App& app, VORCliRun& run);
void VORCliRegisterLocate(CLI::App& app, VORCliRun& run);
void VORCliRegisterWhere(CLI::App& app, VORCliRun& run);
void VORCliRegisterSpacing(CLI::App& app, VORCliRun& run);
