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
    int smaller = 0;          // steps the plan's bubble text was made smaller by to place them
    // The zoom at which this picture would be inside if what reaches past the model kept its
    // size in pixels (0: no guess): the fit tries it first.
    double aim = 0.0;
    // Worse than other: more bubbles left out, or as many with smaller text.
    bool WorseThan(const Try& other) const {
      return missing != other.missing ? missing > other.missing : smaller > other.smaller;
    }
  };
  using Trial = std::function<Try(double zoom)>;

  // The zoom in [smallest, 1] to show: the largest at which the picture is inside the view and
  // misses the fewest bubbles (then writes them the largest), found on a geometric scale of
  // zooms when scan says so (each try lays the plan out once), else about the largest at which
  // it is inside, in a few tries: what reaches past the model keeps its size in pixels, so the
  // fitted picture's own guess (Try::aim) is tried first, and the overflow, which falls about
  // linearly with the zoom, is aimed at rather than halved towards.
  // Smallest when no zoom makes the picture fit.
  static double Find(double smallest, bool scan, const Trial& trial);

  static constexpr int ScanSteps = 24;
  static constexpr int RefineSteps = 6;
  // Tries past the two ends when aiming, and how close inside the sides counts as there (pixels,
  // or a share of the zoom).
  static constexpr int AimSteps = 3;
  static constexpr double AimPixels = 2.0;
  static constexpr double AimShare = 0.04;
};
