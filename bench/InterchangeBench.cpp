// The exports at scale: one grid set of N faces to STEP, two crossing grid sets of N faces each
// to IFC; each round writes the whole file, as gridset export-step and export-ifc do. Beside
// them, the floor: a plain write of the same bytes (made beforehand) to a file, with fsync. The
// exports' counter peak_above_model_mb is the growth of the peak resident memory over the
// memory the document held before the first round.
#include "BenchGridSets.h"
#include "BenchPlainWrite.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "features/VORGridSetFeature.h"
#include "interchange/VORGridSetExport.h"
#include "interchange/VORIfcWriter.h"
#include "interchange/VORStepWriter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM").
double StatusKb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == key + ":") {
      double kb = 0;
      status >> kb;
      return kb;
    }
  return 0;
}

// The peak resident memory is counted again from what the process holds now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void PeakAboveModel(benchmark::State& state, double modelKb) {
  state.counters["peak_above_model_mb"] = (StatusKb("VmHWM") - modelKb) / 1024.0;
}

void StepExport(benchmark::State& state) {
  VORDocument_var document = VORDocument::MakeNewCurrent();
  VORGridSetFeature_var gridSet = VORBenchAddGridSet(*document, {1, 0, 0}, state.range(0));
  const std::string path = VORBenchScratch("export.step", state.range(0));
  const double modelKb = StatusKb("VmRSS");
  ResetPeak();
  for (auto _ : state) {
    const VORExportResult result = VORGridSetExport::ToStep(*gridSet, path);
    if (!result.Succeeded()) state.SkipWithError(result.message.c_str());
  }
  PeakAboveModel(state, modelKb);
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
  gridSet = nullptr;
  VORDocument::SetCurrent(VORDocument_var());
}

// The same bytes as StepExport's file.
void StepPlainWrite(benchmark::State& state) {
  VORDocument_var document = VORDocument::MakeNewCurrent();
  VORGridSetFeature_var gridSet = VORBenchAddGridSet(*document, {1, 0, 0}, state.range(0));
  std::string text;
  VORStepWriter::Text(*gridSet, "export.step", text);
  VORBenchPlainWrite(state, text, VORBenchScratch("plain.step", state.range(0)));
  gridSet = nullptr;
  VORDocument::SetCurrent(VORDocument_var());
}

// The same bytes as IfcExport's file.
void IfcPlainWrite(benchmark::State& state) {
  VORDocument_var document = VORDocument::MakeNewCurrent();
  VORBenchAddGridSet(*document, {1, 0, 0}, state.range(0));
  VORBenchAddGridSet(*document, {0, 1, 0}, state.range(0));
  VORIfcWriter::Plan plan;
  VORIfcWriter::PlanAll(*document, plan);
  VORIfcWriter::Naming naming{"bench", document->Identity().Text(), "export.ifc", std::string()};
  std::string text;
  VORIfcWriter::Text(plan, naming, text);
  plan = VORIfcWriter::Plan();
  VORBenchPlainWrite(state, text, VORBenchScratch("plain.ifc", state.range(0)));
  VORDocument::SetCurrent(VORDocument_var());
}

void IfcExport(benchmark::State& state) {
  VORDocument_var document = VORDocument::MakeNewCurrent();
  VORBenchAddGridSet(*document, {1, 0, 0}, state.range(0));
  VORBenchAddGridSet(*document, {0, 1, 0}, state.range(0));
  const std::string path = VORBenchScratch("export.ifc", state.range(0));
  const double modelKb = StatusKb("VmRSS");
  ResetPeak();
  for (auto _ : state) {
    const VORExportResult result = VORGridSetExport::ToIfc(*document, "bench", {}, path);
    if (!result.Succeeded()) state.SkipWithError(result.message.c_str());
  }
  PeakAboveModel(state, modelKb);
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
  VORDocument::SetCurrent(VORDocument_var());
}

// The processor's part of the exports: the text made as for the file, on the pool's threads, and
// handed to a sink that only counts it; the time is the processor time of all threads.
void StepMade(benchmark::State& state) {
  VORDocument_var document = VORDocument::MakeNewCurrent();
  VORGridSetFeature_var gridSet = VORBenchAddGridSet(*document, {1, 0, 0}, state.range(0));
  std::size_t bytes = 0;
  const VORStepText::Sink count = [&bytes](std::string_view text) {
    bytes += text.size();
    return true;
  };
  for (auto _ : state)
    if (const std::string problem = VORStepWriter::Write(*gridSet, "export.step", count); !problem.empty())
      state.SkipWithError(problem.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  gridSet = nullptr;
  VORDocument::SetCurrent(VORDocument_var());
}

void IfcMade(benchmark::State& state) {
  VORDocument_var document = VORDocument::MakeNewCurrent();
  VORBenchAddGridSet(*document, {1, 0, 0}, state.range(0));
  VORBenchAddGridSet(*document, {0, 1, 0}, state.range(0));
  VORIfcWriter::Plan plan;
  VORIfcWriter::PlanAll(*document, plan);
  const VORIfcWriter::Naming naming{"bench", document->Identity().Text(), "export.ifc", std::string()};
  std::size_t bytes = 0;
  const VORStepText::Sink count = [&bytes](std::string_view text) {
    bytes += text.size();
    return true;
  };
  for (auto _ : state)
    if (const std::string problem = VORIfcWriter::Write(plan, naming, count); !problem.empty())
      state.SkipWithError(problem.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  plan = VORIfcWriter::Plan();
  VORDocument::SetCurrent(VORDocument_var());
}

}  // namespace

BENCHMARK(StepExport)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(StepPlainWrite)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(IfcExport)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(IfcPlainWrite)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(StepMade)->Arg(1000000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(IfcMade)->Arg(1000000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
