#include "interchange/VORFaceLabelText.h"

#include <charconv>
#include <cstring>

std::string_view VORFaceLabelText::Label(const VORGridSetFeature& gridSet, std::size_t k, Buffer& buffer) {
  if (gridSet.HasOwnLabels()) return gridSet.OwnLabels()[k];
  return Name(gridSet.Table(), k, buffer);
}

std::string_view VORFaceLabelText::Name(const VORGridFaceTable& table, std::size_t k, Buffer& buffer) {
  const std::string& prefix = table.prefixes[table.subsetOf[k]];
  // The pattern name: the prefix, ".", "-" before the origin, the face's number on its side.
  if (!table.FollowsPattern(k) || prefix.size() + 22 > sizeof buffer.text) {
    buffer.other = table.Name(k);
    return buffer.other;
  }
  char* at = buffer.text;
  std::memcpy(at, prefix.data(), prefix.size());
  at += prefix.size();
  *at++ = '.';
  if (k < table.before) *at++ = '-';
  at = std::to_chars(at, buffer.text + sizeof buffer.text, table.SideNumber(k)).ptr;
  return std::string_view(buffer.text, static_cast<std::size_t>(at - buffer.text));
}
