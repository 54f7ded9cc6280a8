/*
 * Turns the words of an export or a drawing line into a request and hands it to the writers.
 * Export lets the format of the path decide how the other words are read and goes through
 * VORFileExport::ToFile; Drawing reads its words as options and calls VORGridSetExport::ToDrawing
 * itself. Refusals made here go through VORMacroHost::CannotRun, and the code after such a call
 * counts on it not returning.
 */
#include "interchange/VORExportLines.h"

#include "commands/VORCommandEngine.h"
#include "drawing/VORDrawingView.h"
#include "interchange/VORFileExport.h"
#include "macro/VORMacroDriver.h"
#include "macro/VORMacroHost.h"
#include "services/VORSettings.h"

#include <algorithm>
#include <limits>
#include <ostream>

namespace {

// No practical upper limit on the arguments, since names may follow grids in any number; the
// handlers check the counts that matter to them.
constexpr std::size_t Many = std::numeric_limits<std::size_t>::max();

void RequireNoCommand(VORMacroHost& host, const VORMacroLine& line) {
  if (std::string reason; !host.Engine().MayExportDocument(reason)) VORMacroHost::CannotRun(line.Command() + ": " + reason);
}

// The grid set a STEP or value file is written for when the line names none: the one the last
// command worked on, else the document's only one.
std::string DefaultGridSet(VORMacroHost& host) {
  // Checked before the host is asked for its default, so that an empty document is refused with a
  // message about the export.
  if (host.Document().FeaturesOfKind(VORFeatureKind::GridSet).empty())
    VORMacroHost::CannotRun("the document has no grid set: nothing was exported");
  return host.GridSet(std::string())->GetName().str();
}

// The grids of an IFC export: each word grids starts one, the names after it up to the next are
// its grid sets. A quoted "grids" is a name.
std::vector<std::vector<std::string>> Groups(const VORMacroLine& line) {
  // For `export a.ifc grids A B grids C` the result is {{A, B}, {C}}. With nothing after the path
  // it stays empty, which VORGridSetExport::ToIfc takes as every grid set.
  std::vector<std::vector<std::string>> groups;
  for (std::size_t i = 1; i < line.ArgumentCount(); ++i) {
    // The command is words[0], so argument i is words[i + 1]; the word is read here for its quoted
    // flag.
    const VORMacroWord& word = line.words[i + 1];
    if (word.text == "grids" && !word.quoted) {
      groups.emplace_back();
      continue;
    }
    // This also keeps back() below from being called on an empty vector.
    if (groups.empty())
      VORMacroHost::CannotRun("export: an IFC file takes its grids after the word grids (grids A B), not \"" +
                              word.text + "\"");
    groups.back().push_back(word.text);
  }
  // A group can be left empty by the next grids as well as by the end of the line, as in `grids
  // grids A`, so all are checked once the line is read.
  for (const std::vector<std::string>& group : groups)
    if (group.empty())
      VORMacroHost::CannotRun("export: grids names the grid sets of one grid: two or three crossing ones, or one "
                              "vertical one");
  return groups;
}

void Export(VORMacroHost& host, const VORMacroLine& line) {
  RequireNoCommand(host, line);
  const std::string path = host.Resolve(line.PathArgument(0));
  VORFileExportRequest request;
  request.documentPath = host.DocumentPath();
  // An Unknown format gets neither groups nor a grid set: ToFile refuses it before it looks at
  // them and lists the extensions it knows.
  const VORFileExportFormat format = VORFileExport::FormatOf(path);
  if (format == VORFileExportFormat::Ifc) {
    request.groups = Groups(line);
  } else if (format != VORFileExportFormat::Unknown) {
    // The path counts as an argument, so two arguments are the path and one grid set.
    if (line.ArgumentCount() > 2)
      VORMacroHost::CannotRun("export: a STEP or value file holds one grid set; usage: export FILE [GRIDSET]");
    request.gridSet = line.ArgumentCount() == 2 ? line.Argument(1) : DefaultGridSet(host);
  }
  const VORExportResult result = VORFileExport::ToFile(host.Document(), request, path);
  if (!result.Succeeded()) VORMacroHost::CannotRun(result.message);
  // Written all the same: the file is right, a reader of it may not be.
  for (const std::string& warning : result.warnings) host.Out() << path << ": warning: " << warning << '\n';
}

// The value after an option word of the drawing line; fails when the line ends there.
const std::string& OptionValue(const VORMacroLine& line, std::size_t index, const std::string& wanted) {
  // For `drawing a.svg view` there are two arguments and index is 1: 2 >= 2 refuses the line
  // before Argument(2) is read.
  if (index + 1 >= line.ArgumentCount()) VORMacroHost::CannotRun("drawing: " + line.Argument(index) + " takes " + wanted);
  return line.Argument(index + 1);
}

// Reads the value of the option view, scale or paper (at index) into request; false for a word
// that is none of them.
bool ReadOption(const VORMacroLine& line, std::size_t index, VORDrawingRequest& request) {
  const std::string& option = line.Argument(index);
  if (option == "view") {
    const std::string views = VORDrawingViews::Words(", ");
    const std::string& word = OptionValue(line, index, "a view (" + views + ")");
    if (!VORDrawingViews::FromWord(word, request.view))
      VORMacroHost::CannotRun("drawing: there is no view \"" + word + "\" (" + views + ")");
  } else if (option == "scale") {
    const std::string& text = OptionValue(line, index, "a scale 1:N");
    request.scale = VORDrawingSheet::ParseScale(text);
    // A result of zero or less is taken to mean that the text is no scale.
    if (request.scale <= 0)
      VORMacroHost::CannotRun("drawing: a scale is written 1:N, N a whole number from 1, not \"" + text + "\"");
  } else if (option == "paper") {
    const std::string papers = VORDrawingSheet::PaperNames(", ");
    const std::string& paper = OptionValue(line, index, "a sheet (" + papers + ")");
    // The size is looked up to test the name and then dropped; the request carries the paper by
    // its name.
    double width = 0.0, height = 0.0;
    if (!VORDrawingSheet::PaperSize(paper, width, height))
      VORMacroHost::CannotRun("drawing: there is no paper \"" + paper + "\" (" + papers + ")");
    request.paper = paper;
  } else {
    // The request is untouched at this point, and the caller names the unknown word in its
    // message.
    return false;
  }
  return true;
}

// Options are read in pairs of word and value. In `drawing a.svg view front scale 1:50 grids A B`,
// i is 1 at view, 3 at scale and 5 at grids, which takes A and B and ends the loop.
VORDrawingRequest DrawingRequest(const VORMacroLine& line) {
  VORDrawingRequest request;
  std::vector<std::string> given;
  for (std::size_t i = 1; i < line.ArgumentCount(); i += 2) {
    const std::string& option = line.Argument(i);
    const bool quoted = line.words[i + 1].quoted;
    if (!quoted && option == "grids") {
      // The names run to the end of the line, so that any name may follow.
      for (std::size_t n = i + 1; n < line.ArgumentCount(); ++n) request.grids.push_back(line.Argument(n));
      // The list is filled nowhere else, so empty means that grids was the last word.
      if (request.grids.empty()) VORMacroHost::CannotRun("drawing: grids takes the names of the grid sets to draw");
      break;
    }
    // A quoted word in an option's place is refused without being read, even if it spells an
    // option.
    if (quoted || !ReadOption(line, i, request))
      VORMacroHost::CannotRun("drawing: unknown option \"" + option + "\" (view, scale, paper, grids)");
    // The second value is already in the request by now, which does no harm because the refusal
    // drops the whole request. A second grids never gets here: after the first one it is a name.
    if (std::find(given.begin(), given.end(), option) != given.end())
      VORMacroHost::CannotRun("drawing: " + option + " is given twice");
    given.push_back(option);
  }
  return request;
}

// The options are read before the engine is asked, so a malformed line is told as such even while
// a command runs; Export asks the engine first.
void Drawing(VORMacroHost& host, const VORMacroLine& line) {
  VORDrawingRequest request = DrawingRequest(line);
  RequireNoCommand(host, line);
  const std::string path = host.Resolve(line.PathArgument(0));
  // Exports get this check inside ToFile. A drawing does not pass through ToFile, so it is made
  // here, before the writer is called.
  if (std::string problem = VORFileExport::TargetProblem(host.DocumentPath(), path); !problem.empty())
    VORMacroHost::CannotRun(problem);
  request.unit = VORSettings::Current().unit;
  request.title = VORFileExport::DocumentName(host.DocumentPath());
  const VORExportResult result = VORGridSetExport::ToDrawing(host.Document(), request, path);
  if (!result.Succeeded()) VORMacroHost::CannotRun(result.message);
}

}  // namespace

