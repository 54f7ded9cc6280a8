/*
 * Turns a string into numbers and back, and searches, cuts and replaces within it. Number texts
 * are written and read through the locale-independent helpers or the standard character
 * conversions. Conversions answer 0 on failure and leave the target as it was, and searches answer
 * -1 when nothing is found. Positions and lengths count chars.
 */
#include "VORUnicodeString.h"

#include "runtime/VORNumberAhead.h"
#include "runtime/VORNumberText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Leading white space, as the formatted-input conversions skip it.
std::string_view AfterSpace(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  // The view points into text, so it must not outlive it.
  return std::string_view(text).substr(i);
}
}  // namespace

int VORUnicodeString::BuildFromNum(int value, const char* format) {
  // The plain conversions (a grid set's command numbers every face so) need no reading of the
  // format.
  if (!format || std::strcmp(format, "%d") == 0 || std::strcmp(format, "%i") == 0) {
    // Enough for any 32-bit int: the longest, -2147483648, takes 11 characters.
    char digits[16];
    text_.assign(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    return static_cast<int>(text_.size());
  }
  // Built apart, so that a refused format leaves the string unchanged.
  std::string text;
  if (!VORNumberText::FormatInteger(format ? format : "%d", value, text)) return 0;
  text_ = std::move(text);
  return static_cast<int>(text_.size());
}

int VORUnicodeString::BuildFromNum(double value, const char* format) {
  std::string text;
  if (!VORNumberText::FormatReal(format ? format : "%g", value, text)) return 0;
  text_ = std::move(text);
  return static_cast<int>(text_.size());
}

int VORUnicodeString::ConvertToNum(int* value, const char* format) const {
  if (!value) return 0;
  // Only the exact format "%i" changes the reading: "010" gives 8 with it and 10 with any other
  // format.
  const bool anyBase = format && std::strcmp(format, "%i") == 0;
  const std::string_view rest = AfterSpace(text_);
  if (rest.empty()) return 0;
  long long read = 0;
  if (anyBase && !rest.empty()) {
    // "%i" also takes the C prefixes 0x (hexadecimal) and 0 (octal).
    const std::size_t sign = (rest[0] == '+' || rest[0] == '-') ? 1 : 0;
    // The sign is taken off first because from_chars accepts neither "+" nor a base prefix.
    // "-0x1F" becomes "1F", reads as 31 and is negated below.
    std::string_view digits = rest.substr(sign);
    int base = 10;
    if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
      base = 16;
      digits.remove_prefix(2);
    } else if (digits.size() > 1 && digits[0] == '0') {
      // The leading 0 stays, being a valid octal digit; "09" reads as 0 and stops at the 9.
      base = 8;
    }
    const std::from_chars_result result = std::from_chars(digits.data(), digits.data() + digits.size(), read, base);
    if (result.ec != std::errc()) {
      // "0x" with no hexadecimal digit after it, as the C library reads it: the 0 alone.
      if (base != 16) return 0;
      read = 0;
    }
    if (sign && rest[0] == '-') read = -read;
  } else if (VORNumberText::ReadInteger(rest, read) == 0) {
    return 0;
  }
  // A number outside int is refused instead of being cut: 2147483648 answers 0 and value keeps its
  // content.
  if (read < INT_MIN || read > INT_MAX) return 0;
  *value = static_cast<int>(read);
  return 1;
}

int VORUnicodeString::ConvertToNum(double* value, const char* /*format*/) const {
  if (!value) return 0;
  double read = 0.0;
  bool readable = false;
  // A field of a line the file functions handed over was most likely read ahead already.
  if (!VORNumberAhead::Take(text_, readable, read)) readable = VORNumberAhead::Read(text_, read);
  if (!readable) return 0;
  *value = read;
  return 1;
}

int VORUnicodeString::SearchSubString(const VORUnicodeString& what, int start) const {
  if (start < 0) start = 0;
  // A start equal to the length is allowed, so an empty text is found there: in "abc" from 3, the
  // answer is 3.
  if (static_cast<size_t>(start) > text_.size()) return -1;
  size_t found = text_.find(what.text_, static_cast<size_t>(start));
  return found == std::string::npos ? -1 : static_cast<int>(found);
}

int VORUnicodeString::SearchChar(char what, int start) const {
  if (start < 0) start = 0;
  if (static_cast<size_t>(start) > text_.size()) return -1;
  size_t found = text_.find(what, static_cast<size_t>(start));
  return found == std::string::npos ? -1 : static_cast<int>(found);
}

VORUnicodeString VORUnicodeString::ExtractSubString(int start, int length) const {
  if (start < 0) start = 0;
  // The length is tested before the cast, which would turn a negative one into a huge count. A
  // length past the end is cut: "abcdef" from 4 for 10 gives "ef".
  if (static_cast<size_t>(start) >= text_.size() || length <= 0) return VORUnicodeString();
  return VORUnicodeString(text_.substr(static_cast<size_t>(start), static_cast<size_t>(length)));
}

int VORUnicodeString::ReplaceAll(const VORUnicodeString& what, const VORUnicodeString& with) {
  // An empty text matches everywhere without moving the search on, so the loop would never end.
  if (what.text_.empty()) return 0;
  int count = 0;
  std::string result;
  size_t from = 0;
  // Searches the original text, so inserted text is not searched again: "aaa" with "aa" replaced
  // by "a" gives "aa" and a count of 1.
  for (size_t found; (found = text_.find(what.text_, from)) != std::string::npos; from = found + what.text_.size()) {
    result.append(text_, from, found - from);
    result += with.text_;
    ++count;
  }
  if (count == 0) return 0;
  result.append(text_, from, std::string::npos);
  // Assigned only at the end, so what or with may be this same string.
  text_ = std::move(result);
  return count;
}
