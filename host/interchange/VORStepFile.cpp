/*
 * Parses the text of an ISO 10303-21 exchange file into flat arrays: values become tokens in
 * reading order, their characters go into one shared text, and an entity holds the index of its
 * first token. Source supplies the characters, VORStepParser reads them by recursive descent and
 * throws Defect, which ParseInto turns into an error text. Entities of deferred types are noted by
 * byte offset and parsed when Find first asks for them, so the file must stay unchanged until
 * then. Value walks the tokens by their spans, and Release drops what was read since a Mark.
 */
#include "interchange/VORStepFile.h"
#include "interchange/VORUtf8.h"

#include "services/VORWholeFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace {

// What makes a file unreadable, with the line it was met on.
struct Defect {
  // Holds the bare reason; ParseInto puts the name, line and entity in front of it, Late the
  // entity alone.
  std::string what;
};

void AppendUtf8(std::string& out, std::uint32_t code) { VORUtf8::Append(out, static_cast<char32_t>(code)); }

int HexDigit(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The hyphen belongs here because ISO-10303-21 and END-ISO-10303-21 are read as names. The -1 that
// Peek gives at the end lies in none of the ranges, so loops over this test stop there too.
bool IsKeywordChar(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'; }
bool IsCapitalKeywordChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'; }
// Accepts these characters in any order; whether they form a number is left to from_chars in
// Numeric.
bool IsNumberChar(int c) { return (c >= '0' && c <= '9') || c == '.' || c == 'E' || c == 'e' || c == '+' || c == '-'; }
// What a string holds as it is: no quote, escape, line break or byte beyond ASCII.
bool IsPlainStringChar(char c) { return c != '\'' && c != '\\' && c != '\n' && c != '\r' && static_cast<unsigned char>(c) < 0x80; }

// The text of a file, a block at a time, or of a text in memory.
class Source {
  // What the passing over an entity stops at: its end, a line, a string, a comment.
  static constexpr auto Stops = [] {
    // A "/" is only a possible comment: SkipEntity looks at the character after it before it
    // decides.
    std::array<bool, 256> stops{};
    for (unsigned char c : {';', '\n', '\'', '/'}) stops[c] = true;
    return stops;
  }();

public:
  static constexpr std::size_t Block = std::size_t{1} << 20;
  // data_ and end_ both start null, so the first Peek or Get finds nothing at hand and loads the
  // first block.
  Source(int fd, std::size_t total, const std::function<bool(std::size_t, std::size_t)>* progress)
      : fd_(fd), total_(total), progress_(progress), buffer_(Block) {}
  // With fd_ left at -1 Refill gives false, so the end of the text is the end of input. done_
  // starts at the full size, which makes Done() count from the text's start here as well.
  explicit Source(std::string_view text)
      : data_(text.data()), end_(text.data() + text.size()), done_(text.size()), total_(text.size()) {}

  // The next character without taking it, as 0 to 255, or -1 at the end; the cast to unsigned char
  // keeps a byte such as 0xFF apart from -1. It may load a new block, which overwrites the old
  // one, so pointers from Here() do not outlast it.
  int Peek() {
    if (data_ == end_ && !Refill()) return -1;
    return static_cast<unsigned char>(*data_);
  }
  // Line breaks are counted as they are taken, which is why Take must not jump over one.
  int Get() {
    if (data_ == end_ && !Refill()) return -1;
    const int c = static_cast<unsigned char>(*data_++);
    if (c == '\n') ++line;
    return c;
  }
  // The text read but not yet taken, to be scanned at once; Take(to) takes it up to to, which
  // must not pass a line break.
  const char* Here() const { return data_; }
  const char* End() const { return end_; }
  void Take(const char* to) { data_ = to; }

  // Passes over what lies before the next ';' outside strings and comments, and the ';' too;
  // false when the text ends first.
  bool SkipEntity() {
    // Runs to the next stop character by table look-up instead of calling Get for each one. When
    // the block ends first, the loop goes round to load the next block, so an entity may span
    // several of them.
    for (;;) {
      if (data_ == end_ && !Refill()) return false;
      const char* p = data_;
      while (p != end_ && !Stops[static_cast<unsigned char>(*p)]) ++p;
      data_ = p;
      if (p == end_) continue;
      const char c = *data_++;
      if (c == ';') return true;
      // The character was taken without Get, so its line break has to be counted here.
      if (c == '\n') ++line;
      else if (c == '\'') SkipString();
      else if (c == '/' && Peek() == '*') SkipComment();
    }
  }
  // Called with the opening quote already taken. A quote inside a string is written twice: in
  // 'a''b' the quote after a is followed by another, so both are passed and the string ends after
  // b.
  void SkipString() {
    for (;;) {
      const int c = Get();
      if (c < 0) throw Defect{"a string has no end"};
      if (c == '\'') {
        if (Peek() != '\'') return;
        Get();
      }
    }
  }
  // After "/": passes the "*" and what follows up to "*/".
  void SkipComment() {
    Get();
    int previous = 0;
    for (;;) {
      const int c = Get();
      if (c < 0) throw Defect{"a comment has no end"};
      if (previous == '*' && c == '/') return;
      previous = c;
    }
  }
  // The offset of the next character from the start: bytes loaded less those still waiting. With
  // 1048576 bytes loaded and 1000 not yet taken it is 1047576. Data stores it as the place of a
  // deferred entity.
  std::size_t Done() const { return done_ - static_cast<std::size_t>(end_ - data_); }

  std::uint32_t line = 1;

private:
  bool Refill() {
    if (fd_ < 0) return false;
    // Asked before each block is read, with the bytes loaded so far; a false answer ends the parse
    // through a Defect like any other.
    if (progress_ && *progress_ && !(*progress_)(done_, total_)) throw Defect{"the reading was stopped"};
    // A read broken off by a signal has delivered nothing and is simply repeated.
    ssize_t got;
    do got = ::read(fd_, buffer_.data(), buffer_.size());
    while (got < 0 && errno == EINTR);
    if (got < 0) throw Defect{std::string("the file cannot be read (") + std::strerror(errno) + ")"};
    if (got == 0) return false;
    done_ += static_cast<std::size_t>(got);
    data_ = buffer_.data();
    end_ = data_ + got;
    return true;
  }

  int fd_ = -1;
  const char* data_ = nullptr;
  const char* end_ = nullptr;
  // total_ serves the progress call alone; the end of the file is known by a read of 0 bytes, not
  // by this size.
  std::size_t done_ = 0, total_ = 0;
  const std::function<bool(std::size_t, std::size_t)>* progress_ = nullptr;
  std::vector<char> buffer_;
};

}  // namespace

// Reads the sections of a file into a VORStepFile.
class VORStepParser {
public:
  VORStepParser(VORStepFile& file, Source& source, const VORStepFile::Wanted& wanted)
      : file_(file), in_(source), wanted_(wanted) {
    // The keys are views of the names in wanted, so wanted must outlive the parser. A type's
    // number is its position in wanted.types; for a name listed twice emplace keeps the first.
    // Word gives names in capitals, so a wanted name in small letters would match nothing.
    for (std::size_t k = 0; k < wanted.types.size(); ++k) types_.emplace(wanted.types[k], static_cast<std::uint16_t>(k));
    deferred_.assign(wanted.types.size(), false);
    for (const std::string& type : wanted.deferred)
      if (const auto found = types_.find(type); found != types_.end()) deferred_[found->second] = true;
  }

  // The deferred entity id of type whose values begin the text (after its type's name), kept.
  VORStepFile::Entity Late(VORStepFile::Id id, std::uint16_t type) {
    // The source begins right after the type's name, at the offset Data noted. The first token
    // List pushes lands at index tokens, which becomes the entity's start. The line is given as 0,
    // because this source starts in mid-file and does not know it.
    current = id;
    const std::size_t tokens = file_.tokens_.size();
    SkipSpace();
    if (in_.Peek() != '(') throw Defect{"\"(\" expected after the entity's type"};
    List(0);
    ExpectChar(';');
    return VORStepFile::Entity{current, type, static_cast<std::uint32_t>(tokens), 0};
  }

  void Parse() {
    Expect("ISO-10303-21");
    ExpectChar(';');
    Expect("HEADER");
    ExpectChar(';');
    Header();
    for (;;) {
      // A copy, because Keyword gives a reference to keyword_, which its next call overwrites.
      const std::string word = Keyword();
      if (word == "END-ISO-10303-21") {
        ExpectChar(';');
        break;
      }
      if (word != "DATA") throw Defect{"\"DATA\" or \"END-ISO-10303-21\" expected, not \"" + Clip(word) + "\""};
      SkipSpace();
      // A section's own parameters (DATA(...);) of the edition with several sections.
      if (in_.Peek() == '(') in_.SkipEntity();
      else ExpectChar(';');
      Data();
    }
    // When the table by number could be built, Find needs no sorted lists and neither list holds a
    // number twice. Otherwise both are sorted by number, which brings equal numbers side by side
    // for the checks below and lets Find search by halving.
    if (file_.IndexDensely()) return;
    std::sort(file_.index_.begin(), file_.index_.end());
    std::sort(file_.deferred_.begin(), file_.deferred_.end());
    // A number found once among the deferred and once among the kept entities passes these checks;
    // Find then gives the kept one.
    for (std::size_t k = 1; k < file_.deferred_.size(); ++k)
      if (file_.deferred_[k].first == file_.deferred_[k - 1].first)
        throw Defect{"entity #" + std::to_string(file_.deferred_[k].first) + " is defined twice"};
    for (std::size_t k = 1; k < file_.index_.size(); ++k)
      if (file_.index_[k].first == file_.index_[k - 1].first)
        throw Defect{"entity #" + std::to_string(file_.index_[k].first) + " is defined twice"};
  }

  VORStepFile::Id current = 0;  // the entity being read, for messages

private:
  using Token = VORStepFile::Token;
  using Kind = VORStepFile::Kind;

  static std::string Clip(const std::string& text) { return VORTextChecks::Clipped(text, 40); }

  static bool IsSpaceOrSlash(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\v' || c == '/'; }

  void SkipSpace() {
    // Mostly there is none.
    if (in_.Here() != in_.End() && !IsSpaceOrSlash(*in_.Here())) return;
    // Also reached when the block is used up: Here() then equals End() and tells nothing, so Peek
    // has to load more before it is known whether a space follows.
    SkipSomeSpace();
  }

  // Comments count as space, so they may stand wherever space is skipped. Being kept out of line
  // leaves the frequent case in SkipSpace short.
  [[gnu::noinline]] void SkipSomeSpace() {
    for (;;) {
      const int c = in_.Peek();
      if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\v') {
        in_.Get();
      } else if (c == '/') {
        in_.Get();
        if (in_.Peek() != '*') throw Defect{"a \"/\" outside a comment"};
        in_.SkipComment();
      } else {
        return;
      }
    }
  }

  // The name next, in capitals; the text stays valid until the next reading.
  std::string_view Word() {
    SkipSpace();
    // Where the name lies whole in the block at hand, in capitals, it is taken from there.
    const char* const p = in_.Here();
    const char* const e = in_.End();
    // At most 256 characters are looked at, the length at which Keyword stops as well.
    const char* const limit = e - p > 256 ? p + 256 : e;
    const char* q = p;
    while (q != limit && IsCapitalKeywordChar(*q)) ++q;
    if (q != limit && q != p && !IsKeywordChar(*q)) {
      in_.Take(q);
      return std::string_view(p, static_cast<std::size_t>(q - p));
    }
    return Keyword();
  }

  // The name next; the text stays valid until the next call.
  const std::string& Keyword() {
    SkipSpace();
    std::string& word = keyword_;
    word.clear();
    while (IsKeywordChar(in_.Peek()) && word.size() < 256) {
      const int c = in_.Get();
      // Small ASCII letters lie 32 above their capitals: a is 97, A is 65.
      word += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    }
    if (word.empty()) {
      const int c = in_.Peek();
      if (c < 0) throw Defect{"the file ends before END-ISO-10303-21 (is it cut short?)"};
      throw Defect{std::string("a name expected, not \"") + static_cast<char>(c) + "\""};
    }
    return word;
  }

  void Expect(const char* word) {
    const std::string got = Keyword();
    if (got != word) throw Defect{std::string("\"") + word + "\" expected, not \"" + Clip(got) + "\""};
  }

  void ExpectChar(char wanted) {
    SkipSpace();
    const int c = in_.Get();
    if (c == wanted) return;
    if (c < 0) throw Defect{"the file ends before END-ISO-10303-21 (is it cut short?)"};
    throw Defect{std::string("\"") + wanted + "\" expected, not \"" + static_cast<char>(c) + "\""};
  }

  void Header() {
    for (;;) {
      const std::string word = Keyword();
      if (word == "ENDSEC") {
        ExpectChar(';');
        return;
      }
      // Header values are needed only for a moment: the sizes noted here let both arrays be cut
      // back after each header entry, so the entities' tokens later start from an empty array.
      const std::size_t tokens = file_.tokens_.size(), texts = file_.texts_.size();
      SkipSpace();
      const std::uint32_t values = static_cast<std::uint32_t>(tokens);
      if (in_.Peek() != '(') throw Defect{"\"(\" expected after \"" + Clip(word) + "\""};
      List(0);
      ExpectChar(';');
      if (word == "FILE_SCHEMA") {
        // In FILE_SCHEMA(('A','B')) the token at values is the outer list, and its item 0 is the
        // inner list of names. This has to happen before the tokens and texts are cut back below.
        const VORStepFile::Value schemas = VORStepFile::Value(&file_, values)[0];
        for (std::size_t k = 0; k < schemas.Size(); ++k)
          if (schemas[k].Is(Kind::String)) file_.schemas_.emplace_back(schemas[k].Text());
      }
      file_.tokens_.resize(tokens);
      file_.texts_.resize(texts);
    }
  }

  void Data() {
    for (;;) {
      SkipSpace();
      const int c = in_.Peek();
      if (c != '#') {
        const std::string word = Keyword();
        if (word != "ENDSEC") throw Defect{"an entity (#number=...) expected, not \"" + Clip(word) + "\""};
        ExpectChar(';');
        // Clears the number so that a defect met after the section is not blamed on its last
        // entity.
        current = 0;
        return;
      }
      in_.Get();
      current = Number<VORStepFile::Id>("entity number");
      // Taken before the values are read, which may run over several lines, so the entity keeps
      // the line of its number.
      const std::uint32_t line = in_.line;
      ExpectChar('=');
      SkipSpace();
      if (in_.Peek() == '(') {  // a complex entity: none is kept
        if (!in_.SkipEntity()) throw Defect{"the file ends inside the entity (is it cut short?)"};
        continue;
      }
      // The view from Word is used at once, since loading another block would overwrite the
      // characters it points to.
      const auto found = types_.find(Word());
      // The offset right after the type's name, before any space is skipped; this is where Late
      // begins to read.
      const std::size_t values = in_.Done();
      if (found == types_.end()) {
        if (!in_.SkipEntity()) throw Defect{"the file ends inside the entity (is it cut short?)"};
        continue;
      }
      if (deferred_[found->second]) {
        // Offset and type share one 64-bit number, the type in the low 16 bits: offset 1000 with
        // type 3 gives 1000 * 65536 + 3 = 65536003. That leaves 48 bits for the offset. The values
        // are merely passed over here, so a fault in them mostly shows when Find reads the entity.
        file_.deferred_.emplace_back(current, (static_cast<std::uint64_t>(values) << 16) | found->second);
        if (!in_.SkipEntity()) throw Defect{"the file ends inside the entity (is it cut short?)"};
        continue;
      }
      Keep(found->second, line);
    }
  }

  // Reads the values of a wanted entity and keeps it unless the filter turns it down. The entity
  // stores only where its tokens start, so they must stay in place once it is kept.
  void Keep(std::uint16_t type, std::uint32_t line) {
    const std::size_t tokens = file_.tokens_.size(), texts = file_.texts_.size();
    SkipSpace();
    if (in_.Peek() != '(') throw Defect{"\"(\" expected after the entity's type"};
    List(0);
    ExpectChar(';');
    // Token positions and text offsets are stored in 32 bits. Checking before the entity is kept
    // means no shortened offset ends up in a kept entity.
    if (file_.tokens_.size() > UINT32_MAX / 2 || file_.texts_.size() > UINT32_MAX)
      throw Defect{"the file holds more than this import can keep"};
    VORStepFile::Entity entity{current, type, static_cast<std::uint32_t>(tokens), line};
    // The filter can read this entity's values, but Find gives null while the file is being read,
    // so it cannot follow references. A refused entity leaves no tokens, texts or index entry
    // behind.
    if (wanted_.filter && !wanted_.filter(file_, entity)) {
      file_.tokens_.resize(tokens);
      file_.texts_.resize(texts);
      return;
    }
    // Must come before the push_back, because the size at this point is the position the entity is
    // about to get.
    file_.index_.emplace_back(current, static_cast<std::uint32_t>(file_.entities_.size()));
    file_.entities_.push_back(entity);
  }

  // Reads an unsigned run of digits, straight from the block where it can and else character by
  // character. The first way takes nothing until it has succeeded, so the second starts again from
  // the first digit.
  template <typename Integer>
  Integer Number(const char* what) {
    Integer value = 0;
    // Up to 18 digits, whole in the block at hand, fit any integer read here.
    const char* const p = in_.Here();
    const char* const e = in_.End();
    const char* const limit = e - p > 18 ? p + 18 : e;
    const char* q = p;
    // A character below "0" wraps round to a huge unsigned value, so the one comparison with 9
    // rejects characters on both sides of the digits.
    for (unsigned digit; q != limit && (digit = static_cast<unsigned char>(*q) - unsigned{'0'}) <= 9; ++q)
      value = value * 10 + static_cast<Integer>(digit);
    // A run that reaches limit may have more digits, in the next block or past the eighteenth, and
    // is left to the slow way.
    if (q != limit && q != p && !(*q >= '0' && *q <= '9')) {
      in_.Take(q);
      return value;
    }
    value = 0;
    int digits = 0;
    for (int c = in_.Peek(); c >= '0' && c <= '9'; c = in_.Peek(), ++digits) {
      in_.Get();
      // Tests before multiplying, so value itself does not overflow. In a signed 64-bit integer
      // 9223372036854775808 fails at its last digit: 922337203685477580 is more than
      // (9223372036854775807 - 8) / 10 = 922337203685477579. Setting digits to 99 keeps it above
      // 19 for whatever digits follow, and the check after the loop refuses the number.
      if (value > (std::numeric_limits<Integer>::max() - (c - '0')) / 10) digits = 99;
      else value = value * 10 + static_cast<Integer>(c - '0');
    }
    if (digits == 0 || digits > 19) throw Defect{std::string("a ") + what + " that is no whole number of at most 19 digits"};
    return value;
  }

  // Gives an index rather than a pointer, because later pushes may move the tokens. A token that
  // is neither a list nor a typed value keeps the span Token starts with.
  std::uint32_t Push(Kind kind) {
    Token token;
    token.kind = kind;
    file_.tokens_.push_back(token);
    return static_cast<std::uint32_t>(file_.tokens_.size() - 1);
  }

  // The span counts the token itself and everything inside it, so index plus span is the next
  // value on the same level. For (1,(2,3)) the tokens are list, 1, list, 2, 3: the inner list has
  // span 3, the outer one 5.
  void Close(std::uint32_t at) { file_.tokens_[at].span = static_cast<std::uint32_t>(file_.tokens_.size() - at); }

  // Marks what was appended to texts_ since offset as the token's text. Offsets stay right when
  // texts_ grows and moves, where pointers would not.
  void SetText(std::uint32_t at, std::size_t offset) {
    file_.tokens_[at].text.offset = static_cast<std::uint32_t>(offset);
    file_.tokens_[at].text.length = static_cast<std::uint32_t>(file_.texts_.size() - offset);
  }

  // A bracketed list of values, the "(" next.
  void List(int depth) {
    // List and Value call each other, so this limit also bounds how deep the call stack gets on
    // hostile nesting.
    if (depth > VORStepFile::MaximumDepth)
      throw Defect{"lists nested deeper than " + std::to_string(VORStepFile::MaximumDepth) + " levels"};
    in_.Get();
    const std::uint32_t at = Push(Kind::List);
    SkipSpace();
    // The empty list is handled apart, because the loop below demands a value first. For the same
    // reason (1,) is refused: after the comma Value meets the bracket.
    if (in_.Peek() == ')') {
      in_.Get();
      Close(at);
      return;
    }
    for (;;) {
      SkipSpace();
      Value(depth + 1);
      SkipSpace();
      const int c = in_.Get();
      if (c == ')') break;
      if (c == ',') continue;
      if (c < 0) throw Defect{"the file ends inside the entity (is it cut short?)"};
      throw Defect{std::string("\",\" or \")\" expected, not \"") + static_cast<char>(c) + "\""};
    }
    Close(at);
  }

  // Chooses by the first character alone, as each kind of value begins differently. What is none
  // of the marked kinds and no number must be the name of a typed value.
  void Value(int depth) {
    const int c = in_.Peek();
    switch (c) {
      case '$': in_.Get(); Push(Kind::Unset); return;
      case '*': in_.Get(); Push(Kind::Derived); return;
      case '#': {
        in_.Get();
        // The token is pushed before the number is read and then filled in by index.
        const std::uint32_t at = Push(Kind::Ref);
        file_.tokens_[at].ref = Number<VORStepFile::Id>("reference");
        return;
      }
      case '\'': String(); return;
      case '"': Binary(); return;
      case '.': Enumeration(); return;
      case '(': List(depth); return;
      default: break;
    }
    if (c == '+' || c == '-' || (c >= '0' && c <= '9')) return Numeric();
    if (c < 0) throw Defect{"the file ends inside the entity (is it cut short?)"};
    if (!IsKeywordChar(c)) throw Defect{std::string("a value expected, not \"") + static_cast<char>(c) + "\""};
    // A typed value: TYPE(value).
    const std::uint32_t at = Push(Kind::Typed);
    const std::size_t offset = file_.texts_.size();
    // Copied into texts_ at once, before further reading can overwrite the word.
    file_.texts_ += Word();
    SetText(at, offset);
    SkipSpace();
    if (in_.Peek() != '(') throw Defect{"\"(\" expected after the type of a value"};
    // The bracket goes in as a list token of its own, so A('x') becomes typed, list, string with
    // spans 3, 2 and that of the string. Size, the index operator, Items and Inner rely on the
    // list standing right after the typed token.
    List(depth);
    Close(at);
  }

  void Numeric() {
    char buffer[404];
    // The number's text: where it lies whole in the block at hand, there; else copied.
    const char* begin = in_.Here();
    const char* last = begin;
    while (last != in_.End() && IsNumberChar(*last) && last - begin < 400) ++last;
    // Only a number followed by another character in the same block is known to be complete. Take
    // moves the position but leaves the bytes, so begin and last stay good as long as nothing more
    // is read.
    if (last != in_.End() && !IsNumberChar(*last)) {
      in_.Take(last);
    } else {
      std::size_t length = 0;
      for (int c = in_.Peek(); IsNumberChar(c); c = in_.Peek()) {
        if (length >= 400) throw Defect{"a number of more than 400 characters"};
        buffer[length++] = static_cast<char>(in_.Get());
      }
      begin = buffer;
      last = buffer + length;
    }
    // A point or an exponent makes a real, so 1. and 1E3 are reals and 10 is an integer.
    const bool real = std::any_of(begin, last, [](char c) { return c == '.' || c == 'E' || c == 'e'; });
    const auto text = [&] { return std::string(begin, last); };
    // from_chars takes a leading minus but no plus, so a plus is stepped over. Value calls this on
    // a sign or a digit, so there is a first character to look at.
    const char* first = begin + (*begin == '+' ? 1 : 0);
    const std::uint32_t at = Push(real ? Kind::Real : Kind::Integer);
    Token& token = file_.tokens_[at];
    std::from_chars_result result;
    if (real) result = std::from_chars(first, last, token.real);
    else result = std::from_chars(first, last, token.integer);
    if (result.ec == std::errc::result_out_of_range)
      throw Defect{"the number " + Clip(text()) + " is beyond what a double or a 64-bit integer holds"};
    // from_chars stops where the number ends, so 12-3 would pass as 12 if the stop were not
    // compared with last.
    if (result.ec != std::errc() || result.ptr != last || (real && !std::isfinite(token.real)))
      throw Defect{"\"" + Clip(text()) + "\" is no number"};
  }

  void Enumeration() {
    in_.Get();
    const std::uint32_t at = Push(Kind::Enum);
    const std::size_t offset = file_.texts_.size();
    // The name is kept in capitals without its points, so .t. becomes T. The end of input gives
    // -1, which is no name character, and so ends in the same defect.
    for (int c = in_.Get(); c != '.'; c = in_.Get()) {
      if (!IsKeywordChar(c) || file_.texts_.size() - offset > 256) throw Defect{"an enumeration (.NAME.) without its end"};
      file_.texts_ += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    }
    SetText(at, offset);
  }

  void Binary() {
    in_.Get();
    const std::uint32_t at = Push(Kind::Binary);
    const std::size_t offset = file_.texts_.size();
    // The hexadecimal digits are kept as characters, not turned into bytes; the end of input gives
    // -1, which HexDigit refuses.
    for (int c = in_.Get(); c != '"'; c = in_.Get()) {
      if (HexDigit(c) < 0) throw Defect{"a binary value (\"0...\") without its end"};
      file_.texts_ += static_cast<char>(c);
    }
    SetText(at, offset);
  }

  void String() {
    in_.Get();
    const std::uint32_t at = Push(Kind::String);
    const std::size_t offset = file_.texts_.size();
    std::string& out = file_.texts_;
    bool raw = false;  // bytes beyond ASCII as they are, to be checked as UTF-8
    for (;;) {
      // Plain runs are copied in one go, and Get handles the character that stopped them. At the
      // end of a block the run is empty and Get loads the next one; its first character may then
      // be a plain one, which the last branch appends.
      const char* const p = in_.Here();
      const char* q = p;
      while (q != in_.End() && IsPlainStringChar(*q)) ++q;
      out.append(p, q);
      in_.Take(q);
      const int c = in_.Get();
      if (c < 0) throw Defect{"a string has no end"};
      if (c == '\'') {
        if (in_.Peek() != '\'') break;
        in_.Get();
        out += '\'';
      } else if (c == '\\') {
        Escape(out);
      } else if (c == '\n' || c == '\r') {
        continue;  // a line break is no part of a string
      } else {
        raw = raw || c >= 0x80;
        out += static_cast<char>(c);
      }
    }
    // The checked text may differ in length, so it replaces the raw bytes before SetText measures
    // the string.
    if (raw) {
      const std::string text = VORTextChecks::Utf8OrLatin1(out.substr(offset));
      out.resize(offset);
      out += text;
    }
    SetText(at, offset);
  }

  // After a "\" in a string: its control directive.
  void Escape(std::string& out) {
    const int c = in_.Get();
    const auto expect = [&](char wanted) {
      if (in_.Get() != wanted) throw Defect{"a string holds a \"\\\" that starts no control directive"};
    };
    if (c == '\\') {
      out += '\\';
    } else if (c == 'S') {
      expect('\\');
      const int byte = in_.Get();
      if (byte < 0x20 || byte > 0x7E) throw Defect{"a string's \\S\\ is followed by no printable character"};
      // The character stands for the one 128 above it: \S\d is 0x64 + 0x80 = 0xE4, the letter ä.
      AppendUtf8(out, static_cast<std::uint32_t>(byte) + 0x80);
    } else if (c == 'P') {
      // The page \S\ reads from: only the Latin one (A) maps onto code points directly.
      const int page = in_.Get();
      if (page < 'A' || page > 'I') throw Defect{"a string's \\P\\ names no code page"};
      expect('\\');
    } else if (c == 'X') {
      const int kind = in_.Get();
      if (kind == '\\') {
        // The two declarations are evaluated from left to right, so the first digit read is the
        // high one.
        const int high = HexDigit(in_.Get()), low = HexDigit(in_.Get());
        if (high < 0 || low < 0) throw Defect{"a string's \\X\\ is not followed by two hexadecimal digits"};
        AppendUtf8(out, static_cast<std::uint32_t>(high * 16 + low));
      } else if (kind == '2' || kind == '4') {
        expect('\\');
        HexRun(out, kind == '2' ? 4 : 8);
      } else {
        throw Defect{"a string holds a \"\\X\" that is neither \\X\\, \\X2\\ nor \\X4\\"};
      }
    } else {
      throw Defect{"a string holds a \"\\\" that starts no control directive"};
    }
  }

  // The hexadecimal code units of a \X2\ or \X4\ run up to its \X0\.
  void HexRun(std::string& out, int digits) {
    // The first half of a surrogate pair, kept until the next code unit completes it; 0 when none
    // is waiting.
    std::uint32_t pendingHigh = 0;
    for (;;) {
      int c = in_.Get();
      if (c == '\\') {
        if (in_.Get() != 'X' || in_.Get() != '0' || in_.Get() != '\\')
          throw Defect{"a \\X2\\ or \\X4\\ run of a string does not end with \\X0\\"};
        if (pendingHigh) throw Defect{"a \\X2\\ run of a string ends inside a surrogate pair"};
        return;
      }
      std::uint32_t code = 0;
      for (int k = 0; k < digits; ++k) {
        // The first digit was already taken at the top of the loop, where it was tested for the
        // closing backslash.
        if (k > 0) c = in_.Get();
        const int digit = HexDigit(c);
        if (digit < 0) throw Defect{"a \\X2\\ or \\X4\\ run of a string holds a character that is no hexadecimal digit"};
        code = code * 16 + static_cast<std::uint32_t>(digit);
      }
      if (digits == 4 && code >= 0xD800 && code <= 0xDBFF && !pendingHigh) {
        pendingHigh = code;
        continue;
      }
      if (digits == 4 && code >= 0xDC00 && code <= 0xDFFF && pendingHigh) {
        // Joins the halves, 10 bits from each: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600. pendingHigh is then cleared so that the check below lets the character through.
        code = 0x10000 + ((pendingHigh - 0xD800) << 10) + (code - 0xDC00);
        pendingHigh = 0;
      }
      if (pendingHigh || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        throw Defect{"a \\X2\\ or \\X4\\ run of a string holds no character (a lone surrogate or beyond U+10FFFF)"};
      AppendUtf8(out, code);
    }
  }

  VORStepFile& file_;
  Source& in_;
  const VORStepFile::Wanted& wanted_;
  std::unordered_map<std::string_view, std::uint16_t> types_;  // the names in wanted_
  std::vector<bool> deferred_;
  std::string keyword_;
};

namespace {

bool ParseInto(VORStepFile& file, Source& source, const VORStepFile::Wanted& wanted, const std::string& name,
               std::string& error) {
  VORStepParser parser(file, source, wanted);
  try {
    parser.Parse();
    return true;
  } catch (const Defect& defect) {
    error = name + ": line " + std::to_string(source.line) + ": " +
            (parser.current ? "entity #" + std::to_string(parser.current) + ": " : std::string()) + defect.what;
  } catch (const std::bad_alloc&) {
    error = name + ": there is not enough memory to read it";
  }
  return false;
}

}  // namespace

// Reads the whole file and remembers its path for entities read later. After a failure the object
// is empty and error says why.
bool VORStepFile::Read(const std::string& path, const Wanted& wanted, std::string& error,
                       const std::function<bool(std::size_t, std::size_t)>& progress) {
  Clear();
  // Without O_NONBLOCK, opening a named pipe would wait for a writer before fstat could refuse it.
  // The flag is taken off again once the file is known to be a regular one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = path + ": cannot be read (" + std::strerror(errno) + ")";
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = path + ": cannot be read (not a regular file)";
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  Source source(fd, static_cast<std::size_t>(info.st_size), &progress);
  // While this is set Find gives null, because neither the table nor the sorted lists exist until
  // the parse has ended.
  reading_ = true;
  const bool read = ParseInto(*this, source, wanted, path, error);
  reading_ = false;
  ::close(fd);
  if (!read) Clear();
  else path_ = path;
  return read;
}

// Like Read, but on a text in memory; source is only the name used in messages. path_ stays empty,
// which tells Late to take deferred entities from text_.
bool VORStepFile::ReadText(std::string_view text, const std::string& source, const Wanted& wanted, std::string& error) {
  Clear();
  Source in(text);
  reading_ = true;
  const bool read = ParseInto(*this, in, wanted, source, error);
  reading_ = false;
  if (!read) Clear();
  else text_ = text;
  return read;
}

VORStepFile::~VORStepFile() {
  if (fd_ >= 0) ::close(fd_);
}

// Empties everything, so entity pointers and Values obtained before are no longer valid. The
// descriptor Late may have opened is closed too, as it belongs to the previous file.
void VORStepFile::Clear() {
  reading_ = false;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_.clear();
  text_ = std::string_view();
  deferred_.clear();
  slot_.clear();
  late_.clear();
  lateOf_.clear();
  readLate_.clear();
  window_.clear();
  windowStart_ = 0;
  windowToEnd_ = false;
  schemas_.clear();
  tokens_.clear();
  texts_.clear();
  entities_.clear();
  index_.clear();
}

// Where the numbers are about as many as the entities (as writers number them), each number's
// place is one look-up in a table by number; two entities of one number leave it to the sorted
// lists, which name the first such number.
bool VORStepFile::IndexDensely() {
  // The largest number among kept and deferred entities decides how long the table would be.
  Id largest = 0;
  for (const auto& kept : index_) largest = std::max(largest, kept.first);
  for (const auto& late : deferred_) largest = std::max(largest, late.first);
  const std::size_t count = index_.size() + deferred_.size();
  // Deferred is a flag bit in the slots, so positions must stay below it. With 1000 entities
  // numbers up to 4 * 1000 + 4096 = 8096 get a table; a largest number of 9000 would waste too
  // much and goes to the sorted lists.
  if (count >= Deferred || largest > 4 * static_cast<Id>(count) + 4096) return false;
  slot_.assign(static_cast<std::size_t>(largest) + 1, 0);
  for (const auto& kept : index_) {
    if (slot_[kept.first] != 0) return (slot_.clear(), false);
    // Positions are stored plus one, as 0 means that no entity has this number.
    slot_[kept.first] = kept.second + 1;
  }
  for (std::size_t k = 0; k < deferred_.size(); ++k) {
    std::uint32_t& slot = slot_[deferred_[k].first];
    // The flag already being set means two deferred entities share the number, which is left to
    // the sorted lists to report.
    if (slot & Deferred) return (slot_.clear(), false);
    if (slot == 0) slot = Deferred | static_cast<std::uint32_t>(k + 1);  // else the kept one is found first
  }
  // Swapping with an empty vector gives the memory back, which clear need not do. deferred_ stays,
  // in its present order, because the slots point into it and it holds the offsets.
  std::vector<std::pair<Id, std::uint32_t>>().swap(index_);
  return true;
}

// Gives the entity of this number or null when there is none, and reads a deferred one on first
// use. Such a read changes tokens_, texts_, late_ and the window although the method is const, and
// nothing is locked, so threads must not share the object without a lock. A failed read throws
// LateDefect.
const VORStepFile::Entity* VORStepFile::Find(Id id) const {
  if (reading_) return nullptr;
  std::size_t position = 0;
  if (!slot_.empty()) {
    const std::uint32_t slot = id < slot_.size() ? slot_[id] : 0;
    if (slot == 0) return nullptr;
    if (!(slot & Deferred)) return &entities_[slot - 1];
    position = (slot & ~Deferred) - 1;
  } else {
    // Paired with 0, the smallest second value, the search lands on the first entry whose number
    // is not below id.
    const auto found = std::lower_bound(index_.begin(), index_.end(), std::make_pair(id, std::uint32_t{0}));
    if (found != index_.end() && found->first == id) return &entities_[found->second];
    const auto late = std::lower_bound(deferred_.begin(), deferred_.end(), std::make_pair(id, std::uint64_t{0}));
    if (late == deferred_.end() || late->first != id) return nullptr;
    position = static_cast<std::size_t>(late - deferred_.begin());
  }
  // One entry per deferred entity: 0 while unread, else its position in late_ plus one.
  if (lateOf_.empty()) lateOf_.assign(deferred_.size(), 0);
  std::uint32_t& place = lateOf_[position];
  if (place == 0) {
    // Late appends to late_, so the new size is the position plus one. If it throws, place stays 0
    // and the next Find tries again.
    Late(id, deferred_[position].second);
    place = static_cast<std::uint32_t>(late_.size());
    // The order of reading is kept so that Release can tell which entities came after a Mark.
    readLate_.push_back(static_cast<std::uint32_t>(position));
  }
  return &late_[place - 1];
}

VORStepFile::Mark VORStepFile::Marked() const { return Mark{tokens_.size(), texts_.size(), late_.size(), readLate_.size()}; }

// Forgets the deferred entities read since mark and cuts the arrays back to it. With 2 read at the
// mark and 5 now, the entries of the last 3 return to 0 and a later Find reads them anew.
// Pointers, Values and texts from them must not be used afterwards, and a mark taken later than
// this one is void.
void VORStepFile::Release(const Mark& mark) const {
  for (std::size_t k = mark.readLate; k < readLate_.size(); ++k) lateOf_[readLate_[k]] = 0;
  readLate_.resize(mark.readLate);
  late_.resize(mark.late);
  tokens_.resize(mark.tokens);
  texts_.resize(mark.texts);
}

// Reads a deferred entity from the text or from a block of the file that holds it whole.
const VORStepFile::Entity* VORStepFile::Late(Id id, std::uint64_t where) const {
  // Undoes the packing made in Data: the offset above, the type in the low 16 bits.
  const std::uint64_t offset = where >> 16;
  const auto type = static_cast<std::uint16_t>(where & 0xFFFF);
  static const Wanted none;  // what the parser of one entity is given: nothing to keep but it
  const auto fail = [&](const std::string& what) { return LateDefect{"entity #" + std::to_string(id) + ": " + what}; };
  std::size_t size = std::size_t{1} << 20;
  bool reload = false;
  for (;;) {
    std::string_view text = text_.substr(std::min<std::size_t>(offset, text_.size()));
    // Whether the text reaches the real end. If it does, a defect is genuine; if not, the entity
    // may merely be cut off by the window.
    bool whole = true;
    if (!path_.empty()) {
      // The window of the last read serves again when the entity starts inside it, so entities
      // lying close together cost one read of the file.
      if (reload || offset < windowStart_ || offset >= windowStart_ + window_.size()) {
        if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) throw fail(std::string("the file cannot be read again (") + std::strerror(errno) + ")");
        window_.resize(size);
        const ssize_t got = ::pread(fd_, window_.data(), size, static_cast<off_t>(offset));
        if (got < 0) throw fail(std::string("the file cannot be read again (") + std::strerror(errno) + ")");
        window_.resize(static_cast<std::size_t>(got));
        windowStart_ = offset;
        // Fewer bytes than asked for are taken as the end of the file.
        windowToEnd_ = window_.size() < size;
      }
      text = std::string_view(window_).substr(offset - windowStart_);
      whole = windowToEnd_;
    }
    const std::size_t tokens = tokens_.size(), texts = texts_.size();
    Source source(text);
    VORStepParser parser(const_cast<VORStepFile&>(*this), source, none);
    try {
      late_.push_back(parser.Late(id, type));
      return &late_.back();
    } catch (const Defect& defect) {
      // Removes what the broken attempt pushed, so that a second one starts from the same place.
      tokens_.resize(tokens);
      texts_.resize(texts);
      if (whole) throw fail(defect.what);
      // Cut by the block's end: a larger block, from the entity on.
      size = std::max(size, text.size()) * 4;
      // Needed because offset still lies inside the old window, which would otherwise be used
      // again. An entity starting 1000 bytes before the end of a 1 MiB window is read again with 4
      // MiB from its own start, then with 16 MiB if that is still too little.
      reload = true;
    }
  }
}

// Goes through the kept entities in file order; deferred ones are not among them and are reached
// through Find alone.
std::vector<const VORStepFile::Entity*> VORStepFile::OfType(std::uint16_t type) const {
  std::vector<const Entity*> found;
  for (const Entity& entity : entities_)
    if (entity.type == type) found.push_back(&entity);
  return found;
}

VORStepFile::Value VORStepFile::Attribute(const Entity& entity, std::size_t k) const {
  return Values(entity)[k];  // invalid past the last
}

// Counts what the main arrays have reserved, not just what they use. The deferred list, entities
// read late and the window are left out.
std::size_t VORStepFile::KeptBytes() const {
  return tokens_.capacity() * sizeof(Token) + texts_.capacity() + entities_.capacity() * sizeof(Entity) +
         index_.capacity() * sizeof(index_[0]) + slot_.capacity() * sizeof(slot_[0]);
}

VORStepFile::Kind VORStepFile::Value::GetKind() const { return file_->tokens_[index_].kind; }

// Accepts reals, integers and typed values around them, so A(2.5) gives 2.5; otherwise gives false
// and leaves value as it was. Integers beyond 2^53 may be rounded.
bool VORStepFile::Value::Number(double& value) const {
  if (!IsValid()) return false;
  const Token& token = file_->tokens_[index_];
  if (token.kind == Kind::Real) value = token.real;
  else if (token.kind == Kind::Integer) value = static_cast<double>(token.integer);
  else if (token.kind == Kind::Typed) return Inner().Number(value);
  else return false;
  return true;
}

// Gives 0 for anything that is no reference.
VORStepFile::Id VORStepFile::Value::Ref() const {
  return Is(Kind::Ref) ? file_->tokens_[index_].ref : 0;
}

// For a typed value this is the name of its type, not what it wraps. The view points into texts_,
// which may move when Find reads a deferred entity and is cut by Release, so copy what must last
// longer.
std::string_view VORStepFile::Value::Text() const {
  if (!IsValid()) return std::string_view();
  const Token& token = file_->tokens_[index_];
  if (token.kind != Kind::String && token.kind != Kind::Enum && token.kind != Kind::Typed && token.kind != Kind::Binary)
    return std::string_view();
  return std::string_view(file_->texts_).substr(token.text.offset, token.text.length);
}

std::size_t VORStepFile::Value::Size() const {
  if (!IsValid()) return 0;
  const Token& token = file_->tokens_[index_];
  if (token.kind == Kind::Typed) return Value(file_, index_ + 1).Size();
  if (token.kind != Kind::List) return 0;
  std::size_t count = 0;
  // Steps from value to value by their spans: in (1,(2,3)) k goes from 1 to 2 to 5, which counts 2
  // items.
  for (std::uint32_t k = index_ + 1; k < index_ + token.span; k += file_->tokens_[k].span) ++count;
  return count;
}

// Gives an invalid Value past the end or on something that is no list. It walks from the first
// item each time, so Items is cheaper for going through a long list.
VORStepFile::Value VORStepFile::Value::operator[](std::size_t n) const {
  if (!IsValid()) return Value();
  const Token& token = file_->tokens_[index_];
  if (token.kind == Kind::Typed) return Value(file_, index_ + 1)[n];
  if (token.kind != Kind::List) return Value();
  std::uint32_t k = index_ + 1;
  for (std::size_t i = 0; i < n && k < index_ + token.span; ++i) k += file_->tokens_[k].span;
  if (k >= index_ + token.span) return Value();
  return Value(file_, k);
}

std::vector<VORStepFile::Value> VORStepFile::Value::Items() const {
  std::vector<Value> items;
  if (!IsValid()) return items;
  const Token& token = file_->tokens_[index_];
  if (token.kind == Kind::Typed) return Value(file_, index_ + 1).Items();
  if (token.kind != Kind::List) return items;
  for (std::uint32_t k = index_ + 1; k < index_ + token.span; k += file_->tokens_[k].span) items.emplace_back(file_, k);
  return items;
}

VORStepFile::Value VORStepFile::Value::Inner() const {
  if (!Is(Kind::Typed)) return *this;
  // The token after the typed one is its bracket, whose first item is the value; an empty bracket
  // gives an invalid Value.
  return Value(file_, index_ + 1)[0];
}
