// VORStepText: the text of an exchange file in the clear-text encoding that both the STEP and the
// IFC exports write (a header section, then one numbered entity a line). It streams: each entity
// is appended as it is made, and nothing of the model is kept but the numbers already given out.
//
// Values are added in order after Begin; the commas between them and the brackets of lists
// follow from the calls. Strings are escaped as the encoding requires (a quote doubled, a
// backslash doubled, every character outside printable ASCII as a \X2\ or \X4\ hex run); reals
// are the shortest text that reads back as the same double, with the decimal point the encoding
// asks for, in every locale.
#pragma once

#include "runtime/VORCountingDigits.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

class VORStepText {
public:
  using Id = std::size_t;

  // Takes the text written so far; answers false once it could not be written.
  using Sink = std::function<bool(std::string_view text)>;

  // Appends to out, which the caller owns, writing straight into it: out is longer than its text
  // while the text is written (room for what comes next) and holds exactly the text once Finish
  // or Flush was called, or once the text is gone.
  explicit VORStepText(std::string& out) : out_(out), at_(out.data() + out.size()), end_(at_) {}
  // Streams: out only holds the text not yet handed to sink, which takes it whenever about a
  // mebibyte has gathered, and the rest at Flush and Finish. The text sink sees is the text that
  // the other form leaves in out, byte for byte.
  VORStepText(std::string& out, Sink sink);
  // What is left stays in out, not handed to the sink: a text dropped half-way writes nothing more.
  ~VORStepText() { out_.resize(Used()); }
  VORStepText(const VORStepText&) = delete;
  VORStepText& operator=(const VORStepText&) = delete;

  // False once the sink failed: what follows is not written.
  bool Good() const { return good_; }

  // The header section and the start of the data section. timeStamp is the header's time of
  // writing (ISO 8601); left empty, the same model gives the same file whenever it is written.
  void Header(std::string_view description, std::string_view fileName, std::string_view schema,
              std::string_view timeStamp = std::string_view());
  // The end of the data section and of the file.
  void Finish();

  // Starts entity #n=TYPE( and answers n. Entities are numbered from 1 in the order they begin.
  Id Begin(std::string_view type);
  // Starts the entity of a number reserved before, for an entity that names ones written after it.
  void Begin(std::string_view type, Id reserved);
  Id Reserve() { return next_++; }
  // A whole entity #n=BODY; given as text, answering n.
  Id Line(std::string_view body);
  // Closes the entity begun last.
  void End();
  // Answers the number the next Begin will give, so that an entity can name one written later.
  Id NextId() const { return next_; }
  // Goes on numbering from next, past entities another text holds.
  void SkipTo(Id next) { next_ = next; }
  // Whole entities made by another text (numbered from NextId; SkipTo past them), or values of
  // the list open here (Continue then separates the next one from them). Streaming, a long text
  // goes to the sink as it is, without a copy.
  void Raw(std::string_view text);
  // Hands what has gathered to out and, streaming, to the sink now.
  void Flush();
  // The next value follows values already written (by another text, through Raw): it is
  // separated from them.
  void Continue() { comma_ = true; }

  // The values: each is separated from the one before it in its entity or list. They are written
  // here, inline, into the text's buffer: an export writes hundreds of millions of them.
  VORStepText& Str(std::string_view utf8);
  VORStepText& Real(double value);
  VORStepText& Int(long long value);
  VORStepText& Ref(Id id);
  VORStepText& Enum(std::string_view name);  // .NAME.
  VORStepText& Bool(bool value) { return Enum(value ? "T" : "F"); }
  VORStepText& Unset() { return Mark('$'); }
  VORStepText& Derived() { return Mark('*'); }
  // A typed value, TYPE(, closed by Close as a list is.
  VORStepText& Typed(std::string_view type);
  // A partial entity of a complex entity begun with an empty type: TYPE( after the previous
  // part, without a separator, closed by Close.
  VORStepText& Partial(std::string_view type);
  VORStepText& Open();   // (
  VORStepText& Close();  // )

  // The escaped form of a string's content (without the quotes). Bytes that are not UTF-8 are
  // taken as Latin-1 characters, each byte its code point, so that nothing is lost.
  static std::string Escaped(std::string_view utf8);
  // The text of a real in the encoding: 1000. 0.5 -2.5E-7 1.E100. The encoding has no text for
  // infinities and NaN: the writers check their numbers before they write them.
  static std::string RealText(double value);

private:
  static constexpr std::size_t PieceBytes = 1 << 20;

