// gridset run: runs macros headless against one host and one document.
#include "VORCliSubcommand.h"

#include "interchange/VORExportLines.h"
#include "interchange/VORIfcImportLine.h"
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

// The options live on the heap because CLI11 writes into them while parsing, long after this
// function has returned. The command's callback and the action each hold a share, so they last as
// long as either can run. run is held by reference and must outlive the parse.
void VORCliRegisterRun(CLI::App& app, VORCliRun& run) {
  auto options = std::make_shared<RunOptions>();
  CLI::App* command = app.add_subcommand("run", "run macros (each line a user action or an expectation)");
  command->add_option("MACRO", options->macros, "the macro files, run in order against one document")->required();
  // Without --save the string stays empty, and is handed to the driver so.
  command->add_option("--save", options->save, "save the document to this file when every macro ran to its end")
      ->type_name("FILE");
  command->add_flag("--verbose", options->verbose, "echo each line, each state change and each message box");
  command->footer(
      "For run: 0 when every line ran and every expectation held; 1 at the first expectation that\n"
      "failed (or when --save cannot write); 2 for a macro that cannot run (an unknown line, bad\n"
      "arguments, a widget that does not exist, a file that cannot be read). A failure is one line,\n"
      "MACRO:LINE: reason. Relative paths in a macro are taken from its folder, --save from the\n"
      "current one.");
  // The callback runs during parsing and only stores the action; no macro line runs until
  // run.action is called.
  command->callback([&run, options] {
    run.action = [options] {
      VORMacroOptions driverOptions;
      driverOptions.verbose = options->verbose;
      driverOptions.saveFile = options->save;
      driverOptions.messagePrefix = "gridset run: ";
      // Both add lines to the macro language, so they come before RunFiles reads a macro that may
      // use them.
      VORIfcImportLine::Add();
      VORExportLines::Add();
      VORMacroDriver driver(std::cout, std::cerr, driverOptions);
      // What RunFiles answers goes out unchanged as the exit status the footer describes.
      return driver.RunFiles(options->macros);
    };
  });
}
