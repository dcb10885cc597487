// Filling the properties panel's pages on the 100,000-element board: a
// selection of 10,000 elements (the summary page), one selected track (the
// whole list is still counted) and nothing selected (the board page).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_board.h"
#include "core/project.h"
#include "edit/editor.h"
#include "edit/properties_pages.h"

namespace corvane {
namespace {

using namespace bench;

// Members are built in declaration order and destroyed in reverse, so the project, view, undo,
// clipboard, hotkeys and host exist before the editor and model that use them and outlive them.
struct PropertiesScene {
  TProject project;
  TBoardView view;
  TUndoControl undo;
  TZwischenablage clipboard;
  THotkeys hotkeys;
  TEditorHost host;
  std::unique_ptr<TEditor> editor;
  std::unique_ptr<TPropertiesModel> model;

  // Every `step`-th element selected; none for step 0.
  explicit PropertiesScene(std::size_t step) {
    project.NewProject(1);
    project.ActiveBoard().Elemente = MakeBenchBoard();
    project.View.Breite = kBoardWidth;
    project.View.Hoehe = kBoardHeight;
    view.SetBoardSize(kBoardWidth, kBoardHeight);
    view.SetVisibleSize(kVisibleWidth, kVisibleHeight);
    view.ZoomBoard();
    editor = std::make_unique<TEditor>(project, view, undo, clipboard, hotkeys, host);
    ElementList& list = project.ActiveElements();
    // With step 10 the marks fall on indices 0, 10, 20, …, so the 100,000 elements give 10,000
    // selected, the count checked after the loop.
    if (step > 0)
      for (std::size_t i = 0; i < list.size(); i += step) list[i].Markiert = 1;
    model = std::make_unique<TPropertiesModel>(*editor);
  }
};

void BM_FillSummaryOf10000(benchmark::State& state) {
  PropertiesScene scene(10);
  for (auto _ : state) {
    scene.model->Fill();
    benchmark::DoNotOptimize(scene.model->Values().Summary.data());
  }
  // Checked once after the timed loop, so a wrong page or count marks the run as failed without
  // adding to the measured time.
  if (scene.model->Page() != ppSelection || scene.model->Counts().Total != 10000) state.SkipWithError("wrong page");
}
BENCHMARK(BM_FillSummaryOf10000)->Unit(benchmark::kMillisecond);

void BM_FillOneTrack(benchmark::State& state) {
  PropertiesScene scene(0);
  ElementList& list = scene.project.ActiveElements();
  // `i-- > 0` walks from the last element down to index 0 and does nothing on an empty list; the
  // break leaves only the last track in the list marked.
  for (std::size_t i = list.size(); i-- > 0;)
    if (list[i].Typ == otLeiterbahn) {
      list[i].Markiert = 1;
      break;
    }
  for (auto _ : state) {
    scene.model->Fill();
    benchmark::DoNotOptimize(scene.model->Values().Laenge.data());
  }
  if (scene.model->Page() != ppTrack) state.SkipWithError("no track selected");
}
BENCHMARK(BM_FillOneTrack)->Unit(benchmark::kMillisecond);

void BM_FillBoardPage(benchmark::State& state) {
  PropertiesScene scene(0);
  for (auto _ : state) {
    scene.model->Fill();
    // No page check here: with nothing selected the board page is expected.
    benchmark::DoNotOptimize(scene.model->Values().Area.data());
  }
}
BENCHMARK(BM_FillBoardPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
