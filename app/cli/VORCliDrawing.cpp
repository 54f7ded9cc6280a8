// gridset drawing DOC FILE [--view V] [--scale 1:N] [--paper P] [--grids A,B,...]...: the grid sets
// of a document drawn in one view as DXF, SVG, PDF or PNG (by FILE's extension).
#include "VORCliExport.h"

#include "drawing/VORDrawingView.h"
#include "features/VORDocumentFile.h"
#include "interchange/VORGridSetExport.h"
#include "services/VORSettings.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The parser writes into these fields, so a value set here is what Draw gets when its option is
// left out. An empty scale means that none was asked for.
struct DrawingArguments {
  std::string document;
  std::string file;
  std::string view = "top";
  std::string scale;
  std::string paper = "A3";
  std::vector<std::string> grids;
};

// The names of a list A,B,...; a name in double quotes may hold commas ("Grid A,B",Rows). False
// for a quote left open or text after a closing quote.
bool Names(const std::string& list, std::vector<std::string>& names) {
  std::size_t at = 0;
  while (at <= list.size() && !list.empty()) {
    std::string name;
    // A quote opens a quoted name only as its first character; further in it is kept as text, so
    // A"B is one name with its quote.
    if (list[at] == '"') {
      const std::size_t close = list.find('"', at + 1);
      if (close == std::string::npos) return false;
      name = list.substr(at + 1, close - at - 1);
      // Both branches leave at on the comma or the end of the list. In "Grid A,B",Rows the closing
      // quote is at 9, so at becomes 10, the comma, and Rows starts at 11.
      at = close + 1;
      if (at < list.size() && list[at] != ',') return false;
    } else {
      // No comma is left after the last name; limiting npos to the list's size makes that name run
      // to the end.
      const std::size_t comma = std::min(list.find(',', at), list.size());
      name = list.substr(at, comma - at);
      at = comma;
    }
    names.push_back(name);
    if (at >= list.size()) break;
    ++at;  // past the comma
    if (at == list.size()) names.emplace_back();
  }
  return true;
}

// Each step that fails returns before ToDrawing is reached. Only a badly quoted --grids hands
// VORCliFail the 2.
int Draw(const DrawingArguments& arguments) {
  const auto fail = [](const std::string& message) { return VORCliFail("drawing", message); };
  VORResult<VORDocument_var> opened = VORDocumentFile::Open(arguments.document);
  if (!opened) return fail(opened.Reason());
  VORDocument_var document = *opened;
  if (const std::string problem = VORFileExport::TargetProblem(arguments.document, arguments.file); !problem.empty())
    return fail(problem);
  VORDrawingRequest request;
  // No check follows, as the parser admits only the six words of --view and the default is one of
  // them.
  VORDrawingViews::FromWord(arguments.view, request.view);
  // 0 stands for no --scale; a given one has passed the option's validator and is above 0.
  request.scale = arguments.scale.empty() ? 0 : VORDrawingSheet::ParseScale(arguments.scale);
  request.paper = arguments.paper;
  for (const std::string& list : arguments.grids)
    if (!Names(list, request.grids)) return VORCliFail("drawing", "--grids " + list + ": a quoted name is closed by a quote and followed by a comma or the end", 2);
  request.unit = VORSettings::Current().unit;
  // A document plans/tower.json gives the title tower.
  request.title = std::filesystem::path(arguments.document).stem().string();
  const VORExportResult result = VORGridSetExport::ToDrawing(*document, request, arguments.file);
  if (!result.Succeeded()) return fail(arguments.document + ": " + result.message);
  return 0;
}

}  // namespace

void VORCliRegisterDrawing(CLI::App& app, VORCliRun& run) {
  CLI::App* command = app.add_subcommand(
      "drawing", "draw the grid sets of a document in one view, with bubbles and dimension chains, as DXF, SVG, PDF or PNG");
  // The options keep references to these fields and fill them during parsing, after this function
  // has returned; the callback's shared pointer keeps them alive until then, and the action's copy
  // until Draw has run.
  auto arguments = std::make_shared<DrawingArguments>();
  command->add_option("DOC", arguments->document, "the document (a JSON file)")->required();
  command->add_option("FILE", arguments->file,
                      "the drawing to write, its format by its extension: .dxf (model millimetres), .svg, .pdf, .png "
                      "(on the paper at the scale); replaced whole, or left as it was on failure")
      ->required();
  command->add_option("--view", arguments->view, "the standard view to draw in (default top)")
      ->check(CLI::IsMember({"top", "bottom", "front", "back", "left", "right"}));
  command->add_option("--scale", arguments->scale,
                      "the scale 1:N (default the largest standard scale at which the drawing fits the paper)")
      ->type_name("1:N")
      ->check(CLI::Validator(
          [](std::string& text) {
            // An empty text accepts the value, any other is the error shown. Draw parses with the
            // same ParseScale, so both agree on what a scale is.
            return VORDrawingSheet::ParseScale(text) > 0 ? std::string() : "a scale is written 1:N, N a whole number from 1";
          },
          "1:N"));
  command->add_option("--paper", arguments->paper, "the sheet, landscape (default A3)")
      ->check(CLI::IsMember({"A4", "A3", "A2", "A1", "A0"}));
  // Each --grids takes one value, and Draw adds up the names of all of them. Without the limit on
  // extra arguments a vector option would also swallow a DOC or FILE that follows it.
  command->add_option("--grids", arguments->grids,
                      "the grid sets to draw, by name; a name holding a comma in double quotes; repeatable (default "
                      "every grid set shown)")
      ->type_name("A,B,...")
      ->allow_extra_args(false);
  command->callback([&run, arguments] { run.action = [arguments] { return Draw(*arguments); }; });
}
