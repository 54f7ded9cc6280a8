// gridset print DOC: the grid sets of a saved document in the printed form of macros, positions
// in the current unit (--unit), which the grid set's line names.
#include "VORCliSubcommand.h"

#include "features/VORDocumentFile.h"
#include "macro/VORMacroPrinter.h"
#include "services/VORSettings.h"

#include <iostream>
#include <memory>
#include <string>

void VORCliRegisterPrint(CLI::App& app, VORCliRun& run) {
  auto path = std::make_shared<std::string>();
  CLI::App* command =
      app.add_subcommand("print", "print the grid sets of a saved document, positions in the current unit");
  command->add_option("DOC", *path, "the document (a JSON file)")->required();
  command->footer(
      "Each grid set is one line (name, origin, direction, orientation, subsets, unit), then one line\n"
      "per face ordered by position: its name and its position from the origin.");
  command->callback([&run, path] {
    run.action = [path] {
      std::string error;
      VORDocument_var document = VORDocumentFile::Open(*path, error);
      if (!document) return VORCliFail("print", error);
      if (VORMacroPrinter::PrintAll(*document, std::cout, VORSettings::Current().unit) == 0)
        std::cout << "no grid set\n";
      return 0;
    };
  });
}
