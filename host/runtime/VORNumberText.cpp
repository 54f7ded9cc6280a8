/*
 * Writes numbers as text and reads them back through to_chars, from_chars and fast_float, so the
 * decimal separator of the C locale plays no part. For a printf-like format, Split takes the
 * format apart, Conversion makes the digits and Pad adds sign and width; Fixed, Trimmed and
 * General go straight to Conversion. ReadReal and ReadInteger read a number at the start of a text
 * and answer its length, 0 for none, while ParseReal and ParseInteger accept a text only when the
 * number fills it. A reading that fails leaves the caller's value untouched.
 */
#include "runtime/VORNumberText.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only blanks and tabs go: a text that ends in a line break is refused by ParseReal and
// ParseInteger.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Length of the real in the syntax of ReadReal at the start of text; 0 when there is none.
std::size_t RealLength(std::string_view text) {
  // A sign alone is no number: "-" gives 0, "+.5" gives 3.
  const std::size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  const std::size_t number = VORNumberText::UnsignedRealLength(text.substr(sign));
  return number == 0 ? 0 : sign + number;
}

std::string Chars(double value, std::chars_format format, int precision) {
  // The longest fixed text of a double has 309 digits before the point.
  char buffer[400 + 120];
  // The clamp makes the buffer large enough: sign, 309 digits, point and 120 decimals come to 431
  // characters of its 520.
  precision = std::clamp(precision, 0, 120);
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  if (written.ec != std::errc()) return std::string();
  return std::string(buffer, written.ptr);
}

// printf's %e, %f and %g of one double, with the '#' flag's effect, in lower case.
std::string Conversion(double value, char kind, int precision, bool alternate) {
  // Infinities and NaN come out as words; returning here keeps '#' from adding a point to them.
  if (!std::isfinite(value)) return Chars(value, std::chars_format::general, 0);
  std::string text;
  if (kind == 'f') {
    text = Chars(value, std::chars_format::fixed, precision);
  } else if (kind == 'e') {
    text = Chars(value, std::chars_format::scientific, precision);
  } else {
    // As in printf, precision 0 counts as one significant digit for %g.
    const int p = precision == 0 ? 1 : precision;
    const std::string scientific = Chars(value, std::chars_format::scientific, p - 1);
    const std::size_t e = scientific.find('e');
    // The exponent is taken from the rounded text, not from the value: 9.99 with two digits is
    // 1.0e+01, so the exponent is 1 and the fixed form gets 0 decimals, "10".
    const int exponent = e == std::string::npos ? 0 : std::atoi(scientific.c_str() + e + 1);
    text = (exponent < p && exponent >= -4) ? Chars(value, std::chars_format::fixed, p - 1 - exponent) : scientific;
    // Drops the zeros at the end of the mantissa, and the point if nothing is left behind it:
    // "1.50000e+10" becomes "1.5e+10", "2.00000" becomes "2".
    if (!alternate) {
      const std::size_t point = text.find('.');
      if (point != std::string::npos) {
        std::size_t mantissaEnd = text.find('e');
        if (mantissaEnd == std::string::npos) mantissaEnd = text.size();
        std::size_t last = mantissaEnd;
        while (last > point + 1 && text[last - 1] == '0') --last;
        if (last == point + 1) --last;
        text.erase(last, mantissaEnd - last);
      }
    }
  }
  // '#' asks for a point even without decimals; it goes before the exponent, as in "2.e+05".
  if (alternate && text.find('.') == std::string::npos) {
    const std::size_t e = text.find('e');
    text.insert(e == std::string::npos ? text.size() : e, 1, '.');
  }
  return text;
}

struct Spec {
  bool left = false, plus = false, space = false, alternate = false, zero = false;
  int width = 0;
  // -1 means that the format gave no precision; FormatReal then uses 6. A written precision is
  // never negative.
  int precision = -1;
  char kind = 0;
};

