// VORString: names, keys and identifiers (plain bytes).
#pragma once

#include "VORExport.h"

#include <string>
#include <string_view>

// Holds its text in one std::string, which the constructors fill by implicit conversion and which
// comparison, ordering and joining treat as raw bytes.
class VORHostAPI VORString {
public:
  VORString() = default;
  // Null becomes empty text, since std::string must not be built from a null pointer.
  VORString(const char* text) : text_(text ? text : "") {}
  VORString(std::string text) : text_(std::move(text)) {}
  VORString(std::string_view text) : text_(text) {}

  const char* c_str() const { return text_.c_str(); }
  const char* CastToCharPtr() const { return text_.c_str(); }
  // Lends the internal buffer: the pointer dies with this object or when its text changes.
  operator const char*() const { return text_.c_str(); }
  const std::string& str() const { return text_; }
  // Counts bytes, so a two-byte UTF-8 letter counts as 2.
  int GetLengthInChar() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }

  friend bool operator==(const VORString& a, const VORString& b) { return a.text_ == b.text_; }
  // A null b equals an empty string.
  friend bool operator==(const VORString& a, const char* b) { return a.text_ == (b ? b : ""); }
  friend bool operator<(const VORString& a, const VORString& b) { return a.text_ < b.text_; }
  VORString& operator+=(const VORString& other) {
    text_ += other.text_;
    return *this;
  }
  friend VORString operator+(VORString a, const VORString& b) { return a += b; }

private:
  std::string text_;
};
