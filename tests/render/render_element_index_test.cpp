#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "geom/element_bounds.h"
#include "geom/transforms.h"
#include "paint_fixtures.h"
#include "render/draw_element_list.h"
#include "geom/element_index.h"

namespace corvane {
namespace {

using namespace test;

// A board of mixed elements on a 50 x 40 raster, and a few long ones.
ElementList Board() {
  ElementList list;
  for (int i = 0; i < 2000; ++i) {
    const float x = 100.0f * static_cast<float>(i % 50), y = -100.0f * static_cast<float>(i / 50);
    switch (i % 4) {
      case 0: list.Add(RoundPad({x, y}, 30, 10, lyC1)).Schalter1 = (i % 8 == 0); break;
      case 1: list.Add(Track({{x, y}, {x + 60, y - 30}}, 20, lyC2)); break;
      case 2: list.Add(CreateSmdPad({x, y}, 40, 20, lyC1)); break;
      default: list.Add(CreateCircle({x, y}, 30, 20, lyS1, psCircular)); break;
    }
    if (i % 500 == 0) list.Add(Track({{0, y}, {5000, y - 3000}}, 20, lyO));
  }
  // Rubber bands between pads far apart.
  std::vector<TObjekt*> pads;
  for (TObjekt& e : list)
    if (IsAnyPad(e)) pads.push_back(&e);
  for (std::size_t k = 0; k + 300 < pads.size(); k += 70) {
    pads[k]->Luftlinien.push_back(pads[k + 300]->Id());
    pads[k + 300]->Luftlinien.push_back(pads[k]->Id());
  }
  return list;
}

std::vector<const TObjekt*> Linear(const ElementList& list, const TIntRect& clip) {
  std::vector<const TObjekt*> out;
  for (const TObjekt& e : list)
    if (RectsMeet(ElementBounds(e, TLayerState{}, true), clip)) out.push_back(&e);
  return out;
}

TEST(ElementIndex, FindsWhatALinearSearchFindsInListOrder) {
  const ElementList list = Board();
  TElementIndex index;
  const TIntRect clips[] = {
      {-50, -50, 50, 50},       {1000, -2000, 1400, -1700}, {-100000, -100000, 100000, 100000},
      {2450, -3950, 2460, -3940}, {6000, 0, 7000, 100},     {0, -10, 5000, -5},
  };
  for (const TIntRect& clip : clips) EXPECT_EQ(index.Query(list, clip), Linear(list, clip));
  EXPECT_EQ(index.BuildCount(), 1u) << "one build serves every query";
}

TEST(ElementIndex, RebuildsWhenTheListChanges) {
  ElementList list = Board();
  TElementIndex index;
  const TIntRect clip{900, -950, 1100, -850};
  index.Query(list, clip);
  // Added, removed and reordered elements are noticed without being told.
  list.Add(Track({{1000, -900}, {1010, -910}}, 10, lyC1));
  EXPECT_EQ(index.Query(list, clip), Linear(list, clip));
  list.Erase(0);
  EXPECT_EQ(index.Query(list, clip), Linear(list, clip));
  list.Move(list.size() - 1, 0);
  EXPECT_EQ(index.Query(list, clip), Linear(list, clip));
  // An element replaced in place by another one: a new identity.
  const std::vector<const TObjekt*> before = index.Query(list, clip);
  ASSERT_FALSE(before.empty());
  std::size_t at = 0;
  while (&list[at] != before.front()) ++at;
  list[at] = Track({{5, -5}, {6, -6}}, 10, lyC1);
  EXPECT_EQ(index.Query(list, clip), Linear(list, clip));
  EXPECT_EQ(index.BuildCount(), 5u);
}

TEST(ElementIndex, RebuildsForAnotherListOrAListMovedIn) {
  ElementList list = Board();
  TElementIndex index;
  const TIntRect clip{900, -950, 1100, -850};
  index.Query(list, clip);
  // Another list of the same length at another address.
  ElementList other = Board();
  other.Add(Track({{950, -900}, {1050, -900}}, 10, lyC1));
  other.Erase(other.size() - 2);
  ASSERT_EQ(other.size(), list.size());
  EXPECT_EQ(index.Query(other, clip), Linear(other, clip));
  // A list moved into the one the index knows (undo, redo, a board loaded).
  list = std::move(other);
  EXPECT_EQ(index.Query(list, clip), Linear(list, clip));
  EXPECT_EQ(index.BuildCount(), 3u);
  // Asked again without a change: no new build.
  index.Query(list, clip);
  EXPECT_EQ(index.BuildCount(), 3u);
}

TEST(ElementIndex, InPlaceEditsNeedInvalidate) {
  ElementList list = Board();
  TElementIndex index;
  const TIntRect far{20000, -20000, 20100, -19900};
  EXPECT_TRUE(index.Query(list, far).empty());
  MoveElement(list[7], 20050 - list[7].Punkte[0].x, -19950 - list[7].Punkte[0].y);
  index.Invalidate();
  const std::vector<const TObjekt*> found = index.Query(list, far);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], &list[7]);
}

