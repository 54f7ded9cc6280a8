// VORWbTextMetrics: text widths in the view's small font (DejaVu Sans), for the drawing layout
// that places the view's bubbles and dimensions. Each character's advance is measured once and
// kept, so that laying out many faces costs little.
#pragma once

#include "drawing/VORTextMetrics.h"

#include <QFont>
#include <QFontMetricsF>

#include <unordered_map>

class VORWbTextMetrics : public VORTextMetrics {
public:
  explicit VORWbTextMetrics(const QFont& font);
  // The font's size (em) in pixels: the size the layout is asked to write the view's texts at.
  double Em() const { return em_; }
  double Width(std::string_view text, double size) const override;

private:
  QFontMetricsF metrics_;
  double em_;
  mutable std::unordered_map<char32_t, double> advances_;
};
