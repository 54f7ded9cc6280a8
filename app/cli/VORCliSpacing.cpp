// gridset spacing TEXT: reads a spacing text ("2*600 | 8*700 4*750 650") and prints its
// shortest form, the rows of its interval chain and the positions of its planes.
#include "VORCliGridText.h"
#include "VORCliSubcommand.h"

#include "gridtext/VORSpacingText.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

int Spacing(const std::vector<std::string>& words) {
  // Words given apart are one text, as if written with blanks between them.
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  std::vector<VORSpacingRow> rows;
  VORGridTextError error;
  if (!VORSpacingText::Parse(text, rows, error)) {
    std::cerr << "gridset spacing: " << error.Describe() << "\n  " << text << "\n  "
              << std::string(error.column > 0 ? error.column - 1 : 0, ' ') << "^\n";
    return 1;
  }
  std::string shortest, reason;
  VORSpacingText::Format(rows, shortest, reason);
  const VORCliShownUnit unit = VORCliShownUnit::Current();
  std::cout << "text: " << shortest << "\n";
  std::cout << "rows (start end spacing, " << unit.symbol << "):\n";
  for (const VORSpacingRow& row : rows)
    std::cout << "  " << row.start << " " << row.end << " " << unit.Number(row.spacing) << "\n";
  std::cout << "positions (" << unit.symbol << "):";
  for (double position : VORSpacingText::Positions(rows)) std::cout << " " << unit.Number(position);
  std::cout << "\n";
  return 0;
}

}  // namespace

void VORCliRegisterSpacing(CLI::App& app, VORCliRun& run) {
  auto words = std::make_shared<std::vector<std::string>>();
  CLI::App* command = app.add_subcommand(
      "spacing", "read a spacing text (N*S or S tokens, \"|\" at the origin) and print its rows and plane positions");
  command->add_option("text", *words, "the spacing text, e.g. \"2*600 | 8*700 4*750 650\"")->required();
  command->callback([&run, words] { run.action = [words] { return Spacing(*words); }; });
}
