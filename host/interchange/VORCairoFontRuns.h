// VORCairoFontRuns: a text cut into runs that one font writes. DejaVu Sans, the drawings' font,
// writes every character it has; a character it lacks (the ideographs of a name in Chinese,
// Japanese or Korean) is written in the font fontconfig finds for it, as the workbench's view
// and the SVG's readers do, so that paper shows the name and not a missing glyph's box. A
// character no font has stays with DejaVu Sans.
#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class VORCairoFontRuns {
public:
  struct Run {
    cairo_font_face_t* face = nullptr;  // null: DejaVu Sans
    std::string text;
  };

  VORCairoFontRuns();
  ~VORCairoFontRuns();
  VORCairoFontRuns(const VORCairoFontRuns&) = delete;
  VORCairoFontRuns& operator=(const VORCairoFontRuns&) = delete;

  // The runs of a UTF-8 text, in order; a text DejaVu Sans writes whole is one run.
  std::vector<Run> Cut(std::string_view text) const;
  // The face that writes the character; null for DejaVu Sans.
  cairo_font_face_t* FaceFor(char32_t character) const;

  // The one every export writes and measures with.
  static const VORCairoFontRuns& Shared();

private:
  cairo_font_face_t* Lookup(char32_t character) const;

  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
  mutable std::mutex mutex_;
  mutable std::unordered_map<char32_t, cairo_font_face_t*> faces_;
};
