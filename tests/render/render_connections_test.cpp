// Rubber-band connections: a connection both ends list is one line; the
// lines a repaint holds back and paints together are the pixels each line
// had painted on its own.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

#include "geom/element_points.h"
#include "paint_fixtures.h"
#include "render/draw_shapes.h"
#include "render/draw_connections.h"
#include "geom/element_index.h"
#include "render/paint_board.h"

namespace corvane {
namespace {

using namespace test;

// Pads 0..3 in a row, connected 0-2, 1-2 and 3-0 (both ends list each
// connection, as the readers and the editor keep them), and pad 3 lists
// track 4, which has no list in use.
ElementList Pads() {
  ElementList list;
  for (int i = 0; i < 4; ++i) list.Add(RoundPad({50.0f + 100 * i, -100}, 10, 3, lyC1));
  list.Add(Track({{50, -300}, {350, -300}}, 10, lyC1));
  list[0].Luftlinien = {list[2].Id(), list[3].Id()};
  list[1].Luftlinien = {list[2].Id()};
  list[2].Luftlinien = {list[1].Id(), list[0].Id()};
  list[3].Luftlinien = {list[0].Id(), list[4].Id()};
  return list;
}

TEST(Connections, TheIndexHoldsEachConnectionOnceFromTheEndPlacedFirst) {
  const ElementList list = Pads();
  TElementIndex index;
  index.Query(list, {0, -400, 400, 0});
  std::vector<std::pair<long, long>> got;
  for (const TElementIndex::TConnection& c : index.Connections())
    got.emplace_back(list.IndexOf(c.From->Id()), list.IndexOf(c.To->Id()));
  const std::vector<std::pair<long, long>> expected = {{0, 2}, {0, 3}, {1, 2}, {3, 4}};
  EXPECT_EQ(got, expected);
}

TEST(Connections, EachIsDrawnAndTheIndexGivesTheSamePicture) {
  const ElementList list = Pads();
  TRenderContext ctx = Context(lyC1);
  const TPainted pic = PaintScene(list, ctx);
  // Between pads 2 and 3 only the connection 0-3 runs, between 1 and 2 the
  // connections 0-2 and 1-2.
  for (double x : {300.0, 200.0}) {
    int hits = 0;
    for (int dy = -2; dy <= 2; ++dy) hits += pic.At(x, -100 + dy) == ctx.Colours.Connections;
    EXPECT_GE(hits, 1) << x;
  }
  TElementIndex index;
  const TPainted indexed = PaintWith(400, 400, ctx.Zoom, [&](TCanvas& canvas) {
    TBoardScene scene;
    scene.Elements = &list;
    scene.Breite = 400;
    scene.Hoehe = 400;
    scene.Index = &index;
    PaintBoard(canvas, scene, ctx);
  });
  EXPECT_EQ(indexed.image, pic.image);
}

// The connections of a repaint as they were drawn before lines were held:
// each one at once, through MoveTo and LineTo.
void OneByOne(TCanvas& canvas, const TRenderContext& ctx, const ElementList& list, const TObjekt& e) {
  if (ctx.PhotoView || !IsAnyPad(e) || e.Luftlinien.empty()) return;
  const long self = list.IndexOf(e.Id());
  canvas.SetPenWidth(0);
  canvas.SetPenStyle(TPenStyle::InsideFrame);
  canvas.SetPenMode(TPenMode::Copy);
  for (ObjRef ref : e.Luftlinien) {
    const long at = list.IndexOf(ref);
    if (at < 0) continue;
    const TObjekt& other = list[static_cast<std::size_t>(at)];
    if (at < self && IsAnyPad(other)) continue;
    const bool bothSelected = e.Markiert && other.Markiert;
    canvas.SetPenColour(ctx.ConnectToolActive && bothSelected ? kSelectionMagenta : ctx.Colours.Connections);
    const TFloatPoint from = ElementCentre(e), to = ElementCentre(other);
    canvas.MoveTo(RoundedPoint(from.x, from.y));
    canvas.LineTo(RoundedPoint(to.x, to.y));
  }
}

// 48 pads over 80 x 60 mm, every pad connected to every other (1,128
// lines of every slope), every fifth one selected.
ElementList AllConnected() {
  ElementList list;
  for (int i = 0; i < 48; ++i)
    list.Add(RoundPad({300.0f + 1013 * (i % 8) + 37 * (i / 8), -300.0f - 1021 * (i / 8) - 29 * (i % 8)}, 40, 15,
                      lyC1));
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i].Markiert = i % 5 == 0;
    for (std::size_t j = 0; j < list.size(); ++j)
      if (j != i) list[i].Luftlinien.push_back(list[j].Id());
  }
  return list;
}

struct TView {
  const char* what;
  double zoom;  // pixels per world unit; 1.0 is 2540 dpi
  double left, top;
  QRect clip;  // empty: none
  bool connectTool;
};

// A 320 x 240 picture of the connections through the view, then a block
// filled over part of them: what comes after the held lines covers them.
QImage Picture(const ElementList& list, const TView& v, bool held, bool throughIndex = false) {
  QImage image(320, 240, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  TCanvas canvas(painter);
  TDeviceMapping m;
  m.zoom = v.zoom;
  m.left = v.left;
  m.top = v.top;
  canvas.SetMapping(m);
  if (!v.clip.isEmpty()) canvas.SetClipDevice(v.clip);
  TRenderContext ctx = Context(lyC1, v.zoom);
  ctx.ConnectToolActive = v.connectTool;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!held)
      OneByOne(canvas, ctx, list, list[i]);
    else if (!throughIndex)
      DrawConnections(canvas, ctx, list, list[i]);
    else
      for (std::size_t j = i + 1; j < list.size(); ++j)  // as the index gives them: one call a connection
        DrawConnectionLine(canvas, ctx, list[i], list[j]);
  }
  canvas.FillRect(canvas.ToWorldRect(QRect(100, 80, 60, 50)), {0, 90, 200});
  painter.end();
  return image;
}

TEST(Connections, HeldLinesPaintThePixelsOfTheLinesDrawnOneByOne) {
  const ElementList list = AllConnected();
  const TView views[] = {
      // The whole board at 60 dpi: many short lines, painted through the masks.
      {"whole board", 0.0236, 2, 2, {}, false},
      {"whole board, magenta between selected pads", 0.0236, 2, 2, {}, true},
      {"whole board, clipped", 0.0236, 2, 2, QRect(37, 21, 190, 150), true},
      // At 600 dpi lines are up to 2,300 pixels long, most of them beyond the picture.
      {"600 dpi, a window", 0.236, -300, -200, {}, false},
      // At 2,540 dpi most lines are longer than the span painter's one-pixel
      // lines: the painter's pixels, cut at the picture's edges.
      {"2540 dpi, a window", 1.0, -2500, -2100, {}, true},
      {"2540 dpi, clipped", 1.0, -2500, -2100, QRect(50, 40, 200, 170), false},
      // A small clip around the first pad.
      {"around a pad", 0.5, 0, 0, QRect(130, 135, 40, 30), true},
  };
  for (const TView& v : views) {
    const QImage expected = Picture(list, v, false);
    EXPECT_EQ(Picture(list, v, true), expected) << v.what;
    EXPECT_EQ(Picture(list, v, true, true), expected) << v.what << ", through the index";
    // The pictures show lines, not only the background and the block.
    int lit = 0;
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x) {
        const QRgb px = expected.pixel(x, y) & 0xFFFFFFu;
        lit += px != 0 && px != 0x005AC8u;
      }
    EXPECT_GT(lit, 40) << v.what;
  }
}

}  // namespace
}  // namespace corvane
