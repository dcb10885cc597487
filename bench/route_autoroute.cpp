// One autoroute across a 160 x 100 mm board with 300 obstacles on the routed
// layer (width 0.4 mm, distance 0.2 mm): the ring sweep with its priority
// queue, and the same route with the plain repeated scan for comparison; and
// the sweep alone on a free grid.

#include <benchmark/benchmark.h>

#include <random>

#include "core/board.h"
#include "geom/element_create.h"
#include "route/literal_sweep.h"  // tests/route: the plain sweep
#include "route/route_engine.h"

namespace {

using namespace corvane;

struct TRouteScene {
  TPlatine board;
  ObjRef a = kNoRef;
  ObjRef b = kNoRef;
  TRouteParams params;

  void AddWall(float x, float top, float bottom) {
    TObjekt wall = CreateTrack(100, lyC2);
    wall.Punkte = {{x, top}, {x, bottom}};
    board.Elemente.Add(std::move(wall));
  }

  // enclosedTarget: B inside a closed ring of copper, so that every window is
  // searched to the end and the route fails (the slowest case).
  explicit TRouteScene(bool enclosedTarget) {
    board.Kopf.Breite = 16000;
    board.Kopf.Hoehe = 10000;
    a = board.Elemente.Add(CreatePad({800, -5000}, lyC2, psCircular, 40, 100)).Id();
    b = board.Elemente.Add(CreatePad({15200, -5000}, lyC2, psCircular, 40, 100)).Id();
    std::mt19937 rng(17);
    std::uniform_real_distribution<float> x(2000, 14000), y(-9500, -500);
    // 300 obstacles: two walls with their gaps at opposite sides, so that the
    // search window grows to the whole board and the track runs in an S; then
    // pads, short tracks and SMD pads on C2, none near A or B.
    AddWall(5000, -200, -9200);
    AddWall(11000, -800, -9800);
    for (int k = 0; k < 298; ++k) {
      const TFloatPoint p{x(rng), y(rng)};
      switch (k % 3) {
        case 0:
          board.Elemente.Add(CreatePad(p, lyC2, static_cast<uint8_t>(1 + k % 9), 40, 80 + rng() % 60));
          break;
        case 1: {
          TObjekt t = CreateTrack(40, lyC2);
          t.Punkte = {p, {p.x + static_cast<float>(rng() % 600) - 300, p.y + static_cast<float>(rng() % 600) - 300}};
          board.Elemente.Add(std::move(t));
          break;
        }
        default:
          board.Elemente.Add(CreateSmdPad(p, 150, 80, lyC2));
          break;
      }
    }
    if (enclosedTarget) {
      TObjekt ring = CreateTrack(60, lyC2);
      ring.Punkte = {{14900, -4700}, {15500, -4700}, {15500, -5300}, {14900, -5300}, {14900, -4700}};
      board.Elemente.Add(std::move(ring));
    }
    params.Width = 40;
    params.Clearance = 20;
    params.TrackClearance = 40;
    params.ActiveLayer = lyC2;
  }
};

// Argument: 0 the S-shaped route, 1 the enclosed target.
void Run(benchmark::State& state, const TSweepFn& sweep) {
  const bool enclosed = state.range(0) != 0;
  const TRouteScene scene(enclosed);
  int windows = 0;
  for (auto _ : state) {
    windows = 0;
    const TRouteResult r = RouteWithSweep(
        scene.board, scene.a, scene.b, scene.params, TLayerState{},
        [&](const std::string&, const std::optional<TIntRect>& w) { windows += w ? 1 : 0; }, {}, sweep);
    if (r.Found == enclosed) state.SkipWithError(enclosed ? "route found into the enclosure" : "no route found");
    benchmark::DoNotOptimize(r.Corners.data());
  }
  state.counters["windows"] = windows;
}

void BM_AutorouteAcrossBoard(benchmark::State& state) { Run(state, SweepRings); }
BENCHMARK(BM_AutorouteAcrossBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AutorouteAcrossBoardPlainSweep(benchmark::State& state) { Run(state, test::LiteralSweep); }
BENCHMARK(BM_AutorouteAcrossBoardPlainSweep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

namespace {

// The sweep alone on a whole grid, every cell free, from the middle to a
// corner: the case where one window is searched at once. Argument 0: the
// 160 x 100 mm board at 0.8 mm cells; 1: the largest grid, 801 x 801 cells.
void SweepFreeGrid(benchmark::State& state, const TSweepFn& sweep) {
  const bool largest = state.range(0) != 0;
  TRouteGrid free(largest ? 32040 : 16000, largest ? 32040 : 10000, largest ? 40 : 80);
  free.Fill({0, 0, free.IMax(), free.JMax()}, kCellFree);
  const TCell start{free.IMax() / 2, free.JMax() / 2}, target{1, 1};
  free.Set(start.i, start.j, 0);
  for (auto _ : state) {
    state.PauseTiming();
    TRouteGrid grid = free;
    state.ResumeTiming();
    if (!sweep(grid, start, target)) state.SkipWithError("target not reached");
    benchmark::DoNotOptimize(grid.Cells().data());
  }
}

void BM_SweepFreeGrid(benchmark::State& state) { SweepFreeGrid(state, SweepRings); }
BENCHMARK(BM_SweepFreeGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SweepFreeGridPlain(benchmark::State& state) { SweepFreeGrid(state, test::LiteralSweep); }
BENCHMARK(BM_SweepFreeGridPlain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
