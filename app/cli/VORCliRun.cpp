// gridset run: runs macros headless against one host and one document.
#include "VORCliSubcommand.h"

#include "macro/VORMacroDriver.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct RunOptions {
  std::vector<std::string> macros;
  std::string save;
  bool verbose = false;
};

}  // namespace

void VORCliRegisterRun(CLI::App& app, VORCliRun& run) {
  auto options = std::make_shared<RunOptions>();
  CLI::App* command = app.add_subcommand("run", "run macros (each line a user action or an expectation)");
  command->add_option("macro", options->macros, "the macro files, run in order against one document")->required();
  command->add_option("--save", options->save, "save the document to this file when the macros end");
  command->add_flag("--verbose", options->verbose, "echo each line, each state change and each message box");
  command->callback([&run, options] {
    run.action = [options] {
      VORMacroOptions driverOptions;
      driverOptions.verbose = options->verbose;
      driverOptions.saveFile = options->save;
      VORMacroDriver driver(std::cout, std::cerr, driverOptions);
      return driver.RunFiles(options->macros);
    };
  });
}
