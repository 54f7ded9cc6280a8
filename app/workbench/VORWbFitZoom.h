// VORWbFitZoom: how far a fitted view zooms out from the fitted model so that what it shows
// stands inside it. The texts past the model (bubbles, chains, names) keep their size while the
// model shrinks, so neither what reaches past the view's sides nor how many bubbles the plan
// keeps follows the zoom steadily: zooming out brings grid lines closer, which sends bubbles to
// a second row further out, or leaves some out.
#pragma once

#include <cstddef>
#include <functional>

class VORWbFitZoom {
public:
  // What a picture zoomed by some factor looks like to the fit.
  struct Try {
    double overflow = 0.0;    // pixels past the view's sides, at most (0 or less: inside)
    std::size_t missing = 0;  // bubbles of small sets the plan could not place
  };
  using Trial = std::function<Try(double zoom)>;

  // The zoom in [smallest, 1] to show: the largest at which the picture is inside the view and
  // misses the fewest bubbles, found on a geometric scale of zooms when scan says so (each try
  // lays the plan out once), else the largest at which it is inside, by halving. Smallest when
  // no zoom makes the picture fit.
  static double Find(double smallest, bool scan, const Trial& trial);

  static constexpr int ScanSteps = 24;
  static constexpr int RefineSteps = 6;
};
