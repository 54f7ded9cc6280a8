// The grid set command as a user drives it, loaded as a plug-in and run by the host's engine
// through macro lines: Preview in regular symmetric mode (N faces after the origin, mirrored, a
// secondary face every fifth), Preview in irregular asymmetric mode over a value file of N
// records (the import is done before the timing), and the set-up of an edition of a grid set of
// N faces (analysis, the interval chain's SetValues, the panel filled).
//
// Each timed Preview writes faces that differ from the previous ones (the spacing or the file
// alternates between two, outside the timing), so that every round really replaces the faces.
#include "features/VORGridSetFeature.h"
#include "macro/VORMacroDocumentLines.h"
#include "macro/VORMacroExpectLines.h"
#include "macro/VORMacroHost.h"
#include "macro/VORMacroScript.h"
#include "macro/VORMacroUserLines.h"
#include "runtime/VORPluginLoader.h"
#include "runtime/VORTransaction.h"
#include "services/VORSettings.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using Handler = void (*)(VORMacroHost&, const VORMacroLine&);

// The macro lines these benchmarks use, as the macro driver runs them.
const std::map<std::string, Handler>& Handlers() {
  namespace D = VORMacroDocumentLines;
  namespace U = VORMacroUserLines;
  static const std::map<std::string, Handler> handlers = {
      {"point", D::Point},     {"line", D::Line},     {"create", U::Create}, {"edit", U::Edit},
      {"pick", U::Pick},       {"mode", U::Mode},     {"set", U::Set},       {"check", U::Check},
      {"type", U::Type},       {"click", U::Click},   {"choose", U::Choose}, {"preview", U::Preview},
      {"ok", U::Ok},           {"cancel", U::Cancel}, {"undo", U::Undo},
  };
  return handlers;
}

// One host, one document, one engine: what `gridset run` drives.
class Session {
public:
  Session() : host_(out_, false) {}
  ~Session() {
    // A command left running is cancelled, as a new document would.
    host_.NewDocument();
    VORTransaction::Flush();
  }

  // Runs the lines of text (with "expect subsets" / "expect faces" checks). False with the reason
  // in error when a line fails.
  bool Run(const std::string& text, std::string& error) {
    VORMacroScript script;
    if (!VORMacroScript::Parse(text, "bench", ".", script, error)) return false;
    for (const VORMacroLine& line : script.lines) {
      try {
        if (line.Command() == "expect") {
          if (line.Argument(0) == "subsets") VORMacroExpectLines::Subsets(host_, line);
          else if (line.Argument(0) == "faces") VORMacroExpectLines::Faces(host_, line);
          else if (line.Argument(0) == "mode") VORMacroExpectLines::Mode(host_, line);
          else VORMacroExpectLines::State(host_, line);
        } else {
          auto handler = Handlers().find(line.Command());
          if (handler == Handlers().end()) {
            error = "no such line here: " + line.text;
            return false;
          }
          handler->second(host_, line);
        }
      } catch (const VORMacroFailure& failure) {
        error = line.text + ": " + failure.reason;
        VORTransaction::Flush();
        return false;
      }
      VORTransaction::Flush();
    }
    return true;
  }

  VORMacroHost& Host() { return host_; }

private:
  std::ostringstream out_;
  VORMacroHost host_;
};

bool Run(benchmark::State& state, Session& session, const std::string& text) {
  std::string error;
  if (session.Run(text, error)) return true;
  state.SkipWithError(error.c_str());
  return false;
}

const char* const Axis = "line L1 0 0 0 1 0 0\npoint P1 0 0 0\n";

std::string RegularCreation(long after) {
  return std::string(Axis) +
         "create\npick L1\npick P1\n"
         "set _FrmCartRegPriSub/SpnSpacing 10\n"
         "set _FrmCartRegNbFaces/SpnNbFacesAftOrg " + std::to_string(after) + "\n"
         "check _FrmCartRegSecSub/ChkEnable on\n"
         "set _FrmCartRegSecSub/SpnStep 5\n"
         "type _FrmCartRegSecSub/EdtPrefix Sec\n";
}

// Faces expected of a regular symmetric grid set with `after` faces on each side, step 5.
std::string RegularSubsets(long after) {
  const long secondary = 2 * (after / 5);
  return "expect subsets Grid:" + std::to_string(2 * after + 1 - secondary) + " Sec:" + std::to_string(secondary) + "\n";
}

void PreviewRegularSymmetric(benchmark::State& state) {
  const long after = state.range(0);
  Session session;
  if (!Run(state, session, RegularCreation(after))) return;
  bool wide = false;
  for (auto _ : state) {
    state.PauseTiming();
    wide = !wide;
    const bool set = Run(state, session, wide ? "set _FrmCartRegPriSub/SpnSpacing 11\n" : "set _FrmCartRegPriSub/SpnSpacing 10\n");
    state.ResumeTiming();
    if (!set || !Run(state, session, "preview\n")) return;
  }
  Run(state, session, RegularSubsets(after));
  state.counters["faces"] = static_cast<double>(2 * after + 1);
}

