// Reading a large value file byte by byte through the host's file functions, as the value-file
// reader does: the bytes per second the import can count on.
#include "VORFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A value file of records "position<TAB>name" with CR LF line ends, about 15 bytes each.
std::string MakeFile(int records) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("gridset-bench-file-" + std::to_string(::getpid()) + "-" + std::to_string(records) + ".tsv"))
                               .string();
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < records; ++i) out << (i * 12.5 - 4000.0) << "\tG." << i << "\r\n";
  return path;
}

void ReadEveryByte(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  const std::string path = MakeFile(records);
  const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path));
  for (auto _ : state) {
    VORFileDescriptor fd = 0;
    if (VORFOpen(path.c_str(), "rt", &fd) < 0) {
      state.SkipWithError("cannot open the generated file");
      break;
    }
    std::int64_t lines = 0;
    char byte = 0;
    while (VORFGetc(fd, &byte) >= 0 && VORFEof(fd) != 0) lines += byte == '\n';
    VORFClose(fd);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * size);
  state.counters["records"] = records;
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(ReadEveryByte)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
