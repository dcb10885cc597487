// Continuity on the 100,000-element board with the ground plane on the inner
// layer I1: a Test click from a track in the net of the through-plated
// thermal pads (about 5,000 elements, joined through the plane), including
// the building of the mask; and "Remove connections" with 1,000 rubber bands.
// On the dense random board (bench/dense_board.h) of 10,000 to 100,000
// elements: Remove connections, the labelling of all nets, and the Test
// click as the tool does it.

#include <benchmark/benchmark.h>

#include "bench/bench_board.h"
#include "bench/dense_board.h"
#include "bench/qt_bench_main.h"
#include "geom/element_create.h"
#include "route/connection_removal.h"
#include "route/connectivity.h"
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

// The dense random board of N elements with 1,000 rubber bands between
// neighbouring pads and the ground plane on C2. Goal at 100,000: under 1 s.
void BM_RemoveConnectionsDense(benchmark::State& state) {
  const TPlatine board = bench::MakeDenseBoard(static_cast<std::size_t>(state.range(0)));
  const TLayerState planes = bench::DensePlanes();
  TElementIndex index;
  index.Query(board.Elemente, {0, -board.Kopf.Hoehe, board.Kopf.Breite, 0});
  int removed = 0, remaining = 0;
  for (auto _ : state) {
    const TConnectionRemoval plan = PlanConnectionRemoval(board, planes, index);
    removed = plan.Removed;
    remaining = plan.Remaining;
    benchmark::DoNotOptimize(plan.Lists.data());
  }
  state.counters["removed"] = removed;
  state.counters["remaining"] = remaining;
}
BENCHMARK(BM_RemoveConnectionsDense)->Apply(bench::DenseSizes);

// The nets of the whole dense board at once (what a run of the design rule
// check, Remove connections and the first Test click build).
void BM_CopperNetsDense(benchmark::State& state) {
  const TPlatine board = bench::MakeDenseBoard(static_cast<std::size_t>(state.range(0)));
  const TLayerState planes = bench::DensePlanes();
  std::size_t tests = 0, visits = 0;
  for (auto _ : state) {
    const TCopperNets nets(board, planes);
    tests = nets.RegionTests();
    visits = nets.Visits();
    benchmark::DoNotOptimize(nets.Net(0));
  }
  state.counters["region_tests"] = static_cast<double>(tests);
  state.counters["visits"] = static_cast<double>(visits);
}
BENCHMARK(BM_CopperNetsDense)->Apply(bench::DenseSizes);

// A Test click on the dense board as the Test tool does it, from the first
// track on C1 (in the large cluster): the first click labels the board's
// nets; a click after it (no edit between) checks the fingerprint and reads
// the labels. Goal at 100,000: under 100 ms for the click after the first.
struct TClickScene {
  TPlatine board;
  TLayerState planes = bench::DensePlanes();
  std::size_t start = 0;
  explicit TClickScene(std::size_t n) : board(bench::MakeDenseBoard(n)) {
    for (std::size_t i = 0; i < board.Elemente.size(); ++i)
      if (board.Elemente[i].Typ == otLeiterbahn && board.Elemente[i].Layer == lyC1) {
        start = i;
        break;
      }
  }
  // Marks the start's net as the tool selects it; the count marked.
  std::size_t Mark(const TCopperNets& nets) {
    std::size_t marked = 0;
    const int32_t net = nets.Net(start);
    for (std::size_t i = 0; i < board.Elemente.size(); ++i) {
      board.Elemente[i].Markiert = nets.Net(i) == net;
      marked += board.Elemente[i].Markiert;
    }
    return marked;
  }
};

void BM_TestClickDenseFirst(benchmark::State& state) {
  TClickScene scene(static_cast<std::size_t>(state.range(0)));
  std::size_t reached = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CopperFingerprint(scene.board, scene.planes));
    const TCopperNets nets(scene.board, scene.planes);
    reached = scene.Mark(nets);
  }
  state.counters["reached"] = static_cast<double>(reached);
}
BENCHMARK(BM_TestClickDenseFirst)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TestClickDenseAgain(benchmark::State& state) {
  TClickScene scene(static_cast<std::size_t>(state.range(0)));
  const TCopperNets nets(scene.board, scene.planes);
  const uint64_t known = CopperFingerprint(scene.board, scene.planes);
  std::size_t reached = 0;
  for (auto _ : state) {
    if (CopperFingerprint(scene.board, scene.planes) != known) state.SkipWithError("fingerprint changed");
    reached = scene.Mark(nets);
  }
  state.counters["reached"] = static_cast<double>(reached);
}
BENCHMARK(BM_TestClickDenseAgain)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The flood from the same track (what the Test click did before the labels;
// the router still floods). Only the smaller board: the flood through the
// large cluster of 100,000 elements takes minutes.
void BM_FloodDense(benchmark::State& state) {
  TClickScene scene(static_cast<std::size_t>(state.range(0)));
  TElementIndex index;
  index.Query(scene.board.Elemente, {0, -scene.board.Kopf.Hoehe, scene.board.Kopf.Breite, 0});
  std::size_t reached = 0;
  for (auto _ : state) {
    TFloodSession session(scene.board, scene.planes, index);
    const std::vector<uint8_t> r = session.FloodFrom(scene.start);
    reached = 0;
    for (uint8_t v : r) reached += v;
  }
  state.counters["reached"] = static_cast<double>(reached);
}
BENCHMARK(BM_FloodDense)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return corvane::bench::RunBenchmarksWithQt(argc, argv); }
