// Numbers and lengths as macros write them, and numbers as the printed form writes them.
#pragma once

#include "VORExport.h"

#include <optional>
#include <string>
#include <string_view>

namespace VORMacroNumbers {

// A decimal number ("-12.5", "1e3"), finite, the whole word.
VORHostAPI std::optional<double> ParseNumber(std::string_view word);
// A whole number ("3", "-1"), the whole word.
VORHostAPI std::optional<int> ParseInteger(std::string_view word);
// A length in millimetres: a number, optionally followed by a unit symbol mm, cm, m, in or ft
// ("0.5in" is 12.7).
VORHostAPI std::optional<double> ParseLength(std::string_view word);
// Millimetres in one unit of that symbol; nullopt for an unknown symbol.
VORHostAPI std::optional<double> MillimetresPerUnit(std::string_view symbol);
// The shortest decimal text that reads back as value rounded to a millionth ("-20", "12.5",
// "0.333333"); -0 prints as 0.
VORHostAPI std::string Format(double value);
// The three coordinates of a point so, separated by blanks.
VORHostAPI std::string FormatPoint(double x, double y, double z);

}  // namespace VORMacroNumbers
