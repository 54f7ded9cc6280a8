// libFuzzer entry: the defaults store.
#include "VORFuzzDefaults.h"

#include <cstdio>
#include <cstdlib>

// Passes the fuzzer's bytes to the defaults store check and aborts on a reported problem, which
// libFuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = VORFuzzDefaults::Check(data, size);
  if (!problem.empty()) {
    std::fprintf(stderr, "defaults store: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