enum class Naming { FramePerRecord, OneName };

// A value file of count records in shuffled order, a tenth of them before the origin, spacings
// of 12.5 and 12.75 mm in turn; each plane named after its own frame, or all "Grid". shift moves
// every position, so that two files give other faces.
std::string ValueFile(long count, double shift, Naming naming) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("vor-bench-command-" + std::to_string(::getpid()) + "-" + std::to_string(count) +
                             (shift == 0.0 ? "-a" : "-b") + ".tsv"))
                               .string();
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return std::string();
  const unsigned long long step = 2654435761ull % static_cast<unsigned long long>(count) | 1ull;
  unsigned long long k = 0;
  for (long i = 0; i < count; ++i) {
    const long index = static_cast<long>(k);
    const long place = index - count / 10;
    const double position = static_cast<double>(place) * 12.625 + (place % 2 != 0 ? 0.125 : 0.0) + shift;
    if (naming == Naming::FramePerRecord) std::fprintf(out, "%.3f\tFr%ld\n", position, index);
    else std::fprintf(out, "%.3f\tGrid\n", position);
    k = (k + step) % static_cast<unsigned long long>(count);
  }
  std::fclose(out);
  return path;
}

void PreviewIrregularAsymmetric(benchmark::State& state) {
  const long count = state.range(0);
  const std::string files[2] = {ValueFile(count, 0.0, Naming::FramePerRecord),
                                ValueFile(count, 0.25, Naming::FramePerRecord)};
  Session session;
  if (files[0].empty() || files[1].empty() ||
      !Run(state, session, std::string(Axis) + "create\npick L1\npick P1\nmode 4\n")) {
    if (files[0].empty() || files[1].empty()) state.SkipWithError("cannot write the value files");
    return;
  }
  int which = 0;
  for (auto _ : state) {
    state.PauseTiming();
    which = 1 - which;
    const bool imported =
        Run(state, session, "click _FrmCartIrreg/PshFileBrowse\nchoose \"" + files[which] + "\"\n");
    state.ResumeTiming();
    if (!imported || !Run(state, session, "preview\n")) break;
  }
  VORGridSetFeature_var gridSet = session.Host().GridSet("");
  if (gridSet && static_cast<long>(gridSet->Table().Size()) != count)
    state.SkipWithError("the preview did not make a face per record");
  for (const std::string& file : files) std::filesystem::remove(file);
  state.counters["faces"] = static_cast<double>(count);
}

// regular: a regular symmetric grid set (shown in regular symmetric mode); otherwise every
// spacing differs (shown in semi-regular mode, the interval chain one row per face).
void EditionSetUp(benchmark::State& state, bool regular) {
  const long count = state.range(0);
  Session session;
  std::string file;
  if (regular) {
    if (!Run(state, session, RegularCreation(count / 2) + "ok\n")) return;
  } else {
    file = ValueFile(count, 0.0, Naming::OneName);
    if (!Run(state, session,
             std::string(Axis) + "create\npick L1\npick P1\nmode 4\nclick _FrmCartIrreg/PshFileBrowse\nchoose \"" + file +
                 "\"\nok\n"))
      return;
  }
  VORGridSetFeature_var gridSet = session.Host().GridSet("");
  if (!gridSet) {
    state.SkipWithError("no grid set was made");
    return;
  }
  const std::string edit = "edit \"" + gridSet->GetName().str() + "\"\n";
  for (auto _ : state) {
    if (!Run(state, session, edit)) break;
    state.PauseTiming();
    const bool cancelled = Run(state, session, "cancel\n");
    state.ResumeTiming();
    if (!cancelled) break;
  }
  // The edition shows the mode its analysis found.
  Run(state, session, edit + (regular ? "expect mode 0\n" : "expect mode 2\n") + "cancel\n");
  if (!file.empty()) std::filesystem::remove(file);
  state.counters["faces"] = static_cast<double>(gridSet->Table().Size());
}
void EditionSetUpRegular(benchmark::State& state) { EditionSetUp(state, true); }
void EditionSetUpIrregular(benchmark::State& state) { EditionSetUp(state, false); }

}  // namespace

// Each Preview keeps the faces it replaced in the command's undo history: the rounds are
// bounded so that the history stays a few previews long.
BENCHMARK(PreviewRegularSymmetric)->Arg(1000)->Arg(10000)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewRegularSymmetric)->Arg(100000)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewIrregularAsymmetric)->Arg(1000)->Arg(10000)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewIrregularAsymmetric)->Arg(100000)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(EditionSetUpRegular)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(EditionSetUpIrregular)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The user's defaults are not touched: OK writes them into a file of the benchmark's own.
  const std::string defaults =
      (std::filesystem::temp_directory_path() / ("vor-bench-defaults-" + std::to_string(::getpid()) + ".json")).string();
  ::setenv("GRIDSET_DEFAULTS", defaults.c_str(), 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  VORPluginLoader::LoadDirectory(VORSettings::Current().PluginDirectory(), std::cerr);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(defaults);
  return 0;
}
