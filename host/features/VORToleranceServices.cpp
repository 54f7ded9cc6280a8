/*
 * Compares distances within a tolerance copied at construction, so a later change of the setting
 * does not reach an existing object.
 */
#include "VORToleranceServices.h"

#include <cmath>

VORToleranceServices::VORToleranceServices(const VORGeometricFactory_var& factory)
    : tolerance_(factory ? factory->GetTolerance().GetTolerance() : VORGetDefaultTolerance().GetTolerance()) {}

bool VORToleranceServices::CompareDistances(double a, double b, int) const {
  if (std::isnan(a) || std::isnan(b)) return false;
  if (a == b) return true;  // also equal infinities
  // The limit itself counts as equal.
  return std::fabs(a - b) <= tolerance_;
}
