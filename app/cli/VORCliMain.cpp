// gridset: the command line of the grid set host.
#include "VORCliOptions.h"
#include "VORCliSubcommand.h"

#include <iostream>

int main(int argc, char** argv) {
  CLI::App app("gridset: runs grid set macros and lists and converts documents headless", "gridset");
  app.require_subcommand(1);
  app.fallthrough();
  VORCliOptions options;
  options.AddTo(app);

  VORCliRun run;
  VORCliRegisterPlugins(app, run);
  VORCliRegisterRun(app, run);
  VORCliRegisterPrint(app, run);
  VORCliRegisterValues(app, run);
  VORCliRegisterExportTsv(app, run);
  VORCliRegisterExportStep(app, run);
  VORCliRegisterExportIfc(app, run);
  VORCliRegisterLocate(app, run);
  VORCliRegisterWhere(app, run);
  VORCliRegisterSpacing(app, run);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Usage errors answer 2, as a macro that cannot run does.
    const int status = app.exit(error);
    return status == 0 ? 0 : 2;
  }
  options.Apply();
  return run.action ? run.action() : 2;
}
