/*
 * Drives the IFC import by one of two routes, chosen by the lowest bit of the first byte.
 * CheckFile takes the rest as a whole file: it reads it, tests each grid set with CheckSet,
 * inserts them into a fresh document and compares the features made with what was read.
 * CheckString wraps the rest as a single label in a small STEP file and expects the same string
 * back. An empty answer means that the rules held.
 */
#include "VORFuzzIfc.h"

#include "features/VORDocument.h"
#include "features/VORGridSetFeature.h"
#include "interchange/VORIfcImport.h"
#include "interchange/VORIfcReader.h"
#include "interchange/VORStepFile.h"
#include "interchange/VORStepText.h"
#include "services/VORWholeFile.h"

#include <cmath>
#include <string_view>

namespace {

std::string CheckSet(const VORIfcImportedSet& set) {
  const std::size_t count = set.positions.size();
  if (count == 0) return "a grid set without faces: " + set.name;
  if (set.labels.size() != count) return "labels that are not one per face";
  // Names may be left out altogether; once there are some, names and subsets must both match the
  // faces in number.
  if (!set.names.empty() && (set.names.size() != count || set.subsetOf.size() != count))
    return "names or subsets that are not one per face";
  for (std::uint32_t subset : set.subsetOf)
    if (subset >= set.prefixes.size()) return "a face of a subset the grid set has not";
  for (std::size_t k = 0; k < count; ++k) {
    if (!std::isfinite(set.positions[k])) return "a position that is not finite";
    // Strict, so equal neighbours fail too: 0, 600, 600 stops at k = 2.
    if (k > 0 && !(set.positions[k - 1] < set.positions[k])) return "positions that are not increasing";
  }
  if (!std::isfinite(set.origin.x) || !std::isfinite(set.origin.y) || !std::isfinite(set.origin.z))
    return "an origin that is not finite";
  const double length = std::hypot(set.direction.x, set.direction.y, set.direction.z);
  // Written as a negation so that a NaN length fails as well.
  if (!(length > 0.0) || !std::isfinite(length)) return "a null or infinite direction";
  return std::string();
}

std::string CheckFile(const std::string& text) {
  VORIfcImported imported;
  std::string error;
  if (!VORIfcReader::ReadText(text, "fuzz.ifc", {}, imported, error)) {
    if (error.rfind("fuzz.ifc: ", 0) != 0) return "a refusal that does not name the file: " + error;
    if (!imported.sets.empty()) return "a refusal that keeps grid sets";
    return std::string();
  }
  for (const VORIfcImportedSet& set : imported.sets)
    if (std::string problem = CheckSet(set); !problem.empty()) return problem;
  VORDocument_var document = VORNew<VORDocument, VORDocument>();
  const VORImportResult result = VORIfcImport::Insert(*document, imported, "fuzz.ifc");
  if (!result.Succeeded()) {
    // A refusal by Insert is accepted in two cases only: nothing was read, or the message says
    // that something cannot be made a grid set.
    if (!imported.sets.empty() && result.message.find("cannot be made a grid set") == std::string::npos)
      return "grid sets read but not made: " + result.message;
    return std::string();
  }
  if (result.made.size() != imported.sets.size()) return "not every grid set read was made";
  for (std::size_t k = 0; k < result.made.size(); ++k) {
    VORGridSetFeature_var gridSet(document->Find(result.made[k]));
    if (!gridSet || gridSet->Table().positions != imported.sets[k].positions) return "a grid set made with other faces";
  }
  return std::string();
}

std::string CheckString(std::string_view bytes) {
  // Bytes that are not UTF-8 become Latin-1 text first; the comparison below is with this
  // converted name, not with the raw bytes.
  const std::string name = VORTextChecks::Utf8OrLatin1(std::string(bytes));
  const std::string text = "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n#1=IFCLABEL('" +
                           VORStepText::Escaped(name) + "');\nENDSEC;\nEND-ISO-10303-21;\n";
  VORStepFile file;
  VORStepFile::Wanted wanted;
  wanted.types = {"IFCLABEL"};
  std::string error;
  if (!file.ReadText(text, "fuzz.ifc", wanted, error)) return "an escaped string is refused: " + error;
  if (file.Attribute(*file.Find(1), 0).Text() != name) return "an escaped string reads back otherwise";
  return std::string();
}

}  // namespace

std::string VORFuzzIfc::Check(const std::uint8_t* data, std::size_t size) {
  // Leaves before data + 1 and size - 1, which need a first byte.
  if (size == 0) return std::string();
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  return (data[0] & 1) == 0 ? CheckFile(std::string(text)) : CheckString(text);
}
