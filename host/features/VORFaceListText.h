// VORFaceListText: the "faces" member of a grid set in a document file (its names, positions
// and subsets), written byte for byte as the JSON library writes it with an indent of one space,
// but without building a value per face: the lines are written into a buffer handed on each
// time it fills, so that saving a million faces costs little more than writing its bytes.
#pragma once

#include "features/VORGridFaceTable.h"

#include <cstddef>
#include <functional>
#include <string_view>

class VORFaceListText {
public:
  // Hands table's faces object, from its "{" to its "}", to sink: its members at indent + 1
  // spaces, the closing brace at indent. False when the sink failed. A name that is not UTF-8
  // throws as the JSON library throws for it.
  static bool Write(const VORGridFaceTable& table, std::size_t indent,
                    const std::function<bool(std::string_view text)>& sink);
};
