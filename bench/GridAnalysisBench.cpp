// The analysis an edition runs on an existing grid set (regular spacing, symmetry, subset
// periods), on grid sets of the document model with two subsets: every fifth face from the
// origin is secondary.
#include "VORGuiUtilitiesServices.h"
#include "VORIZELFactory.h"
#include "VORIZELGridSet.h"
#include "VORZELUIGridSetAnalysis.h"
#include "features/VORDocument.h"

#include <benchmark/benchmark.h>

namespace {

// Builds a grid set of known shape, so that the analyses have one expected answer. The new
// document is made current first, because the factory and the insertions below go through the
// current one.
VORIZELGridSet_var MakeGridSet(int faces) {
  VORDocument::MakeNewCurrent();
  VORIZELFactory_var factory = VORGuiUtilitiesServices::GetCurrentZELFactory();
  VORISpecObject_var origin = factory->CreatePoint(0.0, 0.0, 0.0);
  VORGuiUtilitiesServices::InsertInCurrentContext(origin);
  VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var());
  direction->SetVector(0.0, 0.0, 1.0);
  VORIZELGridSet_var gridSet = factory->CreateGridSet(origin, direction, 1);
  VORGuiUtilitiesServices::InsertInCurrentContext(VORISpecObject_var(gridSet));

  // The origin face comes on top of the two sides, so an even count gains one: 1000 gives side 500
  // and 1001 faces.
  const int side = faces / 2;
  VORRawColldouble positions;
  VORListValVORUnicodeString prefixes;
  positions.Reserve(2 * side + 1);
  prefixes.Reserve(2 * side + 1);
  for (int j = -side; j <= side; ++j) {
    positions.Append(10.0 * j);
    // The remainder is 0 for negative multiples too, so -5 and 5 are both Sec and the prefixes
    // mirror each other; the origin stays Grid. With 1000 requested, 200 faces are Sec and 801 are
    // Grid.
    prefixes.Append(j != 0 && j % 5 == 0 ? VORUnicodeString("Sec") : VORUnicodeString("Grid"));
  }
  gridSet->SetValuesAndNames(positions, prefixes);
  return gridSet;
}

// Runs the three analyses in turn on a set built once, before the timed loop. The results are
// checked in each round, so a wrong answer shows up as an error and not just as a time.
void EditionAnalysis(benchmark::State& state) {
  VORIZELGridSet_var gridSet = MakeGridSet(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    bool regular = HasRegularSpacing(gridSet);
    // The symmetry test runs only if the spacing is regular, so its cost counts here only when the
    // first test succeeds.
    bool symmetric = regular && IsSymmetric(gridSet);
    VORListValVORISpecObject_var subsets;
    VORRawCollint periods;
    VORStatus status = ComputeSubsetPeriods(gridSet, subsets, periods);
    // The size is tested before periods[2], the second of the two periods, is read.
    if (!regular || !symmetric || status != VOR_S_OK || periods.Size() != 2 || periods[2] != 5)
      state.SkipWithError("the grid set was not analysed as regular, symmetric, periods 1 and 5");
    benchmark::DoNotOptimize(periods);
  }
  state.SetComplexityN(state.range(0));
}

// Each operation alone, to see which dominates.
void SubsetPeriods(benchmark::State& state) {
  VORIZELGridSet_var gridSet = MakeGridSet(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    VORListValVORISpecObject_var subsets;
    VORRawCollint periods;
    benchmark::DoNotOptimize(ComputeSubsetPeriods(gridSet, subsets, periods));
  }
  state.SetComplexityN(state.range(0));
}

void RegularSpacing(benchmark::State& state) {
  VORIZELGridSet_var gridSet = MakeGridSet(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(HasRegularSpacing(gridSet));
  state.SetComplexityN(state.range(0));
}

void Symmetry(benchmark::State& state) {
  VORIZELGridSet_var gridSet = MakeGridSet(static_cast<int>(state.range(0)));
  // Called without the regularity test that precedes it in EditionAnalysis, so the time is that of
  // IsSymmetric alone.
  for (auto _ : state) benchmark::DoNotOptimize(IsSymmetric(gridSet));
  state.SetComplexityN(state.range(0));
}

}  // namespace

// Complexity() without an argument lets the library choose the growth curve that fits the three
// sizes best; it relies on the N each function passes to SetComplexityN.
BENCHMARK(SubsetPeriods)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(RegularSpacing)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(Symmetry)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(EditionAnalysis)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
