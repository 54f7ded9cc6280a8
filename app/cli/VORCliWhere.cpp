// gridset where DOC X Y Z: the nearest face of every grid set to a point, and the signed offset
// from it.
#include "VORCliGridText.h"
#include "VORCliSubcommand.h"

#include "features/VORDocumentFile.h"
#include "gridtext/VORGridReferences.h"
#include "gridtext/VORGridTextLength.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The coordinates stay text until Where reads them, since each may carry its own unit.
struct WhereArguments {
  std::string document;
  std::vector<std::string> coordinates;
};

// Reads the point before it opens the document, so a bad coordinate ends with status 2 without the
// file being touched. Faces without a grid set, or grid sets without a usable face, are answers
// and not failures: the status is still 0.
int Where(const WhereArguments& arguments) {
  double xyz[3] = {0.0, 0.0, 0.0};
  // Indexes three coordinates without a check of its own; the option's expected(3) sees to it that
  // they are there.
  for (std::size_t i = 0; i < 3; ++i) {
    std::optional<double> length = VORGridTextLength::ParseLength(arguments.coordinates[i]);
    if (!length) {
      std::cerr << "gridset where: \"" << arguments.coordinates[i] << "\" is no length (a number, millimetres, or "
                << "with a unit: " << VORGridTextLength::UnitList() << ")\n";
      return 2;
    }
    // Lengths are held in millimetres from here on; a unit is chosen again only for printing.
    xyz[i] = *length;
  }
  VORResult<VORDocument_var> opened = VORDocumentFile::Open(arguments.document);
  if (!opened) return VORCliFail("where", opened.Reason());
  // Declared before references, so it is released after them.
  VORDocument_var document = *opened;
  const VORCliShownUnit unit = VORCliShownUnit::Current();
  const auto references = VORGridReferences::Of(*document);
  if (references->GridSetCount() == 0) std::cout << "no grid set\n";
  for (const VORGridNearest& nearest : references->Where(VORMathPoint(xyz[0], xyz[1], xyz[2]))) {
    std::cout << nearest.gridSet << ": ";
    // The order matters: a face and an offset are printed only for a grid set that has faces and
    // is placed. Each other case still gets its line, so no grid set in the answer is passed over
    // silently.
    if (!nearest.hasFaces) {
      std::cout << "no faces\n";
    } else if (!nearest.placed) {
      std::cout << "no usable origin or direction\n";
    } else {
      std::cout << nearest.face << " " << unit.Signed(nearest.offset) << " " << unit.symbol << "\n";
    }
  }
  return 0;
}

}  // namespace

void VORCliRegisterWhere(CLI::App& app, VORCliRun& run) {
  auto arguments = std::make_shared<WhereArguments>();
  CLI::App* command =
      app.add_subcommand("where", "print the nearest face of every grid set to a point, and the offset from it");
  command->add_option("DOC", arguments->document, "the document (a JSON file)")->required();
  // One option takes all three words, in the order X, Y, Z.
  command->add_option("X Y Z", arguments->coordinates, "X Y Z of the point (mm, or with a unit)")
      ->required()
      ->expected(3);
  command->callback([&run, arguments] { run.action = [arguments] { return Where(*arguments); }; });
}
