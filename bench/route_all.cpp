// Route all on generated boards of 50, 200 and 1,000 connections (width
// 0.4 mm, distance 0.2 mm), on the active layer and on both layers with vias:
// the time of a whole run and, as counters, the share of connections routed,
// the vias, the total track length and the passes.
//
// The boards: through-plated pads (1.6 mm, drill 0.8 mm) on random sites of
// a 2.54 mm lattice, each joined to a partner a few sites away; 200
// connections on 100 x 80 mm, the others on boards of the same density.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <set>
#include <utility>

#include "core/board.h"
#include "geom/element_create.h"
#include "route/route_all.h"

namespace {

using namespace corvane;

TPlatine GeneratedBoard(int connections) {
  const double scale = std::sqrt(connections / 200.0);
  TPlatine board;
  board.Kopf.Breite = static_cast<int32_t>(std::lround(10000 * scale));
  board.Kopf.Hoehe = static_cast<int32_t>(std::lround(8000 * scale));
  const int columns = static_cast<int>((board.Kopf.Breite - 600) / 254), rows = static_cast<int>((board.Kopf.Hoehe - 600) / 254);
  std::mt19937 rng(4711);
  std::uniform_int_distribution<int> column(0, columns - 1), row(0, rows - 1), step(-8, 8);
  std::set<std::pair<int, int>> used;
  auto pad = [&](int c, int r) {
    TObjekt p = CreatePad({300.0f + 254.0f * c, -300.0f - 254.0f * r}, lyC2, psCircular, 40, 80);
    p.Durchkontaktiert = 1;
    return board.Elemente.Add(std::move(p)).Id();
  };
  for (int made = 0; made < connections;) {
    const int c = column(rng), r = row(rng);
    const int c2 = c + step(rng), r2 = r + step(rng);
    if (c2 < 0 || r2 < 0 || c2 >= columns || r2 >= rows || (c2 == c && r2 == r)) continue;
    if (used.count({c, r}) || used.count({c2, r2})) continue;
    used.insert({c, r});
    used.insert({c2, r2});
    const ObjRef a = pad(c, r), b = pad(c2, r2);
    board.Elemente.Find(a)->Luftlinien.push_back(b);
    board.Elemente.Find(b)->Luftlinien.push_back(a);
    ++made;
  }
  return board;
}

void RouteAllBoard(benchmark::State& state) {
  const int connections = static_cast<int>(state.range(0));
  const bool both = state.range(1) != 0;
  const TPlatine board = GeneratedBoard(connections);
  TRouteAllParams params;
  params.Layers = both ? TRouteLayers::Both : TRouteLayers::Active;
  TRouteAllResult last;
  for (auto _ : state) {
    last = RouteAll(board, TLayerState{}, params);
    benchmark::DoNotOptimize(last.Joined);
  }
  state.counters["routed"] = last.Total > 0 ? static_cast<double>(last.Joined) / last.Total : 1.0;
  state.counters["vias"] = last.ViaCount;
  state.counters["length_mm"] = last.Length / 100.0;
  state.counters["passes"] = last.Passes;
}

BENCHMARK(RouteAllBoard)
    ->ArgNames({"connections", "both"})
    ->Args({50, 0})
    ->Args({50, 1})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
