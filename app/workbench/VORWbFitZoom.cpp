#include "VORWbFitZoom.h"

#include <algorithm>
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

// Between a zoom that fits and a larger one that does not, the overflow at each: the zoom where
// the line through them crosses zero, a little inside, as long as it fits; stops once the
// picture is within AimPixels of the sides, or the zooms between within AimShare of it.
double Aim(double inside, double insideOver, double outside, double outsideOver,
           const std::function<double(double)>& overflow) {
  for (int step = 0; step < VORWbFitZoom::AimSteps && insideOver < -VORWbFitZoom::AimPixels &&
                  outside - inside > VORWbFitZoom::AimShare * inside;
       ++step) {
    const double root = inside + (outside - inside) * (-insideOver) / (outsideOver - insideOver);
    const double zoom = std::clamp(root - (outside - inside) * 0.01, inside + (outside - inside) * 0.05,
                                   outside - (outside - inside) * 0.05);
    const double over = overflow(zoom);
    if (over <= 0.0) {
      inside = zoom;
      insideOver = over;
    } else {
      outside = zoom;
      outsideOver = over;
    }
  }
  return inside;
}
}  // namespace

double VORWbFitZoom::Find(double smallest, bool scan, const Trial& trial) {
  const Try whole = trial(1.0);
  if (whole.overflow <= 0.0 && (!scan || (whole.missing == 0 && whole.smaller == 0))) return 1.0;
  if (scan) {
    // From the fitted zoom down: the first zoom that fits, then any further out that misses
    // fewer bubbles.
    int best = -1;
    Try fewest;
    double bestZoom = 1.0, above = 1.0;
    for (int k = 0; k <= ScanSteps && !(best >= 0 && fewest.missing == 0 && fewest.smaller == 0); ++k) {
      const double zoom = std::pow(smallest, static_cast<double>(k) / ScanSteps);
      const Try at = k == 0 ? whole : trial(zoom);
      if (at.overflow <= 0.0 && (best < 0 || fewest.WorseThan(at))) {
        best = k;
        fewest = at;
        bestZoom = zoom;
        above = std::pow(smallest, static_cast<double>(k - 1) / ScanSteps);
      }
    }
    if (best == 0) return 1.0;
    if (best > 0)
      return Refine(bestZoom, above, RefineSteps, [&](double zoom) {
        const Try at = trial(zoom);
        return at.overflow <= 0.0 && !at.WorseThan(fewest);
      });
  }
  const auto overflow = [&](double zoom) { return trial(zoom).overflow; };
  // The picture's own guess, a little inside; a guess too bold guesses again from where it got.
  double outside = 1.0, outsideOver = whole.overflow, guess = whole.aim;
  for (int step = 0; step < AimSteps && guess > smallest && guess < outside; ++step) {
    const double zoom = std::max(smallest, guess * (1.0 - AimShare / 2.0));
    const Try at = trial(zoom);
    if (at.overflow <= 0.0) {
      // Close to the sides, close to a zoom that did not fit, or guessing itself no further out.
      if (at.overflow >= -AimPixels || outside - zoom <= AimShare * zoom || (at.aim > 0.0 && at.aim <= zoom * (1.0 + AimShare)))
        return zoom;
      // Fitting with room to spare: between it and the last zoom that did not fit.
      return step > 0 ? zoom : Aim(zoom, at.overflow, outside, outsideOver, overflow);
    }
    outside = zoom;
    outsideOver = at.overflow;
    guess = at.aim;
  }
  const double least = overflow(smallest);
  if (least > 0.0) return smallest;
  return Aim(smallest, least, outside, outsideOver, overflow);
}
