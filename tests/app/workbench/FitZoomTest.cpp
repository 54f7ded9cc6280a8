// How far the fit zooms out: a picture whose texts keep their size while the model shrinks is
// fitted in a few layouts, not by halving; where the small sets' bubbles count, the zoom that
// leaves out the fewest is taken, and of those the one that writes them the largest.
#include "VORWbFitZoom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A model 1600 pixels across at zoom 1 with texts reaching 150 pixels past it on either side,
// in a view of 1000: it fits at (1000 - 300) / 1600.
TEST(FitZoom, AimsAtTheLargestZoomThatFitsInAFewLayouts) {
  struct Case {
    double model, texts;  // pixels across at zoom 1, pixels past the model on both sides
  };
  for (const Case c : {Case{1600, 300}, Case{4000, 50}, Case{1100, 600}, Case{900, 400}}) {
    int layouts = 0;
    const double zoom = VORWbFitZoom::Find(0.2, false, [&](double z) {
      ++layouts;
      // Past a whole pixel the texts step out by one more row, as bubbles going to a second row do.
      VORWbFitZoom::Try at;
      at.overflow = c.model * z + c.texts + (z < 0.5 ? 12.0 : 0.0) - 1000.0;
      return at;
    });
    const double over = c.model * zoom + c.texts + (zoom < 0.5 ? 12.0 : 0.0) - 1000.0;
    SCOPED_TRACE(std::to_string(c.model) + " + " + std::to_string(c.texts));
    EXPECT_LE(over, 0.0) << "the picture fits";
    EXPECT_GT(over, -VORWbFitZoom::AimPixels) << "and fills the view, at zoom " << zoom;
    EXPECT_LE(layouts, 2 + VORWbFitZoom::AimSteps);
  }
  // What fits at once is not zoomed; what fits at no zoom takes the smallest.
  EXPECT_EQ(VORWbFitZoom::Find(0.2, false, [](double) { return VORWbFitZoom::Try{-5.0}; }), 1.0);
  EXPECT_EQ(VORWbFitZoom::Find(0.2, false, [](double) { return VORWbFitZoom::Try{5.0}; }), 0.2);
}

TEST(FitZoom, ScanningTakesTheZoomThatMissesTheFewestBubblesThenWritesThemLargest) {
  // Every zoom below 0.9 fits; bubbles are missed above 0.6; between 0.6 and 0.4 all are kept
  // with smaller text, below 0.4 at full size.
  const auto trial = [](double z) {
    VORWbFitZoom::Try at;
    at.overflow = z < 0.9 ? -1.0 : 1.0;
    at.missing = z > 0.6 ? 3 : 0;
    at.smaller = z > 0.4 ? 2 : 0;
    return at;
  };
  const double zoom = VORWbFitZoom::Find(0.2, true, trial);
  EXPECT_LE(zoom, 0.4);
  EXPECT_GT(zoom, 0.35);
  // Without the smaller text the scan stops at the first zoom that keeps every bubble.
  const double plain = VORWbFitZoom::Find(0.2, true, [&](double z) {
    VORWbFitZoom::Try at = trial(z);
    at.smaller = 0;
    return at;
  });
  EXPECT_LE(plain, 0.6);
  EXPECT_GT(plain, 0.55);
}

}  // namespace
