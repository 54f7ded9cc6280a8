// VORNumberText: the one place where numbers become texts and texts become numbers.
//
// Every number the host writes or reads (lengths, documents, value files, exports, macros,
// messages, the workbench's fields) goes through these functions, which never look at the
// process locale: the decimal separator is always ".", there is no digit grouping, and a text
// written here reads back the same whatever locale the user runs in.
#pragma once

#include "VORExport.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace VORNumberText {

// Shortest text that reads back as exactly the same double ("0.1", "1e+300", "-2.5").
VORHostAPI std::string Shortest(double value);
// As printf "%.*f": decimals digits after the point.
VORHostAPI std::string Fixed(double value, int decimals);
// As Fixed, then without the zeros that end the decimals (and the point when none is left), and
// "0" for a value that rounds to minus zero: "12.5" for 12.50, "3" for 3.000, "0" for -0.0001 at
// 3 decimals. Empty when Fixed gives nothing.
VORHostAPI std::string Trimmed(double value, int decimals);
// Writes value at at (at most 32 bytes, end the end of the room) in plain decimal notation with
// the fewest decimals, up to 6, that read back as the same double; other values in the shortest
// form that reads back ("1e-07"). Answers the end of what was written. For writers of many
// numbers, which put their lines together in a buffer of their own.
VORHostAPI char* WriteFewestDecimals(char* at, char* end, double value);
// As printf "%.*g": precision significant digits, trailing zeros removed.
VORHostAPI std::string General(double value, int precision = 6);
VORHostAPI std::string Integer(long long value);

// A printf format holding one conversion of a double (flags "-+ #0", width, precision, one of
// e E f F g G with an optional l) amid ordinary text, "%%" for a percent sign. Answers false,
// with text empty, for any other format.
VORHostAPI bool FormatReal(const char* format, double value, std::string& text);
// The same for one conversion of an int ("%d" or "%i", flags, width).
VORHostAPI bool FormatInteger(const char* format, long long value, std::string& text);

// Length of the unsigned decimal number at the start of text: digits with an optional point (at
// least one digit in all), then an exponent only where digits follow it; 0 when there is none.
// For readers that take a number out of a longer text ("12.5mm", "Col.2+350").
VORHostAPI std::size_t UnsignedRealLength(std::string_view text);

// Reads a decimal real at the very start of text: an optional sign, digits with an optional
// point (at least one digit), an optional exponent ("e" or "E", optional sign, digits). Answers
// the number of characters used, 0 when no number starts there (value then untouched). A number
// too small for a double reads as 0 or the nearest subnormal; one too large reads as an infinity.
VORHostAPI std::size_t ReadReal(std::string_view text, double& value);
// Reads a decimal integer (optional sign, digits) at the start of text; answers the characters
// used, 0 when there is none or it does not fit a long long.
VORHostAPI std::size_t ReadInteger(std::string_view text, long long& value);

// The whole text, blanks (space, TAB) allowed around it, is one finite real.
VORHostAPI bool ParseReal(std::string_view text, double& value);
// The whole text, blanks allowed around it, is one integer.
VORHostAPI bool ParseInteger(std::string_view text, long long& value);

}  // namespace VORNumberText
