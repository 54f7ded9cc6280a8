#include "macro/VORMacroNumbers.h"

#include "runtime/VORLengthUnits.h"
#include "runtime/VORNumberText.h"

#include <climits>
#include <cmath>

namespace VORMacroNumbers {

namespace {

// The number at the start of word and where it ends; nullopt when word does not start with one.
std::optional<double> LeadingNumber(std::string_view word, std::size_t& end) {
  double value = 0.0;
  const std::size_t length = VORNumberText::ReadReal(word, value);
  if (length == 0 || !std::isfinite(value)) return std::nullopt;
  end = length;
  return value;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view word) {
  std::size_t end = 0;
  std::optional<double> value = LeadingNumber(word, end);
  if (!value || end != word.size()) return std::nullopt;
  return value;
}

std::optional<int> ParseInteger(std::string_view word) {
  long long value = 0;
  if (word.empty() || VORNumberText::ReadInteger(word, value) != word.size()) return std::nullopt;
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<double> MillimetresPerUnit(std::string_view symbol) { return VORLengthUnits::MillimetresPer(symbol); }

std::optional<double> ParseLength(std::string_view word) {
  std::size_t end = 0;
  std::optional<double> value = LeadingNumber(word, end);
  if (!value) return std::nullopt;
  if (end == word.size()) return value;
  std::optional<double> factor = MillimetresPerUnit(word.substr(end));
  if (!factor) return std::nullopt;
  // A number that is finite in its unit may not be in millimetres ("1e308m").
  const double millimetres = *value * *factor;
  if (!std::isfinite(millimetres)) return std::nullopt;
  return millimetres;
}

std::string Format(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  // Positions computed by sums carry noise in the last bits; a millionth of a millimetre is far
  // below any tolerance the host uses.
  // Beyond about 1.8e302 the scaled value would overflow; such a number has no digits that fine.
  double rounded = std::isfinite(value * 1e6) ? std::round(value * 1e6) / 1e6 : value;
  if (rounded == 0.0) rounded = 0.0;
  return VORNumberText::Shortest(rounded);
}

std::string FormatPoint(double x, double y, double z) { return Format(x) + " " + Format(y) + " " + Format(z); }

}  // namespace VORMacroNumbers
