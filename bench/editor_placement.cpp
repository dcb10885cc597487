// Paste placement on a board of 100,000 elements shown in a 1920 x 1080
// drawing area: one ghost update of a 200-pad clipboard as the pointer moves
// (the editor's displacement, grid steps and board clamp, then the changed
// part of the view copied from the board image and the ghost drawn over it,
// as the window does). Argument 0: the whole board in view; 1: zoomed in so
// that the ghost fills much of the view.
#include <benchmark/benchmark.h>

#include "bench/editor_scene.h"
#include "bench/qt_bench_main.h"
#include "geom/element_create.h"

namespace corvane {
namespace {

using namespace bench;

constexpr int kClipboardColumns = 20;
constexpr int kClipboardRows = 10;

void BM_PlacementGhostUpdate(benchmark::State& state) {
  EditorScene& s = TheScene();
  // 200 pads at 2.54 mm pitch: a large connector's footprint.
  s.clipboard.Clear();
  for (int row = 0; row < kClipboardRows; ++row)
    for (int column = 0; column < kClipboardColumns; ++column)
      s.clipboard.Add(CreatePad({254.0f * column, -254.0f * row}, lyC1, 1, 40, 80));
  const TFloatPoint start{kBoardWidth / 2.0f, -kBoardHeight / 2.0f};
  if (state.range(0) == 1) {
    s.view.SetZoom(0.3, false);
    s.view.CenterOn(start.x, -start.y);
  } else {
    s.view.ZoomBoard();
  }
  s.ViewChanged();
  s.editor->Command("paste");
  s.editor->Mouse(s.Event(TViewMouseAction::Move, start, vbNone, vbNone));
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 20;
    const TFloatPoint to{start.x + 127.0f * (step + 1), start.y - 127.0f * step};
    s.editor->Mouse(s.Event(TViewMouseAction::Move, to, vbNone, vbNone));
    s.DrawFeedbackAsWindow();
  }
  state.counters["ghost"] = static_cast<double>(s.editor->Feedback().OwnGhost.size());
  state.counters["pixels"] = static_cast<double>(s.shown.width()) * s.shown.height();
  state.counters["zoom"] = s.view.Zoom();
  s.editor->SelectMode(ToolMode::Edit);
}
BENCHMARK(BM_PlacementGhostUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  return corvane::bench::RunBenchmarksWithQt(argc, argv);
}
