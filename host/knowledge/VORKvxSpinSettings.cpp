/*
 * Stores a spinner's step and bounds and puts them in order on entry, so that readers need no
 * checks: the step is finite and positive, and with two bounds the minimum does not exceed the
 * maximum.
 */
#include "knowledge/VORKvxSpinSettings.h"

#include <cmath>
#include <utility>

VORStatus VORKvxSpinSettings::QueryInterface(const VORIID& iid, void** out) {
  if (out && Offer<VORIKvxSpinSettings>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

void VORKvxSpinSettings::SetSpinStep(double step) {
  // A refused step leaves the earlier one in force.
  if (std::isfinite(step) && step > 0.0) step_ = step;
}

void VORKvxSpinSettings::SetSpinRange(double minimum, int hasMinimum, double maximum, int hasMaximum) {
  hasMinimum_ = hasMinimum && std::isfinite(minimum) ? 1 : 0;
  hasMaximum_ = hasMaximum && std::isfinite(maximum) ? 1 : 0;
  // A bound that does not apply reads as 0.0, so callers must ask HasMinimum or HasMaximum first.
  minimum_ = hasMinimum_ ? minimum : 0.0;
  maximum_ = hasMaximum_ ? maximum : 0.0;
  // A range given as 10 to 2 is kept as 2 to 10.
  if (hasMinimum_ && hasMaximum_ && minimum_ > maximum_) std::swap(minimum_, maximum_);
}

double VORKvxSpinSettings::Clamp(double value) const {
  if (hasMinimum_ && value < minimum_) value = minimum_;
  if (hasMaximum_ && value > maximum_) value = maximum_;
  return value;
}
