/*
 * Runs one input through either the spacing text parser or the grid reference resolver and answers
 * the first rule that does not hold, or an empty string. CheckSpacing goes from text to rows, back
 * to text and to rows again, then compares the positions with the rows. CheckReference resolves
 * against one document, which Document builds at its first call and shares between inputs, and
 * looks the answer up again in the grid set's own face table. A refused text passes as long as its
 * message and column are usable.
 */
#include "VORFuzzGridText.h"

#include "VORList.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "features/VORGridSetFeature.h"
#include "gridtext/VORGridReferences.h"
#include "gridtext/VORSpacingText.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

std::string CheckSpacing(std::string_view text) {
  std::vector<VORSpacingRow> rows;
  VORGridTextError error;
  if (!VORSpacingText::Parse(text, rows, error)) {
    if (error.message.empty()) return "a refusal without a message";
    // Columns count from 1, and one past the last character is allowed, for a text that ends too
    // early: 4 bytes allow 1 to 5, an empty text only 1.
    if (error.column < 1 || error.column > text.size() + 1)
      return "a refusal at column " + std::to_string(error.column) + " of a text of " + std::to_string(text.size());
    return std::string();
  }
  std::string shortest, reason;
  if (!VORSpacingText::Format(rows, shortest, reason)) return "rows read are no chain: " + reason;
  std::vector<VORSpacingRow> again;
  if (!VORSpacingText::Parse(shortest, again, error)) return "\"" + shortest + "\" does not read back: " + error.Describe();
  if (again != rows) return "\"" + shortest + "\" reads back to other rows";
  // The first plane, then one more per step of each row; the plane where one row ends and the next
  // starts is counted once. Rows 0 to 3 and 3 to 5 give 1 + 3 + 2 = 6.
  std::size_t planes = 1;
  for (const VORSpacingRow& row : rows) planes += static_cast<std::size_t>(std::abs(row.end - row.start));
  const std::vector<double> positions = VORSpacingText::Positions(rows);
  if (positions.size() != planes) return "positions for " + std::to_string(planes) + " planes number " + std::to_string(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (!std::isfinite(positions[i])) return "a position that is not finite";
    // Equal neighbours pass: only a step down is refused.
    if (i > 0 && positions[i] < positions[i - 1]) return "positions that are not ascending";
  }
  return std::string();
}

// Grid sets whose names a reference can confuse.
VORDocument& Document() {
  // Made once and kept for the process's life, as the host's own singletons are.
  static VORDocument_var* document = [] {
    VORDocument_var made = VORDocument::MakeNewCurrent();
    VORDocumentEditor editor(*made);
    auto add = [&](const std::string& name, const VORMathVector& vector, bool orientation, int before, int after,
                   const std::string& prefix) {
      VORFeature_var point = editor.CreatePoint("", {1, 2, 3}).Value();
      VORFeature_var line = editor.CreateLine("", {0, 0, 0}, vector).Value();
      VORIZELFactory_var factory = made->GetFeatureFactory();
      VORGridSetFeature_var gridSet = factory->CreateGridSet(
          VORISpecObject_var(point), factory->CreateDirection(VORISpecObject_var(line)), orientation ? 1 : 0);
      made->Insert(VORISpecObject_var(gridSet));
      made->Rename(*gridSet, name);
      VORRawColldouble positions;
      VORListValVORUnicodeString prefixes;
      // Both ends are included, so 12 before and 12 after give 25 faces, from -7200 to 7200.
      for (int k = -before; k <= after; ++k) {
        positions.Append(k * 600.0);
        prefixes.Append(VORUnicodeString(prefix));
      }
      gridSet->SetValuesAndNames(positions, prefixes);
      return gridSet;
    };
    VORGridSetFeature_var frames = add("Frames", {1, 0, 0}, true, 12, 12, "Fr");
    frames->RenameFace(0, "Fr.-3-2");
    frames->RenameFace(1, "A:B");
    frames->RenameFace(2, "q\"uote");
    frames->RenameFace(3, "main deck");
    frames->RenameFace(4, "Fr.5");  // two faces of Frames bear it
    add("G:1", {0, 1, 0}, false, 2, 3, "Fr");
    add("Deck A", {0, 0, 1}, true, 0, 4, "Col");
    // The pointer lives on the heap and is never deleted, so the document is not destroyed among
    // the statics at exit.
    return new VORDocument_var(made);
  }();
  return **document;
}

std::string CheckReference(std::string_view text) {
  VORDocument& document = Document();
  VORGridReferences references(document);
  VORGridLocation location;
  VORGridTextError error;
  if (!references.Resolve(text, location, error)) {
    if (error.message.empty()) return "a refusal without a message";
    if (error.column < 1 || error.column > text.size() + 1)
      return "a refusal at column " + std::to_string(error.column) + " of a text of " + std::to_string(text.size());
    return std::string();
  }
  std::optional<std::size_t> set = references.FindGridSet(location.gridSet);
  if (!set) return "a location in no grid set: " + location.gridSet;
  VORGridSetFeature_var gridSet(document.Find(location.gridSet));
  if (!gridSet) return "the grid set " + location.gridSet + " is not in the document";
  const VORGridFaceTable& table = gridSet->Table();
  // The index is tested first, since Name and positions are read with it.
  if (location.faceIndex >= table.Size() || table.Name(location.faceIndex) != location.face)
    return "face " + location.face + " is not the face at its index";
  if (table.positions[location.faceIndex] != location.facePosition) return "a face position that is not the face's";
  // Compared without tolerance: the position must be the very sum of these two doubles.
  if (!std::isfinite(location.offset) || location.position != location.facePosition + location.offset)
    return "a position that is not the face's plus the offset";
  if (!location.placed || !std::isfinite(location.point.x) || !std::isfinite(location.point.y) ||
      !std::isfinite(location.point.z))
    return "a point that is not finite";
  // A quote or backslash in a name may be spelled otherwise in the text, so a face such as q"uote
  // is left out of this search.
  if (text.find(location.face) == std::string_view::npos && location.face.find_first_of("\"\\") == std::string::npos)
    return "face " + location.face + " is not in the text";
  return std::string();
}

}  // namespace

std::string VORFuzzGridText::Check(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is nothing to choose by, and size - 1 below would wrap round.
  if (size == 0) return std::string();
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  return (data[0] & 1) == 0 ? CheckSpacing(text) : CheckReference(text);
}
