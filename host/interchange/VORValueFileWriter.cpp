#include "interchange/VORValueFileWriter.h"

#include "features/VORGridSetFeature.h"
#include "runtime/VORNumberText.h"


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

std::string VORValueFileWriter::Text(const VORGridSetFeature& gridSet, std::string& text) {
  const VORGridFaceTable& table = gridSet.Table();
  for (const std::string& prefix : table.prefixes)
    if (BreaksRecord(prefix)) return "the prefix \"" + OnOneLine(prefix) + "\" holds a tab or a line break";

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
