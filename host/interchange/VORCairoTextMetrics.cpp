/*
 * Adds up a text's width from its characters' advances. Width takes the lock once and walks the
 * UTF-8 text; an advance, kept for size 1, comes from the ASCII table or the map, and the first
 * time a character is met Advance measures it through cairo. The context and both caches change
 * inside const calls, so Advance must run under the lock Width holds.
 */
#include "interchange/VORCairoTextMetrics.h"

#include "interchange/VORCairoFontRuns.h"
#include "interchange/VORUtf8.h"

#include <cairo.h>

// Members are initialised in this order, before the constructor's body, so surface must stay
// declared ahead of context.
struct VORCairoTextMetrics::Cairo {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* context = cairo_create(surface);
  Cairo() {
    cairo_select_font_face(context, Family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // Measured large, so that hinting rounds nothing away.
    cairo_set_font_size(context, 1000.0);
  }
  ~Cairo() {
    cairo_destroy(context);
    cairo_surface_destroy(surface);
  }
};

VORCairoTextMetrics::VORCairoTextMetrics() : cairo_(std::make_unique<Cairo>()) { ascii_.fill(-1.0); }
VORCairoTextMetrics::~VORCairoTextMetrics() = default;

const VORCairoTextMetrics& VORCairoTextMetrics::Shared() {
  static const VORCairoTextMetrics metrics;
  return metrics;
}

double VORCairoTextMetrics::Advance(char32_t character) const {
  if (character < ascii_.size() && ascii_[character] >= 0.0) return ascii_[character];
  const auto known = advances_.find(character);
  if (known != advances_.end()) return known->second;
  std::string utf8;
  VORUtf8::Append(utf8, character);
  cairo_text_extents_t extents;
  // A character DejaVu Sans lacks is as wide as the font that writes it makes it.
  if (cairo_font_face_t* face = VORCairoFontRuns::Shared().FaceFor(character)) {
    cairo_set_font_face(cairo_->context, face);
    cairo_set_font_size(cairo_->context, 1000.0);
    cairo_text_extents(cairo_->context, utf8.c_str(), &extents);
    // Puts DejaVu Sans back: the else branch measures with whatever face the context holds.
    cairo_select_font_face(cairo_->context, Family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo_->context, 1000.0);
  } else {
    cairo_text_extents(cairo_->context, utf8.c_str(), &extents);
  }
  const double advance = extents.x_advance / 1000.0;
  if (character < ascii_.size()) {
    ascii_[character] = advance;
  } else {
    advances_.emplace(character, advance);
  }
  return advance;
}

double VORCairoTextMetrics::Width(std::string_view text, double size) const {
  std::lock_guard<std::mutex> lock(mutex_);
  double width = 0.0;
  for (std::size_t at = 0; at < text.size();) {
    // The comma steps past the byte; otherwise Next moves at, so each turn goes forward once.
    // Advances 0.6 and 0.5 at size 4 give 1.1 * 4 = 4.4.
    const auto byte = static_cast<unsigned char>(text[at]);
    // Most names are ASCII: their characters need no decoding.
    width += byte < 0x80 && ascii_[byte] >= 0.0 ? (++at, ascii_[byte]) : Advance(VORUtf8::Next(text, at));
  }
  return width * size;
}
