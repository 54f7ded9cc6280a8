// The IFC import at scale: a file of N axes as the export writes them (two crossing grid sets of
// N/2 faces), read back into a new document; and the reading of a large file of a BIM tool whose
// bulk is what the import passes over (walls, their geometry and properties) around one grid.
#include "BenchGridSets.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "features/VORGridSetFeature.h"
#include "interchange/VORGridSetExport.h"
#include "interchange/VORIfcImport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The largest resident size of the process since the last call (the kernel's high-water mark,
// reset by the call), in MB.
double PeakMegabytesSinceLast() {
  // Stays 0 if the status text has no VmHWM line, so the counter then reads 0 rather than stopping
  // the run.
  double kilobytes = 0;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) kilobytes = std::stod(line.substr(6));
  // Writing 5 sets the kernel's peak back to what is resident now, so it must come after the read
  // above. The temporary stream flushes and closes at the end of this statement, before the caller
  // goes on.
  std::ofstream("/proc/self/clear_refs") << "5";
  // The kernel reports units of 1024 bytes, so 204800 becomes 200.
  return kilobytes / 1024.0;
}

void IfcImport(benchmark::State& state) {
  // The argument is the total of axes: 1000 gives two sets of 500 faces.
  const std::string path = VORBenchScratch("import.ifc", state.range(0));
  {
    VORDocument_var document = VORDocument::MakeNewCurrent();
    VORBenchAddGridSet(*document, {1, 0, 0}, state.range(0) / 2);
    VORBenchAddGridSet(*document, {0, 1, 0}, state.range(0) / 2);
    const VORExportResult result = VORGridSetExport::ToIfc(*document, "bench", {}, path);
    if (!result.Succeeded()) state.SkipWithError(result.message.c_str());
    // The exported model is no longer current, and its local handle ends with this block, before
    // the import is measured.
    VORDocument::SetCurrent(VORDocument_var());
  }
  // Called only for its reset; without it the first round's peak would include building and
  // exporting the model.
  PeakMegabytesSinceLast();
  double peak = 0;
  for (auto _ : state) {
    VORDocument_var document = VORNew<VORDocument, VORDocument>();
    const VORImportResult result = VORIfcImport::Import(path, *document, {});
    // One grid set is expected for each of the two directions exported above; another number ends
    // the run as an error.
    if (!result.Succeeded() || result.made.size() != 2) {
      state.SkipWithError((result.message + " (" + std::to_string(result.made.size()) + " grid sets)").c_str());
      break;
    }
    state.PauseTiming();
    // Releasing the model first does not lower the peak already recorded, but it lets the next
    // round's reset start without this document.
    document = nullptr;
    peak = std::max(peak, PeakMegabytesSinceLast());
    state.ResumeTiming();
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  state.counters["import_peak_mb"] = peak;
  std::filesystem::remove(path);
}

// A file of about megabytes MB: a wall after another, each with its placement, its outline and
// a property, around one grid of 2 x 50 axes written once.
void WriteToolFile(const std::string& path, long megabytes) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  std::fputs("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView_V2.0]'),'2;1');\n"
             "FILE_NAME('big.ifc','2025-01-01T00:00:00',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
             "#1=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#2=IFCUNITASSIGNMENT((#1));\n"
             "#3=IFCPROJECT('0YvctVUKr0kugbFTf53O9L',$,'Big',$,$,$,$,$,#2);\n#4=IFCCARTESIANPOINT((0.,0.,0.));\n"
             "#5=IFCAXIS2PLACEMENT3D(#4,$,$);\n#6=IFCLOCALPLACEMENT($,#5);\n", out);
  // Starts above the ids 1 to 6 written in the header, which the grid and the walls refer to.
  long id = 10;
  std::string u, v;
  for (int k = 0; k < 50; ++k) {
    // List 0 makes the N axes at constant x and fills u, list 1 the A axes at constant y and fills
    // v. Each axis takes four ids: two points, a polyline and the axis itself. For k = 0 these are
    // 10 to 13 and 14 to 17.
    for (int list = 0; list < 2; ++list) {
      const double at = 6000.0 * k;
      if (list == 0) std::fprintf(out, "#%ld=IFCCARTESIANPOINT((%.1f,-1000.));\n#%ld=IFCCARTESIANPOINT((%.1f,300000.));\n", id, at, id + 1, at);
      else std::fprintf(out, "#%ld=IFCCARTESIANPOINT((-1000.,%.1f));\n#%ld=IFCCARTESIANPOINT((300000.,%.1f));\n", id, at, id + 1, at);
      std::fprintf(out, "#%ld=IFCPOLYLINE((#%ld,#%ld));\n#%ld=IFCGRIDAXIS('%c%d',#%ld,.T.);\n", id + 2, id, id + 1, id + 3,
                   list ? 'A' : 'N', k, id + 2);
      (list ? v : u) += (k ? ",#" : "#") + std::to_string(id + 3);
      id += 4;
    }
  }
  // The 100 axes end at id 409, so the grid is #410 and the first wall block starts at 411.
  std::fprintf(out, "#%ld=IFCGRID('3kTvXnbbzCWw8lcMd1dR4o',$,'Grid',$,$,#6,$,(%s),(%s),$);\n", id++, u.c_str(), v.c_str());
  const long bytes = megabytes * 1000000L;
  // The size is tested before each block, so the file passes the target by at most one block and
  // the closing lines.
  while (std::ftell(out) < bytes) {
    const long w = id;
    // One block uses ids w to w + 9, and the arguments must keep the order of the format. With w =
    // 411 the wall's point is (23.5, 55.25, 0), from 411 % 97 = 23 and 411 % 89 = 55.
    std::fprintf(out,
                 "#%ld=IFCCARTESIANPOINT((%ld.5,%ld.25,0.));\n#%ld=IFCAXIS2PLACEMENT3D(#%ld,$,$);\n"
                 "#%ld=IFCLOCALPLACEMENT(#6,#%ld);\n#%ld=IFCCARTESIANPOINT((0.,0.));\n#%ld=IFCCARTESIANPOINT((5000.,0.));\n"
                 "#%ld=IFCPOLYLINE((#%ld,#%ld));\n#%ld=IFCSHAPEREPRESENTATION($,'Axis','Curve2D',(#%ld));\n"
                 "#%ld=IFCPRODUCTDEFINITIONSHAPE($,$,(#%ld));\n"
                 "#%ld=IFCWALLSTANDARDCASE('2O2Fr$t4X7Zf8NOew3FLOH',$,'Basic Wall:Interior - 138mm Partition (1-hr):%ld',$,"
                 "'Basic Wall',#%ld,#%ld,'%ld');\n"
                 "#%ld=IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCBOOLEAN(.F.),$);\n",
                 w, w % 97, w % 89, w + 1, w, w + 2, w + 1, w + 3, w + 4, w + 5, w + 3, w + 4, w + 6, w + 5, w + 7, w + 6,
                 w + 8, w, w + 2, w + 7, w, w + 9);
    // Must match the ten ids used above, or the next block would repeat or skip some.
    id += 10;
  }
  std::fputs("ENDSEC;\nEND-ISO-10303-21;\n", out);
  std::fclose(out);
}

// Times the reader alone, with no document built from its result.
void IfcReadToolFile(benchmark::State& state) {
  const std::string path = VORBenchScratch("tool.ifc", state.range(0));
  WriteToolFile(path, state.range(0));
  PeakMegabytesSinceLast();
  double peak = 0;
  for (auto _ : state) {
    VORIfcImported imported;
    std::string error;
    // The single grid of the file is expected as two sets, one for each of its axis lists.
    if (!VORIfcReader::Read(path, {}, imported, error) || imported.sets.size() != 2) {
      state.SkipWithError((error + " (" + std::to_string(imported.sets.size()) + " grid sets)").c_str());
      break;
    }
    state.PauseTiming();
    // The result is still held here and is freed at the end of the round, after timing resumes, so
    // its release counts in the time.
    peak = std::max(peak, PeakMegabytesSinceLast());
    state.ResumeTiming();
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  state.counters["read_peak_mb"] = peak;
  std::filesystem::remove(path);
}

}  // namespace

// One round per size, so the time and peak come from a single import.
BENCHMARK(IfcImport)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
// Here the argument is the file's size in millions of bytes, not a number of axes.
BENCHMARK(IfcReadToolFile)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
