// libFuzzer entry: the IFC import.
#include "VORFuzzIfc.h"

#include <cstdio>
#include <cstdlib>

// Turns a non-empty answer of the check into an abort, which libFuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = VORFuzzIfc::Check(data, size);
  if (!problem.empty()) {
    std::fprintf(stderr, "ifc: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
