// The whole-board metafile of the drawing benchmark's board (100,000
// elements, the ground plane of C1 on) at the zoom that fits the board into
// a 1920 x 1080 drawing area, and at ten times that zoom.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_board.h"
#include "bench/qt_bench_main.h"
#include "core/board.h"
#include "io/colour_scheme.h"
#include "print/metafile_export.h"

namespace corvane {
namespace {

using namespace bench;

TPlatine& TheBoard() {
  static TPlatine board = [] {
    TPlatine b;
    b.Elemente = MakeBenchBoard();
    b.Kopf.Breite = kBoardWidth;
    b.Kopf.Hoehe = kBoardHeight;
    b.Kopf.AktiverLayer = lyC1;
    b.Kopf.MasseAn[lyC1 - 1] = 1;
    b.Kopf.Sichtbar[lyI1 - 1] = 0;
    b.Kopf.Sichtbar[lyI2 - 1] = 0;
    return b;
  }();
  return board;
}

void BM_WholeBoardMetafile(benchmark::State& state) {
  TPlatine& board = TheBoard();
  const double fit = std::min(static_cast<double>(kVisibleWidth) / kBoardWidth,
                              static_cast<double>(kVisibleHeight) / kBoardHeight);
  const double zoom = fit * static_cast<double>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const TMetafile emf = BuildMetafile(board, false, zoom, StandardColourScheme(), TRenderSettings{});
    if (!emf.ok()) state.SkipWithError(emf.Error.c_str());
    bytes = static_cast<std::size_t>(emf.Bytes.size());
    benchmark::DoNotOptimize(emf.Bytes.constData());
  }
  state.counters["zoom"] = zoom;
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_WholeBoardMetafile)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  return corvane::bench::RunBenchmarksWithQt(argc, argv);
}
