#include "VORUnicodeString.h"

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
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal real at text[begin...] in the "%le" syntax (sign, digits with an
// optional point, optional exponent); 0 when there is none.
size_t ScanReal(const std::string& text, size_t begin) {
  size_t i = begin;
  const size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i - begin;
}
}  // namespace

int VORUnicodeString::BuildFromNum(int value, const char* format) {
  char buffer[64];
  int written = std::snprintf(buffer, sizeof buffer, format ? format : "%d", value);
  if (written < 0) return 0;
  text_.assign(buffer, static_cast<size_t>(std::min<int>(written, sizeof buffer - 1)));
  return static_cast<int>(text_.size());
}

int VORUnicodeString::BuildFromNum(double value, const char* format) {
  char buffer[512];
  int written = std::snprintf(buffer, sizeof buffer, format ? format : "%g", value);
  if (written < 0) return 0;
  text_.assign(buffer, static_cast<size_t>(std::min<int>(written, sizeof buffer - 1)));
  return static_cast<int>(text_.size());
}

int VORUnicodeString::ConvertToNum(int* value, const char* format) const {
  if (!value) return 0;
  const bool anyBase = format && std::strcmp(format, "%i") == 0;
  size_t i = 0;
  while (i < text_.size() && IsSpace(text_[i])) ++i;
  if (i >= text_.size()) return 0;
  const char* begin = text_.c_str() + i;
  char* end = nullptr;
  errno = 0;
  long read = std::strtol(begin, &end, anyBase ? 0 : 10);
  if (end == begin || errno == ERANGE || read < INT_MIN || read > INT_MAX) return 0;
  *value = static_cast<int>(read);
  return 1;
}

int VORUnicodeString::ConvertToNum(double* value, const char* /*format*/) const {
  if (!value) return 0;
  size_t i = 0;
  while (i < text_.size() && IsSpace(text_[i])) ++i;
  size_t length = ScanReal(text_, i);
  if (length == 0) return 0;
  const char* first = text_.data() + i;
  const char* last = first + length;
  bool negative = false;
  if (*first == '+' || *first == '-') {
    negative = *first == '-';
    ++first;
  }
  double read = 0.0;
  auto [ptr, error] = std::from_chars(first, last, read, std::chars_format::general);
  if (error != std::errc() || ptr != last || !std::isfinite(read)) return 0;
  *value = negative ? -read : read;
  return 1;
}

int VORUnicodeString::SearchSubString(const VORUnicodeString& what, int start) const {
  if (start < 0) start = 0;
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
  if (static_cast<size_t>(start) >= text_.size() || length <= 0) return VORUnicodeString();
  return VORUnicodeString(text_.substr(static_cast<size_t>(start), static_cast<size_t>(length)));
}

int VORUnicodeString::ReplaceAll(const VORUnicodeString& what, const VORUnicodeString& with) {
  if (what.text_.empty()) return 0;
  int count = 0;
  std::string result;
  size_t from = 0;
  for (size_t found; (found = text_.find(what.text_, from)) != std::string::npos; from = found + what.text_.size()) {
    result.append(text_, from, found - from);
    result += with.text_;
    ++count;
  }
  if (count == 0) return 0;
  result.append(text_, from, std::string::npos);
  text_ = std::move(result);
  return count;
}