TEST(ElementIndex, DrawingThroughTheIndexGivesTheSamePicture) {
  const ElementList list = Board();
  std::size_t connected = 0;
  for (const TObjekt& e : list) connected += e.Luftlinien.size();
  ASSERT_GT(connected, 4u);
  TRenderContext ctx = Context(lyC1, 0.2);
  ctx.GroundPlane[lyC1 - 1] = 1;
  TElementIndex index;
  auto paint = [&](TElementIndex* with) {
    return PaintWith(5000, 4000, 0.2, [&](TCanvas& canvas) {
      canvas.SetClipDevice(QRect(130, 170, 300, 200));
      TBoardScene scene;
      scene.Elements = &list;
      scene.Breite = 5000;
      scene.Hoehe = 4000;
      scene.Index = with;
      PaintBoard(canvas, scene, ctx);
    });
  };
  EXPECT_EQ(paint(&index).image, paint(nullptr).image);
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

// Connections as a set of pairs of positions, whichever end lists them.
std::set<std::pair<long, long>> ConnectionPairs(const ElementList& list, const TElementIndex& index) {
  std::set<std::pair<long, long>> pairs;
  for (const TElementIndex::TConnection& c : index.Connections()) {
    const long a = list.IndexOf(c.From->Id()), b = list.IndexOf(c.To->Id());
    pairs.insert({std::min(a, b), std::max(a, b)});
  }
  return pairs;
}

// Edits in place refresh the changed entries without a rebuild; the
// queries still find what a linear search finds, in list order, and the
// connections are those a fresh build lists.
TEST(ElementIndex, RefreshAfterEditsInPlaceAgreesWithAFreshBuild) {
  ElementList list = Board();
  TElementIndex index;
  index.Query(list, {0, 0, 1, 1});
  std::mt19937 rng(5);
  std::uniform_int_distribution<std::size_t> pick(0, list.size() - 1);
  for (int round = 0; round < 20; ++round) {
    std::vector<ObjRef> changed;
    for (int k = 0; k < 5; ++k) {
      TObjekt& e = list[pick(rng)];
      // Inside the area the grid was laid out over: no rebuild is needed.
      if (e.X < 1000 || e.X > 4000 || e.Y > -1000 || e.Y < -3000) continue;
      MoveElement(e, (round % 3) * 150.0 - 150, (round % 2) * 140.0 - 70);
      changed.push_back(e.Id());
    }
    // A new connection between two pads and one taken away.
    std::vector<TObjekt*> pads;
    for (TObjekt& e : list)
      if (IsAnyPad(e)) pads.push_back(&e);
    TObjekt& a = *pads[pick(rng) % pads.size()];
    TObjekt& b = *pads[pick(rng) % pads.size()];
    if (&a != &b && std::find(a.Luftlinien.begin(), a.Luftlinien.end(), b.Id()) == a.Luftlinien.end()) {
      a.Luftlinien.push_back(b.Id());
      b.Luftlinien.push_back(a.Id());
      changed.push_back(a.Id());
      changed.push_back(b.Id());
    }
    index.Refresh(list, changed);
    const std::size_t builds = index.BuildCount();
    for (const TIntRect& clip : {TIntRect{0, -4000, 5000, 0}, TIntRect{1000, -2000, 1400, -1700},
                                 TIntRect{2450, -3950, 2460, -3940}})
      ASSERT_EQ(index.Query(list, clip), Linear(list, clip)) << "round " << round;
    TElementIndex fresh;
    fresh.Query(list, {0, 0, 1, 1});
    ASSERT_EQ(ConnectionPairs(list, index), ConnectionPairs(list, fresh)) << "round " << round;
    ASSERT_EQ(index.Connections().size(), fresh.Connections().size());
    EXPECT_EQ(index.BuildCount(), builds) << "a refresh inside the grid rebuilt";
  }
}

}  // namespace
}  // namespace corvane
