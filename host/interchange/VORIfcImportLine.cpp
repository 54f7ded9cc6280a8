/*
 * Ties a macro line to the IFC import: the handler checks that the document may be edited, reads
 * the option, imports into the host's document and prints the summary. Each refusal goes through
 * VORMacroHost::CannotRun, and the steps after it count on that call not returning.
 */
#include "interchange/VORIfcImportLine.h"

#include "commands/VORCommandEngine.h"
#include "interchange/VORIfcImport.h"
#include "macro/VORMacroDriver.h"
#include "macro/VORMacroHost.h"

#include <ostream>

namespace {

void ImportIfc(VORMacroHost& host, const VORMacroLine& line) {
  if (std::string reason; !host.Engine().MayEditDocument(VORDocumentEdit::Import, reason))
    VORMacroHost::CannotRun(line.Command() + " while a command runs: " + reason);
  VORIfcReader::Options options;
  // With FILE alone the options keep their defaults; a misspelt second word is refused rather than
  // ignored, which would bring the storeys in unasked.
  if (line.ArgumentCount() == 2) {
    if (line.Argument(1) != "no-storeys")
      VORMacroHost::CannotRun(line.Command() + " takes no-storeys after the file, not \"" + line.Argument(1) + "\"");
    options.storeys = false;
  }
  const VORImportResult result = VORIfcImport::Import(host.Resolve(line.PathArgument(0)), host.Document(), options);
  if (!result.Succeeded()) VORMacroHost::CannotRun(result.message);
  // What came in, what was left out and merged, as gridset import-ifc tells it.
  for (const std::string& said : result.summary) host.Out() << said << '\n';
}

}  // namespace

void VORIfcImportLine::Add() {
  // A local static is initialised once per process, so a repeated Add registers nothing more.
  static const bool added = VORMacroDriver::AddLine(
      {"import-ifc", 1, 2, ImportIfc, VORMacroLineGroup::Document, "import-ifc FILE [no-storeys]",
       "reads the grids of an IFC2X3 or IFC4 file into the document as grid sets, and its storeys as a vertical "
       "grid set unless `no-storeys`, as `gridset import-ifc` does, printing its summary; one step of the undo, "
       "refused while a command runs; a file that cannot be read, or holds neither grid nor storey, imports "
       "nothing"});
  (void)added;
}
