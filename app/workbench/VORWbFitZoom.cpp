#include "VORWbFitZoom.h"

#include <cmath>

namespace {
// The largest zoom between inside (fits) and outside (does not) that fits, by halving.
double Refine(double inside, double outside, int steps, const std::function<bool(double)>& fits) {
  for (int step = 0; step < steps; ++step) {
    const double zoom = (inside + outside) / 2.0;
    (fits(zoom) ? inside : outside) = zoom;
  }
  return inside;
}
}  // namespace

double VORWbFitZoom::Find(double smallest, bool scan, const Trial& trial) {
  const Try whole = trial(1.0);
  if (whole.overflow <= 0.0 && (!scan || whole.missing == 0)) return 1.0;
  const auto inside = [&](double zoom) { return trial(zoom).overflow <= 0.0; };
  if (scan) {
    // From the fitted zoom down: the first zoom that fits, then any further out that misses
    // fewer bubbles.
    int best = -1;
    std::size_t fewest = 0;
    double bestZoom = 1.0, above = 1.0;
    for (int k = 0; k <= ScanSteps && !(best >= 0 && fewest == 0); ++k) {
      const double zoom = std::pow(smallest, static_cast<double>(k) / ScanSteps);
      const Try at = k == 0 ? whole : trial(zoom);
      if (at.overflow <= 0.0 && (best < 0 || at.missing < fewest)) {
        best = k;
        fewest = at.missing;
        bestZoom = zoom;
        above = std::pow(smallest, static_cast<double>(k - 1) / ScanSteps);
      }
    }
    if (best == 0) return 1.0;
    if (best > 0)
      return Refine(bestZoom, above, RefineSteps, [&](double zoom) {
        const Try at = trial(zoom);
        return at.overflow <= 0.0 && at.missing <= fewest;
      });
  }
  // By halving, to within a 300th of the fitted scale.
  return Refine(smallest, 1.0, 8, inside);
}
