// Opening, drawing and exporting well-formed hostile project files (see
// hostile_files.h): a pad with 1,000,000 connection entries, 1,500 pads all
// connected, a hatched zone of 100,000 corners on a 100 m board, a
// version-1 file of 32,767 grouped elements and a track of millions of
// points. Pictures are made as `corvane-cli render --dpi 300` makes them
// (the 100 m board at a resolution that keeps the picture at 64 MB), the
// zone is also exported as Gerber. Goal: each under 2 s and 500 MB.
//
// `bench_hostile_files --write DIR` writes the files into DIR instead, for
// measuring the command-line program on them.
#include <benchmark/benchmark.h>
#include <unistd.h>


#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "bench/hostile_files.h"
#include "bench/qt_bench_main.h"
#include "cam/gerber_export.h"
#include "io/colour_scheme.h"
#include "io/lay_load.h"
#include "io/lay_parser.h"
#include "render/board_picture.h"
#include "render/render_context.h"

namespace corvane {
namespace {

// The points a track may have (the reader's limit).
const auto kTrackPointLimit = static_cast<int32_t>(TReadLimits{}.ElementPoints);

struct THostileFile {
  const char* Name;
  std::function<std::vector<uint8_t>()> Make;
};

const THostileFile kFiles[] = {
    {"million-connections", [] { return hostile::PadWithMillionConnections(); }},
    {"all-connected", [] { return hostile::AllPadsConnected(); }},
    {"hatched-zone", [] { return hostile::HatchedZone(); }},
    {"version1-groups", [] { return hostile::Version1Groups(); }},
    {"long-track", [] { return hostile::LongTrack(kTrackPointLimit); }},
    {"too-long-track", [] { return hostile::LongTrack(kTrackPointLimit + 1); }},
};

const std::vector<uint8_t>& FileBytes(int which) {
  static std::vector<uint8_t> made[std::size(kFiles)];
  if (made[which].empty()) made[which] = kFiles[which].Make();
  return made[which];
}

TProject Open(benchmark::State& state, int which) {
  TProject p;
  const TLoadResult r = LoadLayoutBytes(FileBytes(which), kFiles[which].Name, p, {});
  if (!r.ok()) state.SkipWithError(r.Error.Describe().c_str());
  return p;
}

void BM_Open(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  state.SetLabel(kFiles[which].Name);
  FileBytes(which);
  const bool refused = std::strcmp(kFiles[which].Name, "too-long-track") == 0;
  for (auto _ : state) {
    TProject p;
    const TLoadResult r = LoadLayoutBytes(FileBytes(which), kFiles[which].Name, p, {});
    if (r.ok() == refused) state.SkipWithError(refused ? "read above the limit" : r.Error.Describe().c_str());
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_Open)->DenseRange(0, std::size(kFiles) - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The picture at 300 dpi, or for the 100 m board at the largest resolution
// (halving from 300 dpi) that keeps the picture within 2^24 pixels (64 MB).
void BM_Picture(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  state.SetLabel(kFiles[which].Name);
  TProject p = Open(state, which);
  if (p.BoardCount() == 0) return;
  TPlatine& board = p.Boards()[static_cast<std::size_t>(p.ActiveIndex())];
  auto fits = [&](double dpi) {
    const TPictureSize size = PicturePixels(board.Kopf.Breite, board.Kopf.Hoehe, dpi);
    return size.Width <= kMaxPictureSide && size.Height <= kMaxPictureSide &&
           int64_t{size.Width} * size.Height <= (int64_t{1} << 24);
  };
  double dpi = 300;
  while (dpi > 1 && !fits(dpi)) dpi = std::floor(dpi / 2);
  state.counters["dpi"] = dpi;
  for (auto _ : state) {
    const TBoardPicture picture = RenderBoardPicture(board, dpi, StandardColourScheme(), TRenderSettings{});
    if (!picture.ok()) state.SkipWithError(picture.Error.c_str());
    benchmark::DoNotOptimize(picture.Image.constBits());
  }
}
BENCHMARK(BM_Picture)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GerberHatchedZone(benchmark::State& state) {
  TProject p = Open(state, 2);
  if (p.BoardCount() == 0) return;
  TPlatine& board = p.Boards()[static_cast<std::size_t>(p.ActiveIndex())];
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("corvane_bench_hatch_" + std::to_string(::getpid()) + ".gbr");
  for (auto _ : state) {
    TGerberOptions o;
    ApplyGerberDialogRules(TGerberTarget::C1, o);
    const TCamResult r = PlotteGerberfile(board, TGerberTarget::C1, o, file.string(), 1);
    if (!r.Ok) state.SkipWithError(r.Error.c_str());
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  std::filesystem::remove(file);
}
BENCHMARK(BM_GerberHatchedZone)->Unit(benchmark::kMillisecond)->Iterations(1);

int WriteFiles(const char* dir) {
  std::filesystem::create_directories(dir);
  for (std::size_t i = 0; i < std::size(kFiles); ++i) {
    const std::vector<uint8_t>& bytes = FileBytes(static_cast<int>(i));
    const std::filesystem::path path = std::filesystem::path(dir) / (std::string(kFiles[i].Name) + ".lay");
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
  }
  return 0;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write") == 0) return corvane::WriteFiles(argv[2]);
  return corvane::bench::RunBenchmarksWithQt(argc, argv);
}
