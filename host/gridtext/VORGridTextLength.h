// Lengths and numbers as grid references and spacing texts write them: a decimal number read
// and written the same in every locale, optionally followed by a unit symbol of the length
// magnitude (mm, cm, m, in, ft), millimetres when there is none.
#pragma once

#include "VORExport.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace VORGridTextLength {

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Skips blanks from at; answers the first place that is no blank.
VORHostAPI std::size_t SkipBlanks(std::string_view text, std::size_t at);

// The unsigned decimal number that starts at `at` ("12", "0.5", ".5", "1e3"): its length in
// characters, 0 when none starts there.
VORHostAPI std::size_t NumberLength(std::string_view text, std::size_t at);

// Millimetres in one unit of that symbol; nullopt for a symbol the length magnitude lacks.
VORHostAPI std::optional<double> MillimetresPerUnit(std::string_view symbol);

// A whole text that is one length: an optional sign, a number, optionally blanks and a unit
// ("-12.5", "1.2m", "+0.5 in"); millimetres. nullopt for anything else or a length that is not
// finite in millimetres.
VORHostAPI std::optional<double> ParseLength(std::string_view text);

// The unit symbols known, for messages ("mm, cm, m, in, ft").
VORHostAPI std::string UnitList();

// The shortest text that reads back as exactly value ("600", "0.1", "1e+300").
VORHostAPI std::string Exact(double value);

// value rounded to a millionth, in its shortest text ("1250", "-0.333333"); -0 is "0". For what
// is computed by sums and shown to the user, where the last bits are noise.
VORHostAPI std::string Rounded(double value);

// value with its sign always written ("+250", "-12.5", "+0").
VORHostAPI std::string Signed(double value);

}  // namespace VORGridTextLength
