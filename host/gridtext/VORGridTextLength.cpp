/*
 * Turns text into lengths and lengths into text, keeping no state of its own. Reading works on an
 * index into one text: ParseLength moves it over blanks, sign, number and unit with the smaller
 * functions here. Writing is layered, Signed on Rounded on Exact.
 */
#include "gridtext/VORGridTextLength.h"

#include "knowledge/VORKvxLengthMagnitude.h"
#include "runtime/VORNumberText.h"

#include <charconv>
#include <cmath>

namespace VORGridTextLength {

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

std::size_t NumberLength(std::string_view text, std::size_t at) {
  // substr throws when at lies past the end, so such a place counts as holding no number.
  return at < text.size() ? VORNumberText::UnsignedRealLength(text.substr(at)) : 0;
}

std::optional<double> MillimetresPerUnit(std::string_view symbol) {
  if (symbol.empty()) return std::nullopt;
  // The lookup takes a C string and a string_view need not end in a null, hence the copy.
  const VORKvxLengthUnit* unit = VORKvxLengthMagnitude::Instance().FindLengthUnit(std::string(symbol).c_str());
  if (!unit) return std::nullopt;
  return unit->GetMillimetresPerUnit();
}

std::optional<double> ParseLength(std::string_view text) {
  std::size_t at = SkipBlanks(text, 0);
  bool negative = false;
  // The sign is taken here because from_chars accepts no "+". Blanks are not skipped after it, so
  // "- 5" is refused.
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  const std::size_t length = NumberLength(text, at);
  if (length == 0) return std::nullopt;
  double number = 0.0;
  auto [end, error] = std::from_chars(text.data() + at, text.data() + at + length, number, std::chars_format::general);
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  at = SkipBlanks(text, at + length);
  std::size_t unitEnd = at;
  while (unitEnd < text.size() && IsLetter(text[unitEnd])) ++unitEnd;
  double factor = 1.0;
  if (unitEnd > at) {
    std::optional<double> perUnit = MillimetresPerUnit(text.substr(at, unitEnd - at));
    if (!perUnit) return std::nullopt;
    factor = *perUnit;
  }
  if (SkipBlanks(text, unitEnd) != text.size()) return std::nullopt;
  // "-1.2m" gives -1.2 * 1000 = -1200. A finite number can still overflow here, hence the second
  // check.
  const double millimetres = (negative ? -number : number) * factor;
  if (!std::isfinite(millimetres)) return std::nullopt;
  return millimetres == 0.0 ? 0.0 : millimetres;
}

std::string UnitList() {
  const VORKvxLengthMagnitude& magnitude = VORKvxLengthMagnitude::Instance();
  std::string list;
  // Units are numbered from 1, not 0.
  for (int i = 1; i <= magnitude.GetUnitCount(); ++i) {
    VORIKvxUnit_var unit = magnitude.GetUnit(i);
    if (!unit) continue;
    if (!list.empty()) list += ", ";
    list += unit->GetSymbol().str();
  }
  return list;
}

std::string Exact(double value) { return VORNumberText::Shortest(value == 0.0 ? 0.0 : value); }

std::string Rounded(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  // -0.33333333 becomes -333333 millionths, then -0.333333.
  double rounded = std::round(value * 1e6) / 1e6;
  // Beyond 1e302 the product overflows; such a value has no millionths worth keeping.
  if (!std::isfinite(rounded)) rounded = value;
  return Exact(rounded == 0.0 ? 0.0 : rounded);
}

std::string Signed(double value) {
  std::string text = Rounded(value);
  // -0.0000001 rounds to "0" and so reads "+0".
  return text.front() == '-' ? text : "+" + text;
}

}  // namespace VORGridTextLength
