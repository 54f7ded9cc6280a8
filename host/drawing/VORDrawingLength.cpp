/*
 * Converts millimetres by dividing by the unit's size, then trims the text to the decimals the
 * table gives.
 */
#include "drawing/VORDrawingLength.h"

#include "runtime/VORLengthUnits.h"
#include "runtime/VORNumberText.h"

#include <cmath>

int VORDrawingLength::Decimals(const std::string& unit) {
  const VORLengthUnitInfo* info = VORLengthUnits::Find(unit);
  return info ? info->displayDecimals : VORLengthUnits::All[0].displayDecimals;
}

std::string VORDrawingLength::Text(double millimetres, const std::string& unit) {
  if (!std::isfinite(millimetres)) return "?";
  // An unknown unit divides by 1.0, matching the fallback in Decimals.
  const double value = millimetres / VORLengthUnits::MillimetresPer(unit).value_or(1.0);
  return VORNumberText::Trimmed(value, Decimals(unit));
}
