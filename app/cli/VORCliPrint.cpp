// gridset print DOC: the grid sets of a saved document in the printed form of macros, positions
// in the current unit (--unit), which the grid set's line names.
#include "VORCliSubcommand.h"

#include "VORCliOptions.h"
#include "features/VORDocumentFile.h"
#include "macro/VORMacroPrinter.h"
#include "services/VORSettings.h"

#include <iostream>
#include <memory>
#include <string>

void VORCliRegisterPrint(CLI::App& app, VORCliRun& run) {
  // Path and names are shared pointers because the parse fills them after this function has
  // returned and the action reads them later still.
  auto path = std::make_shared<std::string>();
  CLI::App* command =
      app.add_subcommand("print", "print the grid sets of a saved document, positions in the current unit");
  // Starts with the default, so the action finds a valid value when --names is not given.
  auto names = std::make_shared<std::string>("labels");
  command->add_option("DOC", *path, "the document (a JSON file)")->required();
  command->add_option("--names", *names, "what the faces print as: labels (the default) or spec, the names the command gave")
      ->type_name("labels|spec")
      ->check(VORCliOneOf({"labels", "spec"}));
  command->footer(
      "Each grid set is one line (name, origin, direction, orientation, subsets, unit), then one line\n"
      "per face ordered by position: its label (--names spec: the command's name) and its position\n"
      "from the origin.");
  command->callback([&run, path, names] {
    // The unit is read when the action runs, not here, so it is the one in force after the options
    // have been applied to the settings.
    run.action = [path, names] {
      VORResult<VORDocument_var> opened = VORDocumentFile::Open(*path);
      if (!opened) return VORCliFail("print", opened.Reason());
      VORDocument_var document = *opened;
      // The check admits two values, so whatever is not "spec" is "labels". A result of 0 from
      // PrintAll gives the "no grid set" line and still counts as success.
      if (VORMacroPrinter::PrintAll(*document, std::cout, VORSettings::Current().unit,
                                   *names == "spec" ? VORPrintedNames::Command : VORPrintedNames::Labels) == 0)
        std::cout << "no grid set\n";
      return 0;
    };
  });
}
