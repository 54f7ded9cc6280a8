#include "gridtext/VORSpacingText.h"

#include "gridtext/VORGridTextLength.h"
#include "services/VORSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace VORGridTextLength;

std::string VORGridTextError::Describe() const { return "column " + std::to_string(column) + ": " + message; }

namespace VORSpacingText {

namespace {

// One token: count intervals of spacing, read at column.
struct Item {
  // Stays 1 for a token without "*".
  std::uint64_t count = 1;
  double spacing = 0.0;
  // 1-based, kept so that Parse can still point at the token when a side turns out too long.
  std::size_t column = 0;
};

// Planes closer than the model's tolerance are one plane to the model: a spacing below it is
// refused as 0 is, and so is one that the sum loses beside a far plane (more than half of it
// rounded away at the item's outermost plane, where the step is smallest); extent is where the
// item starts.
bool PartsItsPlanes(double extent, std::uint64_t count, double spacing, std::string& why) {
  const double tolerance = VORSettings::Current().distanceTolerance;
  const double last = extent + static_cast<double>(count - 1) * spacing;
  if (spacing >= tolerance && (last + spacing) - last >= spacing / 2) return true;
  why = "a spacing of " + Exact(spacing) + " mm parts its planes by less than the model's tolerance (" +
        Exact(tolerance) + " mm)";
  return false;
}

// What refuses a side that takes more intervals than room.
std::string TooMany(int room, const char* side) {
  // When the room is the chain's own limit the message gives the range of planes; otherwise it
  // gives the smaller room the caller allowed.
  if (room == MaxIndex)
    return "more than " + std::to_string(MaxIndex) + " intervals " + side + " the origin (the chain holds planes " +
           std::to_string(-MaxIndex) + " to " + std::to_string(MaxIndex) + ")";
  return "more intervals " + std::string(side) + " the origin than the chain has room for (" + std::to_string(room) +
         ")";
}

class Reader {
public:
  Reader(std::string_view text, VORGridTextError& error) : text_(text), error_(error) {}

  // Both lists must come in empty: the items go to `after` until a "|" shows that they belong
  // before the origin. A text without "|" lies wholly after it.
  bool Read(std::vector<Item>& before, std::vector<Item>& after, bool& sawBar) {
    std::vector<Item>* side = &after;
    std::uint64_t planes = 0;  // on the side being read
    sawBar = false;
    std::size_t barColumn = 0;
    for (std::size_t at = SkipBlanks(text_, 0); at < text_.size(); at = SkipBlanks(text_, at)) {
      if (text_[at] == '|') {
        if (sawBar)
          return Fail("a second \"|\" (the first is at column " + std::to_string(barColumn) +
                          "); one \"|\" marks the origin",
                      at);
        // What was read so far lies before the origin.
        sawBar = true;
        barColumn = at + 1;
        // In "2*300 | 500" the item 2*300 sits in `after` until this swap moves it to `before`;
        // `after` is then empty and takes the 500.
        before.swap(after);
        side = &after;
        // Each side may use the full MaxIndex by itself.
        planes = 0;
        ++at;
        continue;
      }
      Item item;
      if (!ReadItem(at, item)) return false;
      // Counted before any plane is laid out: a huge count costs nothing. Each side is held to
      // its own room once it is known which side a token is on (Parse).
      if (item.count > static_cast<std::uint64_t>(MaxIndex) - planes)
        return Fail(TooMany(MaxIndex, sawBar ? "after" : "on one side of"), item.column - 1);
      // The test above subtracts instead of adding, so even a count near the top of 64 bits cannot
      // wrap around. It keeps planes at or below MaxIndex.
      planes += item.count;
      side->push_back(item);
    }
    return true;
  }

private:
  bool Fail(std::string message, std::size_t at) {
    error_.message = std::move(message);
    error_.column = at + 1;
    return false;
  }

  // The token at `at`; at moves past it.
  bool ReadItem(std::size_t& at, Item& item) {
    item.column = at + 1;
    std::size_t length = NumberLength(text_, at);
    if (length == 0) {
      if (text_[at] == '-' || text_[at] == '+')
        return Fail("a spacing has no sign: intervals before the origin go before \"|\"", at);
      return Fail("a spacing or a count is expected, not \"" + std::string(Word(at)) + "\"", at);
    }
    const std::size_t first = at;
    // The first number is a count if a "*" follows and the spacing if not, so it is measured here
    // but converted later. In "2*300" the 2 becomes the count; in "300" `at` still stands on the
    // number for ReadSpacing.
    std::size_t next = SkipBlanks(text_, at + length);
    if (next < text_.size() && text_[next] == '*') {
      if (!ReadCount(first, length, item.count)) return false;
      at = SkipBlanks(text_, next + 1);
      length = NumberLength(text_, at);
      if (length == 0) {
        if (at >= text_.size()) return Fail("a spacing is expected after \"*\"", at);
        return Fail("a spacing is expected after \"*\", not \"" + std::string(Word(at)) + "\"", at);
      }
    }
    return ReadSpacing(at, length, item.spacing);
  }

