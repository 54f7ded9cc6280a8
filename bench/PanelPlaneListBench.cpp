// Cost of computing a grid set's plane positions and names, at 1,000 to 100,000 planes.
#include "panel/VORZELUIGridSetPlaneList.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using PlaneList = VORZELUIGridSetPlaneList;

// Regular symmetric: the planes after the origin, then mirrored, with a secondary subdivision.
void RegularSymmetric(benchmark::State& state) {
  const int after = static_cast<int>(state.range(0));
  const PlaneList::NamingRule naming("Grid", "Sec", true, 5);
  for (auto _ : state) {
    PlaneList::Values values;
    PlaneList::Names names;
    PlaneList::Regular(1000.0, after, after, PlaneList::BeforeOrigin::Omit, naming, values, names);
    PlaneList::MakeSymmetric(values, names);
    benchmark::DoNotOptimize(values.Items().data());
    benchmark::DoNotOptimize(names.Items().data());
  }
  state.SetItemsProcessed(state.iterations() * (2 * state.range(0) + 1));
}
BENCHMARK(RegularSymmetric)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Irregular symmetric: the file's values (a tenth of them before the origin) copied, then mirrored.
void IrregularSymmetric(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  PlaneList::Values fileValues;
  PlaneList::Names fileNames;
  for (int i = 0; i < count; ++i) {
    fileValues.Append(static_cast<double>(i - count / 10) * 12.5);
    fileNames.Append(VORUnicodeString("Axis." + std::to_string(i)));
  }
  for (auto _ : state) {
    PlaneList::Values values = fileValues;
    PlaneList::Names names = fileNames;
    PlaneList::MakeSymmetric(values, names);
    benchmark::DoNotOptimize(values.Items().data());
    benchmark::DoNotOptimize(names.Items().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(IrregularSymmetric)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
