// VORFuzzValueFile: one value file of any bytes, imported headless twice (every warning answered
// go on, then stop at the first warning) and compared with a record-by-record model of the
// import: same status, same values and names, same questions in the same order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class VORFuzzValueFile {
public:
  // Bytes that start with this prefix are not the file itself but an instruction to build a
  // large one, so that small inputs reach very long lines and millions of TABs:
  //   prefix, a repeat byte c, then head 0xFF fragment 0xFF tail
  // gives head, the fragment repeated 2 to the power (c modulo 32) times (at most MaximumSize
  // bytes in all), tail. The power keeps most such inputs small, so that the fuzzer stays fast,
  // while c = 21 already gives two million TABs.
  static constexpr const char* RepeatPrefix = "\xFFREP";
  static constexpr std::size_t MaximumSize = 4u << 20;

  // The file content that data stands for (see RepeatPrefix).
  static std::string Content(const std::uint8_t* data, std::size_t size);

  // Imports the file that data stands for; empty when everything held, else what went wrong.
  static std::string Check(const std::uint8_t* data, std::size_t size);
};
