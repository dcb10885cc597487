// Tile 2 x 1 of the 100,000-element board with everything selected: one whole
// command through the editor (the dialog answered at once, the selection cut
// to the clipboard, two pasted copies with fresh group ids, the new group and
// the undo record), undone outside the timing so that every run starts from
// the same board. Also Delete elements outside the board with nothing outside,
// and the demo project (59 elements, groups and connections) tiled 40 x 40 at
// 0.1 mm, the 94,400 copies in one command.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/editor_scene.h"
#include "bench/qt_bench_main.h"
#include "io/lay_load.h"

namespace corvane {
namespace {

using namespace bench;

// Answers the tile dialog with `answer` (at first 2 x 1 at 10 mm).
class TileHost : public TEditorHost {
 public:
  std::optional<TTileParams> ChooseTile() override { return answer; }
  TTileParams answer{false, 2, 1, 2, 1000, 1000};
};

struct TileScene {
  TileHost host;
  std::unique_ptr<EditorScene> scene = std::make_unique<EditorScene>();
  TileScene() {
    scene->editor = std::make_unique<TEditor>(scene->project, scene->view, scene->undo, scene->clipboard,
                                              scene->hotkeys, host);
  }
};

// Argument: elements per group (0: none grouped).
void BM_Tile2x1(benchmark::State& state) {
  TileScene owner;
  EditorScene& scene = *owner.scene;
  ElementList& list = scene.project.ActiveElements();
  const std::size_t n = list.size();
  const auto groupSize = static_cast<std::size_t>(state.range(0));
  for (std::size_t i = 0; i < n; ++i) {
    list[i].Markiert = 1;
    if (groupSize > 1) list[i].Gruppen = {static_cast<int32_t>(1 + i / groupSize)};
  }
  std::size_t repainted = 0;
  for (auto _ : state) {
    repainted += scene.editor->Command("tile").Repaint.size();
    state.PauseTiming();
    const bool tiled = list.size() == 2 * n && scene.project.ActiveBoard().Undo.size() == 1;
    scene.editor->Command("undo");
    for (TObjekt& e : list) e.Markiert = 1;
    scene.project.ActiveBoard().Redo.clear();
    state.ResumeTiming();
    if (!tiled) {
      state.SkipWithError("the tile did not make two copies in one undo step");
      break;
    }
  }
  benchmark::DoNotOptimize(repainted);
  state.counters["elements"] = static_cast<double>(n);
}
BENCHMARK(BM_Tile2x1)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_DeleteOutside(benchmark::State& state) {
  EditorScene scene;
  for (auto _ : state) benchmark::DoNotOptimize(scene.editor->Command("delete-outside"));
  if (!scene.project.ActiveBoard().Undo.empty()) state.SkipWithError("something was outside the board");
}
BENCHMARK(BM_DeleteOutside)->Unit(benchmark::kMillisecond);

// The demo project beside the sources (this file is bench/tile.cpp).
std::string DemoPath() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "examples" / "demo.lay").string();
}

// The demo's board in an editor, shown whole in a 1600 x 1000 area.
struct DemoScene {
  TProject project;
  TBoardView view;
  TUndoControl undo;
  TZwischenablage clipboard;
  THotkeys hotkeys;
  TileHost host;
  std::unique_ptr<TEditor> editor;
  bool loaded = false;

  DemoScene() {
    TLoadOptions options;
    options.Language = 1;
    loaded = LoadLayout(DemoPath(), project, options).ok() && project.HasActiveBoard();
    if (!loaded) return;
    view.SetBoardSize(project.View.Breite, project.View.Hoehe);
    view.SetVisibleSize(1600, 1000);
    view.ZoomBoard();
    editor = std::make_unique<TEditor>(project, view, undo, clipboard, hotkeys, host);
  }
};

// The whole demo selected and tiled n x n at 0.1 mm in both directions: one
// command through the editor, undone outside the timing.
void BM_TileDemo(benchmark::State& state) {
  DemoScene scene;
  if (!scene.loaded) {
    state.SkipWithError("examples/demo.lay not read");
    return;
  }
  const int n = static_cast<int>(state.range(0));
  scene.host.answer = TTileParams{false, n, n, 2, 10, 10};
  ElementList& list = scene.project.ActiveElements();
  const std::size_t elements = list.size();
  for (TObjekt& e : list) e.Markiert = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.editor->Command("tile").Repaint.size());
    state.PauseTiming();
    const bool tiled = list.size() == elements * static_cast<std::size_t>(n * n) &&
                       scene.project.ActiveBoard().Undo.size() == 1;
    scene.editor->Command("undo");
    for (TObjekt& e : list) e.Markiert = 1;
    scene.project.ActiveBoard().Redo.clear();
    state.ResumeTiming();
    if (!tiled) {
      state.SkipWithError("the tile did not make every copy in one undo step");
      break;
    }
  }
  state.counters["created"] = static_cast<double>(elements * static_cast<std::size_t>(n * n));
}
BENCHMARK(BM_TileDemo)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) { return corvane::bench::RunBenchmarksWithQt(argc, argv); }
