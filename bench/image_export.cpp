// Picture export of the 100,000-element board at 300 dpi: the bitmap (drawing
// and BMP file), PNG at the fast and the default zlib level, GIF, JPG and
// SVG; `corvane-cli render` of the board saved as a project file, the way it
// encoded its PNG files before it took the picture export's writers (Qt's
// PNG writer at its default level) and the program itself; and, for
// comparison, gerbv drawing one copper layer of the same board into a PNG of
// the same size. Output sizes are reported as counters. Goal: the program
// (render) faster than gerbv drawing its one layer.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "bench/bench_board.h"
#include "bench/qt_bench_main.h"
#include "cam/gerber_export.h"
#include "core/project.h"
#include "io/file_bytes.h"
#include "io/lay_load.h"
#include "io/lay_write.h"
#include "print/bitmap_file.h"
#include "print/gif_file.h"
#include "print/image_export.h"
#include "print/image_jpeg.h"
#include "print/image_png.h"
#include "print/svg_export.h"

namespace corvane {
namespace {

constexpr int kDpi = 300;

TPlatine& Board() {
  static TPlatine board = [] {
    TPlatine b;
    b.Kopf.Breite = bench::kBoardWidth;
    b.Kopf.Hoehe = bench::kBoardHeight;
    b.Kopf.AktiverLayer = lyC1;
    b.Kopf.MasseAn[lyC1 - 1] = 1;
    b.Elemente = bench::MakeBenchBoard();
    return b;
  }();
  return board;
}

const QImage& Picture() {
  static const QImage image = RenderBoardPicture(Board(), kDpi, StandardColourScheme(), {}).Image;
  return image;
}

void BM_BitmapExport(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const TBoardPicture p = RenderBoardPicture(Board(), kDpi, StandardColourScheme(), {});
    bytes = EncodeBmp24(p.Image, kDpi).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["pixels"] = Picture().width() * double(Picture().height());
}
BENCHMARK(BM_BitmapExport)->Unit(benchmark::kMillisecond)->UseRealTime();

// PNG: the whole export (drawing and file) at the export's level.
void BM_PngExport(benchmark::State& state) {
  std::size_t bytes = 0;
  TPictureOptions options;
  options.Format = TPictureFormat::Png;
  options.Dpi = kDpi;
  for (auto _ : state) {
    bytes = EncodeBoardPicture(Board(), options, StandardColourScheme(), {}).Bytes.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PngExport)->Unit(benchmark::kMillisecond)->UseRealTime();

// The PNG encoding alone at zlib levels 1 (the export's), 6 (zlib's default) and 9.
void BM_PngEncode(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = EncodePng(Picture(), kDpi, static_cast<int>(state.range(0))).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PngEncode)->Arg(1)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GifEncode(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string error;
    bytes = GifWrite(Picture(), error).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GifEncode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_JpgEncode(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = EncodeJpegFallingQuality(Picture(), kDpi)->size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JpgEncode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SvgExport(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = static_cast<std::size_t>(BuildBoardSvg(Board(), kDpi, StandardColourScheme(), {}).Bytes.size());
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SvgExport)->Unit(benchmark::kMillisecond)->UseRealTime();

// The board as a project file, written once: what `corvane-cli render` reads.
const std::string& ProjectFile() {
  static const std::string path = [] {
    TProject p;
    p.NewProject(1);
    p.View.Breite = bench::kBoardWidth;
    p.View.Hoehe = bench::kBoardHeight;
    p.View.AktiverLayer = lyC1;
    p.View.MasseAn[lyC1 - 1] = 1;
    p.ActiveElements() = bench::MakeBenchBoard();
    p.StoreViewState();
    const std::vector<uint8_t> bytes = EncodeLayout(p);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_image_export";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "board.lay").string();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    return file;
  }();
  return path;
}

// The steps of `corvane-cli render -o OUT.png` in this process: the project
// read, the picture drawn, its PNG file encoded and written. Argument 0: as
// it was, Qt's PNG writer at its default level; 1: the picture export's.
void BM_RenderSteps(benchmark::State& state) {
  const std::string out = (std::filesystem::temp_directory_path() / "bench_image_export" / "render.png").string();
  const bool exportWriters = state.range(0) == 1;
  std::size_t bytes = 0;
  for (auto _ : state) {
    TProject project;
    if (!LoadLayout(ProjectFile(), project, {}).ok()) {
      state.SkipWithError("the project file could not be read");
      return;
    }
    TPlatine& board = project.Boards()[0];
    std::vector<uint8_t> file;
    if (exportWriters) {
      TPictureOptions options;
      options.Format = TPictureFormat::Png;
      options.Dpi = kDpi;
      file = EncodeBoardPicture(board, options, StandardColourScheme(), {}).Bytes;
    } else {
      const TBoardPicture picture = RenderBoardPicture(board, kDpi, StandardColourScheme(), {});
      QByteArray encoded;
      QBuffer buffer(&encoded);
      buffer.open(QIODevice::WriteOnly);
      picture.Image.save(&buffer, "PNG");
      file.assign(encoded.begin(), encoded.end());
    }
    if (!WriteFileReplacing(out, std::span<const uint8_t>(file)).ok()) {
      state.SkipWithError("the picture could not be written");
      return;
    }
    bytes = file.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RenderSteps)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// corvane-cli render run as a program, as gerbv below: found beside the
// benchmarks in the build folder (src/cli/corvane-cli).
void BM_RenderCommand(benchmark::State& state) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::filesystem::path cli = self.parent_path().parent_path() / "src" / "cli" / "corvane-cli";
  if (ec || !std::filesystem::exists(cli)) {
    state.SkipWithError("corvane-cli is not built in this build folder");
    return;
  }
  const std::string png = (std::filesystem::temp_directory_path() / "bench_image_export" / "cli.png").string();
  const std::string command = "QT_QPA_PLATFORM=offscreen '" + cli.string() + "' render '" + ProjectFile() +
                              "' --dpi " + std::to_string(kDpi) + " -o '" + png + "' >/dev/null 2>&1";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("corvane-cli render failed");
      return;
    }
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(png, ec));
}
BENCHMARK(BM_RenderCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// gerbv drawing the Gerber file of copper side 1 into a PNG at the same
// resolution (the file is written once).
void BM_GerbvOneLayer(benchmark::State& state) {
  if (std::system("command -v gerbv >/dev/null 2>&1") != 0) {
    state.SkipWithError("gerbv is not installed");
    return;
  }
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_image_export";
  std::filesystem::create_directories(dir);
  const std::string gbr = (dir / "c1.gbr").string(), png = (dir / "c1.png").string();
  static bool written = false;
  if (!written) {
    written = PlotteGerberfile(Board(), TGerberTarget::C1, TGerberOptions{}, gbr, 1).Ok;
    if (!written) {
      state.SkipWithError("the Gerber file could not be written");
      return;
    }
  }
  // gerbv refuses a window of this size (-w); at -D without it, it draws the
  // layer's extent at the resolution, as large as the bitmap.
  const std::string command = "gerbv -x png -D " + std::to_string(kDpi) + " -B 0 -b '#ffffff' -f '#000000ff' -o '" +
                              png + "' '" + gbr + "' >/dev/null 2>&1";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("gerbv failed");
      return;
    }
  }
  std::error_code ec;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(png, ec));
}
BENCHMARK(BM_GerbvOneLayer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) { return corvane::bench::RunBenchmarksWithQt(argc, argv); }
