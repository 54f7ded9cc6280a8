// VORValueFileWriter: the text of a value file holding a grid set's faces, in the form the
// irregular modes' import reads: one record per line, a position and a name separated by a TAB,
// lines starting with "#" ignored.
#pragma once

#include <string>

class VORGridSetFeature;
struct VORGridFaceTable;

class VORValueFileWriter {
public:
  // Fills text with the file for gridSet: a comment line naming the grid set, then one record
  // per face in position order (position in mm, TAB, the prefix of the face's subset). Answers
  // why the faces cannot be written so that they read back, or an empty text when text was
  // filled.
  static std::string Text(const VORGridSetFeature& gridSet, std::string& text);

  // Why an irregular asymmetric import of the file would not give back the same faces, names
  // and subsets (empty when it would): a prefix holding a TAB or a line break, a subset without
  // face, a face named otherwise than its prefix and its number on its side, subsets in
  // another order than the distance of their first face to the origin gives.
  static std::string LostInRoundTrip(const VORGridFaceTable& table);

  // The shortest text that reads back as exactly value; the origin's -0.0 is written 0.
  static std::string FormatPosition(double value);
};
