// libFuzzer entry: grid references and spacing texts.
#include "VORFuzzGridText.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = VORFuzzGridText::Check(data, size);
  if (!problem.empty()) {
    std::fprintf(stderr, "grid text: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
