#include "interchange/VORCairoFontRuns.h"

#include "interchange/VORCairoTextMetrics.h"
#include "interchange/VORUtf8.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

// What fontconfig found: DejaVu Sans's characters, and each other font taken, by its file and
// face, so that every character one font writes shares one cairo face.
struct VORCairoFontRuns::Fonts {
  FcCharSet* own = nullptr;  // owned by ownPattern
  FcPattern* ownPattern = nullptr;
  std::map<std::pair<std::string, int>, cairo_font_face_t*> taken;

  Fonts() {
    FcPattern* pattern = Pattern();
    FcResult result = FcResultNoMatch;
    ownPattern = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (ownPattern && FcPatternGetCharSet(ownPattern, FC_CHARSET, 0, &own) != FcResultMatch) own = nullptr;
  }
  ~Fonts() {
    for (auto& [file, face] : taken) cairo_font_face_destroy(face);
    if (ownPattern) FcPatternDestroy(ownPattern);
  }
  static FcPattern* Pattern() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(VORCairoTextMetrics::Family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
  }
  bool Own(char32_t character) const { return !own || FcCharSetHasChar(own, character); }

  // The face of the font fontconfig prefers for the character, if one has it.
  cairo_font_face_t* Other(char32_t character) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(VORCairoTextMetrics::Family));
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcCharSetDestroy(wanted);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return nullptr;
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    cairo_font_face_t* face = nullptr;
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, character) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      const std::pair<std::string, int> key(reinterpret_cast<const char*>(file), index);
      auto found = taken.find(key);
      if (found == taken.end()) found = taken.emplace(key, cairo_ft_font_face_create_for_pattern(match)).first;
      face = found->second;
    }
    FcPatternDestroy(match);
    return face;
  }
};

VORCairoFontRuns::VORCairoFontRuns() : fonts_(std::make_unique<Fonts>()) {}
VORCairoFontRuns::~VORCairoFontRuns() = default;

const VORCairoFontRuns& VORCairoFontRuns::Shared() {
  static const VORCairoFontRuns runs;
  return runs;
}

cairo_font_face_t* VORCairoFontRuns::Lookup(char32_t character) const {
  const auto known = faces_.find(character);
  if (known != faces_.end()) return known->second;
  cairo_font_face_t* face = fonts_->Own(character) ? nullptr : fonts_->Other(character);
  faces_.emplace(character, face);
  return face;
}

cairo_font_face_t* VORCairoFontRuns::FaceFor(char32_t character) const {
  // Most names are ASCII, which DejaVu Sans writes.
  if (character < 0x80) return nullptr;
  std::lock_guard<std::mutex> lock(mutex_);
  return Lookup(character);
}

std::vector<VORCairoFontRuns::Run> VORCairoFontRuns::Cut(std::string_view text) const {
  std::vector<Run> runs;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t character = VORUtf8::Next(text, at);
    cairo_font_face_t* face = FaceFor(character);
    if (runs.empty() || runs.back().face != face) runs.push_back({face, std::string()});
    // Written anew, so that cairo, which takes UTF-8 only, gets a byte that is none as the
    // character it is read as.
    VORUtf8::Append(runs.back().text, character);
  }
  return runs;
}
