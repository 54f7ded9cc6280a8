#include "interchange/VORStepText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

namespace {

constexpr char Hex[] = "0123456789ABCDEF";

void AppendHex(std::string& out, std::uint32_t value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += Hex[(value >> shift) & 0xF];
}

// The code point starting at text[k] and its length in bytes; a byte that does not start a
// well-formed UTF-8 sequence is one character of its own value.
std::uint32_t Decode(std::string_view text, std::size_t k, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(k);
  length = 1;
  int extra = 0;
  std::uint32_t code = lead;
  std::uint32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) extra = 1, code = lead & 0x1F, least = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF) extra = 2, code = lead & 0x0F, least = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4) extra = 3, code = lead & 0x07, least = 0x10000;
  else return lead;
  if (k + extra >= text.size()) return lead;
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = byte(k + i);
    if ((next & 0xC0) != 0x80) return lead;
    code = (code << 6) | (next & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return lead;
  length = 1 + extra;
  return code;
}

}  // namespace

std::string VORStepText::Escaped(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + 8);
  // A run of characters outside printable ASCII goes into one \X2\ (or \X4\) group.
  enum class Run { None, Two, Four } run = Run::None;
  const auto endRun = [&] {
    if (run != Run::None) out += "\\X0\\";
    run = Run::None;
  };
  for (std::size_t k = 0; k < utf8.size();) {
    std::size_t length = 1;
    const std::uint32_t code = Decode(utf8, k, length);
    k += length;
    if (code >= 0x20 && code <= 0x7E) {
      endRun();
      out += static_cast<char>(code);
      if (code == '\'' || code == '\\') out += static_cast<char>(code);
      continue;
    }
    const Run wanted = code > 0xFFFF ? Run::Four : Run::Two;
    if (run != wanted) {
      endRun();
      out += wanted == Run::Four ? "\\X4\\" : "\\X2\\";
      run = wanted;
    }
    AppendHex(out, code, wanted == Run::Four ? 8 : 4);
  }
  endRun();
  return out;
}

std::string VORStepText::RealText(double value) {
  std::string text;
  AppendReal(text, value);
  return text;
}

VORStepText::VORStepText(std::string& out, Sink sink) : out_(out), sink_(std::move(sink)) {
  out_.clear();
  out_.reserve(PieceBytes + PieceBytes / 4);
}

void VORStepText::Pass(bool all) {
  if (!sink_ || (!all && out_.size() < PieceBytes)) return;
  if (good_) good_ = sink_(out_);
  out_.clear();
}

void VORStepText::Header(std::string_view description, std::string_view fileName, std::string_view schema,
                         std::string_view timeStamp) {
  out_ += "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('";
  out_ += Escaped(description);
  out_ += "'),'2;1');\nFILE_NAME('";
  out_ += Escaped(fileName);
  out_ += "','";
  out_ += Escaped(timeStamp);
  out_ += "',(''),(''),'gridset','gridset','');\nFILE_SCHEMA(('";
  out_ += Escaped(schema);
  out_ += "'));\nENDSEC;\nDATA;\n";
}

void VORStepText::Finish() {
  out_ += "ENDSEC;\nEND-ISO-10303-21;\n";
  Pass(true);
}

VORStepText::Id VORStepText::Begin(std::string_view type) {
  const Id id = next_++;
  Begin(type, id);
  return id;
}

void VORStepText::Begin(std::string_view type, Id reserved) {
  // Put together on the stack and appended at once: an export appends millions of these.
  char head[96];
  char* at = head;
  *at++ = '#';
  at = std::to_chars(at, at + 24, reserved).ptr;
  *at++ = '=';
  if (type.size() <= 64) {
    at = std::copy(type.begin(), type.end(), at);
    *at++ = '(';
    out_.append(head, at);
  } else {
    out_.append(head, at);
    out_ += type;
    out_ += '(';
  }
  comma_ = false;
}

VORStepText::Id VORStepText::Line(std::string_view body) {
  const Id id = next_++;
  out_ += '#';
  char digits[24];
  out_.append(digits, std::to_chars(digits, digits + sizeof digits, id).ptr);
  out_ += '=';
  out_ += body;
  out_ += ";\n";
  Pass();
  return id;
}

void VORStepText::End() {
  out_ += ");\n";
  comma_ = false;
  Pass();
}

void VORStepText::Separate() {
  if (comma_) out_ += ',';
  comma_ = true;
}

VORStepText& VORStepText::Str(std::string_view utf8) {
  // Most strings (names, empty ones) need no escape: they go as they are, the same text, with the
  // comma and the quotes in one append.
  const bool plain =
      std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= 0x20 && c <= 0x7E && c != '\'' && c != '\\'; });
  if (plain && utf8.size() <= 200) {
    char text[204];
    char* at = text;
    if (comma_) *at++ = ',';
    *at++ = '\'';
    at = std::copy(utf8.begin(), utf8.end(), at);
    *at++ = '\'';
    out_.append(text, at);
    comma_ = true;
    return *this;
  }
  Separate();
  out_ += '\'';
  if (plain) out_ += utf8;
  else out_ += Escaped(utf8);
  out_ += '\'';
  return *this;
}

VORStepText& VORStepText::Real(double value) {
  Separate();
  AppendReal(out_, value);
  return *this;
}

void VORStepText::AppendReal(std::string& out, double value) {
  if (value == 0.0) {
    out += "0.";
    return;
  }
  // The shortest text that reads back as the same double, put into the encoding's form in place:
  // a decimal point always, the exponent as E, without its plus sign and leading zeros.
  char digits[64];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const std::string_view text(digits, static_cast<std::size_t>(end - digits));
  const std::size_t exponent = text.find('e');
  const std::string_view mantissa = text.substr(0, exponent);
  out += mantissa;
  if (mantissa.find('.') == std::string_view::npos) out += '.';
  if (exponent == std::string_view::npos) return;
  std::string_view power = text.substr(exponent + 1);
  out += 'E';
  if (power.front() == '+') power.remove_prefix(1);
  if (power.front() == '-') {
    out += '-';
    power.remove_prefix(1);
  }
  while (power.size() > 1 && power.front() == '0') power.remove_prefix(1);
  out += power;
}

VORStepText& VORStepText::Int(long long value) {
  Separate();
  char digits[24];
  out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  return *this;
}

VORStepText& VORStepText::Ref(Id id) {
  char text[28];
  char* at = text;
  if (comma_) *at++ = ',';
  *at++ = '#';
  out_.append(text, std::to_chars(at, at + 24, id).ptr);
  comma_ = true;
  return *this;
}

VORStepText& VORStepText::Enum(std::string_view name) {
  Separate();
  out_ += '.';
  out_ += name;
  out_ += '.';
  return *this;
}

VORStepText& VORStepText::Unset() {
  Separate();
  out_ += '$';
  return *this;
}

VORStepText& VORStepText::Derived() {
  Separate();
  out_ += '*';
  return *this;
}

VORStepText& VORStepText::Typed(std::string_view type) {
  Separate();
  out_ += type;
  out_ += '(';
  comma_ = false;
  return *this;
}

VORStepText& VORStepText::Open() {
  Separate();
  out_ += '(';
  comma_ = false;
  return *this;
}

VORStepText& VORStepText::Close() {
  out_ += ')';
  comma_ = true;
  Pass();  // a long list goes on in pieces
  return *this;
}
