// VORTextMetrics: how wide a text is in the font a drawing is written in. The layout asks it for
// every text it places; the workbench answers from the font it paints with, the drawing exports
// from the one they write.
#pragma once

#include <string_view>

class VORTextMetrics {
public:
  virtual ~VORTextMetrics() = default;
  // The advance width of a UTF-8 text written at size (the font's em, in the caller's units).
  virtual double Width(std::string_view text, double size) const = 0;
};
