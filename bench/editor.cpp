// The editor on a board of 100,000 elements shown whole in a 1920 x 1080
// drawing area: PickElement at random points, one feedback update of a moved
// selection of 1,000 elements (the changed part of the view copied from the
// board image and the ghost drawn over it), and one whole edit of one element
// (transaction with its undo step, the move, the repaint of the changed area).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <random>
#include <vector>

#include "bench/bench_board.h"
#include "bench/qt_bench_main.h"
#include "core/project.h"
#include "edit/editor.h"
#include "geom/transforms.h"
#include "io/colour_scheme.h"
#include "render/board_image_cache.h"
#include "render/feedback.h"
#include "render/paint_board.h"
#include "render/render_context.h"

namespace corvane {
namespace {

using namespace bench;

struct EditorScene {
  TProject project;
  TBoardView view;
  TUndoControl undo;
  TZwischenablage clipboard;
  THotkeys hotkeys;
  TEditorHost host;
  std::unique_ptr<TEditor> editor;
  TRenderContext ctx;
  TElementIndex paintIndex;
  TBoardImageCache cache{[this](TCanvas& canvas) { Paint(canvas); }};

  EditorScene() {
    project.NewProject(1);
    project.ActiveBoard().Elemente = MakeBenchBoard();
    project.View.Breite = kBoardWidth;
    project.View.Hoehe = kBoardHeight;
    view.SetBoardSize(kBoardWidth, kBoardHeight);
    view.SetVisibleSize(kVisibleWidth, kVisibleHeight);
    view.ZoomBoard();
    TPlatinenKopf header;
    header.Breite = kBoardWidth;
    header.Hoehe = kBoardHeight;
    ctx = ScreenContext(header, StandardColourScheme(), TRenderSettings{}, view.Zoom());
    editor = std::make_unique<TEditor>(project, view, undo, clipboard, hotkeys, host);
    cache.SetView(QSize(kVisibleWidth, kVisibleHeight), ScreenMapping(view));
    cache.Update();
  }

  void Paint(TCanvas& canvas) {
    TBoardScene scene;
    scene.Elements = &project.ActiveElements();
    scene.Breite = kBoardWidth;
    scene.Hoehe = kBoardHeight;
    scene.View = &view;
    scene.Index = &paintIndex;
    PaintBoard(canvas, scene, ctx);
  }

  TViewMouseEvent Event(TViewMouseAction action, TFloatPoint world, uint8_t button, uint8_t buttons) {
    return MakeViewMouseEvent(view, action, view.WorldToDevice(world), button, buttons, false, false, false);
  }

