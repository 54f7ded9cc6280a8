// The grid set model at scale: setting faces, reading them back by side, and the memory a
// grid set holds per face; saving and opening a document with such a grid set.
#include "BenchPlainWrite.h"
#include "features/VORDirectionFeature.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "features/VORDocumentFile.h"
#include "features/VORGridSetFeature.h"
#include "services/VORAtomicFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {
// Regular symmetric positions with a secondary face every fifth, as the panel would hand them.
void MakeFaces(long count, VORRawColldouble& positions, VORListValVORUnicodeString& prefixes) {
  const long half = count / 2;
  positions.Reserve(static_cast<int>(count));
  prefixes.Reserve(static_cast<int>(count));
  for (long i = -half; i < count - half; ++i) {
    positions.Append(static_cast<double>(i) * 10.0);
    prefixes.Append(i % 5 == 0 && i != 0 ? VORUnicodeString("Sec") : VORUnicodeString("Grid"));
  }
}

struct Model {
  Model() {
    document = VORDocument::MakeNewCurrent();
    VORDocumentEditor editor(*document);
    VORFeature_var point = editor.CreatePoint("O", {0, 0, 0}).Value();
    VORFeature_var line = editor.CreateLine("L", {0, 0, 0}, {1, 0, 0}).Value();
    VORIZELFactory_var factory = document->GetFeatureFactory();
    gridSet = factory->CreateGridSet(VORISpecObject_var(point), factory->CreateDirection(VORISpecObject_var(line)), 1);
    document->Insert(VORISpecObject_var(gridSet));
  }
  ~Model() {
    gridSet = nullptr;
    document = nullptr;
    VORDocument::SetCurrent(VORDocument_var());
  }
  VORDocument_var document;
  VORGridSetFeature_var gridSet;
};

