// The whole-selection commands on the 100,000-element board with everything
// selected: Rotate, Mirror horizontal, Align left and Snap to grid, each one
// whole command through the editor (enable check, transaction with its undo
// record, repaint areas), undone outside the timing so that every run starts
// from the same board; and Select all from an empty selection.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/editor_scene.h"
#include "bench/qt_bench_main.h"
#include "edit/commands_transform.h"

namespace corvane {
namespace {

using namespace bench;

// A fresh scene for each benchmark (the undo cycles of one leave the element
// copies spread over the heap), everything selected; with `groupSize` > 1
// the elements form groups of that many neighbours in list order.
std::unique_ptr<EditorScene> CommandScene(int groupSize) {
  auto scene = std::make_unique<EditorScene>();
  ElementList& list = scene->project.ActiveElements();
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i].Markiert = 1;
    if (groupSize > 1) list[i].Gruppen = {static_cast<int32_t>(1 + i / static_cast<std::size_t>(groupSize))};
  }
  return scene;
}

void RunCommand(benchmark::State& state, const char* command) {
  const std::unique_ptr<EditorScene> owner = CommandScene(static_cast<int>(state.range(0)));
  EditorScene& scene = *owner;
  std::size_t repainted = 0;
  for (auto _ : state) {
    repainted += scene.editor->Command(command).Repaint.size();
    state.PauseTiming();
    const std::size_t steps = scene.project.ActiveBoard().Undo.size();
    scene.editor->Command("undo");  // which deselects: select everything again
    for (TObjekt& e : scene.project.ActiveElements()) e.Markiert = 1;
    // The next command would free the redo step inside the timing.
    scene.project.ActiveBoard().Redo.clear();
    state.ResumeTiming();
    if (steps != 1) {
      state.SkipWithError("the command recorded no undo step");
      break;
    }
  }
  benchmark::DoNotOptimize(repainted);
}

void BM_Rotate(benchmark::State& state) { RunCommand(state, "rotate"); }
BENCHMARK(BM_Rotate)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_MirrorHorizontal(benchmark::State& state) { RunCommand(state, "mirror-h"); }
BENCHMARK(BM_MirrorHorizontal)->Arg(0)->Unit(benchmark::kMillisecond);

// Argument: elements per group (0: none grouped).
void BM_AlignLeft(benchmark::State& state) { RunCommand(state, "align-left"); }
BENCHMARK(BM_AlignLeft)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_SnapToGrid(benchmark::State& state) { RunCommand(state, "snap-to-grid"); }
BENCHMARK(BM_SnapToGrid)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

// The pivot alone: the region boxes of the whole selection.
void BM_SelectionPivot(benchmark::State& state) {
  const std::unique_ptr<EditorScene> owner = CommandScene(0);
  EditorScene& scene = *owner;
  for (auto _ : state) benchmark::DoNotOptimize(SelectionPivot(scene.project.ActiveElements()));
}
BENCHMARK(BM_SelectionPivot)->Unit(benchmark::kMillisecond);

void BM_SelectAll(benchmark::State& state) {
  const std::unique_ptr<EditorScene> owner = CommandScene(static_cast<int>(state.range(0)));
  EditorScene& scene = *owner;
  ElementList& list = scene.project.ActiveElements();
  for (auto _ : state) {
    state.PauseTiming();
    for (TObjekt& e : list) e.Markiert = 0;
    state.ResumeTiming();
    scene.editor->Command("select-all");
  }
  if (list[list.size() - 1].Markiert != 1) state.SkipWithError("not selected");
}
BENCHMARK(BM_SelectAll)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  return corvane::bench::RunBenchmarksWithQt(argc, argv);
}
