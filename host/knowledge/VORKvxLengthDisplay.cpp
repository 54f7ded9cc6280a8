/*
 * Shortens a length text by splitting it into number and symbol, then trying 0, 1, 2 and more
 * decimals until the rounded number, read back, lies within the tolerance. Text that cannot be
 * read as a length comes back unchanged.
 */
#include "knowledge/VORKvxLengthDisplay.h"

#include "knowledge/VORKvxLengthMagnitude.h"

#include <cctype>
#include <charconv>
#include <cmath>

std::string VORKvxShortestLengthText(const std::string& text, double toleranceMillimetres) {
  // The symbol is what follows the number.
  std::size_t end = 0;
  // A sign counts only as the first character, and an exponent is not part of the number: "1e3mm"
  // leaves "e3mm" as its symbol, which is no unit, so the text is returned as it is.
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                               ((text[end] == '-' || text[end] == '+') && end == 0)))
    ++end;
  const std::string symbol = text.substr(end);
  const VORKvxLengthUnit* unit = VORKvxLengthMagnitude::Instance().FindLengthUnit(symbol.c_str());
  if (end == 0 || !unit || symbol.empty()) return text;
  double number = 0.0;
  // std::from_chars accepts a leading minus but not a plus.
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  const auto [stop, error] = std::from_chars(first, text.data() + end, number, std::chars_format::fixed);
  // The scan above lets several points through; "1.2.3mm" is stopped here because the conversion
  // ends before the symbol.
  if (error != std::errc() || stop != text.data() + end || !std::isfinite(number)) return text;
  if (!(toleranceMillimetres > 0.0) || !std::isfinite(toleranceMillimetres)) return text;
  const int most = unit->DecimalsForTolerance(toleranceMillimetres);
  for (int decimals = 0; decimals <= most; ++decimals) {
    // Written and read back without the C library's locale.
    char buffer[400];
    const auto [written, writeError] = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, decimals);
    if (writeError != std::errc()) return text;
    const int length = static_cast<int>(written - buffer);
    double back = 0.0;
    const auto [backStop, backError] = std::from_chars(buffer, buffer + length, back, std::chars_format::fixed);
    if (backError != std::errc() || backStop != buffer + length) return text;
    // The difference is compared in millimetres. For "19.6850393701ft" and 0.001, four decimals
    // are about 0.012 mm off and rejected, while 19.68504 is about 0.0002 mm off and accepted.
    if (std::fabs(back - number) * unit->GetMillimetresPerUnit() > toleranceMillimetres) continue;
    std::string shorter(buffer, static_cast<std::size_t>(length));
    if (shorter.find('.') != std::string::npos) {
      while (shorter.back() == '0') shorter.pop_back();
      if (shorter.back() == '.') shorter.pop_back();
    }
    if (shorter == "-0") shorter = "0";
    shorter += symbol;
    return shorter.size() < text.size() ? shorter : text;
  }
  return text;
}
