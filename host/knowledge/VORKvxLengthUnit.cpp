/*
 * Converts between lengths in metres and texts in one unit, going through millimetres in both
 * directions. FormatValue takes its number of decimals from DecimalsForTolerance and the current
 * settings. ParseValue starts from this unit but switches to another when the text names one,
 * which it finds through the shared magnitude.
 */
#include "knowledge/VORKvxLengthUnit.h"

#include "knowledge/VORKvxLengthMagnitude.h"
#include "runtime/VORNumberText.h"
#include "services/VORSettings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

VORKvxLengthUnit::VORKvxLengthUnit(const char* symbol, double millimetresPerUnit)
    : symbol_(symbol), millimetresPerUnit_(millimetresPerUnit) {}

VORStatus VORKvxLengthUnit::QueryInterface(const VORIID& iid, void** out) {
  if (out && Offer<VORIKvxUnit>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

int VORKvxLengthUnit::DecimalsForTolerance(double toleranceMillimetres) const {
  // The text of one spacing may be summed two thousand times (a semi-regular chain of up to
  // 2000 planes reads its positions back from its spacing texts), so each text must be ten
  // thousand times finer than the model tolerance.
  if (!(toleranceMillimetres > 0.0) || !std::isfinite(toleranceMillimetres)) toleranceMillimetres = 0.001;
  const double resolution = toleranceMillimetres / 10000.0;
  // For a tolerance of 0.001 the resolution is 1e-7 mm: a unit of 1 mm gets 7 decimals, one of
  // 1000 mm gets 10. The 1e-9 keeps rounding noise in the logarithm from adding a decimal when the
  // result is a whole number.
  const int decimals = static_cast<int>(std::ceil(std::log10(millimetresPerUnit_ / resolution) - 1e-9));
  return std::clamp(decimals, 0, 15);
}

// A value that is not finite, before or after conversion, gives an empty text. 6 metres in a unit
// of 304.8 mm is 6 * 1000 / 304.8, about 19.685.
VORUnicodeString VORKvxLengthUnit::FormatValue(double metres, int option) const {
  if (!std::isfinite(metres)) return VORUnicodeString();
  const double value = metres * 1000.0 / millimetresPerUnit_;
  if (!std::isfinite(value)) return VORUnicodeString();
  const int decimals = DecimalsForTolerance(VORSettings::Current().distanceTolerance);
  std::string text = VORNumberText::Trimmed(value, decimals);
  if (text.empty()) return VORUnicodeString();
  if (option != VORKvxFormatNumberOnly) text += symbol_.str();
  return VORUnicodeString(std::move(text));
}

// Leaves metres untouched on failure. "-3cm" read by any unit gives 3, then -3, then -3 * 10 /
// 1000 = -0.03.
VORStatus VORKvxLengthUnit::ParseValue(const VORUnicodeString& text, double& metres) const {
  std::string_view rest = Trim(text.str());
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  const size_t length = VORNumberText::UnsignedRealLength(rest);
  if (length == 0) return VOR_E_INVALIDARG;
  double number = 0.0;
  if (VORNumberText::ReadReal(rest.substr(0, length), number) != length || !std::isfinite(number))
    return VOR_E_INVALIDARG;
  if (negative) number = -number;

  double millimetresPerUnit = millimetresPerUnit_;
  std::string_view symbol = Trim(rest.substr(length));
  if (!symbol.empty()) {
    // The lookup takes a C string, which ends at the first NUL; without this test "mm" followed by
    // a NUL and more characters would pass as "mm".
    if (symbol.find('\0') != std::string_view::npos) return VOR_E_INVALIDARG;
    const VORKvxLengthUnit* unit = VORKvxLengthMagnitude::Instance().FindLengthUnit(std::string(symbol).c_str());
    if (!unit) return VOR_E_INVALIDARG;
    millimetresPerUnit = unit->millimetresPerUnit_;
  }
  const double value = number * millimetresPerUnit / 1000.0;
  if (!std::isfinite(value)) return VOR_E_INVALIDARG;
  // Turns -0.0, as "-0" gives, into plain 0.0.
  metres = value == 0.0 ? 0.0 : value;
  return VOR_S_OK;
}
