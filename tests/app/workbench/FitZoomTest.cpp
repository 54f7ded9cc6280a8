// How far the fit zooms out: a picture whose texts keep their size while the model shrinks is
// fitted in a few layouts, not by halving, and in two where it guesses its zoom rightly; where the small sets' bubbles count, the zoom that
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
    bool guess;           // the picture guesses its zoom
  };
  for (const Case c : {Case{1600, 300, true}, Case{4000, 50, true}, Case{1100, 600, true}, Case{900, 400, true},
                       Case{1600, 300, false}, Case{1100, 600, false}}) {
    // Below half the zoom the texts step out by 12 pixels more, as bubbles going to a second row
    // do; a guess knows nothing of it.
    const auto over = [&](double z) { return c.model * z + c.texts + (z < 0.5 ? 12.0 : 0.0) - 1000.0; };
    double best = 0.2;
    for (double z = 0.2; z <= 1.0; z += 1e-5)
      if (over(z) <= 0.0) best = z;
    int layouts = 0;
    const double zoom = VORWbFitZoom::Find(0.2, false, [&](double z) {
      ++layouts;
      VORWbFitZoom::Try at;
      at.overflow = over(z);
      if (c.guess) at.aim = z * (1000.0 - c.texts) / (c.model * z);
      return at;
    });
    SCOPED_TRACE(std::to_string(c.model) + " + " + std::to_string(c.texts) + (c.guess ? ", guessed" : ""));
    EXPECT_LE(over(zoom), 0.0) << "the picture fits";
    EXPECT_GE(zoom, best * (1.0 - VORWbFitZoom::AimShare)) << "and about fills the view";
    EXPECT_LE(layouts, c.guess && best >= 0.5 ? 2 : 2 + VORWbFitZoom::AimSteps);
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
