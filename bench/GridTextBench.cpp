// Grid text: the nearest face of points and the resolution of grid references on one grid set
// of 1,000 to 1,000,000 faces, a thousand queries an iteration, the same references asked one
// at a time of the document, as every front end asks them (a macro's "expect locate", Python's
// locate, the workbench's Go to), and the first reference of a document, which indexes the face
// names; that with every face renamed, when no name follows its subset's pattern.
#include "VORList.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "features/VORGridSetFeature.h"
#include "gridtext/VORGridReferences.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Times grid references against a document holding a single grid set. GridDocument builds that
// document and makes it current for the length of one benchmark, and each benchmark then makes a
// VORGridReferences on it. Two benchmarks share one such object across their iterations, while the
// third makes a new one in each iteration to time the first lookup. Random inputs are drawn with
// fixed seeds before timing starts, so runs of one size ask the same queries.
constexpr int Queries = 1000;

// A current document with one grid set of `count` faces every 600 mm, half of them before the
// origin.
struct GridDocument {
  explicit GridDocument(int count) {
    document = VORDocument::MakeNewCurrent();
    VORDocumentEditor editor(*document);
    VORFeature_var point = editor.CreatePoint("O", {0, 0, 0}).Value();
    VORFeature_var line = editor.CreateLine("X", {0, 0, 0}, {1, 0, 0}).Value();
    VORIZELFactory_var factory = document->GetFeatureFactory();
    VORIZELDirection_var direction = factory->CreateDirection(VORISpecObject_var(line));
    VORGridSetFeature_var gridSet = factory->CreateGridSet(VORISpecObject_var(point), direction, 1);
    document->Insert(VORISpecObject_var(gridSet));
    VORRawColldouble positions;
    VORListValVORUnicodeString prefixes;
    positions.Reserve(count);
    const int before = count / 2;
    for (int k = -before; k < count - before; ++k) {
      positions.Append(k * 600.0);
      prefixes.Append(VORUnicodeString("Fr"));
    }
    gridSet->SetValuesAndNames(positions, prefixes);
    extent = count * 600.0;
  }
  ~GridDocument() { VORDocument::SetCurrent(VORDocument_var()); }
  VORDocument_var document;
  double extent = 0.0;
};

void NearestFaceOfPoints(benchmark::State& state) {
  GridDocument grid(static_cast<int>(state.range(0)));
  VORGridReferences references(*grid.document);
  std::mt19937 random(7);
  // Covers the span of the faces; for 1000 faces x lies between -300000 and 300000.
  std::uniform_real_distribution<double> along(-grid.extent / 2, grid.extent / 2);
  std::vector<VORMathPoint> points;
  for (int i = 0; i < Queries; ++i) points.emplace_back(along(random), 10.0, -5.0);
  for (auto _ : state)
    for (const VORMathPoint& point : points) benchmark::DoNotOptimize(references.NearestTo(0, point).offset);
  state.SetItemsProcessed(state.iterations() * Queries);
}

std::vector<std::string> RandomReferences(int count) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> face(-count / 2, count - count / 2 - 1);
  std::vector<std::string> texts;
  for (int i = 0; i < Queries; ++i) texts.push_back("Fr." + std::to_string(face(random)) + " + 250 mm");
  return texts;
}

void ResolveReferences(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  GridDocument grid(count);
  VORGridReferences references(*grid.document);
  const std::vector<std::string> texts = RandomReferences(count);
  VORGridLocation location;
  VORGridTextError error;
  references.Resolve(texts.front(), location, error);  // the name index, built once
  for (auto _ : state)
    for (const std::string& text : texts) {
      if (!references.Resolve(text, location, error)) state.SkipWithError(error.message.c_str());
      benchmark::DoNotOptimize(location.position);
    }
  state.SetItemsProcessed(state.iterations() * Queries);
}

// Each reference asks the document for its references, as a front end does for each call.
void ResolveThroughTheDocument(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  GridDocument grid(count);
  const std::vector<std::string> texts = RandomReferences(count);
  VORGridLocation location;
  VORGridTextError error;
  VORGridReferences::Of(*grid.document)->Resolve(texts.front(), location, error);  // the first build
  for (auto _ : state)
    for (const std::string& text : texts) {
      if (!VORGridReferences::Of(*grid.document)->Resolve(text, location, error))
        state.SkipWithError(error.message.c_str());
      benchmark::DoNotOptimize(location.position);
    }
  state.SetItemsProcessed(state.iterations() * Queries);
}

// renamed: every face bears a name of its own ("Fr.N" renamed "Frame N"), kept in the table of
// names that follow no pattern.
void FirstReference(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  GridDocument grid(count);
  const bool renamed = state.range(1) != 0;
  std::string wanted = "Fr.0 + 1";
  if (renamed) {
    VORGridSetFeature_var gridSet(grid.document->FeaturesOfKind(VORFeatureKind::GridSet).front());
    for (std::size_t k = 0; k < gridSet->Table().Size(); ++k)
      gridSet->RenameFace(k, "Frame " + std::to_string(k));
    wanted = "Frame 0 + 1";
  }
  for (auto _ : state) {
    VORGridReferences references(*grid.document);
    VORGridLocation location;
    VORGridTextError error;
    if (!references.Resolve(wanted, location, error)) state.SkipWithError(error.message.c_str());
    benchmark::DoNotOptimize(location.position);
  }
}

}  // namespace

BENCHMARK(NearestFaceOfPoints)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ResolveReferences)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ResolveThroughTheDocument)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstReference)
    ->ArgsProduct({{1000, 10000, 100000, 1000000}, {0, 1}})
    ->ArgNames({"faces", "renamed"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
