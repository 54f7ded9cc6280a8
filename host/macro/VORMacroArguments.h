// Reading the arguments of a macro line: each reader fails (cannot run) with a reason that
// names the argument and what it should be.
#pragma once

#include "VORExport.h"
#include "VORMath.h"
#include "macro/VORMacroScript.h"

#include <initializer_list>
#include <string>

namespace VORMacroArguments {

VORHostAPI double Number(const VORMacroLine& line, std::size_t index);
VORHostAPI int Integer(const VORMacroLine& line, std::size_t index);
// A whole number of at least minimum.
VORHostAPI int Count(const VORMacroLine& line, std::size_t index, int minimum);
// Millimetres, from a number with or without unit.
VORHostAPI double Length(const VORMacroLine& line, std::size_t index);
VORHostAPI VORMathPoint Point(const VORMacroLine& line, std::size_t first);
VORHostAPI VORMathVector Vector(const VORMacroLine& line, std::size_t first);
// "on" or "off".
VORHostAPI bool OnOff(const VORMacroLine& line, std::size_t index);
// One of words; answers its index.
VORHostAPI int OneOf(const VORMacroLine& line, std::size_t index, std::initializer_list<const char*> words);

}  // namespace VORMacroArguments
