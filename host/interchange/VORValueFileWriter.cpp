#include "interchange/VORValueFileWriter.h"

#include "features/VORGridSetFeature.h"
#include "runtime/VORNumberText.h"

#include <memory>
#include <vector>

namespace {

// A prefix the import cannot give back unchanged: a TAB would cut the record into more fields,
// a line end would cut the line, and a CR is dropped before a line end when the file is read.
bool BreaksRecord(const std::string& prefix) { return prefix.find_first_of("\t\n\r") != std::string::npos; }

// The grid set's name goes into the comment line; a line break in it would end the comment and
// turn the rest of the name into a record.
std::string OnOneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

void AppendPosition(std::string& text, double value) {
  if (value == 0.0) value = 0.0;
  text += VORNumberText::Shortest(value);
}

}  // namespace

std::string VORValueFileWriter::FormatPosition(double value) {
  std::string text;
  AppendPosition(text, value);
  return text;
}

std::string VORValueFileWriter::LostInRoundTrip(const VORGridFaceTable& table) {
  for (const std::string& prefix : table.prefixes)
    if (BreaksRecord(prefix)) return "the prefix \"" + OnOneLine(prefix) + "\" holds a tab or a line break";
  // A value file holds a position and a prefix per face; the import makes the rest: one subset
  // per prefix met, in the order of their faces' distance to the origin, and each face's name
  // from its prefix and its number on its side. What differs from that cannot come back.
  std::vector<std::string> prefixOfFace(table.Size());
  std::vector<bool> used(table.prefixes.size(), false);
  for (std::size_t k = 0; k < table.Size(); ++k) {
    prefixOfFace[k] = table.prefixes[table.subsetOf[k]];
    used[table.subsetOf[k]] = true;
  }
  for (std::size_t s = 0; s < used.size(); ++s)
    if (!used[s]) return "the subset \"" + OnOneLine(table.prefixes[s]) + "\" has no face, and a value file cannot hold it";
  const std::shared_ptr<VORGridFaceTable> imported = VORGridSetFeature::BuildTable(table.positions, prefixOfFace);
  if (!imported) return "its faces cannot be read back from a value file";
  for (std::size_t k = 0; k < table.Size(); ++k)
    if (!table.FollowsPattern(k) || imported->Name(k) != table.Name(k))
      return "the face \"" + OnOneLine(table.Name(k)) + "\" would come back as \"" + OnOneLine(imported->Name(k)) +
             "\": a value file holds no face names";
  if (imported->prefixes != table.prefixes) {
    std::string order;
    for (const std::string& prefix : table.prefixes) order += (order.empty() ? "" : ", ") + OnOneLine(prefix);
    std::string back;
    for (const std::string& prefix : imported->prefixes) back += (back.empty() ? "" : ", ") + OnOneLine(prefix);
    return "its subsets (" + order + ") would come back in another order (" + back + ")";
  }
  return std::string();
}

std::string VORValueFileWriter::Text(const VORGridSetFeature& gridSet, std::string& text) {
  const VORGridFaceTable& table = gridSet.Table();
  if (std::string lost = LostInRoundTrip(table); !lost.empty()) return lost;

  text.clear();
  text.reserve(96 + table.Size() * 24);
  text += "# gridset value file: the faces of grid set \"";
  text += OnOneLine(gridSet.GetName().str());
  text += "\" (position in mm from the origin, TAB, prefix of the face's subset)\n";
  for (std::size_t k = 0; k < table.Size(); ++k) {
    AppendPosition(text, table.positions[k]);
    text += '\t';
    text += table.prefixes[table.subsetOf[k]];
    text += '\n';
  }
  return std::string();
}