void VORExportLines::Add() {
  // The initialiser of a static local runs once even when several threads call Add together, so
  // the two lines are registered a single time.
  static const bool added = [] {
    const bool exported = VORMacroDriver::AddLine(
        {"export", 1, Many, Export, VORMacroLineGroup::Document,
         "export FILE [GRIDSET] | export FILE [grids NAME ...]...",
         "writes the document out in the format FILE's extension names, as `gridset export-step`, `export-tsv` and "
         "`export-ifc` do: `.step` or `.stp` the faces of the grid set GRIDSET (without it: the one the last command worked on, else the document's only one) as "
         "STEP, `.tsv` or `.txt` as a value file; `.ifc` the grid sets as IFC4, each `grids` one grid of two or "
         "three crossing grid sets or one vertical grid set (storeys), without `grids` every grid set paired in "
         "tree order; refused while a command runs; a file that cannot be written, or nothing to export, writes "
         "nothing"});
    const bool drawn = VORMacroDriver::AddLine(
        {"drawing", 1, Many, Drawing, VORMacroLineGroup::Document,
         "drawing FILE [view top|bottom|front|back|left|right] [scale 1:N] [paper A4|A3|A2|A1|A0] "
         "[grids NAME ...]",
         "draws the grid sets seen edge-on in the view (default `top`) with their bubbles and dimension chains, as "
         "`gridset drawing` does, in the format FILE's extension names: `.dxf` (model millimetres), `.svg`, `.pdf`, "
         "`.png` on the paper (default A3, landscape) at the scale (default the largest standard one that fits); "
         "`grids` (last, its names up to the end of the line) the grid sets to draw, by default every one shown; "
         "refused while a command runs; what cannot be drawn writes nothing"});
    // Both registrations have run by now, so a failure of the first does not keep the second from
    // being tried.
    return exported && drawn;
  }();
  (void)added;
}
