// gridset locate DOC REF...: where each grid reference leads, as the grid set, the position
// along it and the point of the model.
#include "VORCliGridText.h"
#include "VORCliSubcommand.h"

#include "features/VORDocumentFile.h"
#include "gridtext/VORGridReferences.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct LocateArguments {
  std::string document;
  std::vector<std::string> references;
};

// A document that cannot be opened ends the command at once, but a bad reference does not: it gets
// its line on stderr, the status becomes 1 and the loop goes on. Of three references with a bad
// second one, two are printed and the status is 1.
int Locate(const LocateArguments& arguments) {
  VORResult<VORDocument_var> opened = VORDocumentFile::Open(arguments.document);
  if (!opened) return VORCliFail("locate", opened.Reason());
  VORDocument_var document = *opened;
  const VORCliShownUnit unit = VORCliShownUnit::Current();
  // Made once from the document and used for every reference.
  const auto references = VORGridReferences::Of(*document);
  int status = 0;
  for (const std::string& text : arguments.references) {
    VORGridLocation location;
    VORGridTextError refusal;
    if (!references->Resolve(text, location, refusal)) {
      std::cerr << "gridset locate: \"" << text << "\": " << refusal.Describe() << "\n";
      status = 1;
      continue;
    }
    // A reference can be resolved and still have no point in the model. Then nothing goes to
    // stdout for it, not even the position.
    if (!location.placed) {
      std::cerr << "gridset locate: \"" << text << "\": grid set " << location.gridSet
                << " has no usable origin or direction: its faces have no place in the model\n";
      status = 1;
      continue;
    }
    // Number takes millimetres, so the position and the three coordinates go through the same
    // conversion: with cm as the unit, a position of 350 mm prints as 35.
    std::cout << text << ": " << location.gridSet << ", position " << unit.Number(location.position) << " "
              << unit.symbol << ", point (" << unit.Number(location.point.x) << ", " << unit.Number(location.point.y)
              << ", " << unit.Number(location.point.z) << ") " << unit.symbol << "\n";
  }
  return status;
}

}  // namespace

void VORCliRegisterLocate(CLI::App& app, VORCliRun& run) {
  auto arguments = std::make_shared<LocateArguments>();
  CLI::App* command = app.add_subcommand(
      "locate", "print where grid references lead (FACE[+-OFFSET], or GRIDSET:FACE...): grid set, position, point");
  command->add_option("DOC", arguments->document, "the document (a JSON file)")->required();
  // Bound to a vector, REF takes one or more words, so DOC has to be declared before it to get the
  // first word.
  command->add_option("REF", arguments->references, "grid references, e.g. \"Col.2 + 350\" or Fr.-3-1.2m")
      ->required();
  command->callback([&run, arguments] { run.action = [arguments] { return Locate(*arguments); }; });
}
