// VORFuzzMacro: a macro file of any bytes. Reading gives lines or a located message; every line
// read has a command, its number lies in the file and grows from line to line, its text splits
// into the same words again, the line check answers, and every word read as a number or a length
// gives a finite value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class VORFuzzMacro {
public:
  // Empty when everything held, else what went wrong.
  static std::string Check(const std::uint8_t* data, std::size_t size);
};
