#include "macro/VORMacroNumbers.h"

#include <charconv>
#include <cmath>

namespace VORMacroNumbers {

namespace {

// The number at the start of word and where it ends; nullopt when word does not start with one.
std::optional<double> LeadingNumber(std::string_view word, std::size_t& end) {
  if (word.empty()) return std::nullopt;
  // from_chars does not take a leading '+'; macros may write one.
  std::size_t start = word.front() == '+' ? 1 : 0;
  if (start < word.size() && word[start] == '-' && start == 1) return std::nullopt;
  double value = 0.0;
  const char* first = word.data() + start;
  const char* last = word.data() + word.size();
  auto [next, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  end = static_cast<std::size_t>(next - word.data());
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
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  int value = 0;
  auto [next, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc() || next != word.data() + word.size()) return std::nullopt;
  return value;
}

std::optional<double> MillimetresPerUnit(std::string_view symbol) {
  if (symbol == "mm") return 1.0;
  if (symbol == "cm") return 10.0;
  if (symbol == "m") return 1000.0;
  if (symbol == "in") return 25.4;
  if (symbol == "ft") return 304.8;
  return std::nullopt;
}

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
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded);
  if (error != std::errc()) return std::to_string(rounded);
  return std::string(buffer, end);
}

}  // namespace VORMacroNumbers
