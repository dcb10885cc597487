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

#include "bench/editor_scene.h"
#include "bench/qt_bench_main.h"
#include "geom/transforms.h"

namespace corvane {
namespace {

using namespace bench;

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
  s.ViewChanged();
  s.editor->Mouse(s.Event(TViewMouseAction::Move, start, vbNone, vbNone));
  s.editor->Mouse(s.Event(TViewMouseAction::Press, start, vbLeft, vbLeft));
  s.editor->Mouse(s.Event(TViewMouseAction::Move, start, vbNone, vbLeft));  // the ignored first move
  s.shown = QRect();
  int step = 0;
  std::size_t ghost = 0;
  for (auto _ : state) {
    step = (step + 1) % 20;
    const TFloatPoint to{start.x + 127.0f * (step + 1), start.y - 127.0f * step};
    s.editor->Mouse(s.Event(TViewMouseAction::Move, to, vbNone, vbLeft));
    s.DrawFeedbackAsWindow();
    ghost = s.editor->Feedback().Ghost.size();
  }
  s.editor->EndGesture();
  s.view.ZoomBoard();
  s.ViewChanged();
  state.counters["selected"] = static_cast<double>(selected);
  state.counters["ghost"] = static_cast<double>(ghost);
  state.counters["pixels"] = static_cast<double>(s.shown.width()) * s.shown.height();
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
