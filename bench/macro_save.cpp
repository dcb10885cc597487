// "Save as macro" on the 100,000-element board: a small selection and the
// whole board written as a macro file (the clean-up runs on a copy of the
// board), and a large macro dropped onto the board in one undo step.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/bench_board.h"
#include "core/undo.h"
#include "edit/macro_commands.h"
#include "edit/macro_drop.h"

namespace corvane::bench {
namespace {

std::string TempMacro() {
  return (std::filesystem::temp_directory_path() / "corvane_bench_macro_save.lmk").string();
}

TBoardView BoardView() {
  TBoardView view;
  view.SetBoardSize(kBoardWidth, kBoardHeight);
  view.SetVisibleSize(kVisibleWidth, kVisibleHeight);
  view.ZoomBoard();
  return view;
}

void SaveMacro(benchmark::State& state, bool wholeBoard) {
  ElementList board = MakeBenchBoard();
  if (!wholeBoard)
    for (std::size_t i = 0; i < 20; ++i) board[i * 997].Markiert = 1;
  const TBoardView view = BoardView();
  const std::string path = TempMacro();
  for (auto _ : state) {
    const IoError error = SaveBoardAsMacro(path, board, !wholeBoard, view, TLayerState{});
    if (!error.ok()) state.SkipWithError(error.Describe().c_str());
  }
  std::remove(path.c_str());
}

void BM_SaveSelectionAsMacro(benchmark::State& state) { SaveMacro(state, false); }
void BM_SaveWholeBoardAsMacro(benchmark::State& state) { SaveMacro(state, true); }

// A macro of 10,000 pads (a tenth of the board's count) dropped onto the board,
// then the step undone outside the timing.
void BM_DropLargeMacro(benchmark::State& state) {
  TPlatine board;
  board.Elemente = MakeBenchBoard();
  ElementList macro;
  for (int i = 0; i < 10000; ++i)
    macro.Add(CreatePad({static_cast<float>(i % 100 * 127), -static_cast<float>(i / 100 * 127)}, lyC2, 1, 20, 35));
  TUndoControl control;
  for (auto _ : state) {
    {
      TBoardChange change(board, control);
      benchmark::DoNotOptimize(DropMacro(change, macro, {1270, -1270}));
      change.Commit();
    }
    state.PauseTiming();
    Undo(board, false);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_SaveSelectionAsMacro)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWholeBoardAsMacro)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DropLargeMacro)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane::bench
