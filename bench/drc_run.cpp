// The design rule check on the 100,000-element board with a ground plane and
// nets: a complete run with every rule on (its 84,000 violations listed
// whole, past the limit of a run, and the run as it stops at the limit);
// the check of one edited track
// (near copper of another net, away from the plane nets, next to a
// through-plated thermal pad, and in the plane beside that pad, where the
// plane decides the net); the demo
// project; the demo tiled 20 x 20 and 40 x 40 on top of itself, where every
// copy meets every other and the findings run into the millions; and the
// plain list-order loops against the engine on a part of the board; a
// complete run on the dense random board of 10,000 to 100,000 elements.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "bench/bench_board.h"
#include "bench/dense_board.h"
#include "bench/qt_bench_main.h"
#include "core/element_ops.h"
#include "core/project.h"
#include "drc/drc_check.h"
#include "drc/drc_detail.h"
#include "drc/literal_drc.h"  // tests/drc
#include "geom/element_create.h"
#include "geom/element_index.h"
#include "io/lay_load.h"

namespace {

using namespace corvane;

struct TDrcScene {
  TPlatine board;
  TLayerState state;
  TElementIndex index;

  explicit TDrcScene(std::size_t keep = 0) {
    board.Kopf.Breite = bench::kBoardWidth;
    board.Kopf.Hoehe = bench::kBoardHeight;
    board.Elemente = bench::MakeBenchBoard();
    if (keep > 0)
      while (board.Elemente.size() > keep) board.Elemente.Erase(board.Elemente.size() - 1);
    // The plane of the inner layer joins the through-plated thermal pads.
    state.MasseAn[lyI1 - 1] = 1;
    state.AktiverLayer = lyC1;
    index.Query(board.Elemente, DrcBoardWindow(board));
  }

