// libFuzzer entry: the document reader.
#include "VORFuzzDocument.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = VORFuzzDocument::Check(data, size);
  if (!problem.empty()) {
    std::fprintf(stderr, "document reader: %s\n", problem.c_str());
    // libFuzzer treats an abort as a crash and keeps the input, so the message has to be printed
    // before it.
    std::abort();
  }
  return 0;
}
