// VORSvgDrawingWriter: a grid drawing on its sheet as SVG, written by the project's own writer:
// lines, bubbles and dimensions as shapes, every name and length as a text element in DejaVu
// Sans (searchable and selectable), one group per grid set.
#pragma once

#include "interchange/VORDrawingSheet.h"

#include <string>

class VORSvgDrawingWriter {
public:
  static std::string Text(const VORDrawingSheet& sheet);
};
