// Writes a value file for the import benchmarks: N records "position<TAB>name", positions unique,
// in shuffled order (or ascending with --sorted), after one comment line.
//
//   gridset_generate_values N FILE [--sorted] [--seed S]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s N FILE [--sorted] [--seed S]\n", argv[0]);
    return 2;
  }
  const long count = std::strtol(argv[1], nullptr, 10);
  if (count < 0) {
    std::fprintf(stderr, "N must not be negative\n");
    return 2;
  }
  bool sorted = false;
  unsigned seed = 42;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sorted") == 0) sorted = true;
    else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
  }
  std::vector<std::int64_t> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), std::int64_t{0});
  if (!sorted) std::shuffle(order.begin(), order.end(), std::mt19937_64(seed));

  std::FILE* out = std::fopen(argv[2], "wb");
  if (!out) {
    std::perror(argv[2]);
    return 1;
  }
  std::fprintf(out, "# %ld generated planes: position in mm, TAB, name\n", count);
  const std::int64_t half = count / 2;
  for (std::int64_t k : order) {
    // Quarter-millimetre steps around the origin: every position is exact in binary.
    std::fprintf(out, "%.2f\tF%lld\n", static_cast<double>(k - half) * 0.25, static_cast<long long>(k));
  }
  if (std::fclose(out) != 0) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
