// Continuity on the 100,000-element board with the ground plane on the inner
// layer I1: a Test click from a track in the net of the through-plated
// thermal pads (about 5,000 elements, joined through the plane), including
// the building of the mask; and "Remove connections" with 1,000 rubber bands.

#include <benchmark/benchmark.h>

#include "bench/bench_board.h"
#include "bench/qt_bench_main.h"
#include "geom/element_create.h"
#include "route/connection_removal.h"
#include "route/flood.h"

namespace {

using namespace corvane;

struct TFloodScene {
  TPlatine board;
  TLayerState planes;
  TElementIndex index;
  std::size_t start = 0;

  TFloodScene() {
    board.Kopf.Breite = bench::kBoardWidth;
    board.Kopf.Hoehe = bench::kBoardHeight;
    board.Elemente = bench::MakeBenchBoard();
    planes.MasseAn[lyI1 - 1] = 1;
    // A track on I1 between two cells, in the plane (clearance 0).
    TObjekt track = CreateTrack(20, lyI1);
    track.Punkte = {{20000, -15000}, {20000, -15050}};
    board.Elemente.Add(std::move(track));
    start = board.Elemente.size() - 1;
    index.Query(board.Elemente, {0, -bench::kBoardHeight, bench::kBoardWidth, 0});
  }
};

void BM_TestClickInPlaneNet(benchmark::State& state) {
  TFloodScene scene;
  std::size_t reached = 0;
  for (auto _ : state) {
    TFloodSession session(scene.board, scene.planes, scene.index);
    const std::vector<uint8_t> r = session.FloodFrom(scene.start);
    reached = 0;
    for (uint8_t v : r) reached += v;
    benchmark::DoNotOptimize(reached);
  }
  state.counters["reached"] = static_cast<double>(reached);
}
BENCHMARK(BM_TestClickInPlaneNet)->Unit(benchmark::kMillisecond);

void BM_RemoveConnections1000(benchmark::State& state) {
  TFloodScene scene;
  // Replace the board's connections by 1,000 rubber bands between pads.
  std::vector<TObjekt*> pads;
  for (TObjekt& e : scene.board.Elemente)
    if (IsAnyPad(e)) {
      e.Luftlinien.clear();
      pads.push_back(&e);
    }
  for (std::size_t k = 0; k < 1000; ++k) {
    TObjekt* a = pads[(k * 37) % pads.size()];
    TObjekt* b = pads[(k * 37 + 5003) % pads.size()];
    if (a == b) continue;
    a->Luftlinien.push_back(b->Id());
    b->Luftlinien.push_back(a->Id());
  }
  int removed = 0;
  for (auto _ : state) {
    const TConnectionRemoval plan = PlanConnectionRemoval(scene.board, scene.planes, scene.index);
    removed = plan.Removed;
    benchmark::DoNotOptimize(plan.Lists.data());
  }
  state.counters["removed"] = removed;
}
BENCHMARK(BM_RemoveConnections1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return corvane::bench::RunBenchmarksWithQt(argc, argv); }