// Heap bytes in use, small blocks and the large blocks that malloc maps on their own.
std::size_t HeapInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void SetValuesAndNames(benchmark::State& state) {
  Model model;
  VORRawColldouble positions;
  VORListValVORUnicodeString prefixes;
  MakeFaces(state.range(0), positions, prefixes);
  for (auto _ : state) {
    // Alternate between two tables, so that every round really replaces the faces.
    positions[1] -= 1.0;
    if (model.gridSet->SetValuesAndNames(positions, prefixes) < 0) state.SkipWithError("refused");
    model.document->UndoLog().Clear();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every face with a prefix of its own, as a value file with a name per record gives them.
void SetValuesAndNamesDistinctPrefixes(benchmark::State& state) {
  Model model;
  VORRawColldouble positions;
  VORListValVORUnicodeString prefixes;
  for (long i = 0; i < state.range(0); ++i) {
    positions.Append(static_cast<double>(i) * 2.5);
    std::string prefix = std::to_string(i);
    prefix.insert(prefix.begin(), 'F');
    prefixes.Append(VORUnicodeString(prefix));
  }
  for (auto _ : state) {
    positions[1] -= 1.0;
    if (model.gridSet->SetValuesAndNames(positions, prefixes) < 0) state.SkipWithError("refused");
    VORListValVORISpecObject_var subsets;
    model.gridSet->GetSubsets(subsets);
    benchmark::DoNotOptimize(subsets.Size());
    model.document->UndoLog().Clear();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The symmetric grid set of a value file with a name per record: each prefix names the face at
// j and the one at -j, so half the look-ups find a prefix met far away (the command's OK of the
// generated file in the irregular symmetric mode).
void SetValuesAndNamesMirroredPrefixes(benchmark::State& state) {
  Model model;
  VORRawColldouble positions;
  VORListValVORUnicodeString prefixes;
  const long side = state.range(0) / 2;
  for (long i = -side; i <= side; ++i) {
    positions.Append(static_cast<double>(i) * 2.5);
    // Scrambled, as a shuffled file's names are once sorted by position.
    prefixes.Append(VORUnicodeString("F" + std::to_string((std::labs(i) * 7919) % 1000003)));
  }
  for (auto _ : state) {
    positions[1] -= 1.0;
    if (model.gridSet->SetValuesAndNames(positions, prefixes) < 0) state.SkipWithError("refused");
    model.document->UndoLog().Clear();
  }
  state.SetItemsProcessed(state.iterations() * positions.Size());
}

void GetSideValues(benchmark::State& state) {
  Model model;
  VORRawColldouble positions;
  VORListValVORUnicodeString prefixes;
  MakeFaces(state.range(0), positions, prefixes);
  model.gridSet->SetValuesAndNames(positions, prefixes);
  for (auto _ : state) {
    VORListValVORISpecObject_var before, after;
    VORISpecObject_var origin;
    VORRawColldouble valuesBefore, valuesAfter;
    model.gridSet->GetSideValues(before, origin, after, valuesBefore, valuesAfter);
    benchmark::DoNotOptimize(before.Size() + after.Size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Bytes held per face: the face table alone, with every face object handed out and kept, and
// after such a read once nobody holds the faces (they wait in the table for the next read).
void MemoryPerFace(benchmark::State& state) {
  const long count = state.range(0);
  double tableBytes = 0.0, withObjects = 0.0, afterRead = 0.0;
  for (auto _ : state) {
    Model model;
    VORRawColldouble positions;
    VORListValVORUnicodeString prefixes;
    MakeFaces(count, positions, prefixes);
    std::size_t start = HeapInUse();
    model.gridSet->SetValuesAndNames(positions, prefixes);
    model.document->UndoLog().Clear();
    tableBytes = static_cast<double>(HeapInUse() - start) / static_cast<double>(count);
    VORListValVORISpecObject_var faces;
    VORRawColldouble read;
    model.gridSet->GetFaces(faces, read);
    withObjects = static_cast<double>(HeapInUse() - start) / static_cast<double>(count);
    faces.RemoveAll();
    faces.Items().shrink_to_fit();
    read.Items().clear();
    read.Items().shrink_to_fit();
    afterRead = static_cast<double>(HeapInUse() - start) / static_cast<double>(count);
  }
  state.counters["table_bytes_per_face"] = tableBytes;
  state.counters["bytes_per_face_all_faces_handed_out"] = withObjects;
  state.counters["bytes_per_face_after_the_read"] = afterRead;
}

void SaveAndOpen(benchmark::State& state, bool open) {
  Model model;
  VORRawColldouble positions;
  VORListValVORUnicodeString prefixes;
  MakeFaces(state.range(0), positions, prefixes);
  model.gridSet->SetValuesAndNames(positions, prefixes);
  const std::string path =
      (std::filesystem::temp_directory_path() / ("vor-bench-document-" + std::to_string(state.range(0)) + ".json"))
          .string();
  if (VORResult<> saved = VORDocumentFile::Save(*model.document, path); !saved) {
    state.SkipWithError(saved.Reason().c_str());
    return;
  }
  for (auto _ : state) {
    if (open) {
      VORResult<VORDocument_var> reopened = VORDocumentFile::Open(path);
      if (!reopened) state.SkipWithError(reopened.Reason().c_str());
    } else if (VORResult<> saved = VORDocumentFile::Save(*model.document, path); !saved) {
      state.SkipWithError(saved.Reason().c_str());
    }
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
void Save(benchmark::State& state) { SaveAndOpen(state, false); }

// The floor of Save: the same bytes (the document's text made beforehand) written to a file in
// one go and flushed with fsync.
void SavePlainWrite(benchmark::State& state) {
  Model model;
  VORRawColldouble positions;
  VORListValVORUnicodeString prefixes;
  MakeFaces(state.range(0), positions, prefixes);
  model.gridSet->SetValuesAndNames(positions, prefixes);
  VORResult<std::string> serialized = VORDocumentFile::Serialize(*model.document);
  if (!serialized) {
    state.SkipWithError(serialized.Reason().c_str());
    return;
  }
  const std::string path =
      (std::filesystem::temp_directory_path() / ("vor-bench-plain-" + std::to_string(state.range(0)) + ".json")).string();
  VORBenchPlainWrite(state, *serialized, path);
}
void Open(benchmark::State& state) { SaveAndOpen(state, true); }

// Opening a document written once: range(0) points (each a feature of the tree), or one grid
// set of range(0) subsets of one face each. Every name and prefix is checked on the way in.
void OpenMany(benchmark::State& state, bool subsets, bool twoSteps = false) {
  const long count = state.range(0);
  std::string text = R"({"format":"gridset-document","version":1,"features":[)";
  if (!subsets) {
    for (long i = 0; i < count; ++i)
      text += (i ? "," : "") + std::string(R"({"kind":"point","name":"Point.)") + std::to_string(i + 1) +
              R"(","point":[)" + std::to_string(i) + ",0,0]}";
  } else {
    std::string prefixes, positions, numbers, names;
    for (long i = 0; i < count; ++i) {
      const std::string sep = i ? "," : "";
      prefixes += sep + "\"S" + std::to_string(i) + "\"";
      positions += sep + std::to_string(i * 10);
      numbers += sep + std::to_string(i);
      names += sep + "\"S" + std::to_string(i) + "." + std::to_string(i) + "\"";
    }
    text += R"({"kind":"point","name":"O","point":[0,0,0]},)"
            R"({"kind":"gridset","name":"Grid Set.1","origin":"O","orientation":true,)"
            R"("direction":{"name":"Direction.1","vector":[0,0,1]},"subsets":[)" +
            prefixes + R"(],"faces":{"positions":[)" + positions + R"(],"subsets":[)" + numbers +
            R"(],"names":[)" + names + "]}}";
  }
  text += "]}\n";
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("vor-bench-open-" + std::string(subsets ? "subsets-" : "points-") +
                             std::to_string(count) + "-" + std::to_string(::getpid()) + ".json"))
                               .string();
  {
    if (VORResult<> written = VORAtomicFile::Replace(path, text); !written) {
      state.SkipWithError(written.Reason().c_str());
      return;
    }
  }
  for (auto _ : state) {
    VORResult<VORDocument_var> opened = VORFailure{};
    if (twoSteps) {
      // As the workbench opens it: the file taken apart first (on a thread of its own there),
      // then the model built of it.
      VORResult<std::shared_ptr<VORDocumentFile::Parsed>> parsed = VORDocumentFile::Read(path);
      opened = parsed ? VORDocumentFile::Build(**parsed) : VORFailure{parsed.Reason()};
    } else {
      opened = VORDocumentFile::Open(path);
    }
    if (!opened) {
      state.SkipWithError(opened.Reason().c_str());
      break;
    }
    benchmark::DoNotOptimize(opened->get());
    // Closing the document is not part of opening it.
    state.PauseTiming();
    opened = VORDocument_var();
    state.ResumeTiming();
  }
  state.counters["file_bytes"] = static_cast<double>(text.size());
  std::filesystem::remove(path);
}
void OpenPoints(benchmark::State& state) { OpenMany(state, false); }
void OpenSubsets(benchmark::State& state) { OpenMany(state, true); }
void OpenPointsInTwoSteps(benchmark::State& state) { OpenMany(state, false, true); }
}  // namespace

BENCHMARK(SetValuesAndNames)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(SetValuesAndNamesDistinctPrefixes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SetValuesAndNamesMirroredPrefixes)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(GetSideValues)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryPerFace)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(SavePlainWrite)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(Open)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPoints)->Arg(10000)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPointsInTwoSteps)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSubsets)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
