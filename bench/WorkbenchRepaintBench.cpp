// The workbench's 3D view at scale: one repaint of the view (1280 x 800 pixels, all fitted)
// with a grid set of 1,000 to 100,000 faces; the same as a grid drawing, with the bubbles of the
// plan, the names of the faces, the selectors' tags and the dimension chain, all through the
// label layout; and the rebuild of what the view draws after the document changed. Run
// offscreen.
#include "VORWbGridDrawing.h"
#include "VORWbLabelLayout.h"
#include "VORWbTextMetrics.h"
#include "VORWbScene.h"
#include "VORWbView3D.h"
#include "features/VORDocument.h"
#include "features/VORDocumentEditor.h"
#include "features/VORGridSetFeature.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace {
struct Part {
  explicit Part(long faces, VORMathVector direction = {1, 0.3, 0.2}) {
    document = VORDocument::MakeNewCurrent();
    VORDocumentEditor editor(*document);
    VORFeature_var point = editor.CreatePoint("O", {0, 0, 0}).Value();
    VORFeature_var line = editor.CreateLine("L", {0, 0, 0}, direction).Value();
    (void)editor.CreatePlane("Deck", {0, 0, 0}, {0, 0, 1}, VORPlaneOriginPoint::Own);
    VORIZELFactory_var factory = document->GetFeatureFactory();
    gridSet =
        factory->CreateGridSet(VORISpecObject_var(point), factory->CreateDirection(VORISpecObject_var(line)), 1);
    document->Insert(VORISpecObject_var(gridSet));
    VORRawColldouble positions;
    VORListValVORUnicodeString prefixes;
    const long half = faces / 2;
    for (long i = -half; i < faces - half; ++i) {
      positions.Append(static_cast<double>(i) * 10.0);
      prefixes.Append(i % 5 == 0 && i != 0 ? VORUnicodeString("Sec") : VORUnicodeString("Grid"));
    }
    gridSet->SetValuesAndNames(positions, prefixes);
  }
  ~Part() {
    gridSet = nullptr;
    document = nullptr;
    VORDocument::SetCurrent(VORDocument_var());
  }
  VORDocument_var document;
  VORGridSetFeature_var gridSet;
};

// state.range(1): zoom factor about the view's centre after fitting (1: everything in view; 40:
// the faces near the origin fill the view, most of the others lie outside it).
void BM_Repaint(benchmark::State& state) {
  Part part(state.range(0));
  VORWbScene scene;
  scene.Build(*part.document);
  VORWbView3D view;
  view.resize(1280, 800);
  view.SetScene(&scene);
  view.FitAll();
  view.Camera().Zoom(static_cast<double>(state.range(1)), QPointF(640, 400));
  QImage image(1280, 800, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    view.PaintScene(painter);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_Repaint)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 40}})
    ->ArgNames({"faces", "zoom"})
    ->Unit(benchmark::kMillisecond);

// state.range(1): 0 the plan (the faces seen edge-on: grid lines with a bubble at each end), 1
// the isometric view (squares with their names). The dimension chain is on in both.
void BM_RepaintDrawing(benchmark::State& state) {
  Part part(state.range(0), {1, 0.3, 0});
  part.gridSet->SetDimensions(true);
  VORWbScene scene;
  scene.Build(*part.document);
  VORWbView3D view;
  view.resize(1280, 800);
  view.SetScene(&scene);
  view.SetLabels({{"O", "Origin"}, {"L", "Direction"}});
  view.SetStandardView(state.range(1) == 0 ? VORWbStandardView::Top : VORWbStandardView::Iso);
  QImage image(1280, 800, QImage::Format_ARGB32_Premultiplied);
  std::size_t texts = 0;
  for (auto _ : state) {
    QPainter painter(&image);
    view.PaintScene(painter);
    painter.end();
    texts = view.DrawnTexts().size();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["texts"] = static_cast<double>(texts);
}
BENCHMARK(BM_RepaintDrawing)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"faces", "iso"})
    ->Unit(benchmark::kMillisecond);