// Applies sign flags and the width to the digits of a conversion.
std::string Pad(std::string digits, const Spec& spec, bool finite) {
  // The sign is split off so that zeros can go between it and the digits: -5 in width 4 with the
  // zero flag is "-005". '+' wins over the blank flag.
  std::string sign;
  if (!digits.empty() && digits[0] == '-') {
    sign = "-";
    digits.erase(0, 1);
  } else if (spec.plus) {
    sign = "+";
  } else if (spec.space) {
    sign = " ";
  }
  const std::size_t length = sign.size() + digits.size();
  const std::size_t width = static_cast<std::size_t>(spec.width);
  // The width is a minimum; a longer text is never cut.
  if (length >= width) return sign + digits;
  const std::size_t fill = width - length;
  // Tested before the zero flag, so '-' overrides '0'. Infinities and NaN are filled with blanks
  // even under the zero flag.
  if (spec.left) return sign + digits + std::string(fill, ' ');
  if (spec.zero && finite) return sign + std::string(fill, '0') + digits;
  return std::string(fill, ' ') + sign + digits;
}

// Cuts format into the text before its one conversion, the conversion and the text after it;
// "%%" stands for "%". Answers false unless there is exactly one conversion of an allowed kind.
bool Split(const char* format, const char* kinds, std::string& before, Spec& spec, std::string& after) {
  if (!format) return false;
  int conversions = 0;
  for (const char* c = format; *c;) {
    // Plain text goes to before until the conversion has been met, then to after. On a refusal
    // both may be half filled, and the callers drop them.
    std::string& out = conversions ? after : before;
    if (*c != '%') {
      out += *c++;
      continue;
    }
    ++c;
    if (*c == '%') {
      out += '%';
      ++c;
      continue;
    }
    if (++conversions > 1) return false;
    for (; *c && std::string_view("-+ #0").find(*c) != std::string_view::npos; ++c) {
      spec.left |= *c == '-';
      spec.plus |= *c == '+';
      spec.space |= *c == ' ';
      spec.alternate |= *c == '#';
      spec.zero |= *c == '0';
    }
    for (int digits = 0; IsDigit(*c); ++c) {
      // At most two digits, here and for the precision, keep both at 99 or less, so the sums
      // cannot overflow; "%100f" is refused.
      if (++digits > 2) return false;
      spec.width = spec.width * 10 + (*c - '0');
    }
    if (*c == '.') {
      ++c;
      // A point without digits means precision 0, as in printf.
      spec.precision = 0;
      for (int digits = 0; IsDigit(*c); ++c) {
        if (++digits > 2) return false;
        spec.precision = spec.precision * 10 + (*c - '0');
      }
    }
    // One 'l' is skipped, since the caller has fixed the value's type; a second one is refused as
    // an unknown kind.
    if (*c == 'l') ++c;
    if (!*c || std::string_view(kinds).find(*c) == std::string_view::npos) return false;
    spec.kind = *c++;
  }
  return conversions == 1;
}

}  // namespace

std::size_t VORNumberText::UnsignedRealLength(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  std::size_t digits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
  }
  // Digits on either side of the point are enough: "5." and ".5" both have length 2, "." has none.
  if (digits == 0) return 0;
  // An exponent only when digits follow it: "2e" is the number 2 and the text "e".
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

