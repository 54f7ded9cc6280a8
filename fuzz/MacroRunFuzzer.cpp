// libFuzzer entry: macros run against the plug-in in a temporary folder.
#include "VORFuzzMacroRun.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = VORFuzzMacroRun::Check(data, size);
  if (!problem.empty()) {
    std::fprintf(stderr, "macro run: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