  bool ReadCount(std::size_t at, std::size_t length, std::uint64_t& count) {
    std::string_view digits = text_.substr(at, length);
    // The number found may be a decimal such as 1.5 or 1e3; a count must consist of digits alone.
    for (char c : digits)
      if (!IsDigit(c)) return Fail("the count \"" + std::string(digits) + "\" is no whole number", at);
    // Fails for digits beyond 64 bits. A count that fits but exceeds MaxIndex passes here and is
    // refused in Read.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (error == std::errc::result_out_of_range)
      return Fail("the count " + std::string(digits) + " is more than the chain holds (" + std::to_string(MaxIndex) +
                      " intervals a side)",
                  at);
    if (error != std::errc() || end != digits.data() + digits.size())
      return Fail("the count \"" + std::string(digits) + "\" is no whole number", at);
    if (count == 0) return Fail("a count of 0 intervals", at);
    return true;
  }

  // The spacing whose number starts at `at`, with its unit; at moves past it.
  bool ReadSpacing(std::size_t& at, std::size_t length, double& spacing) {
    double number = 0.0;
    auto [end, error] = std::from_chars(text_.data() + at, text_.data() + at + length, number, std::chars_format::general);
    if (error != std::errc() || !std::isfinite(number))
      return Fail("the spacing \"" + std::string(text_.substr(at, length)) + "\" is out of range", at);
    const std::size_t numberAt = at;
    at += length;
    double factor = 1.0;
    std::size_t unitAt = SkipBlanks(text_, at);
    if (unitAt < text_.size() && IsLetter(text_[unitAt])) {
      std::size_t unitEnd = unitAt;
      while (unitEnd < text_.size() && IsLetter(text_[unitEnd])) ++unitEnd;
      const std::string_view symbol = text_.substr(unitAt, unitEnd - unitAt);
      std::optional<double> perUnit = MillimetresPerUnit(symbol);
      if (!perUnit) {
        std::string message = "unknown unit \"" + std::string(symbol) + "\" (units: " + UnitList() + ")";
        // "3x600" is a count and a spacing written with the sign of a product.
        if ((symbol == "x" || symbol == "X") && NumberLength(text_, unitEnd) > 0)
          message += "; N intervals of S are written N*S: \"" + std::string(text_.substr(numberAt, length)) + "*" +
                     std::string(Word(unitEnd)) + "\"";
        return Fail(message, unitAt);
      }
      factor = *perUnit;
      at = unitEnd;
    }
    if (at < text_.size() && !IsBlank(text_[at]) && text_[at] != '|')
      return Fail("unexpected \"" + std::string(Word(at)) + "\" after a spacing", at);
    spacing = number * factor;
    if (!std::isfinite(spacing)) return Fail("the spacing is out of range", numberAt);
    if (!(spacing > 0.0)) return Fail("a spacing of 0", numberAt);
    return true;
  }

  // The text from `at` up to the next blank, for messages.
  std::string_view Word(std::size_t at) const {
    // The first character is taken even if it is a "|", so that a message about a misplaced "|"
    // has something to quote.
    std::size_t end = at;
    while (end < text_.size() && !IsBlank(text_[end]) && (end == at || text_[end] != '|')) ++end;
    return text_.substr(at, end - at);
  }

