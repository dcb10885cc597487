// Repaint of a board of 100,000 elements (pads, SMD pads, tracks, zones,
// circles and texts on both copper sides and the silkscreen, a ground plane
// on the active layer) into a 1920 x 1080 drawing area: the whole board
// fitted into it, and a zoomed-in window showing about 1 % of it. And the
// picture of a 500 x 500 mm board of 1,500 pads, each connected to all the
// others (1.1 million rubber bands, 3 billion pixels at 300 dpi), at 50 and
// 300 dpi. Goal: a few seconds at 300 dpi (the bands painted one by one took
// about 35 s).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

#include "bench/bench_board.h"
#include "bench/qt_bench_main.h"
#include "core/element_list.h"
#include "geom/element_create.h"
#include "geom/text_strokes.h"
#include "io/colour_scheme.h"
#include "render/board_picture.h"
#include "render/board_view.h"
#include "render/canvas.h"
#include "geom/element_index.h"
#include "render/paint_board.h"
#include "render/render_context.h"

namespace corvane {
namespace {

using namespace bench;

struct Scene {
  ElementList list = MakeBenchBoard();
  TElementIndex index;
  TBoardView view;
  TRenderContext ctx;
  QImage image{kVisibleWidth, kVisibleHeight, QImage::Format_RGB32};

  Scene() {
    view.SetBoardSize(kBoardWidth, kBoardHeight);
    view.SetVisibleSize(kVisibleWidth, kVisibleHeight);
    TPlatinenKopf header;
    header.Breite = kBoardWidth;
    header.Hoehe = kBoardHeight;
    header.AktiverLayer = lyC1;
    header.MasseAn[lyC1 - 1] = 1;
    // A two-layer board: the inner layers are hidden, as the board's
    // multilayer switch keeps them while it is off.
    header.Sichtbar[lyI1 - 1] = 0;
    header.Sichtbar[lyI2 - 1] = 0;
    ctx = ScreenContext(header, StandardColourScheme(), TRenderSettings{}, view.Zoom());
  }

  void Paint() {
    ctx.Zoom = view.Zoom();
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvas canvas(painter);
    canvas.SetMapping(ScreenMapping(view));
    TBoardScene scene;
    scene.Elements = &list;
    scene.Breite = kBoardWidth;
    scene.Hoehe = kBoardHeight;
    scene.View = &view;
    scene.Index = &index;
    PaintBoard(canvas, scene, ctx);
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_FullRepaint(benchmark::State& state) {
  Scene& s = TheScene();
  s.view.ZoomBoard();
  s.Paint();  // builds the index
  for (auto _ : state) s.Paint();
  state.counters["zoom"] = s.view.Zoom();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_ZoomedRepaint(benchmark::State& state) {
  Scene& s = TheScene();
  // A window of 1 % of the board's area.
  const double zoom = std::sqrt(double{kVisibleWidth} * kVisibleHeight * 100.0 / (double{kBoardWidth} * kBoardHeight));
  s.view.SetZoom(zoom, false);
  s.view.CenterOn(kBoardWidth / 2.0, kBoardHeight / 2.0);
  s.Paint();
  for (auto _ : state) s.Paint();
  const double shown = (kVisibleWidth / s.view.Zoom()) * (kVisibleHeight / s.view.Zoom());
  state.counters["area_percent"] = 100.0 * shown / (double{kBoardWidth} * kBoardHeight);
}
BENCHMARK(BM_ZoomedRepaint)->Unit(benchmark::kMillisecond);

void BM_IndexBuild(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    s.index.Invalidate();
    benchmark::DoNotOptimize(s.index.Query(s.list, {0, 0, 1, 1}).size());
  }
}
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMillisecond);

// 1,500 pads in a grid of 39 columns 12.5 mm apart on a 500 x 500 mm board,
// each listing all the others.
TPlatine& AllConnectedBoard() {
  static TPlatine board = [] {
    constexpr int kPads = 1500, kGridColumns = 39;
    constexpr int32_t kPitch = 1250;
    TPlatine b;
    b.Kopf.Breite = 40 * kPitch;
    b.Kopf.Hoehe = 40 * kPitch;
    b.Kopf.AktiverLayer = lyC1;
    for (int i = 0; i < kPads; ++i) {
      const float x = static_cast<float>(kPitch + (i % kGridColumns) * kPitch);
      const float y = -static_cast<float>(kPitch + (i / kGridColumns) * kPitch);
      b.Elemente.Add(CreatePad({x, y}, lyC1, psCircular, 20, 50));
    }
    for (std::size_t i = 0; i < b.Elemente.size(); ++i) {
      b.Elemente[i].Luftlinien.reserve(b.Elemente.size() - 1);
      for (std::size_t j = 0; j < b.Elemente.size(); ++j)
        if (j != i) b.Elemente[i].Luftlinien.push_back(b.Elemente[j].Id());
    }
    return b;
  }();
  return board;
}

// The picture as `corvane-cli render --dpi D` draws it (argument: D).
void BM_AllConnectedPicture(benchmark::State& state) {
  TPlatine& board = AllConnectedBoard();
  const double dpi = static_cast<double>(state.range(0));
  for (auto _ : state) {
    const TBoardPicture picture = RenderBoardPicture(board, dpi, StandardColourScheme(), TRenderSettings{});
    if (!picture.ok()) state.SkipWithError(picture.Error.c_str());
    benchmark::DoNotOptimize(picture.Image.constBits());
  }
  state.counters["bands"] = 1500.0 * 1499.0 / 2;
}
BENCHMARK(BM_AllConnectedPicture)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  return corvane::bench::RunBenchmarksWithQt(argc, argv);
}
