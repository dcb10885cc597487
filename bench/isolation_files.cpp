// Writing the isolation milling files of the C1 outlines of the 100,000
// element board (bench_board.h): the HPGL file, the G-code file of each
// preset, and the HPGL file with a second isolation pass. The outlines are
// computed once, outside the timed loops.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/bench_board.h"
#include "cam/gcode_drill_files.h"
#include "cam/gcode_file.h"
#include "cam/hpgl_drill_files.h"
#include "cam/isolation_outlines.h"
#include "cam/isolation_passes.h"
#include "geom/element_bounds.h"

namespace corvane {
namespace {

// The board, its C1 outlines, their bounds and a temporary folder, built once and shared by the
// three benchmarks so that their timed loops hold only the building and writing of the files.
struct TIsolationBench {
  TPlatine Board;
  std::vector<TOutline> Outlines;
  TIntRect Bounds;
  std::string Folder;  // removed again at the end

  TIsolationBench() {
    Board.Kopf.Breite = bench::kBoardWidth;
    Board.Kopf.Hoehe = bench::kBoardHeight;
    Board.Elemente = bench::MakeBenchBoard();
    Outlines = ComputeIsolationOutlines(Board, TIsolationOptions{});
    // When ListBounds yields nothing, Bounds keeps its default value.
    if (auto r = ListBounds(Board.Elemente, Board.Kopf.LayerState())) Bounds = *r;
    // The process id in the name keeps benchmark programs running at the same time out of each
    // other's folders.
    Folder = (std::filesystem::temp_directory_path() / ("corvane_isolation_bench_" + std::to_string(::getpid())))
                 .string();
    std::filesystem::create_directories(Folder);
  }
  // The error_code form keeps a failed removal from throwing out of the destructor at program
  // exit.
  ~TIsolationBench() {
    std::error_code ec;
    std::filesystem::remove_all(Folder, ec);
  }
};

const TIsolationBench& Bench() {
  // Built on the first call and destroyed at exit, when its destructor removes the folder with the
  // files written into it.
  static const TIsolationBench bench;
  return bench;
}

THpglOutputOptions Options() {
  THpglOutputOptions o;
  o.Referenz.BottomLeft = true;
  o.PilotHoles = true;
  return o;
}

// The counters describe the outlines passed in, not the written file; the two-pass benchmark
// passes the grown set.
void Counters(benchmark::State& state, const std::vector<TOutline>& outlines) {
  std::size_t points = 0;
  for (const auto& o : outlines) points += o.size();
  state.counters["outlines"] = static_cast<double>(outlines.size());
  state.counters["points"] = static_cast<double>(points);
}

void BM_IsolationFileHpgl(benchmark::State& state) {
  const TIsolationBench& b = Bench();
  const std::string path = b.Folder + "/iso.plt";
  for (auto _ : state) {
    const auto lines = IsolationLines(b.Board, b.Outlines, {}, lyC1, b.Bounds, Options());
    if (!WriteHpglFile(path, lines).Ok) state.SkipWithError("the file could not be written");
  }
  Counters(state, b.Outlines);
}
BENCHMARK(BM_IsolationFileHpgl)->Unit(benchmark::kMillisecond);

void BM_IsolationFileGcode(benchmark::State& state) {
  const TIsolationBench& b = Bench();
  TGcodeSettings settings;
  // Argument 0 is Grbl and 1 is LinuxCnc; ArgName labels the argument "linuxcnc", so "linuxcnc:0"
  // is the Grbl run.
  settings.Machine = state.range(0) == 0 ? TGcodeMachine::Grbl : TGcodeMachine::LinuxCnc;
  const std::string path = b.Folder + "/iso.nc";
  for (auto _ : state) {
    const auto lines = IsolationGcode(b.Board, b.Outlines, {}, lyC1, b.Bounds, Options(), settings);
    if (!WriteGcodeFile(path, lines).Ok) state.SkipWithError("the file could not be written");
  }
  Counters(state, b.Outlines);
}
BENCHMARK(BM_IsolationFileGcode)->Arg(0)->Arg(1)->ArgName("linuxcnc")->Unit(benchmark::kMillisecond);

// A second pass 0.2 mm outside: the offset and the longer file.
void BM_IsolationFileHpglTwoPasses(benchmark::State& state) {
  const TIsolationBench& b = Bench();
  const std::string path = b.Folder + "/iso2.plt";
  TIsolationPasses passes;
  passes.Count = 2;
  passes.ToolMm = 0.2;
  // Kept outside the loop so that after it the last computed passes reach Counters;
  // IsolationPasses runs inside the loop so that the offset is timed with the file.
  std::vector<TOutline> all;
  for (auto _ : state) {
    all = IsolationPasses(b.Outlines, passes);
    const auto lines = IsolationLines(b.Board, all, {}, lyC1, b.Bounds, Options());
    if (!WriteHpglFile(path, lines).Ok) state.SkipWithError("the file could not be written");
  }
  Counters(state, all);
}
BENCHMARK(BM_IsolationFileHpglTwoPasses)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
