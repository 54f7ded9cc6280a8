// gridset import-ifc FILE [--into DOC] --save OUT [--no-storeys]: the grids and storeys of an IFC
// file as grid sets, into a new document or into DOC, saved to OUT; a summary on stdout.
#include "VORCliSubcommand.h"

#include "features/VORDocumentFile.h"
#include "interchange/VORIfcImport.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace {

struct ImportArguments {
  std::string file;
  std::string into;
  std::string save;
  bool noStoreys = false;
};

// Compares the files the paths lead to, not their spelling, so "a.ifc" and "./a.ifc" match. With
// the error argument a path that does not exist, the usual case for a new OUT, gives false instead
// of an exception.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

int ImportIfc(const ImportArguments& arguments) {
  const auto fail = [](const std::string& message) { return VORCliFail("import-ifc", message); };
  // Checked before anything is opened, because the save at the end would replace the IFC file.
  if (SameFile(arguments.file, arguments.save))
    return fail(arguments.save + " is the IFC file itself: nothing was imported");
  using Opened = VORResult<VORDocument_var>;
  // Both branches need one type, so the new document is wrapped in the result type that Open
  // returns.
  Opened opened =
      arguments.into.empty() ? Opened(VORNew<VORDocument, VORDocument>()) : VORDocumentFile::Open(arguments.into);
  if (!opened) return fail(opened.Reason());
  VORDocument_var document = *opened;
  VORIfcReader::Options options;
  options.storeys = !arguments.noStoreys;
  // The import changes the document in memory. A failure returns before Save, so with OUT equal to
  // DOC the stored document stays as it was.
  const VORImportResult result = VORIfcImport::Import(arguments.file, *document, options);
  if (!result.Succeeded()) return fail(result.message);
  // The summary is out before the save is tried; if the save then fails, the summary has still
  // been shown, but the status is 1.
  for (const std::string& line : result.summary) std::cout << line << '\n';
  std::cout.flush();
  if (VORResult<> saved = VORDocumentFile::Save(*document, arguments.save); !saved) return fail(saved.Reason());
  return 0;
}

}  // namespace

void VORCliRegisterImportIfc(CLI::App& app, VORCliRun& run) {
  CLI::App* command = app.add_subcommand(
      "import-ifc", "read the grids and storeys of an IFC2X3 or IFC4 file as grid sets and save them as a document");
  // Shared with the callback, since the parse fills the fields after this function has returned.
  auto arguments = std::make_shared<ImportArguments>();
  command->add_option("FILE", arguments->file, "the IFC file to read")->required();
  command->add_option("--into", arguments->into, "a document to add the grid sets to (else a new one)")
      ->type_name("DOC");
  command->add_option("--save", arguments->save, "the document file to write (OUT may be DOC)")
      ->type_name("OUT")
      ->required();
  command->add_flag("--no-storeys", arguments->noStoreys, "leave the storeys out");
  command->footer(
      "Each IfcGrid's U, V and W lists become grid sets (faces labelled with the axes' tags), the\n"
      "storeys a vertical grid set; the summary names what was left out and why. Exit status 1,\n"
      "with nothing saved, for a file that cannot be read or holds neither grid nor storey.");
  // run is captured by reference and has to outlive the parse; the arguments are held by the
  // action itself.
  command->callback([&run, arguments] { run.action = [arguments] { return ImportIfc(*arguments); }; });
}
