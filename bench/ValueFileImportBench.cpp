// The value-file import (reader and import, without message boxes) over generated files in
// shuffled and in ascending order, from 1,000 to 1,000,000 records.
#include "valuelists/VORZELUIGridSetTextReader.h"
#include "valuelists/VORZELUIGridSetValueFileImport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace {

// Times the value-file import on generated tab-separated files. MakeFile writes the records in
// ascending or scattered order, or reuses a file from an earlier run. Import opens one reader on
// it and runs the import repeatedly into fresh lists, with GoOnMessages standing in for the user:
// it shows nothing and agrees to go on.
class GoOnMessages : public VORZELUIGridSetValueFileImport::Messages {
public:
  void ShowError(const char*, int) override {}
  void ShowInfo(const char*) override {}
  bool AskGoOn(const char*, int) override { return true; }
};

// The generator's format, written here so that the benchmark needs no other program.
std::string MakeFile(long count, bool sorted) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("vor-bench-values-" + std::to_string(count) + (sorted ? "-sorted" : "-shuffled") + ".tsv"))
                               .string();
  // The name covers only count and order, so old files must be deleted after a change to the
  // format below.
  if (std::filesystem::exists(path)) return path;
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fprintf(out, "# %ld generated planes\n", count);
  const long half = count / 2;
  // A fixed odd multiplier walks every index once, in an order far from sorted.
  const unsigned long long step = 2654435761ull % static_cast<unsigned long long>(count) | 1ull;
  unsigned long long k = 0;
  for (long i = 0; i < count; ++i) {
    const long index = sorted ? i : static_cast<long>(k);
    std::fprintf(out, "%.2f\tF%ld\n", static_cast<double>(index - half) * 0.25, index);
    k = (k + step) % static_cast<unsigned long long>(count);
  }
  std::fclose(out);
  return path;
}

void Import(benchmark::State& state, bool sorted) {
  const long count = state.range(0);
  const std::string path = MakeFile(count, sorted);
  const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
  // The separator has to match the tab that MakeFile writes.
  VORZELUIGridSetTextReader reader('\t');
  if (VORFailed(reader.Open(path))) {
    state.SkipWithError("cannot open the generated file");
    return;
  }
  GoOnMessages messages;
  int imported = 0;
  for (auto _ : state) {
    VORRawColldouble values;
    VORListValVORUnicodeString names;
    if (VORFailed(VORZELUIGridSetValueFileImport::Run(reader, values, names, messages))) {
      state.SkipWithError("import failed");
      // SkipWithError does not leave the function, so the return ends the loop.
      return;
    }
    imported = values.Size();
    benchmark::DoNotOptimize(values.Items().data());
  }
  // Counts the whole file for each iteration, its heading line included.
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["records"] = static_cast<double>(imported);
}

void BM_ImportShuffled(benchmark::State& state) { Import(state, false); }
void BM_ImportSorted(benchmark::State& state) { Import(state, true); }

}  // namespace

BENCHMARK(BM_ImportShuffled)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportSorted)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
