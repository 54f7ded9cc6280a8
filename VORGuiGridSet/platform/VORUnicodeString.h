// VORUnicodeString: user-visible texts. Stored as bytes (UTF-8 for resource texts; a value
// file's bytes are kept one byte per character, without decoding).
#pragma once

#include "VORExport.h"
#include "VORString.h"

#include <string>
#include <string_view>

class VORHostAPI VORUnicodeString {
public:
  VORUnicodeString() = default;
  VORUnicodeString(const char* text) : text_(text ? text : "") {}
  VORUnicodeString(std::string text) : text_(std::move(text)) {}
  VORUnicodeString(std::string_view text) : text_(text) {}
  explicit VORUnicodeString(const VORString& text) : text_(text.str()) {}

  const std::string& str() const { return text_; }
  std::string& str() { return text_; }
  const char* ConvertToChar() const { return text_.c_str(); }
  const char* c_str() const { return text_.c_str(); }
  int GetLengthInChar() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Reset() { text_.clear(); }

  // Number to text with a printf format ("%d", "%i" for integers; "%g", "%le", ... for reals).
  // Answers the number of characters written.
  int BuildFromNum(int value, const char* format = "%d");
  int BuildFromNum(double value, const char* format = "%g");

  // Text to number with a scanf format. "%d" and "%i" read a decimal integer after leading
  // white space; "%le" reads a double (white space, sign, digits, point, exponent; the rest of
  // the text is ignored; a number that does not fit a finite double is not read).
  // Answers the number of values read: 0 when nothing was read (the output is then untouched).
  int ConvertToNum(int* value, const char* format = "%d") const;
  int ConvertToNum(double* value, const char* format = "%le") const;

  // Position (0-based) of the first occurrence of what at or after start; -1 when absent.
  int SearchSubString(const VORUnicodeString& what, int start = 0) const;
  int SearchChar(char what, int start = 0) const;
  // Up to length characters from start (clamped to the text).
  VORUnicodeString ExtractSubString(int start, int length) const;
  // Replaces every occurrence of what by with; answers the number of replacements.
  int ReplaceAll(const VORUnicodeString& what, const VORUnicodeString& with);
  void Append(const VORUnicodeString& other) { text_ += other.text_; }
  void Append(char c) { text_ += c; }

  VORUnicodeString& operator+=(const VORUnicodeString& other) {
    text_ += other.text_;
    return *this;
  }
  // The left text is taken by value and handed on, so that a chain of + moves one text along.
  friend VORUnicodeString operator+(VORUnicodeString a, const VORUnicodeString& b) {
    a += b;
    return a;
  }
  friend bool operator==(const VORUnicodeString& a, const VORUnicodeString& b) { return a.text_ == b.text_; }
  friend bool operator<(const VORUnicodeString& a, const VORUnicodeString& b) { return a.text_ < b.text_; }

private:
  std::string text_;
};
