// Grid drawings at scale: the layout of a set of N faces 1200 mm apart crossed by a set of 7
// (lines, bubbles, chains, texts measured in DejaVu Sans), and each drawing format made in memory
// from it, the layout included, as gridset drawing makes the file at a given scale.
#include "drawing/VORDrawingGridSet.h"
#include "drawing/VORDrawingLayout.h"
#include "interchange/VORCairoDrawingWriter.h"
#include "interchange/VORCairoTextMetrics.h"
#include "interchange/VORDrawingSheet.h"
#include "interchange/VORDxfDrawingWriter.h"
#include "interchange/VORSvgDrawingWriter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

VORDrawingGridSet Set(const std::string& name, const std::string& prefix, VORMathVector unit, long count, double spacing) {
  VORDrawingGridSet set;
  set.name = name;
  set.unit = unit;
  for (long i = 0; i < count; ++i) {
    set.positions.push_back(static_cast<double>(i - count / 2) * spacing);
    set.names.push_back(prefix + "." + std::to_string(i - count / 2));
    set.subsetOf.push_back(i % 5 == 0 ? 1 : 0);
  }
  set.originFace = static_cast<std::size_t>(count / 2);
  set.square = VORFaceSquare(set.origin, unit, 0.6 * static_cast<double>(count) * spacing);
  return set;
}

std::vector<VORDrawingGridSet> Sets(long count) {
  return {Set("Columns", "Col", {1, 0, 0}, count, 1200.0), Set("Rows", "Row", {0, 1, 0}, 7, 6000.0)};
}

// A scale at which the drawing's lines lie a little over a millimetre apart on paper, as on a
// drawing of a dense set someone would print.
constexpr long Scale = 1000;

void BM_DrawingLayout(benchmark::State& state) {
  const std::vector<VORDrawingGridSet> sets = Sets(state.range(0));
  const VORDrawingAxes axes = VORDrawingViews::Axes(VORDrawingView::Top);
  const VORTextMetrics& metrics = VORCairoTextMetrics::Shared();
  VORDrawingLayout::Make(sets, axes, 1.0 / Scale, VORDrawingStyle(), metrics);  // the glyphs measured once
  std::size_t bubbles = 0;
  for (auto _ : state) {
    const VORDrawing drawing = VORDrawingLayout::Make(sets, axes, 1.0 / Scale, VORDrawingStyle(), metrics);
    bubbles = drawing.bubbles.size();
    benchmark::DoNotOptimize(drawing.lines.data());
  }
  state.counters["bubbles"] = static_cast<double>(bubbles);
}

enum Format { Dxf, Svg, Pdf, Png };

void BM_DrawingFormat(benchmark::State& state) {
  const std::vector<VORDrawingGridSet> sets = Sets(state.range(0));
  const auto format = static_cast<Format>(state.range(1));
  VORDrawingRequest request;
  request.scale = Scale;
  request.paper = "A0";
  std::size_t bytes = 0;
  for (auto _ : state) {
    VORDrawingSheet sheet;
    VORDrawingSheet::Make(sets, request, sheet);
    std::string text;
    switch (format) {
      case Dxf: text = VORDxfDrawingWriter::Text(sheet.drawing); break;
      case Svg: text = VORSvgDrawingWriter::Text(sheet); break;
      case Pdf: VORCairoDrawingWriter::Pdf(sheet, text); break;
      case Png: VORCairoDrawingWriter::Png(sheet, text); break;
    }
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_DrawingLayout)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawingFormat)
    ->ArgsProduct({{1000, 10000, 100000}, {Dxf, Svg, Pdf, Png}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
