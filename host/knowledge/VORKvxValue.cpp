/*
 * Keeps one number and whether it is a length, and converts it on reading; later changes of the
 * parameter do not reach it.
 */
#include "knowledge/VORKvxValue.h"

#include <climits>
#include <cmath>

VORKvxValue::VORKvxValue(double storageValue, bool isLength) : value_(storageValue), isLength_(isLength) {}

VORStatus VORKvxValue::QueryInterface(const VORIID& iid, void** out) {
  if (out && Offer<VORIKvxValue>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

int VORKvxValue::AsInteger() const {
  const double rounded = std::round(value_);
  // Converting a double outside the int range is undefined in C++, so 3000000000 gives INT_MAX
  // instead.
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(rounded);
}