  // What the window does with a response: the changed areas drawn again.
  void Apply(const TEditorResponse& r) {
    if (r.ElementsChanged && r.ListChanged) paintIndex.Invalidate();
    if (r.ElementsChanged && !r.ListChanged) paintIndex.Refresh(project.ActiveElements(), r.ChangedElements);
    const int32_t grow = static_cast<int32_t>(5 / view.Zoom()) + 1;
    for (const TIntRect& a : r.Repaint) cache.InvalidateWorld(GrowRect(a, grow));
    if (r.RepaintAll) cache.InvalidateAll();
    cache.Update();
  }
};

EditorScene& TheScene() {
  static EditorScene scene;
  return scene;
}

void BM_PickElement(benchmark::State& state) {
  EditorScene& s = TheScene();
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> x(0, kBoardWidth), y(-kBoardHeight, 0);
  std::vector<TFloatPoint> points;
  for (int i = 0; i < 1000; ++i) points.push_back({x(rng), y(rng)});
  s.editor->Pick(points[0], false);  // builds the index
  long found = 0;
  for (auto _ : state)
    for (const TFloatPoint& p : points) found += s.editor->Pick(p, false) >= 0;
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
  state.counters["us_per_pick"] = benchmark::Counter(static_cast<double>(state.iterations()) * points.size(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["hit_percent"] = 100.0 * found / (static_cast<double>(state.iterations()) * points.size());
}
BENCHMARK(BM_PickElement)->Unit(benchmark::kMillisecond);

void BM_MoveFeedbackUpdate(benchmark::State& state) {
  EditorScene& s = TheScene();
  ElementList& list = s.project.ActiveElements();
  // 1,000 elements: 25 rows of 40 cells in the middle of the board.
  for (TObjekt& e : list) e.Markiert = 0;
  std::size_t selected = 0;
  for (int row = 120; row < 145; ++row)
    for (int column = 180; column < 220; ++column, ++selected)
      list[static_cast<std::size_t>(row * kColumns + column)].Markiert = 1;
  const TObjekt& first = list[static_cast<std::size_t>(120 * kColumns + 180)];
  const TFloatPoint start{first.X, first.Y};
  // Argument 0: the whole board in view; 1: zoomed in so that the selection
  // fills most of the view.
  if (state.range(0) == 1) {
    s.view.SetZoom(0.4, false);
    s.view.CenterOn(start.x + 2000, -(start.y - 1500));
  } else {
    s.view.ZoomBoard();
  }
  s.cache.SetView(QSize(kVisibleWidth, kVisibleHeight), ScreenMapping(s.view));
  s.cache.Update();
  s.editor->Mouse(s.Event(TViewMouseAction::Move, start, vbNone, vbNone));
  s.editor->Mouse(s.Event(TViewMouseAction::Press, start, vbLeft, vbLeft));
  s.editor->Mouse(s.Event(TViewMouseAction::Move, start, vbNone, vbLeft));  // the ignored first move
  QImage scratch;
  const TLayerState layers = s.project.LayerState();
  QRect shown;
  int step = 0;
  std::size_t ghost = 0;
  for (auto _ : state) {
    step = (step + 1) % 20;
    const TFloatPoint to{start.x + 127.0f * (step + 1), start.y - 127.0f * step};
    s.editor->Mouse(s.Event(TViewMouseAction::Move, to, vbNone, vbLeft));
    // Erase (copy the old place from the board image) and draw at the new one.
    const QRect now = FeedbackDeviceRect(s.editor->Feedback(), s.cache.Mapping(), layers, s.cache.Size());
    const QRect r = shown | now;
    scratch = s.cache.Image().copy(r);
    QPainter painter(&scratch);
    TCanvas canvas(painter);
    TDeviceMapping m = s.cache.Mapping();
    m.left -= r.left();
    m.top -= r.top();
    canvas.SetMapping(m);
    DrawFeedback(canvas, s.editor->Feedback(), s.ctx);
    shown = now;
    ghost = s.editor->Feedback().Ghost.size();
  }
  s.editor->EndGesture();
  s.view.ZoomBoard();
  s.cache.SetView(QSize(kVisibleWidth, kVisibleHeight), ScreenMapping(s.view));
  s.cache.Update();
  state.counters["selected"] = static_cast<double>(selected);
  state.counters["ghost"] = static_cast<double>(ghost);
  state.counters["pixels"] = static_cast<double>(shown.width()) * shown.height();
}
BENCHMARK(BM_MoveFeedbackUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WholeEditOfOneElement(benchmark::State& state) {
  EditorScene& s = TheScene();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t index = i % s.project.ActiveElements().size();
    s.Apply(s.editor->Change([&](TEditTransaction& change) { MoveElement(change.Modify(index), 127, 0); }));
    i += 7919;
  }
  std::size_t steps = 0;
  for (const TUndoStep& step : s.project.ActiveBoard().Undo) steps += step.MemoryBytes();
  state.counters["undo_steps"] = static_cast<double>(s.project.ActiveBoard().Undo.size());
  state.counters["undo_bytes"] = static_cast<double>(steps);
}
BENCHMARK(BM_WholeEditOfOneElement)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  return corvane::bench::RunBenchmarksWithQt(argc, argv);
}
