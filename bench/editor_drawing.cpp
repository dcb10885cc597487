// Drawing a track on the board of 100,000 elements in a 1920 x 1080 drawing
// area: one rubber-band update is one mouse move with Shift held (angle lock
// and object snapping over the whole list) and the feedback drawn as the
// window draws it (the changed part of the view copied from the board image,
// rubber band, snap marker and cross-hair drawn over it). Argument 0: the
// whole board in view; 1: zoomed in (one pixel 2.5 world units).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/editor_scene.h"
#include "bench/qt_bench_main.h"

namespace corvane {
namespace {

using namespace bench;

void BM_TrackRubberBandUpdate(benchmark::State& state) {
  EditorScene& s = TheScene();
  // The centre of a cell in the middle of the board.
  const TFloatPoint start{kBoardWidth / 2.0f + kPitchX / 2, -(kBoardHeight / 2.0f + kPitchY / 2)};
  if (state.range(0) == 1) {
    s.view.SetZoom(0.4, false);
    s.view.CenterOn(static_cast<int32_t>(start.x), static_cast<int32_t>(-start.y));
  } else {
    s.view.ZoomBoard();
  }
  TPlatinenKopf header;
  header.Breite = kBoardWidth;
  header.Hoehe = kBoardHeight;
  s.ctx = ScreenContext(header, StandardColourScheme(), TRenderSettings{}, s.view.Zoom());
  s.ViewChanged();
  s.shown = QRect();
  const auto shifted = [&](TViewMouseAction action, TFloatPoint world, uint8_t button) {
    return MakeViewMouseEvent(s.view, action, s.view.WorldToDevice(world), button, button, true, false, false);
  };
  s.editor->SelectMode(ToolMode::Track);
  s.editor->Mouse(s.Event(TViewMouseAction::Move, start, vbNone, vbNone));
  s.editor->Mouse(s.Event(TViewMouseAction::Press, start, vbLeft, vbLeft));
  s.editor->Mouse(s.Event(TViewMouseAction::Release, start, vbLeft, vbNone));
  int step = 0;
  int64_t snapped = 0;
  std::chrono::steady_clock::duration editorTime{};
  for (auto _ : state) {
    step = (step + 1) % 40;
    // Cell centres and points between them: some moves snap, the others
    // scan the whole list without finding anything.
    const TFloatPoint to{start.x + kPitchX * (step + 1) + (step % 2 ? 30.0f : 0.0f), start.y - kPitchY * (step % 7)};
    const auto t0 = std::chrono::steady_clock::now();
    const TEditorResponse r = s.editor->Mouse(shifted(TViewMouseAction::Move, to, vbNone));
    editorTime += std::chrono::steady_clock::now() - t0;
    benchmark::DoNotOptimize(r.FeedbackChanged);
    snapped += s.editor->State().SnapMarkerOn;
    s.DrawFeedbackAsWindow();
  }
  if (!s.editor->TrackBeingDrawn()) state.SkipWithError("no track is being drawn");
  s.editor->EndGesture();
  state.counters["snapped_percent"] = 100.0 * static_cast<double>(snapped) / static_cast<double>(state.iterations());
  // The editor's part of an update (the mouse move up to its response).
  state.counters["editor_ms"] =
      std::chrono::duration<double, std::milli>(editorTime).count() / static_cast<double>(state.iterations());
  state.counters["pixels"] = static_cast<double>(s.shown.width()) * s.shown.height();
}
BENCHMARK(BM_TrackRubberBandUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) { return corvane::bench::RunBenchmarksWithQt(argc, argv); }
