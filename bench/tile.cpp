// Tile 2 x 1 of the 100,000-element board with everything selected: one whole
// command through the editor (the dialog answered at once, the selection cut
// to the clipboard, two pasted copies with fresh group ids, the new group and
// the undo record), undone outside the timing so that every run starts from
// the same board. Also Delete elements outside the board with nothing outside.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/editor_scene.h"
#include "bench/qt_bench_main.h"

namespace corvane {
namespace {

using namespace bench;

// Answers the tile dialog with 2 x 1 at 10 mm.
class TileHost : public TEditorHost {
 public:
  std::optional<TTileParams> ChooseTile() override { return TTileParams{false, 2, 1, 2, 1000, 1000}; }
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

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) { return corvane::bench::RunBenchmarksWithQt(argc, argv); }
