// The macro lines of grid text: "expect locate REF X Y Z", "expect where X Y Z GRIDSET FACE
// OFFSET", and the user's "intervals TEXT", which lays a spacing text into the semi-regular
// frame's interval list through the frame's own Add button.
#pragma once

#include "VORExport.h"
#include "macro/VORMacroHost.h"

#include <string>
#include <string_view>

namespace VORMacroGridTextLines {

void ExpectLocate(VORMacroHost& host, const VORMacroLine& line);
void ExpectWhere(VORMacroHost& host, const VORMacroLine& line);
void Intervals(VORMacroHost& host, const VORMacroLine& line);

// How laying a text into the semi-regular frame ended.
enum class VORIntervalsOutcome { Done, Refused, Unreachable };

// Lays the intervals of a spacing text into the semi-regular frame of panel, outward from the
// ends of the chain it holds: each interval set in the start and end spinners and the spacing
// editor and added with the Add button, as the user would, so that the chain's rules hold. A
// text is taken whole or not at all: one that cannot be read or does not fit is refused before
// anything changes, and when the frame does not take one of its intervals (a spacing too small
// to show) the intervals laid before it are taken back. An error box names what is wrong and the
// column, and the answer is Refused. Unreachable when the frame is missing, hidden or insensitive.
VORHostAPI VORIntervalsOutcome ApplyIntervals(VORDlgDialog* panel, std::string_view text, std::string& error);

}  // namespace VORMacroGridTextLines