  std::string_view text_;
  VORGridTextError& error_;
};

// Appends the rows of one side, walked from the origin outward; sign -1 before the origin.
template <class Items>
void SideRows(const Items& items, int sign, std::vector<VORSpacingRow>& rows) {
  // Item counts become plane indexes counted from 0 at the origin. The items 2*300, 300 and 500
  // give rows (0, 3) of 300 and (3, 4) of 500; with sign -1 they give (0, -3) and (-3, -4).
  int index = 0;
  // False until this side has a row of its own. rows may already hold the other side, whose last
  // row must not be extended across the origin.
  bool open = false;
  for (const Item& item : items) {
    // The cast relies on Read having held each side to MaxIndex intervals.
    const int next = index + sign * static_cast<int>(item.count);
    if (open && rows.back().spacing == item.spacing) {
      rows.back().end = next;
    } else {
      rows.push_back({index, next, item.spacing});
      open = true;
    }
    index = next;
  }
}

// Where the rows before the origin end: rows [0, split) are before it, [split, size) after.
std::size_t Split(const std::vector<VORSpacingRow>& rows) {
  // Stops at the first row that does not run downward. A downward row further on is then counted
  // as after the origin, where Format refuses it.
  std::size_t split = 0;
  while (split < rows.size() && rows[split].end < rows[split].start) ++split;
  return split;
}

}  // namespace

bool Parse(std::string_view text, std::vector<VORSpacingRow>& rows, VORGridTextError& error, Room room) {
  std::vector<Item> before, after;
  bool sawBar = false;
  if (!Reader(text, error).Read(before, after, sawBar)) return false;
  // Before the origin the tokens are read leftward from "|": the last one is innermost.
  std::vector<Item> inward(before.rbegin(), before.rend());
  auto fits = [&error](const std::vector<Item>& items, int available, const char* side) {
    std::uint64_t planes = 0;
    double extent = 0.0;
    for (const Item& item : items) {
      planes += item.count;
      if (planes > static_cast<std::uint64_t>(std::max(available, 0))) {
        error.message = TooMany(available, side);
        error.column = item.column;
        return false;
      }
      if (!PartsItsPlanes(extent, item.count, item.spacing, error.message)) {
        error.column = item.column;
        return false;
      }
      // The outermost plane must have a position: lengths near the largest double would sum
      // to infinity.
      extent += static_cast<double>(item.count) * item.spacing;
      if (!std::isfinite(extent)) {
        error.message = std::string("the planes ") + side + " the origin reach beyond the largest length";
        error.column = item.column;
        return false;
      }
    }
    return true;
  };
  if (!fits(inward, room.before, "before") || !fits(after, room.after, "after")) return false;
  std::vector<VORSpacingRow> read;
  std::vector<VORSpacingRow> negative;
  SideRows(inward, -1, negative);
  read.assign(negative.rbegin(), negative.rend());
  SideRows(after, 1, read);
  rows = std::move(read);
  return true;
}

// Sums spacings outward from 0 on each side and joins the sides in ascending order. Rows (-1, -3)
// of 300, (0, -1) of 500 and (0, 1) of 400 give -1100, -800, -500, 0, 400. The rows are taken to
// form a proper chain; this is not checked.
std::vector<double> Positions(const std::vector<VORSpacingRow>& rows) {
  const std::size_t split = Split(rows);
  std::vector<double> before, after;
  double p = 0.0;
  // Goes down from the row next to the origin, since the distance has to grow outward.
  for (std::size_t r = split; r-- > 0;)
    for (int k = rows[r].end; k < rows[r].start; ++k) {
      p += rows[r].spacing;
      before.push_back(-p);
    }
  p = 0.0;
  for (std::size_t r = split; r < rows.size(); ++r)
    for (int k = rows[r].start; k < rows[r].end; ++k) {
      p += rows[r].spacing;
      after.push_back(p);
    }
  std::vector<double> positions(before.rbegin(), before.rend());
  // The origin's plane is there even without rows, so the result has at least one position.
  positions.push_back(0.0);
  positions.insert(positions.end(), after.begin(), after.end());
  return positions;
}

bool Format(const std::vector<VORSpacingRow>& rows, std::string& text, std::string& reason) {
  const std::size_t split = Split(rows);
  // The chain's rules: each side runs outward from 0 without gaps, within the index range,
  // every spacing positive and finite.
  auto check = [&](std::size_t r, int expectedStart) -> bool {
    const VORSpacingRow& row = rows[r];
    const std::string which = "row " + std::to_string(r + 1) + " (" + std::to_string(row.start) + ", " +
                              std::to_string(row.end) + ")";
    if (row.start == row.end) return reason = which + " spans no interval", false;
    if (row.start != expectedStart)
      return reason = which + " should start at " + std::to_string(expectedStart), false;
    if (std::abs(row.end) > MaxIndex) return reason = which + " ends beyond plane " + std::to_string(MaxIndex), false;
    if (!std::isfinite(row.spacing) || !(row.spacing > 0.0)) return reason = which + " has no positive spacing", false;
    // Its text would not read back: Parse refuses such a spacing.
    if (row.spacing < VORSettings::Current().distanceTolerance)
      return reason = which + " has a spacing below the model's tolerance", false;
    return true;
  };
  for (std::size_t r = split; r-- > 0;)
    if (!check(r, r + 1 == split ? 0 : rows[r + 1].end)) return false;
  for (std::size_t r = split; r < rows.size(); ++r) {
    if (rows[r].end < rows[r].start) {
      reason = "row " + std::to_string(r + 1) + " lies before the origin but follows rows after it";
      return false;
    }
    if (!check(r, r == split ? 0 : rows[r - 1].end)) return false;
  }
  auto token = [](int count, double spacing) {
    const std::string s = Exact(spacing);
    return count == 1 ? s : std::to_string(count) + "*" + s;
  };
  // Neighbours of equal spacing would read back as one row: they are written as one token.
  std::vector<std::string> tokens;
  for (std::size_t r = 0; r < split;) {
    std::size_t last = r;
    while (last + 1 < split && rows[last + 1].spacing == rows[r].spacing) ++last;
    tokens.push_back(token(rows[last].start - rows[r].end, rows[r].spacing));
    r = last + 1;
  }
  if (split > 0) tokens.push_back("|");
  for (std::size_t r = split; r < rows.size();) {
    std::size_t last = r;
    while (last + 1 < rows.size() && rows[last + 1].spacing == rows[r].spacing) ++last;
    tokens.push_back(token(rows[last].end - rows[r].start, rows[r].spacing));
    r = last + 1;
  }
  std::string joined;
  for (const std::string& t : tokens) joined += (joined.empty() ? "" : " ") + t;
  text = std::move(joined);
  return true;
}

}  // namespace VORSpacingText
