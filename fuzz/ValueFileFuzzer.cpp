// libFuzzer entry: the value-file reader and import.
#include "VORFuzzValueFile.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = VORFuzzValueFile::Check(data, size);
  // A mismatch is no crash by itself: the abort is what makes libFuzzer stop and keep the input.
  if (!problem.empty()) {
    std::fprintf(stderr, "value-file import: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