  // The text of a real, written at at (room for 32 bytes), answering its end.
  static char* RealChars(char* at, double value);
  // Room for n more bytes at at_: out_ grows when it has no room (streaming, what it holds goes
  // to the sink first once there is enough of it).
  [[gnu::always_inline]] char* Room(std::size_t n) {
    if (static_cast<std::size_t>(end_ - at_) < n) Grow(n);
    return at_;
  }
  void Grow(std::size_t n);
  std::size_t Used() const { return static_cast<std::size_t>(at_ - out_.data()); }
  // Hands the text written so far to the sink and starts again at the start of out_.
  void Hand();
  [[gnu::always_inline]] void Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    at_ += text.size();
  }
  // A string that needs no escape, with its quotes; false, writing nothing, for one that does.
  bool PutPlain(std::string_view utf8);
  VORStepText& StrEscaped(std::string_view utf8);
  VORStepText& Mark(char mark) {
    char* at = Room(2);
    if (comma_) *at++ = ',';
    *at++ = mark;
    at_ = at;
    comma_ = true;
    return *this;
  }

  // The digits of an entity number at at (room for 24 bytes), answering their end.
  char* Number(char* at, Id id);

  std::string& out_;
  Id next_ = 1;
  bool comma_ = false;
  Sink sink_;
  bool good_ = true;
  // Where the next byte goes in out_, and the end of the room there.
  char* at_;
  char* end_;
  // The texts of the reals written last, by bits: most coordinates of a file repeat, and
  // formatting a real costs more than finding its text here.
  struct RealDigits {
    std::uint64_t bits = 0;
    std::size_t size = 0;  // 0: none yet
    char text[32] = {};
  };
  RealDigits reals_[16];
  // The digits of entity numbers: the numbers of a file go up one by one, and an entity is
  // named by the next few after it, so the current hundred and the one before it are kept.
  VORCountingDigits<2> digits_;
};

// The writers call these hundreds of millions of times: they are always put in the caller.
[[gnu::always_inline]] inline VORStepText::Id VORStepText::Begin(std::string_view type) {
  const Id id = next_++;
  Begin(type, id);
  return id;
}

[[gnu::always_inline]] inline void VORStepText::Begin(std::string_view type, Id reserved) {
  char* at = Room(32);
  *at++ = '#';
  at = Number(at, reserved);
  *at++ = '=';
  at_ = at;
  Put(type);
  *Room(1) = '(';
  ++at_;
  comma_ = false;
}

[[gnu::always_inline]] inline char* VORStepText::Number(char* at, Id id) { return digits_.Write(at, id); }

[[gnu::always_inline]] inline void VORStepText::End() {
  char* at = Room(3);
  *at++ = ')';
  *at++ = ';';
  *at++ = '\n';
  at_ = at;
  comma_ = false;
}

[[gnu::always_inline]] inline bool VORStepText::PutPlain(std::string_view utf8) {
  char* at = Room(utf8.size() + 3);
  if (comma_) *at++ = ',';
  *at++ = '\'';
  for (const char c : utf8) {
    if (c < 0x20 || c > 0x7E || c == '\'' || c == '\\') return false;
    *at++ = c;
  }
  *at++ = '\'';
  at_ = at;
  comma_ = true;
  return true;
}

[[gnu::always_inline]] inline VORStepText& VORStepText::Str(std::string_view utf8) {
  // Most strings (names, empty ones) need no escape: they are copied as they are checked.
  if (PutPlain(utf8)) return *this;
  return StrEscaped(utf8);
}

[[gnu::always_inline]] inline VORStepText& VORStepText::Real(double value) {
  char* at = Room(40);
  if (comma_) *at++ = ',';
  comma_ = true;
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  RealDigits& known = reals_[(bits * 0x9E3779B97F4A7C15ull) >> 60];
  if (known.size == 0 || known.bits != bits) {
    known.bits = bits;
    known.size = static_cast<std::size_t>(RealChars(known.text, value) - known.text);
  }
  std::memcpy(at, known.text, sizeof known.text);
  at_ = at + known.size;
  return *this;
}

[[gnu::always_inline]] inline VORStepText& VORStepText::Int(long long value) {
  char* at = Room(24);
  if (comma_) *at++ = ',';
  comma_ = true;
  at_ = std::to_chars(at, at + 21, value).ptr;
  return *this;
}

[[gnu::always_inline]] inline VORStepText& VORStepText::Ref(Id id) {
  char* at = Room(28);
  if (comma_) *at++ = ',';
  *at++ = '#';
  at_ = Number(at, id);
  comma_ = true;
  return *this;
}

[[gnu::always_inline]] inline VORStepText& VORStepText::Enum(std::string_view name) {
  Mark('.');
  Put(name);
  *Room(1) = '.';
  ++at_;
  return *this;
}

[[gnu::always_inline]] inline VORStepText& VORStepText::Typed(std::string_view type) {
  if (comma_) {
    *Room(1) = ',';
    ++at_;
  }
  return Partial(type);
}

[[gnu::always_inline]] inline VORStepText& VORStepText::Partial(std::string_view type) {
  Put(type);
  *Room(1) = '(';
  ++at_;
  comma_ = false;
  return *this;
}

[[gnu::always_inline]] inline VORStepText& VORStepText::Open() {
  Mark('(');
  comma_ = false;
  return *this;
}

[[gnu::always_inline]] inline VORStepText& VORStepText::Close() {
  *Room(1) = ')';
  ++at_;
  comma_ = true;
  return *this;
}
