/*
 * Picks the writer for an export from the extension of its path and makes the checks that the
 * formats share. ToFile settles the format first, then finds the grid set where one is needed,
 * checks the target and calls VORGridSetExport. The Formats table serves both the lookup and the
 * list shown in a refusal, so a new extension is entered once, but a new format also needs its
 * branch in ToFile.
 */
#include "interchange/VORFileExport.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

struct Known {
  const char* extension;
  VORFileExportFormat format;
};

constexpr Known Formats[] = {{".step", VORFileExportFormat::Step},     {".stp", VORFileExportFormat::Step},
                             {".tsv", VORFileExportFormat::ValueFile}, {".txt", VORFileExportFormat::ValueFile},
                             {".ifc", VORFileExportFormat::Ifc}};

}  // namespace

VORFileExportFormat VORFileExport::FormatOf(const std::string& path) {
  // The extension keeps its dot and starts at the last one: "plan.v2.STP" gives ".STP", then
  // ".stp". A file named just ".step" has no extension and comes out as Unknown.
  std::string extension = std::filesystem::path(path).extension().string();
  // tolower is undefined for negative values, which a plain char beyond ASCII may have, hence the
  // unsigned char.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Known& known : Formats)
    if (extension == known.extension) return known.format;
  return VORFileExportFormat::Unknown;
}

std::string VORFileExport::Extensions() {
  std::string list;
  for (const Known& known : Formats) list += (list.empty() ? "" : ", ") + std::string(known.extension);
  return list;
}

std::string VORFileExport::TargetProblem(const std::string& documentPath, const std::string& path) {
  // With an error code the calls below answer false instead of throwing, for instance when the
  // target does not exist yet, the usual case for an export.
  std::error_code ignored;
  // A slip of the keyboard must not put the export in place of the document it comes from.
  if (!documentPath.empty() && std::filesystem::equivalent(documentPath, path, ignored))
    return path + " is the document itself: nothing was exported";
  // A folder cannot take the file's place; the rename into it would fail with a reason that
  // tells the user nothing ("Device or resource busy" for ".").
  if (std::filesystem::is_directory(path, ignored))
    return path + ": cannot be written (" + std::strerror(EISDIR) + "); nothing was exported";
  return std::string();
}

std::string VORFileExport::DocumentName(const std::string& documentPath) {
  // Only the last extension goes: "plans/tower.v2.abc" gives "tower.v2".
  return documentPath.empty() ? std::string("Untitled") : std::filesystem::path(documentPath).stem().string();
}

VORExportResult VORFileExport::ToFile(const VORDocument& document, const VORFileExportRequest& request,
                                      const std::string& path, const VORExportProgress& progress) {
  const VORFileExportFormat format = FormatOf(path);
  if (format == VORFileExportFormat::Unknown)
    return VORExportResult::Failure(path + ": no export writes files of this extension (" + Extensions() +
                                    "; drawings: .dxf, .svg, .pdf, .png): nothing was exported");
  // IFC is settled here because it takes the whole document; request.gridSet is not read for it.
  if (format == VORFileExportFormat::Ifc) {
    if (std::string problem = TargetProblem(request.documentPath, path); !problem.empty())
      return VORExportResult::Failure(problem);
    return VORGridSetExport::ToIfc(document, DocumentName(request.documentPath), request.groups, path, progress);
  }
  std::string error;
  // The name is looked up before the target is checked, so when both are wrong the user is told
  // about the grid set.
  VORGridSetFeature_var gridSet = VORGridSetExport::FindGridSet(document, request.gridSet, error);
  if (!gridSet) return VORExportResult::Failure(error + ": nothing was exported");
  if (std::string problem = TargetProblem(request.documentPath, path); !problem.empty())
    return VORExportResult::Failure(problem);
  // Unknown and Ifc have returned above, which leaves Step and ValueFile. The value file takes no
  // progress and so cannot be cancelled.
  return format == VORFileExportFormat::Step ? VORGridSetExport::ToStep(*gridSet, path, progress)
                                             : VORGridSetExport::ToValueFile(*gridSet, path);
}
