// libFuzzer entry: the macro reader.
#include "VORFuzzMacro.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = VORFuzzMacro::Check(data, size);
  if (!problem.empty()) {
    std::fprintf(stderr, "macro reader: %s\n", problem.c_str());
    std::abort();
  }
  // Zero tells libFuzzer that the input was handled; a macro refused with a located message ends
  // here too.
  return 0;
}
