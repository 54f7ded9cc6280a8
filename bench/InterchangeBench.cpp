// The exports at scale: one grid set of N faces to STEP, two crossing grid sets of N faces each
// to IFC; each round writes the whole file, as gridset export-step and export-ifc do.
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "features/VORGridSetFeature.h"
#include "interchange/VORGridSetExport.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A grid set along vector with count faces 1200 mm apart, named as the command names them.
VORGridSetFeature_var AddGridSet(VORDocument& document, const VORMathVector& vector, long count) {
  // The point and the line are created first because the grid set is made from them.
  VORDocumentEditor editor(document);
  VORFeature_var point = editor.CreatePoint("", {250, -400, 0}).feature;
  VORFeature_var line = editor.CreateLine("", {0, 0, 0}, vector).feature;
  VORIZELFactory_var factory = document.GetFeatureFactory();
  VORGridSetFeature_var gridSet =
      factory->CreateGridSet(VORISpecObject_var(point), factory->CreateDirection(VORISpecObject_var(line)), 1);
  document.Insert(VORISpecObject_var(gridSet));
  VORRawColldouble positions;
  VORListValVORUnicodeString prefixes;
  for (long i = 0; i < count; ++i) {
    // The halving is done in integers before the cast, so one face falls exactly on 0: with 1000
    // faces the positions run from -600000 to 598800.
    positions.Append(static_cast<double>(i - count / 2) * 1200.0);
    // Counts from the first face, not from the origin; with 1000 faces, i = 500 lies at position 0
    // and so also gets "Sec".
    prefixes.Append(i % 5 == 0 ? VORUnicodeString("Sec") : VORUnicodeString("Grid"));
  }
  gridSet->SetValuesAndNames(positions, prefixes);
  return gridSet;
}

std::string Scratch(const char* name, long count) {
  // The process id and the count keep concurrent runs and different sizes from writing to one
  // file.
  return (std::filesystem::temp_directory_path() /
          ("vor-bench-" + std::string(name) + "-" + std::to_string(::getpid()) + "-" + std::to_string(count)))
      .string();
}

void StepExport(benchmark::State& state) {
  VORDocument_var document = VORDocument::MakeNewCurrent();
  VORGridSetFeature_var gridSet = AddGridSet(*document, {1, 0, 0}, state.range(0));
  const std::string path = Scratch("export.step", state.range(0));
  for (auto _ : state) {
    const VORExportResult result = VORGridSetExport::ToStep(*gridSet, path);
    if (!result.Succeeded()) state.SkipWithError(result.message.c_str());
  }
  // The size is read once, after timing, and has to be taken before the file is removed.
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
  // Lets go of the grid set before the document stops being the current one.
  gridSet = nullptr;
  VORDocument::SetCurrent(VORDocument_var());
}

void IfcExport(benchmark::State& state) {
  VORDocument_var document = VORDocument::MakeNewCurrent();
  // The returned handles are not needed here, since ToIfc is given the whole document.
  AddGridSet(*document, {1, 0, 0}, state.range(0));
  AddGridSet(*document, {0, 1, 0}, state.range(0));
  const std::string path = Scratch("export.ifc", state.range(0));
  for (auto _ : state) {
    const VORExportResult result = VORGridSetExport::ToIfc(*document, "bench", {}, path);
    if (!result.Succeeded()) state.SkipWithError(result.message.c_str());
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
  VORDocument::SetCurrent(VORDocument_var());
}

}  // namespace

BENCHMARK(StepExport)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// The argument counts the faces of one grid set, so 10000 means 20000 faces in the file.
BENCHMARK(IfcExport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
