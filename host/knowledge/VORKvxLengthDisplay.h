// VORKvxLengthDisplay: a length text written for reading. The parameters write lengths with the
// decimals their sums need (far finer than the model tolerance); a field that only shows the
// value reads better with the fewest decimals that still give the same length within the model
// tolerance: 6 m in feet shows as "19.68504ft", not "19.6850393701ft".
#pragma once

#include "VORExport.h"

#include <string>

// The shortest text of the length text (a number and a unit symbol, "19.6850393701ft") whose
// value is within toleranceMillimetres of it, in the same unit; the text itself when it is no
// length this host reads, or when nothing shorter holds.
VORHostAPI std::string VORKvxShortestLengthText(const std::string& text, double toleranceMillimetres);
