// VORDrawingLength: a length as a drawing writes it: in a unit of the one table, with the
// decimals the table gives that unit for drawn lengths, trailing zeros dropped, the same in
// every locale ("1500", "4.921"). The view's dimensions and status bar, and the exports, alike.
#pragma once

#include "VORExport.h"

#include <string>

namespace VORDrawingLength {
// The length in millimetres written in unit ("?" for a length that is not finite); an unknown
// unit writes millimetres.
VORHostAPI std::string Text(double millimetres, const std::string& unit);
// The decimals a drawn length shows in unit.
VORHostAPI int Decimals(const std::string& unit);
}  // namespace VORDrawingLength
