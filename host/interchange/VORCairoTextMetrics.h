// VORCairoTextMetrics: text widths in DejaVu Sans, the font the drawings are written in and the
// workbench's view paints with, measured through cairo and fontconfig; a character DejaVu Sans
// lacks in the font that writes it (VORCairoFontRuns). Each character's advance
// is measured once and kept: the drawings write each character on its own advance, as cairo
// does for them.
#pragma once

#include "drawing/VORTextMetrics.h"

#include <array>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

class VORCairoTextMetrics : public VORTextMetrics {
public:
  static constexpr const char* Family = "DejaVu Sans";

  VORCairoTextMetrics();
  ~VORCairoTextMetrics() override;
  double Width(std::string_view text, double size) const override;

  // The one every export measures with.
  static const VORCairoTextMetrics& Shared();

private:
  double Advance(char32_t character) const;

  struct Cairo;
  std::unique_ptr<Cairo> cairo_;
  mutable std::mutex mutex_;
  // Of a character at size 1: the ASCII ones in a table (negative until measured), the others
  // by character.
  mutable std::array<double, 128> ascii_;
  mutable std::unordered_map<char32_t, double> advances_;
};