// What the mouse is over, as a move without a button asks for it: points swept across the view
// (isometric, all fitted); the faces are found by their order along the axis, so the cost grows
// with the log of their number.
void BM_HoverPick(benchmark::State& state) {
  Part part(state.range(0));
  VORWbScene scene;
  scene.Build(*part.document);
  VORWbView3D view;
  view.resize(1280, 800);
  view.SetScene(&scene);
  view.SetStandardView(VORWbStandardView::Iso);
  long step = 0, faces = 0;
  for (auto _ : state) {
    const QPointF point(40.0 + (step * 37) % 1200, 30.0 + (step * 53) % 740);
    ++step;
    const VORWbPick pick = view.PickAt(point);
    faces += pick.face >= 0 ? 1 : 0;
    benchmark::DoNotOptimize(pick.face);
  }
  state.counters["onFace"] = static_cast<double>(faces) / static_cast<double>(std::max(1L, step));
}
BENCHMARK(BM_HoverPick)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The label layout alone: state.range(0) texts of 40 x 12 pixels, four places each, over a view
// of 1280 x 800; its time grows with the number of texts, not with its square.
void BM_LabelLayout(benchmark::State& state) {
  const long count = state.range(0);
  std::mt19937 random(3);
  std::uniform_real_distribution<double> x(0, 1240), y(0, 788);
  std::vector<QPointF> anchors;
  for (long i = 0; i < count; ++i) anchors.emplace_back(x(random), y(random));
  VORWbLabelLayout layout;
  std::size_t placed = 0;
  for (auto _ : state) {
    layout.Reset(QRectF(0, 0, 1280, 800));
    for (long i = 0; i < count; ++i) {
      VORWbLabelRequest request;
      request.priority = VORWbLabelLayout::SpreadRank(static_cast<std::size_t>(i));
      for (int c = 0; c < 4; ++c)
        request.candidates.emplace_back(anchors[static_cast<std::size_t>(i)] + QPointF(c % 2 * -44.0, c / 2 * -16.0),
                                        QSizeF(40, 12));
      layout.Add(std::move(request));
    }
    layout.Run();
    placed = 0;
    for (std::size_t i = 0; i < layout.Size(); ++i) placed += layout.Placed(i) >= 0 ? 1 : 0;
    benchmark::DoNotOptimize(placed);
  }
  state.counters["placed"] = static_cast<double>(placed);
}
BENCHMARK(BM_LabelLayout)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Moving the origin of a grid set of state.range(0) faces with 10,000 points on the grid on it
// (each on one of its faces and one of a crossing grid set's), then redrawing: the move as one
// step of the undo, the document's update that places the points again, the rebuild of what the
// view draws and one repaint.
void BM_MoveGridOrigin(benchmark::State& state) {
  Part part(state.range(0), {1, 0, 0});
  VORDocumentEditor editor(*part.document);
  VORFeature_var rowsOrigin = editor.CreatePoint("RO", {0, 0, 0}).Value();
  VORFeature_var rowsLine = editor.CreateLine("RL", {0, 0, 0}, {0, 1, 0}).Value();
  VORIZELFactory_var factory = part.document->GetFeatureFactory();
  VORGridSetFeature_var rows = factory->CreateGridSet(VORISpecObject_var(rowsOrigin),
                                                      factory->CreateDirection(VORISpecObject_var(rowsLine)), 1);
  part.document->Insert(VORISpecObject_var(rows));
  VORRawColldouble positions;
  VORListValVORUnicodeString prefixes;
  for (int j = 0; j < 100; ++j) positions.Append(j * 100.0), prefixes.Append(VORUnicodeString("Row"));
  rows->SetValuesAndNames(positions, prefixes);
  const long faces = std::min(state.range(0) / 2 - 1, 100000L);
  for (long i = 0; i < 10000; ++i) {
    // Faces Grid.k with k not a multiple of 5 (those are Sec.k).
    const long k = 1 + (i * 4 / 5 + i % 4) % faces;
    const long face = k % 5 == 0 ? k + 1 : k;
    if (!editor.CreateGridPoint("", {"Grid." + std::to_string(face), "Row." + std::to_string(i % 100)})) {
      state.SkipWithError("a point on the grid was refused");
      return;
    }
  }
  VORWbScene scene;
  scene.Build(*part.document);
  VORWbView3D view;
  view.resize(1280, 800);
  view.SetScene(&scene);
  view.FitAll();
  QImage image(1280, 800, QImage::Format_ARGB32_Premultiplied);
  long step = 0;
  using Clock = std::chrono::steady_clock;
  Clock::duration moving{}, building{}, painting{};
  for (auto _ : state) {
    const auto start = Clock::now();
    if (!editor.Move("O", {static_cast<double>(++step % 2) * 250.0, 0.0, 0.0})) state.SkipWithError("not moved");
    const auto moved = Clock::now();
    scene.Build(*part.document);
    const auto built = Clock::now();
    QPainter painter(&image);
    view.PaintScene(painter);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    moving += moved - start;
    building += built - moved;
    painting += Clock::now() - built;
  }
  // The parts of one iteration, in milliseconds: the move with the update, the scene, the paint.
  const auto ms = [&state](Clock::duration total) {
    return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
  };
  state.counters["move_ms"] = ms(moving);
  state.counters["scene_ms"] = ms(building);
  state.counters["paint_ms"] = ms(painting);
}
BENCHMARK(BM_MoveGridOrigin)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Fitting the plan of a grid set of state.range(0) faces (seen from the top, as a standard view
// fits it): the zoom at which the model, its bubbles and its chain fit the view, and the one
// layout of the plan that a repaint makes, for comparison ("layouts": the fit in layouts).
void BM_FitPlan(benchmark::State& state) {
  Part part(state.range(0), {1, 0, 0});
  part.gridSet->SetDimensions(true);
  VORWbScene scene;
  scene.Build(*part.document);
  VORWbView3D view;
  view.resize(1280, 800);
  view.SetScene(&scene);
  view.SetStandardView(VORWbStandardView::Top);
  QFont font;
  font.setPointSizeF(7.5);
  const VORWbTextMetrics metrics(font);
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const int plans = 5;
  for (int k = 0; k < plans; ++k) benchmark::DoNotOptimize(VORWbGridDrawing::Plan(view.Camera(), scene.GridSets(), "mm", "", metrics));
  const double planMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / plans;
  Clock::duration fitting{};
  for (auto _ : state) {
    const auto begin = Clock::now();
    view.SetStandardView(VORWbStandardView::Top);
    fitting += Clock::now() - begin;
    benchmark::DoNotOptimize(view.Camera().Scale());
  }
  const double fitMs = std::chrono::duration<double, std::milli>(fitting).count() / static_cast<double>(state.iterations());
  state.counters["layout_ms"] = planMs;
  state.counters["layouts"] = fitMs / planMs;
}
BENCHMARK(BM_FitPlan)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SceneBuild(benchmark::State& state) {
  Part part(state.range(0));
  VORWbScene scene;
  for (auto _ : state) {
    scene.Build(*part.document);
    benchmark::DoNotOptimize(scene.FaceCount());
  }
}
BENCHMARK(BM_SceneBuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
