// Rubber-band connections: a connection both ends list is one line.
#include <gtest/gtest.h>

#include <vector>

#include "paint_fixtures.h"
#include "render/draw_connections.h"
#include "render/element_index.h"
#include "render/paint_board.h"

namespace corvane {
namespace {

using namespace test;

// Pads 0..3 in a row; 0 and 2 list each other, 3 lists 0 (which does not
// list it back), 1 lists 2 twice and 2 lists 1 once.
ElementList Pads() {
  ElementList list;
  for (int i = 0; i < 4; ++i) list.Add(RoundPad({50.0f + 100 * i, -100}, 10, 3, lyC1));
  list[0].Luftlinien = {list[2].Id()};
  list[1].Luftlinien = {list[2].Id(), list[2].Id()};
  list[2].Luftlinien = {list[0].Id(), list[1].Id()};
  list[3].Luftlinien = {list[0].Id()};
  return list;
}

TEST(Connections, TheIndexHoldsEachConnectionOnceFromTheEndPlacedFirst) {
  const ElementList list = Pads();
  TElementIndex index;
  index.Query(list, {0, -400, 400, 0});
  std::vector<std::pair<long, long>> got;
  for (const TElementIndex::TConnection& c : index.Connections())
    got.emplace_back(list.IndexOf(c.From->Id()), list.IndexOf(c.To->Id()));
  const std::vector<std::pair<long, long>> expected = {{0, 2}, {1, 2}, {3, 0}};
  EXPECT_EQ(got, expected);
}

TEST(Connections, ListsConnectionOnlyOfPads) {
  ElementList list = Pads();
  EXPECT_TRUE(ListsConnection(list[2], list[1].Id()));
  EXPECT_FALSE(ListsConnection(list[0], list[3].Id()));
  TObjekt track = Track({{0, 0}, {10, 0}}, 5, lyC1);
  track.Luftlinien = {list[0].Id()};  // not a list in use
  EXPECT_FALSE(ListsConnection(track, list[0].Id()));
}

TEST(Connections, AConnectionOnlyTheLaterEndListsIsDrawn) {
  // Pad 1 lists pad 0, which does not list it back: its line from (350, -300)
  // to (50, -100) passes (200, -200).
  ElementList list;
  list.Add(RoundPad({50, -100}, 10, 3, lyC1));
  list.Add(RoundPad({350, -300}, 10, 3, lyC1));
  list[1].Luftlinien = {list[0].Id()};
  TRenderContext ctx = Context(lyC1);
  const TPainted pic = PaintScene(list, ctx);
  int hits = 0;
  for (int dy = -2; dy <= 2; ++dy) hits += pic.At(200, -200 + dy) == ctx.Colours.Connections;
  EXPECT_GE(hits, 1);
  // And drawing through the index gives the same picture.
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