  // An edited track on C1 at the end of the list.
  std::size_t AddTrack(TFloatPoint a, TFloatPoint b, uint8_t layer, int32_t clearance) {
    TObjekt track = CreateTrack(20, layer);
    track.Punkte = {a, b};
    track.Freistanz = clearance;
    board.Elemente.Add(std::move(track));
    index.Invalidate();
    index.Query(board.Elemente, DrcBoardWindow(board));
    return board.Elemente.size() - 1;
  }
};

void BM_CompleteRun100k(benchmark::State& st) {
  TDrcScene scene;
  std::size_t found = 0;
  // Every violation: no limit on the findings or the pair search.
  const drc::TDrcLimits unlimited{SIZE_MAX, SIZE_MAX};
  for (auto _ : st) {
    bool cancelled = false;
    TDrcStop stopped = TDrcStop::None;
    const std::vector<drc::TFound> r = drc::RunDrcFound(scene.board, scene.state, DefaultDrcRules(),
                                                        DrcBoardWindow(scene.board), nullptr, &scene.index, cancelled,
                                                        stopped, unlimited);
    found = r.size();
    benchmark::DoNotOptimize(r.data());
  }
  st.counters["violations"] = static_cast<double>(found);
}
BENCHMARK(BM_CompleteRun100k)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same board as a run goes: it stops at the limit.
void BM_BoundedRun100k(benchmark::State& st) {
  TDrcScene scene;
  std::size_t found = 0;
  bool stopped = false;
  for (auto _ : st) {
    const TDrcResult r = RunDrc(scene.board, scene.state, DefaultDrcRules(), DrcBoardWindow(scene.board), nullptr,
                                &scene.index);
    found = r.Violations.size();
    stopped = r.Stopped == TDrcStop::Findings;
    benchmark::DoNotOptimize(r.Violations.data());
  }
  st.counters["violations"] = static_cast<double>(found);
  st.counters["limit_reached"] = stopped ? 1 : 0;
}
BENCHMARK(BM_BoundedRun100k)->Unit(benchmark::kMillisecond);

// The dense random board of N elements (ground plane on C2, copper in large
// connected clusters): a complete run with every rule on, no limits. Goal at
// 100,000 elements: under 2 s, under 15 times the run of 10,000.
void BM_CompleteRunDense(benchmark::State& st) {
  TPlatine board = bench::MakeDenseBoard(static_cast<std::size_t>(st.range(0)));
  const TLayerState state = bench::DensePlanes();
  TElementIndex index;
  index.Query(board.Elemente, DrcBoardWindow(board));
  const drc::TDrcLimits unlimited{SIZE_MAX, SIZE_MAX};
  std::size_t found = 0;
  for (auto _ : st) {
    bool cancelled = false;
    TDrcStop stopped = TDrcStop::None;
    const std::vector<drc::TFound> r = drc::RunDrcFound(board, state, DefaultDrcRules(), DrcBoardWindow(board),
                                                        nullptr, &index, cancelled, stopped, unlimited);
    found = r.size();
    benchmark::DoNotOptimize(r.data());
  }
  st.counters["violations"] = static_cast<double>(found);
}
BENCHMARK(BM_CompleteRunDense)->Apply(bench::DenseSizes);

// Cell k of the board's grid: its centre.
TFloatPoint Cell(int k) {
  return {static_cast<float>((k % bench::kColumns) * bench::kPitchX + bench::kPitchX / 2),
          -static_cast<float>((k / bench::kColumns) * bench::kPitchY + bench::kPitchY / 2)};
}

// A short track from a to b (relative to the cell's centre) moved next to
// the cell's element, within the clearance of it but not touching it.
void ChangedTrack(benchmark::State& st, int cell, TFloatPoint a, TFloatPoint b, uint8_t layer, int32_t clearance) {
  TDrcScene scene;
  const TFloatPoint c = Cell(cell);
  const std::size_t at = scene.AddTrack({c.x + a.x, c.y + a.y}, {c.x + b.x, c.y + b.y}, layer, clearance);
  const ObjRef id = scene.board.Elemente[at].Id();
  std::size_t found = 0;
  float shift = 0.5f;
  for (auto _ : st) {
    // The edit: the track moves by half a unit, the index takes its new bounds.
    for (TFloatPoint& p : scene.board.Elemente[at].Punkte) p.y += shift;
    shift = -shift;
    scene.index.Refresh(scene.board.Elemente, {id});
    const std::vector<TDrcViolation> v =
        CheckChangedElements(scene.board, scene.state, DefaultDrcRules(), {id}, &scene.index);
    found = v.size();
    benchmark::DoNotOptimize(v.data());
  }
  st.counters["violations"] = static_cast<double>(found);
}

// Cell 20046 holds an SMD pad on C1 (30 high), outside the plane nets.
void BM_ChangedTrackNearSmdPad(benchmark::State& st) { ChangedTrack(st, 20046, {-30, -27}, {30, -27}, lyC1, 20); }
BENCHMARK(BM_ChangedTrackNearSmdPad)->Unit(benchmark::kMicrosecond);

// Cell 20025 holds a round through-plated thermal pad (radius 35), in the plane of
// I1: a track on C1 below it is told apart without the plane.
void BM_ChangedTrackNearPlanePad(benchmark::State& st) { ChangedTrack(st, 20025, {-30, -58}, {30, -58}, lyC1, 20); }
BENCHMARK(BM_ChangedTrackNearPlanePad)->Unit(benchmark::kMicrosecond);

// The same pad with a track on I1 in the plane itself, diagonally between
// the pad's spokes: both take part in the plane, so the plane mask of a
// window around the two (built for the check) decides.
void BM_ChangedTrackInPlaneNearPlanePad(benchmark::State& st) {
  ChangedTrack(st, 20025, {34, -34}, {45, -45}, lyI1, 0);
}
BENCHMARK(BM_ChangedTrackInPlaneNearPlanePad)->Unit(benchmark::kMillisecond);

// The shipped demo, English names; false (the run marked failed) when it cannot be read.
bool LoadDemo(benchmark::State& st, TProject& project) {
  TLoadOptions options;
  options.Language = 1;
  if (LoadLayout(std::string(CORVANE_SOURCE_DIR) + "/examples/demo.lay", project, options).ok()) return true;
  st.SkipWithError("demo.lay not read");
  return false;
}

void BM_CompleteRunDemo(benchmark::State& st) {
  TProject project;
  if (!LoadDemo(st, project)) return;
  TPlatine& board = project.Boards()[0];
  const TLayerState state = board.Kopf.LayerState();
  TElementIndex index;
  std::size_t found = 0;
  for (auto _ : st) {
    const TDrcResult r = RunDrc(board, state, DefaultDrcRules(), DrcBoardWindow(board), nullptr, &index);
    found = r.Violations.size();
    benchmark::DoNotOptimize(r.Violations.data());
  }
  st.counters["elements"] = static_cast<double>(board.Elemente.size());
  st.counters["violations"] = static_cast<double>(found);
}
BENCHMARK(BM_CompleteRunDemo)->Unit(benchmark::kMillisecond);

// Peak resident memory of the process so far, in MB.
double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The demo tiled n x n on top of itself: n * n copies of its elements at
// their own places, in copy order, connections kept within each copy.
// Every rule on (the second argument 0): the drill-to-drill check alone
// finds millions. Or the clearance alone (1): the thousands of copies of each
// net are one net, nothing to list for most pairs, and the net search meets
// every copy of the other nets nearby: at 20 x 20 the limit of findings comes
// first, at 40 x 40 the pair search runs out of its budget. Counters: the findings
// listed, why the run stopped (1 at the limit of findings, 2 out of budget),
// the peak memory before the run (the board built) and after it. The peak
// is the process's: run one case alone (--benchmark_filter=TiledDemo/40/0)
// for its own figure.
void BM_CompleteRunTiledDemo(benchmark::State& st) {
  TProject project;
  if (!LoadDemo(st, project)) return;
  TPlatine& board = project.Boards()[0];
  const TLayerState state = board.Kopf.LayerState();
  ElementList demo = std::move(board.Elemente);
  board.Elemente = ElementList();
  const auto n = static_cast<std::size_t>(st.range(0));
  board.Elemente.Reserve(demo.size() * n * n);
  for (std::size_t k = 0; k < n * n; ++k) CopyList(demo, board.Elemente);
  for (TObjekt& e : demo) e.Kopiert = 0;
  TElementIndex index;
  index.Query(board.Elemente, DrcBoardWindow(board));
  TDrcRules rules = DefaultDrcRules();
  if (st.range(1) == 1) {
    rules.On.fill(false);
    rules.Set(TDrcRule::Copper, true);
  }
  const double before = PeakRssMb();
  std::size_t found = 0;
  TDrcStop stopped = TDrcStop::None;
  for (auto _ : st) {
    const TDrcResult r = RunDrc(board, state, rules, DrcBoardWindow(board), nullptr, &index);
    found = r.Violations.size();
    stopped = r.Stopped;
    benchmark::DoNotOptimize(r.Violations.data());
  }
  st.counters["elements"] = static_cast<double>(board.Elemente.size());
  st.counters["violations"] = static_cast<double>(found);
  st.counters["stopped"] = static_cast<double>(static_cast<int>(stopped));
  st.counters["rss_board_MB"] = before;
  st.counters["rss_peak_MB"] = PeakRssMb();
}
BENCHMARK(BM_CompleteRunTiledDemo)
    ->Args({20, 0})
    ->Args({40, 0})
    ->Args({20, 1})
    ->Args({40, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

constexpr std::size_t kSmall = 3000;

void BM_CompleteRunSmall(benchmark::State& st) {
  TDrcScene scene(kSmall);
  for (auto _ : st) {
    const TDrcResult r = RunDrc(scene.board, scene.state, DefaultDrcRules(), DrcBoardWindow(scene.board), nullptr,
                                &scene.index);
    benchmark::DoNotOptimize(r.Violations.data());
  }
}
BENCHMARK(BM_CompleteRunSmall)->Unit(benchmark::kMillisecond);

void BM_ListOrderLoopsSmall(benchmark::State& st) {
  TDrcScene scene(kSmall);
  for (auto _ : st) {
    bool cancelled = false;
    const auto r = test::LiteralDrc(scene.board, scene.state, DefaultDrcRules(), DrcBoardWindow(scene.board),
                                    nullptr, cancelled);
    benchmark::DoNotOptimize(r.data());
  }
}
BENCHMARK(BM_ListOrderLoopsSmall)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return corvane::bench::RunBenchmarksWithQt(argc, argv); }
