/*
 * Splits a length text into number and unit symbol, then tries more and more decimals until the
 * rounded number reads back within the tolerance. Whatever cannot be parsed or shortened comes
 * back as it was given.
 */
#include "knowledge/VORKvxLengthDisplay.h"

#include "knowledge/VORKvxLengthMagnitude.h"
#include "runtime/VORNumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>

std::string VORKvxShortestLengthText(const std::string& text, double toleranceMillimetres) {
  // The symbol is what follows the number.
  std::size_t end = 0;
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                               ((text[end] == '-' || text[end] == '+') && end == 0)))
    ++end;
  const std::string symbol = text.substr(end);
  const VORKvxLengthUnit* unit = VORKvxLengthMagnitude::Instance().FindLengthUnit(symbol.c_str());
  if (end == 0 || !unit || symbol.empty()) return text;
  double number = 0.0;
  // std::from_chars accepts a leading minus but no plus, so the plus is stepped over. The scan
  // above also lets "1.2.3mm" through; parsing then stops at the second dot, short of end, and the
  // text is returned unchanged.
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  const auto [stop, error] = std::from_chars(first, text.data() + end, number, std::chars_format::fixed);
  if (error != std::errc() || stop != text.data() + end || !std::isfinite(number)) return text;
  if (!(toleranceMillimetres > 0.0) || !std::isfinite(toleranceMillimetres)) return text;
  const int most = unit->DecimalsForTolerance(toleranceMillimetres);
  for (int decimals = 0; decimals <= most; ++decimals) {
    // Written and read back without the C library's locale.
    std::string shorter = VORNumberText::Trimmed(number, decimals);
    double back = 0.0;
    if (shorter.empty() || !VORNumberText::ParseReal(shorter, back)) return text;
    // The error is compared in millimetres, so one tolerance serves each unit.
    if (std::fabs(back - number) * unit->GetMillimetresPerUnit() > toleranceMillimetres) continue;
    shorter += symbol;
    return shorter.size() < text.size() ? shorter : text;
  }
  return text;
}
