// gridset export-ifc DOC FILE [--grids A,B[,C]]...: the grid sets of a document as one IFC4 file,
// horizontal sets paired into grids, vertical sets as storeys.
#include "VORCliExport.h"

#include "features/VORDocumentFile.h"
#include "interchange/VORGridSetExport.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

struct IfcArguments {
  std::string document;
  std::string file;
  std::vector<std::string> grids;
};

// Empty pieces are kept and blanks are not trimmed: "A,B,C" gives three names, "A," gives "A" and
// "", and an empty list gives one empty name, so the result is never empty.
std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> names;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    // After a trailing comma, start equals the length of the list; substr allows that and returns
    // an empty string.
    names.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return names;
    start = comma + 1;
  }
}

int ExportIfc(const IfcArguments& arguments) {
  const auto fail = [](const std::string& message) { return VORCliFail("export-ifc", message); };
  VORResult<VORDocument_var> opened = VORDocumentFile::Open(arguments.document);
  if (!opened) return fail(opened.Reason());
  VORDocument_var document = *opened;
  // A refused target ends the command here, before the export gets to touch FILE.
  if (const std::string problem = VORFileExport::TargetProblem(arguments.document, arguments.file); !problem.empty())
    return fail(problem);
  // One inner list per --grids given. Without the option groups stays empty, which leaves the
  // pairing to ToIfc.
  std::vector<std::vector<std::string>> groups;
  for (const std::string& grid : arguments.grids) groups.push_back(Split(grid));
  // The document's file name, without its folder, keeps the GlobalIds where the file moves.
  const std::string name = std::filesystem::path(arguments.document).stem().string();
  const VORExportResult result = VORGridSetExport::ToIfc(*document, name, groups, arguments.file);
  if (!result.Succeeded()) return fail(arguments.document + ": " + result.message);
  return 0;
}

}  // namespace

void VORCliRegisterExportIfc(CLI::App& app, VORCliRun& run) {
  CLI::App* command = app.add_subcommand(
      "export-ifc", "write the grid sets of a document as IFC4: crossing horizontal sets as grids, vertical sets as storeys");
  // The options write into these fields during the parse, after this function has returned; the
  // copy of the pointer in the callback keeps them alive.
  auto arguments = std::make_shared<IfcArguments>();
  command->add_option("DOC", arguments->document, "the document (a JSON file)")->required();
  command->add_option("FILE", arguments->file, "the IFC file to write (replaced whole, or left as it was on failure)")
      ->required();
  // allow_extra_args(false) makes each --grids take a single value, so a DOC or FILE that follows
  // it is not swallowed into the list.
  command->add_option("--grids", arguments->grids,
                      "one grid: two or three crossing grid sets A,B[,C] (U, V, W axes), or one vertical grid set "
                      "(storeys); repeat for more; without it every grid set, paired in tree order")
      ->type_name("A,B[,C]")
      ->allow_extra_args(false);
  // The parse only stores the action; the export itself starts when run.action is called.
  command->callback([&run, arguments] { run.action = [arguments] { return ExportIfc(*arguments); }; });
}
