/*
 * Supplies the default distance tolerance from the settings and tests whether a tolerance can be
 * used.
 */
#include "VORTolerance.h"

#include "services/VORSettings.h"

#include <cmath>

VORTolerance::VORTolerance(double distanceTolerance, double scale, int flagged)
    : distance_(distanceTolerance), scale_(scale), flagged_(flagged) {}

const VORTolerance& VORGetDefaultTolerance() {
  // Re-read at every call, so that a changed setting is seen; callers keep only a reference.
  static VORTolerance tolerance(0.001, 1.0, 0);
  double distance = VORSettings::Current().distanceTolerance;
  // A setting of 0, a negative one or NaN falls back to 0.001, while 0.01 is taken as it is.
  if (std::isfinite(distance) && distance > 0.0)
    tolerance = VORTolerance(distance, 1.0, 0);
  else
    tolerance = VORTolerance(0.001, 1.0, 0);
  // One shared object: a reference obtained earlier shows the new values too.
  return tolerance;
}

VORStatus VORToleranceError(const VORTolerance& tolerance) {
  bool usable = std::isfinite(tolerance.GetScale()) && tolerance.GetScale() > 0.0 &&
                std::isfinite(tolerance.GetTolerance()) && tolerance.GetTolerance() > 0.0;
  return usable ? VOR_S_OK : VOR_E_FAIL;
}
