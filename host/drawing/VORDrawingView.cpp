/*
 * Translates views to words and back through one table, and gives each view's directions. The
 * order of the table is the order Words writes, while Axes has its own case for each view.
 */
#include "drawing/VORDrawingView.h"

#include <utility>

namespace {
const std::pair<const char*, VORDrawingView> Views[] = {
    {"top", VORDrawingView::Top},   {"bottom", VORDrawingView::Bottom}, {"front", VORDrawingView::Front},
    {"back", VORDrawingView::Back}, {"left", VORDrawingView::Left},     {"right", VORDrawingView::Right}};
}  // namespace

const char* VORDrawingViews::Word(VORDrawingView view) {
  for (const auto& [word, each] : Views)
    if (each == view) return word;
  // Reached only by a value outside the table; Axes likewise falls back to the default axes, which
  // equal the top view's.
  return "top";
}

bool VORDrawingViews::FromWord(const std::string& word, VORDrawingView& view) {
  for (const auto& [each, value] : Views)
    if (word == each) {
      view = value;
      return true;
    }
  return false;
}

std::string VORDrawingViews::Words(const char* separator) {
  std::string words;
  // The std::string makes this a concatenation; two plain character pointers could not be added.
  for (const auto& [word, each] : Views) words += (words.empty() ? "" : separator) + std::string(word);
  return words;
}

// In each case forward is up cross right, which keeps the views from being mirrored: for Top,
// (0,1,0) cross (1,0,0) gives (0,0,-1).
VORDrawingAxes VORDrawingViews::Axes(VORDrawingView view) {
  // Model Z is up in every elevation; the plan looks down with X to the right and Y up the sheet.
  switch (view) {
    case VORDrawingView::Top: return {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    case VORDrawingView::Bottom: return {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
    case VORDrawingView::Front: return {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    case VORDrawingView::Back: return {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
    case VORDrawingView::Left: return {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}};
    case VORDrawingView::Right: return {{0, 1, 0}, {0, 0, 1}, {-1, 0, 0}};
  }
  return {};
}
