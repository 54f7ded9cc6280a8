/*
 * Makes a subcommand out of an exporter function: it opens a document, finds one grid set by name
 * and has the exporter write it to a file. Registering binds the arguments to a shared struct;
 * parsing then only stores an action in run, and the work happens when that action is called.
 * Failures are reported under the subcommand's name.
 */
#include "VORCliExport.h"

#include "features/VORDocumentFile.h"

namespace {

struct ExportArguments {
  std::string document;
  std::string gridSet;
  std::string file;
};

int Export(const std::string& name, const ExportArguments& arguments, const VORCliExporter& exporter) {
  const auto fail = [&name](const std::string& message) { return VORCliFail(name, message); };
  std::string error;
  VORResult<VORDocument_var> opened = VORDocumentFile::Open(arguments.document);
  if (!opened) return fail(opened.Reason());
  VORDocument_var document = *opened;
  VORGridSetFeature_var gridSet = VORGridSetExport::FindGridSet(*document, arguments.gridSet, error);
  if (!gridSet) return fail(arguments.document + ": " + error);
  // Asked before the exporter is called, so a refused target never reaches it.
  if (const std::string problem = VORFileExport::TargetProblem(arguments.document, arguments.file); !problem.empty())
    return fail(problem);
  const VORExportResult result = exporter(*gridSet, arguments.file);
  if (!result.Succeeded()) return fail(result.message);
  // Written all the same: the file is right, a reader of it may not be.
  for (const std::string& warning : result.warnings) VORCliMessage(name, arguments.file + ": warning: " + warning);
  // Warnings alone do not change the result: the command still answers 0.
  return 0;
}

}  // namespace

void VORCliRegisterExport(CLI::App& app, VORCliRun& run, const std::string& name, const std::string& description,
                          VORCliExporter exporter) {
  CLI::App* command = app.add_subcommand(name, description);
  auto arguments = std::make_shared<ExportArguments>();
  command->add_option("DOC", arguments->document, "the document (a JSON file)")->required();
  command->add_option("GRIDSET", arguments->gridSet, "the name of the grid set in the document")->required();
  command->add_option("FILE", arguments->file, "the file to write (replaced whole, or left as it was on failure)")
      ->required();
  // The name and exporter are held by value because the action runs after this function has
  // returned; run is held by reference and must outlive the parsing.
  command->callback([&run, name, arguments, exporter = std::move(exporter)] {
    run.action = [name, arguments, exporter] { return Export(name, *arguments, exporter); };
  });
}
