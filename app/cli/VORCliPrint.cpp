// gridset print: prints the grid sets of a saved document in the printed form of macros.
#include "VORCliSubcommand.h"

#include "features/VORDocumentFile.h"
#include "macro/VORMacroPrinter.h"

#include <iostream>
#include <memory>
#include <string>

void VORCliRegisterPrint(CLI::App& app, VORCliRun& run) {
  auto path = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand("print", "print the grid sets of a saved document");
  command->add_option("document", *path, "the document (JSON)")->required();
  command->callback([&run, path] {
    run.action = [path] {
      std::string error;
      VORDocument_var document = VORDocumentFile::Open(*path, error);
      if (!document) {
        std::cerr << error << "\n";
        return 2;
      }
      if (VORMacroPrinter::PrintAll(*document, std::cout) == 0) std::cout << "no grid set\n";
      return 0;
    };
  });
}
