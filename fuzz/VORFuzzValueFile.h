// VORFuzzValueFile: one value file of any bytes, imported headless three times (every warning
// answered go on; stop at the first warning; with a read error at a byte that the content
// chooses) and compared with a record-by-record model of the import: same status, same values
// and names, same questions and errors in the same order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class VORFuzzValueFile {
public:
  // Bytes that start with this prefix are not the file itself but an instruction to build a
  // large one, so that small inputs reach very long lines and millions of TABs:
  //   prefix, a repeat byte c, then head 0xFF fragment 0xFF tail
  // gives head, the fragment repeated 2^RepeatPower(c) times (at most MaximumSize bytes in all),
  // tail.
  static constexpr const char* RepeatPrefix = "\xFFREP";
  static constexpr std::size_t MaximumSize = 4u << 20;

  // Most repeat bytes give up to 2^11 repeats, and only the top sixteen (0xF0 to 0xFF) the
  // powers 12 to 27: the fuzzer then spends most of its time on files it reads fast, while
  // 0xF9 already gives two million TABs.
  static constexpr int RepeatPower(std::uint8_t c) { return c >= 0xF0 ? 12 + (c - 0xF0) : c % 12; }
  static constexpr std::uint8_t RepeatByte(int power) {
    return static_cast<std::uint8_t>(power >= 12 ? 0xF0 + (power - 12) : power);
  }

  // The file content that data stands for (see RepeatPrefix).
  static std::string Content(const std::uint8_t* data, std::size_t size);

  // Imports the file that data stands for; empty when everything held, else what went wrong.
  static std::string Check(const std::uint8_t* data, std::size_t size);
};
