/*
 * Answers a face's text as a view, either of what the grid set keeps or of the caller's Buffer,
 * which a later call with the same Buffer may overwrite.
 */
#include "interchange/VORFaceLabelText.h"

std::string_view VORFaceLabelText::Label(const VORGridSetFeature& gridSet, std::size_t k, Buffer& buffer) {
  if (gridSet.HasOwnLabels()) return gridSet.OwnLabels()[k];
  return Name(gridSet.Table(), k, buffer);
}

std::string_view VORFaceLabelText::Name(const VORGridFaceTable& table, std::size_t k, Buffer& buffer) {
  const std::string& prefix = table.prefixes[table.subsetOf[k]];
  // WritePatternName is given no size, so the room is checked first; a longer name goes into the
  // string.
  if (!table.FollowsPattern(k) || prefix.size() + VORGridFaceTable::PatternRoom > sizeof buffer.text) {
    buffer.other = table.Name(k);
    return buffer.other;
  }
  const char* end = table.WritePatternName(k, buffer.text);
  return std::string_view(buffer.text, static_cast<std::size_t>(end - buffer.text));
}
