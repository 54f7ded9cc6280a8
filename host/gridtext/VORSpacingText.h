// Spacing text: a frame table written as text, read into the rows of a semi-regular interval
// chain and written back from them.
//
// The text is a sequence of tokens separated by blanks: "N*S" is N intervals of spacing S, "S"
// one interval; S is a length with an optional unit (millimetres without one), N a whole number
// of at least 1. One "|" marks the origin: the tokens before it lay out intervals outward before
// the origin, read from the "|" leftward; those after it outward after the origin. Without "|"
// every interval lies after the origin. "2*600 | 8*700 4*750 650" gives planes at -1200, -600,
// 0, 700, ..., 5600, 6350, 7100, 7850, 8600 and 9250.
//
// Rows are those of the chain: (start, end, spacing) with plane indices counted outward from the
// origin (negative before it), the rows before the origin first, outermost first, then those
// after it, innermost first; neighbours of equal spacing are one row. Plane indices stay within
// the chain's range, -MaxIndex to MaxIndex: a longer text is refused as it is read, before
// anything is laid out.
#pragma once

#include "VORExport.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct VORSpacingRow {
  int start = 0;
  int end = 0;
  double spacing = 0.0;  // millimetres
  bool operator==(const VORSpacingRow&) const = default;
};

// A text that cannot be read: what is wrong, and the column (from 1) where it is.
struct VORGridTextError {
  std::string message;
  std::size_t column = 0;
  // "column 7: unknown unit "km"".
  std::string Describe() const;
};

namespace VORSpacingText {

inline constexpr int MaxIndex = 1000;

// How many intervals each side may take: the whole chain, or what is left of it beyond the ends
// of a chain that already has rows.
struct Room {
  int before = MaxIndex;
  int after = MaxIndex;
};

// Reads text into rows; false with the error when it cannot be read or does not fit in room,
// rows then untouched.
VORHostAPI bool Parse(std::string_view text, std::vector<VORSpacingRow>& rows, VORGridTextError& error,
                      Room room = Room());

// The positions of every plane of the chain in millimetres, ascending, 0.0 included: the sums
// of the spacings outward from the origin on each side.
VORHostAPI std::vector<double> Positions(const std::vector<VORSpacingRow>& rows);

// The shortest text that reads back to rows (neighbours of equal spacing are written as one
// token). False with the reason when rows do not form a chain (see above).
VORHostAPI bool Format(const std::vector<VORSpacingRow>& rows, std::string& text, std::string& reason);

}  // namespace VORSpacingText