namespace VORNumberText {

// Without a precision to_chars writes the shortest text that reads back as the same double.
std::string Shortest(double value) {
  char buffer[64];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return written.ec == std::errc() ? std::string(buffer, written.ptr) : std::string();
}

std::string Fixed(double value, int decimals) { return Conversion(value, 'f', std::max(decimals, 0), false); }

std::string Trimmed(double value, int decimals) {
  std::string text = Fixed(value, decimals);
  // Without this test "100" would lose its own zeros.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A small negative value can round to nothing: -0.001 with 2 decimals is "-0.00", then "-0",
  // then "0".
  if (text == "-0") text = "0";
  return text;
}

// Looks for the smallest number of decimals, 0 to 6, at which the scaled value is whole and
// divides back to exactly value; 12.5 gives 125 with one decimal. Only the final to_chars looks at
// end: the loop's own writing needs room for up to 18 characters (sign, 16 digits, point).
char* WriteFewestDecimals(char* at, char* end, double value) {
  static constexpr double Powers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  for (int decimals = 0; decimals < 7; ++decimals) {
    const double scaled = value * Powers[decimals];
    // Written as a negated "less than" so that NaN fails it too; NaN and infinities pass through
    // every turn and end in the to_chars below.
    if (!(std::fabs(scaled) < 9007199254740992.0) || scaled != std::nearbyint(scaled)) continue;
    // Both are exact doubles, so the quotient is what a reader of the decimal text gets.
    if (scaled / Powers[decimals] != value) continue;
    long long digits = static_cast<long long>(scaled);
    // signbit also catches negative zero, which is written "-0".
    if (digits < 0 || std::signbit(value)) {
      *at++ = '-';
      digits = -digits;
    }
    char text[24];
    char* last = std::to_chars(text, text + sizeof text, digits).ptr;
    int count = static_cast<int>(last - text);
    // 0.05 becomes the digits "5" with two decimals: count 1, so one zero goes in before the 5.
    if (count <= decimals) {  // 0.05: zeros between the point and the digits
      *at++ = '0';
      *at++ = '.';
      for (int zeros = decimals - count; zeros > 0; --zeros) *at++ = '0';
      std::memcpy(at, text, static_cast<std::size_t>(count));
      return at + count;
    }
    std::memcpy(at, text, static_cast<std::size_t>(count - decimals));
    at += count - decimals;
    if (decimals > 0) {
      *at++ = '.';
      std::memcpy(at, last - decimals, static_cast<std::size_t>(decimals));
      at += decimals;
    }
    return at;
  }
  // Reached by values that need more than six decimals or are too large to scale exactly; they get
  // the shortest text, possibly with an exponent.
  return std::to_chars(at, end, value).ptr;
}

std::string General(double value, int precision) { return Conversion(value, 'g', std::max(precision, 0), false); }

std::string Integer(long long value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

bool FormatReal(const char* format, double value, std::string& text) {
  text.clear();
  std::string before, after;
  Spec spec;
  if (!Split(format, "eEfFgG", before, spec, after)) return false;
  const bool upper = spec.kind >= 'A' && spec.kind <= 'Z';
  const char kind = upper ? static_cast<char>(spec.kind - 'A' + 'a') : spec.kind;
  // Conversion knows lower case only, so %E, %F and %G are made in lower case and raised
  // afterwards, exponent letter and "inf" included; the text around the conversion keeps its case.
  std::string digits = Conversion(value, kind, spec.precision < 0 ? 6 : spec.precision, spec.alternate);
  if (upper) std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) {
      return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
  text = before + Pad(std::move(digits), spec, std::isfinite(value)) + after;
  return true;
}

bool FormatInteger(const char* format, long long value, std::string& text) {
  text.clear();
  std::string before, after;
  Spec spec;
  if (!Split(format, "di", before, spec, after)) return false;
  text = before + Pad(Integer(value), spec, true) + after;
  return true;
}

std::size_t ReadReal(std::string_view text, double& value) {
  const std::size_t length = RealLength(text);
  if (length == 0) return 0;
  const char* first = text.data();
  const char* last = first + length;
  // The sign is taken off first because from_chars accepts no leading '+'; negating afterwards
  // also gives "-0" its negative zero.
  const bool negative = *first == '-';
  if (*first == '+' || *first == '-') ++first;
  double read = 0.0;
  // Values beyond the range of a double come back as 0, a subnormal or an infinity, as the C
  // library's reading gives them.
  const fast_float::from_chars_result result = fast_float::from_chars(first, last, read);
  if (result.ec != std::errc() || result.ptr != last) return 0;
  value = negative ? -read : read;
  return length;
}

std::size_t ReadInteger(std::string_view text, long long& value) {
  std::size_t sign = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  std::size_t i = sign;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == sign) return 0;
  long long read = 0;
  // from_chars takes a '-' itself but no '+', so only the '+' is skipped.
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  const std::from_chars_result result = std::from_chars(first, text.data() + i, read);
  // Digits beyond the range of long long end here: "9223372036854775808" answers 0.
  if (result.ec != std::errc() || result.ptr != text.data() + i) return 0;
  value = read;
  return i;
}

bool ParseReal(std::string_view text, double& value) {
  text = Trim(text);
  double read = 0.0;
  // The length must cover the whole trimmed text: " 12 " is read, "12 mm" is refused, and so is an
  // infinite result.
  if (text.empty() || ReadReal(text, read) != text.size() || !std::isfinite(read)) return false;
  value = read;
  return true;
}

bool ParseInteger(std::string_view text, long long& value) {
  text = Trim(text);
  long long read = 0;
  // "7.0" is refused, since only its "7" is read as an integer.
  if (text.empty() || ReadInteger(text, read) != text.size()) return false;
  value = read;
  return true;
}

}  // namespace VORNumberText
