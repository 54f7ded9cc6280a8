#include "interchange/VORStepText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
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
  // Stays 1 on each early return below, so a broken sequence costs one byte and decoding resumes
  // at the next.
  length = 1;
  int extra = 0;
  std::uint32_t code = lead;
  std::uint32_t least = 0;
  // C0 and C1 are left out because they could only start overlong forms. For the bytes E2 82 AC,
  // code starts at 2, becomes 0x82, then 0x20AC, which passes the least of 0x800.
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
  // Refuses values spelled in more bytes than they need, values past the Unicode range, and
  // surrogates.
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
      // An open run must end before plain text, or a reader would take that text as hex: é1
      // becomes \X2\00E9\X0\1.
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
  char text[32];
  return std::string(text, RealChars(text, value));
}

char* VORStepText::RealChars(char* at, double value) {
  if (value == 0.0) {
    *at++ = '0';
    *at++ = '.';
    return at;
  }
  // The shortest text that reads back as the same double, put into the encoding's form as it is
  // copied: a decimal point always, the exponent as E, without its plus sign and leading zeros.
  char digits[32];
  const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const char* from = digits;
  bool point = false;
  for (; from != end && *from != 'e'; ++from) {
    point = point || *from == '.';
    *at++ = *from;
  }
  if (!point) *at++ = '.';
  if (from == end) return at;
  *at++ = 'E';
  ++from;
  if (*from == '+') ++from;
  if (*from == '-') *at++ = *from++;
  while (end - from > 1 && *from == '0') ++from;
  while (from != end) *at++ = *from++;
  return at;
}

VORStepText::VORStepText(std::string& out, Sink sink) : out_(out), sink_(std::move(sink)) {
  out_.clear();
  out_.resize(PieceBytes + PieceBytes / 4);
  at_ = out_.data();
  end_ = at_ + out_.size();
}

void VORStepText::Grow(std::size_t n) {
  std::size_t used = Used();
  if (sink_ && used >= PieceBytes) {
    Hand();
    used = 0;
  }
  if (out_.size() - used < n) out_.resize(std::max({2 * out_.size(), used + n, std::size_t(4096)}));
  at_ = out_.data() + used;
  end_ = out_.data() + out_.size();
}

void VORStepText::Hand() {
  if (good_ && Used() > 0) good_ = sink_(std::string_view(out_.data(), Used()));
  at_ = out_.data();
}

void VORStepText::Flush() {
  if (sink_) {
    Hand();
    return;
  }
  out_.resize(Used());
  at_ = end_ = out_.data() + out_.size();
}

void VORStepText::Raw(std::string_view text) {
  // A short text is gathered with the rest: a write of its own would cost more than its copy.
  if (!sink_ || text.size() < PieceBytes / 4) {
    Put(text);
    return;
  }
  Flush();
  if (good_ && !text.empty()) good_ = sink_(text);
}

void VORStepText::Header(std::string_view description, std::string_view fileName, std::string_view schema,
                         std::string_view timeStamp) {
  Put("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('");
  Put(Escaped(description));
  Put("'),'2;1');\nFILE_NAME('");
  Put(Escaped(fileName));
  Put("','");
  Put(Escaped(timeStamp));
  Put("',(''),(''),'gridset','gridset','');\nFILE_SCHEMA(('");
  Put(Escaped(schema));
  Put("'));\nENDSEC;\nDATA;\n");
}

void VORStepText::Finish() {
  Put("ENDSEC;\nEND-ISO-10303-21;\n");
  Flush();
}

VORStepText::Id VORStepText::Line(std::string_view body) {
  const Id id = next_++;
  char* at = Room(32);
  *at++ = '#';
  at_ = Number(at, id);
  *Room(1) = '=';
  ++at_;
  Put(body);
  Put(";\n");
  return id;
}

VORStepText& VORStepText::StrEscaped(std::string_view utf8) {
  if (comma_) Put(",");
  comma_ = true;
  Put("'");
  Put(Escaped(utf8));
  Put("'");
  return *this;
}
