// gridset: the command line of the grid set host.
#include "VORCliOptions.h"
#include "VORCliSubcommand.h"

#include "services/VORAtomicFile.h"

#include <iostream>
#include <new>

int main(int argc, char** argv) {
  // A file-size limit makes a save or an export fail with a message instead of killing the program.
  VORFileSizeSignalGuard::IgnoreForProcess();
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
  try {
    return run.action ? run.action() : 2;
  } catch (const std::bad_alloc&) {
    std::cerr << "gridset: there is not enough memory for this: nothing was written\n";
  } catch (const std::exception& failure) {
    std::cerr << "gridset: " << failure.what() << "\n";
  }
  return 1;
}
