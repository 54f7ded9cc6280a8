// VORFaceLabelText: a face's label or name as the STEP and IFC writers put it into their files,
// without a string of its own for each face: a name that follows its subset's pattern (the
// command's names, a million of them in a large grid set) is put together in a buffer of the
// caller's, an own label is read where the grid set keeps it.
#pragma once

#include "features/VORGridSetFeature.h"

#include <cstddef>
#include <string>
#include <string_view>

class VORFaceLabelText {
public:
  // Where a text that the grid set does not keep whole is put together; one per thread.
  struct Buffer {
    char text[96];
    std::string other;
  };

  // The label of face k of gridSet, as VORGridSetFeature::Label gives it; valid while buffer and
  // gridSet are unchanged.
  static std::string_view Label(const VORGridSetFeature& gridSet, std::size_t k, Buffer& buffer);
  // The command's name of face k, as VORGridFaceTable::Name gives it.
  static std::string_view Name(const VORGridFaceTable& table, std::size_t k, Buffer& buffer);
};
