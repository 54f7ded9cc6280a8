// VORDxfDrawingWriter: a grid drawing as an ASCII DXF file (R12 entities, model space
// 1:1 in millimetres, $INSUNITS 4), written by the project's own writer. Each grid set has its
// own layers for its lines, its bubbles and its dimensions; a grid line is one LINE along its
// face, a bubble a CIRCLE (a slot: two LINEs and two ARCs) with its name as a TEXT aligned on its
// middle and centre, as every other text is; text heights are those of the paper at the
// drawing's scale.
#pragma once

#include "drawing/VORDrawing.h"

#include <cstddef>
#include <string>

class VORDxfDrawingWriter {
public:
  static std::string Text(const VORDrawing& drawing);
  // What a grid set's layers are named after: its name in capitals with '_' for every character
  // but ASCII letters and digits, cut to BaseLength so that "-DIMENSIONS" keeps the layer's name
  // within the 31 characters R12 allows.
  static constexpr std::size_t BaseLength = 20;
  static std::string LayerBase(const std::string& gridSet);
};
