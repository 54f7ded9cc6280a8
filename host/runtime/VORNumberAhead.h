// VORNumberAhead: the reading of a real that was done ahead of time, on another thread, for the
// text a caller is about to convert.
//
// The host's file functions cut the lines of a large text file and read the number at the start
// of each on a pool of threads while the caller still works on earlier lines. When a line is
// handed over, its first field (up to the first TAB) and that field's reading are left here for
// the calling thread; VORUnicodeString::ConvertToNum then takes the reading instead of parsing
// the same text again. The key is the whole text, compared byte for byte, and Read is the one
// reading both sides use, so a taken reading is always the one a fresh parse would give.
#pragma once

#include "VORExport.h"

#include <cstddef>
#include <string_view>

class VORHostAPI VORNumberAhead {
public:
  // Texts longer than this are not kept (a number field is short; a long one is read in place).
  static constexpr std::size_t Longest = 40;

  // The reading of ConvertToNum: a real at the start of text after white space, finite. False,
  // with value untouched, when there is none.
  static bool Read(std::string_view text, double& value);

  // On the calling thread: the next text to convert is probably text, whose reading is read
  // (false: no number) and value. A text longer than Longest forgets what was expected.
  static void Expect(std::string_view text, bool read, double value);
  static void Forget();
  // True when text is the expected one, with its reading in read and value.
  static bool Take(std::string_view text, bool& read, double& value);
};
