/*
 * Measures a text by adding up its characters' advances at the font's own pixel size and scaling
 * the sum to the size asked for.
 */
#include "VORWbTextMetrics.h"

#include <QFontInfo>
#include <QList>
#include <QString>

#include <algorithm>

// QFontInfo gives a pixel size even for a font set in points; the minimum of 1 keeps Width from
// dividing by zero.
VORWbTextMetrics::VORWbTextMetrics(const QFont& font)
    : metrics_(font), em_(std::max(1, QFontInfo(font).pixelSize())) {}

// Characters are measured singly, so kerning between neighbours does not count. With an em of 12,
// advances adding up to 30 give 15 at size 6.
double VORWbTextMetrics::Width(std::string_view text, double size) const {
  double width = 0.0;
  for (const char32_t c : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4()) {
    auto known = advances_.find(c);
    if (known == advances_.end())
      known = advances_.emplace(c, metrics_.horizontalAdvance(QString::fromUcs4(&c, 1))).first;
    width += known->second;
  }
  return width * size / em_;
}
