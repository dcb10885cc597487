// The isolation milling outlines of one copper layer.
//  - C1 of the drawing benchmark's board of 100,000 elements (about 50,000
//    on C1, through-plated pads counting on both sides). Goal: under 5 s.
//  - A dense layer of 5,000 elements that overlap into large islands with
//    holes (tracks between pads, zones, rings, texts). Goal: under 0.5 s.
// Each also with a milling width of 0.20 mm, which grows copies of them all.
#include <benchmark/benchmark.h>

#include "bench/bench_board.h"
#include "bench/dense_board.h"
#include "cam/isolation_outlines.h"
#include "core/board.h"
#include "geom/element_create.h"
#include "geom/text_strokes.h"

namespace corvane {
namespace {

TPlatine LargeBoard() {
  TPlatine b;
  b.Kopf.Breite = bench::kBoardWidth;
  b.Kopf.Hoehe = bench::kBoardHeight;
  b.Elemente = bench::MakeBenchBoard();
  return b;
}

// 5,000 elements on C1 in a grid of 50 x 43 cells of 1.6 x 1.6 mm: each cell
// a pad and a track to the next cell (so rows join into long islands), every
// fifth an SMD pad, every tenth a ring round the pad, every 25th a zone over
// the cell, every 50th a text.
TPlatine DenseBoard() {
  constexpr int kCols = 50, kRowsDense = 43;
  constexpr float kPitch = 160;
  TPlatine b;
  b.Kopf.Breite = static_cast<int32_t>(kCols * kPitch);
  b.Kopf.Hoehe = static_cast<int32_t>(kRowsDense * kPitch);
  int count = 0;
  for (int i = 0; i < kCols * kRowsDense && count < 5000; ++i) {
    const float x = (i % kCols) * kPitch + kPitch / 2, y = -((i / kCols) * kPitch + kPitch / 2);
    b.Elemente.Add(CreatePad({x, y}, lyC1, static_cast<uint8_t>(1 + i % 3), 15, 35));
    TObjekt t = CreateTrack(25, lyC1);
    t.Punkte = {{x, y}, {x + kPitch / 2, y - 30}, {x + kPitch, y}};
    b.Elemente.Add(std::move(t));
    count += 2;
    if (i % 5 == 0) {
      b.Elemente.Add(CreateSmdPad({x + 40, y + 50}, 60, 30, lyC1));
      ++count;
    }
    if (i % 10 == 3) {
      b.Elemente.Add(CreateCircle({x, y}, 75, 60, lyC1, psCircular));
      ++count;
    }
    if (i % 25 == 7) {
      TObjekt z = CreateZone(10, lyC1);
      z.Punkte = {{x - 70, y + 70}, {x + 70, y + 70}, {x + 70, y - 70}, {x - 70, y - 70}};
      b.Elemente.Add(std::move(z));
      ++count;
    }
    if (i % 50 == 11) {
      TObjekt text = CreateText({x - 60, y + 20}, {"U12", 60, 1, 1, false, false, 0}, lyC1);
      GenerateTextStrokes(text, {lyC1, 20});
      b.Elemente.Add(std::move(text));
      ++count;
    }
  }
  return b;
}

void Run(benchmark::State& state, const TPlatine& board, int32_t width) {
  TIsolationOptions o;
  o.Layer = lyC1;
  o.MillingWidth = width;
  std::size_t outlines = 0;
  for (auto _ : state) {
    const auto result = ComputeIsolationOutlines(board, o);
    outlines = result.size();
    benchmark::DoNotOptimize(result.data());
  }
  state.counters["outlines"] = static_cast<double>(outlines);
  state.counters["elements"] = static_cast<double>(board.Elemente.size());
}

void BM_IsolationLargeBoardC1(benchmark::State& state) {
  static const TPlatine board = LargeBoard();
  Run(state, board, static_cast<int32_t>(state.range(0)));
}
BENCHMARK(BM_IsolationLargeBoardC1)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_IsolationDenseLayer(benchmark::State& state) {
  static const TPlatine board = DenseBoard();
  Run(state, board, static_cast<int32_t>(state.range(0)));
}
BENCHMARK(BM_IsolationDenseLayer)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

// C1 of the dense random board of N elements. Goal at 100,000: under 5 s.
void BM_IsolationDenseRandomC1(benchmark::State& state) {
  const TPlatine board = bench::MakeDenseBoard(static_cast<std::size_t>(state.range(0)));
  Run(state, board, 0);
}
BENCHMARK(BM_IsolationDenseRandomC1)->Apply(bench::DenseSizes);

}  // namespace
}  // namespace corvane
