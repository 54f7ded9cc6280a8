// VORFuzzMacroRun: a macro of any bytes run against the real plug-in in a temporary folder of its
// own: documents opened and saved, value files written by file blocks and imported, commands
// driven by the user's lines. The run ends with 0, 1 or 2 (never a crash, never a hang on a
// pipe), writes nowhere but in its folder, and every document it saved opens again.
// Inputs that could reach outside the folder (a word that starts with "/" or holds "..", an
// empty word) or ask for very many faces (a number beyond 10000) are skipped: the first could write anywhere, the second is a slow input,
// not a fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class VORFuzzMacroRun {
public:
  // Empty when everything held, else what went wrong.
  static std::string Check(const std::uint8_t* data, std::size_t size);
};
