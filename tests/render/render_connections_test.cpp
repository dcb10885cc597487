// Rubber-band connections: a connection both ends list is one line.
#include <gtest/gtest.h>

#include <vector>

#include "paint_fixtures.h"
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

}  // namespace
}  // namespace corvane
