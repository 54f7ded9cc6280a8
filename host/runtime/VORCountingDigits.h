// VORCountingDigits: the decimal digits of numbers that mostly go up or down one by one (the
// entity numbers of an exchange file, the faces' numbers of a saved list): the digits of the
// hundreds met last are kept, so that most numbers are written by changing their last two digits.
// Slots: how many hundreds are kept (the current one, and those just before it).
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>

template <std::size_t Slots = 1>
class VORCountingDigits {
public:
  // The digits of number at `at`, which has room for 24 bytes; the end of what was written.
  [[gnu::always_inline]] char* Write(char* at, std::size_t number) {
    if (number < 10) {
      *at = static_cast<char>('0' + number);
      return at + 1;
    }
    if (number < 100) {
      at[0] = Pairs[2 * number];
      at[1] = Pairs[2 * number + 1];
      return at + 2;
    }
    const std::size_t low = number % 100, first = number - low;
    Hundred& hundred = hundreds_[(first / 100) % Slots];
    if (hundred.first != first) {
      hundred.first = first;
      hundred.size = static_cast<std::size_t>(
          std::to_chars(hundred.text, hundred.text + sizeof hundred.text, first).ptr - hundred.text);
    }
    std::memcpy(at, hundred.text, sizeof hundred.text);
    at += hundred.size;
    at[-2] = Pairs[2 * low];
    at[-1] = Pairs[2 * low + 1];
    return at;
  }

private:
  static constexpr char Pairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  struct Hundred {
    std::size_t first = 0;  // a multiple of 100; 0: none yet
    std::size_t size = 0;
    char text[24] = {};
  };
  Hundred hundreds_[Slots];
};
