// The macro lines of inputs that move and points on the grid: point NAME at REF REF [REF],
// move, turn, and the expectations point and broken.
#pragma once

#include "macro/VORMacroHost.h"

namespace VORMacroGridPointLines {

// point NAME X Y Z, or point NAME at REF REF [REF].
void Point(VORMacroHost& host, const VORMacroLine& line);
void Move(VORMacroHost& host, const VORMacroLine& line);
void Turn(VORMacroHost& host, const VORMacroLine& line);
void ExpectPoint(VORMacroHost& host, const VORMacroLine& line);
void ExpectBroken(VORMacroHost& host, const VORMacroLine& line);

}  // namespace VORMacroGridPointLines
