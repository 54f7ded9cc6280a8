#include "features/VORFaceListText.h"
#include "runtime/VORCountingDigits.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const Members[] = {"names", "positions", "subsets"};

bool IsPlain(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
  });
}

// Text written straight into a buffer of a mebibyte, handed to the sink whenever it fills: a
// face's line is a few dozen bytes, and appending them one by one to a string costs more than
// making them.
class Out {
public:
  explicit Out(const std::function<bool(std::string_view)>& sink) : sink_(sink), buffer_(Size), at_(buffer_.data()) {}

  // Room for n bytes at the cursor; Advance(end) takes what was written up to end.
  char* Room(std::size_t n) {
    if (static_cast<std::size_t>(buffer_.data() + buffer_.size() - at_) < n) {
      Flush();
      if (buffer_.size() < n) {
        buffer_.resize(n);
        at_ = buffer_.data();
      }
    }
    return at_;
  }
  void Advance(char* end) { at_ = end; }
  void Put(std::string_view text) { Advance(std::copy(text.begin(), text.end(), Room(text.size()))); }
  bool Flush() {
    const std::size_t used = static_cast<std::size_t>(at_ - buffer_.data());
    if (used > 0 && good_) good_ = sink_(std::string_view(buffer_.data(), used));
    at_ = buffer_.data();
    return good_;
  }

private:
  static constexpr std::size_t Size = 1 << 20;
  const std::function<bool(std::string_view)>& sink_;
  std::vector<char> buffer_;
  char* at_;
  bool good_ = true;
};

// The element lines of the lists: the indent, the value, a comma but after the last element.
class Lines {
public:
  Lines(Out& out, const VORGridFaceTable& table, std::size_t indent) : out_(out), table_(table), indent_(indent) {
    // Each plain prefix's opening of a name, with its quote and dot (and the sign before the
    // origin), padded so that it is copied whole in one go.
    for (const std::string& prefix : table.prefixes) {
      Opening opening;
      opening.plain = IsPlain(prefix) && prefix.size() + 3 <= sizeof opening.after;
      if (opening.plain) {
        opening.size = prefix.size() + 2;
        const std::string after = "\"" + prefix + ".";
        std::memcpy(opening.after, after.data(), after.size());
        std::memcpy(opening.before, after.data(), after.size());
        opening.before[after.size()] = '-';
      }
      openings_.push_back(opening);
    }
  }

  // A name as the JSON library quotes it; a pattern name of a plain prefix is put together here.
  void Name(std::size_t k, bool last) {
    const Opening& opening = openings_[table_.subsetOf[k]];
    if (!opening.plain || !table_.FollowsPattern(k)) {
      const std::string name = table_.Name(k);
      Other(IsPlain(name) ? "\"" + name + "\"" : nlohmann::json(name).dump(), last);
      return;
    }
    char* at = Start(96);
    const bool before = k < table_.before;
    std::memcpy(at, before ? opening.before : opening.after, sizeof opening.after);
    at += opening.size + (before ? 1 : 0);
    at = SideDigits(at, table_.SideNumber(k));
    *at++ = '"';
    Finish(at, last);
  }
  void Position(double position, bool last) {
    char* at = Start(96);
    if (position == std::trunc(position) && std::fabs(position) < 1e15) {
      // A whole number (most grid positions): its digits and ".0", as the library writes it.
      if (std::signbit(position)) *at++ = '-';
      at = std::to_chars(at, at + 24, static_cast<long long>(std::fabs(position))).ptr;
      *at++ = '.';
      *at++ = '0';
    } else {
      // The library's own shortest form of a double, as its writer gives it.
      at = nlohmann::detail::to_chars(at, at + 64, position);
    }
    Finish(at, last);
  }
  void Subset(std::uint32_t subset, bool last) {
    char* at = Start(32);
    if (subset < 10) *at++ = static_cast<char>('0' + subset);
    else at = std::to_chars(at, at + 16, subset).ptr;
    Finish(at, last);
  }

private:
  // The digits of a face's number on its side (room for 24 bytes): the numbers go one by one
  // down to the origin and up from it, so the digits of their hundred are kept and only the last
  // two change.
  char* SideDigits(char* at, std::size_t number) { return digits_.Write(at, number); }

  char* Start(std::size_t value) {
    static constexpr char Spaces[] = "                                ";
    char* at = out_.Room(indent_ + value + 2);
    if (indent_ <= 32 && value >= 32) std::memcpy(at, Spaces, 32);  // one copy of a known length
    else std::memset(at, ' ', indent_);
    return at + indent_;
  }
  void Finish(char* at, bool last) {
    if (!last) *at++ = ',';
    *at++ = '\n';
    out_.Advance(at);
  }
  void Other(const std::string& quoted, bool last) {
    char* at = Start(quoted.size());
    Finish(std::copy(quoted.begin(), quoted.end(), at), last);
  }

  Out& out_;
  const VORGridFaceTable& table_;
  const std::size_t indent_;
  struct Opening {
    bool plain = false;
    std::size_t size = 0;  // of the opening after the origin: quote, prefix, dot
    char after[48] = {};
    char before[48] = {};
  };
  std::vector<Opening> openings_;
  VORCountingDigits<1> digits_;
};

}  // namespace

bool VORFaceListText::Write(const VORGridFaceTable& table, std::size_t indent,
                            const std::function<bool(std::string_view)>& sink) {
  const std::size_t count = table.Size();
  const std::string member(indent + 1, ' ');
  Out out(sink);
  out.Put("{\n");
  Lines lines(out, table, indent + 2);
  for (std::size_t which = 0; which < 3; ++which) {
    out.Put(member);
    out.Put("\"");
    out.Put(Members[which]);
    out.Put(count == 0 ? "\": []" : "\": [\n");
    for (std::size_t k = 0; k < count; ++k) {
      const bool last = k + 1 == count;
      if (which == 0) lines.Name(k, last);
      else if (which == 1) lines.Position(table.positions[k], last);
      else lines.Subset(table.subsetOf[k], last);
    }
    if (count > 0) {
      out.Put(member);
      out.Put("]");
    }
    out.Put(which < 2 ? ",\n" : "\n");
  }
  out.Put(std::string(indent, ' '));
  out.Put("}");
  return out.Flush();
}
