/*
 * Turns millimetre lengths into text in the unit of the settings: Current picks the divisor once,
 * and Number and Signed divide by it, so 50.8 becomes 2 for inches.
 */
#include "VORCliGridText.h"

#include "gridtext/VORGridTextLength.h"
#include "services/VORSettings.h"

std::string VORCliShownUnit::Number(double value) const { return VORGridTextLength::Rounded(value / millimetres); }

std::string VORCliShownUnit::Signed(double value) const { return VORGridTextLength::Signed(value / millimetres); }

VORCliShownUnit VORCliShownUnit::Current() {
  VORCliShownUnit unit;
  unit.symbol = VORSettings::Current().unit;
  if (std::optional<double> perUnit = VORGridTextLength::MillimetresPerUnit(unit.symbol)) {
    unit.millimetres = *perUnit;
  } else {
    // Symbol and divisor must agree: an unknown symbol becomes "mm" beside the default 1.0.
    unit.symbol = "mm";
  }
  return unit;
}
