// Printing the 100,000-element board into a PDF file: all seven layers with
// the ground plane of C1 (cut-outs and spokes), drill holes, the info line,
// at 50 % so that the 400 x 300 mm board lies on an A4 sheet; and the same at
// 1:1 with the solder masks and the drill plan added. Reports the file size.
#include <benchmark/benchmark.h>

#include <QDateTime>

#include <filesystem>
#include <string>

#include "bench/bench_board.h"
#include "bench/qt_bench_main.h"
#include "print/print_page.h"

namespace corvane {
namespace {

using namespace bench;

void PrintBoard(benchmark::State& state, bool everything) {
  const ElementList list = MakeBenchBoard();
  TPrintSource source;
  source.Elements = &list;
  source.Breite = kBoardWidth;
  source.Hoehe = kBoardHeight;
  source.MasseAn[lyC1 - 1] = 1;
  source.InfoText = "bench.lay [Board 1]";
  TPrintOptions options;
  if (everything) {
    options.Mask1 = options.Mask2 = options.Drillings = options.Targets = options.Outline = true;
  } else {
    ChangeScale(options, false, 10);  // 50 %
  }
  const std::string path = (std::filesystem::temp_directory_path() / "corvane_bench_print.pdf").string();
  const QDateTime when = QDateTime::currentDateTime();
  for (auto _ : state) {
    const IoError e = PrintToPdf(path, source, options, TPrintSettings{}, TPaper::A4, "/bench/bench.lay", when);
    if (!e.ok()) state.SkipWithError(e.Describe().c_str());
  }
  std::error_code ec;
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path, ec)) / 1e6;
  std::filesystem::remove(path, ec);
}

void BM_PrintAllLayersToPdf(benchmark::State& state) { PrintBoard(state, false); }
BENCHMARK(BM_PrintAllLayersToPdf)->Unit(benchmark::kMillisecond);

void BM_PrintEverythingToPdf(benchmark::State& state) { PrintBoard(state, true); }
BENCHMARK(BM_PrintEverythingToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  return corvane::bench::RunBenchmarksWithQt(argc, argv);
}
