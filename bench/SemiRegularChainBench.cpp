// The semi-regular interval chain: SetValues of the positions of an edited grid set (irregular
// positions, and a regular grid that becomes one interval per side), and GetValues reading them
// back, from 1,000 to 100,000 planes.
#include "valuelists/VORZELUIGridSetFrameCartSemiReg.h"

#include "VORDlgFrame.h"
#include "runtime/VORTransaction.h"
#include "toolkit/VORMainWindow.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Times a semi-regular frame as it takes in plane positions and gives them back. Positions makes
// the input, either evenly spaced or with random steps, and Frame supplies a built frame inside a
// dialog panel. SetValues times repeated calls on one frame with the same positions; GetValues
// fills the frame once, untimed, and times only the reading. Thin wrappers fix the regular flag.
VORRawColldouble Positions(int count, bool regular) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> step(0.5, 500.0);
  VORRawColldouble positions;
  positions.Reserve(count);
  const int before = count / 2;
  for (int k = -before; k < count - before; ++k) positions.Append(regular ? k * 30.0 : 0.0);
  if (!regular) {
    double p = 0.0;
    // The list counts from 1, so the origin stays 0 at before + 1. With count 5 that is entry 3;
    // this loop fills 4 and 5, the next fills 2 and then 1.
    for (int i = before + 1; i < count; ++i) positions[i + 1] = (p += step(random));
    // Starts again from the origin; going outwards with growing p keeps the whole list ascending,
    // since a step is at least 0.5.
    p = 0.0;
    for (int i = before - 1; i >= 0; --i) positions[i + 1] = -(p += step(random));
  }
  return positions;
}

struct Frame {
  VORDlgFrame* panel = new VORDlgFrame(VORMainWindow::Instance(), "_FrmGridSetPanel", 0);
  // Members are initialised in the order declared, so panel must stay above frame, which takes it
  // as parent.
  VORZELUIGridSetFrameCartSemiReg* frame = new VORZELUIGridSetFrameCartSemiReg(panel, VORIZELGridSet_var());
  Frame() { frame->Build(); }
  ~Frame() {
    // Neither pointer is deleted here; the main window above them is destroyed instead.
    VORMainWindow::Destroy();
    VORTransaction::Flush();
  }
};

void SetValues(benchmark::State& state, bool regular) {
  const VORRawColldouble positions = Positions(static_cast<int>(state.range(0)), regular);
  Frame frame;
  for (auto _ : state) frame.frame->SetValues(positions);
  state.SetItemsProcessed(state.iterations() * positions.Size());
}

void GetValues(benchmark::State& state, bool regular) {
  const VORRawColldouble positions = Positions(static_cast<int>(state.range(0)), regular);
  Frame frame;
  frame.frame->SetValues(positions);
  for (auto _ : state) {
    VORRawColldouble values;
    frame.frame->GetValues(values);
    benchmark::DoNotOptimize(values.Items().data());
  }
  state.SetItemsProcessed(state.iterations() * positions.Size());
}

// BENCHMARK registers a function taking only the state, hence a wrapper for each flag value.
void BM_SetValuesIrregular(benchmark::State& state) { SetValues(state, false); }
void BM_SetValuesRegular(benchmark::State& state) { SetValues(state, true); }
void BM_GetValuesIrregular(benchmark::State& state) { GetValues(state, false); }
void BM_GetValuesRegular(benchmark::State& state) { GetValues(state, true); }

}  // namespace

BENCHMARK(BM_SetValuesIrregular)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetValuesRegular)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetValuesIrregular)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetValuesRegular)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
