// Autoroute mode: the hover classification, routing a rubber band into a
// track and resolving it back, with undo.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/element_ops.h"
#include "edit/rubber_band_hover.h"
#include "editor_fixture.h"

namespace corvane::test {
namespace {

class Autoroute : public EditorFixture {
 protected:
  // Two pads joined by a rubber band; returns their indices.
  std::pair<std::size_t, std::size_t> Band(TFloatPoint a, TFloatPoint b) {
    const std::size_t ia = AddPad(a.x, a.y), ib = AddPad(b.x, b.y);
    List()[ia].Luftlinien.push_back(List()[ib].Id());
    List()[ib].Luftlinien.push_back(List()[ia].Id());
    return {ia, ib};
  }
};

TEST(RubberBandTolerance, FollowsTheZoomWithinThreeToTenPixels) {
  EXPECT_EQ(RubberBandTolerance(0.01), 3);
  EXPECT_EQ(RubberBandTolerance(0.1), 6);
  EXPECT_EQ(RubberBandTolerance(0.125), 8);
  EXPECT_EQ(RubberBandTolerance(1.0), 10);
}

TEST_F(Autoroute, ABandIsFoundWithinTheToleranceFromEverySide) {
  // At zoom 0.1 the tolerance is 6 px; the pads sit at device (200, 200),
  // (600, 400) (a slope of 1/2) and (200, 600), (600, 600) (horizontal).
  const auto diagonal = Band({2000, -2000}, {6000, -4000});
  const auto flat = Band({2000, -6000}, {6000, -6000});
  struct Case {
    TIntPoint p;
    std::optional<std::size_t> first;
  };
  const Case cases[] = {
      {{400, 300}, diagonal.first},  // on the line
      {{400, 306}, diagonal.first},  // below, within 6
      {{400, 294}, diagonal.first},  // above, within 6
      {{400, 307}, std::nullopt},    // below, beyond the tolerance on both axes
      {{196, 200}, diagonal.first},  // left of the first pad, within the grown box
      {{196, 206}, std::nullopt},    // in the grown box but 8 px below the line
      {{400, 606}, flat.first},      // horizontal band entered from below
      {{400, 607}, std::nullopt},
      {{400, 594}, flat.first},
      {{606, 600}, flat.first},      // past its right end within the tolerance
      {{607, 600}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto found = RubberBandAt(List(), view, c.p);
    if (!c.first) {
      EXPECT_FALSE(found) << c.p.x << "," << c.p.y;
      continue;
    }
    ASSERT_TRUE(found) << c.p.x << "," << c.p.y;
    EXPECT_EQ(found->first, static_cast<long>(*c.first)) << c.p.x << "," << c.p.y;
    EXPECT_EQ(found->second, static_cast<long>(*c.first + 1)) << c.p.x << "," << c.p.y;
  }
}

TEST_F(Autoroute, HoverSelectsTheBandsPadsAndOnlyThem) {
  const auto [a, b] = Band({2000, -2000}, {3000, -2000});
  const std::size_t other = AddPad(5000, -5000);
  List()[other].Markiert = 1;
  editor->SelectMode(ToolMode::Autoroute);
  EXPECT_EQ(editor->RouteStatus(), "Ready");
  Move(2500, -2050);  // 5 px below the band
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{a, b}));
  // The band itself is drawn again (it turns magenta), not only its pads.
  const auto coversBand = [](const TIntRect& r) {
    return r.left <= 2000 && r.right >= 3000 && r.top <= -2000 && r.bottom >= -2000;
  };
  EXPECT_TRUE(std::any_of(last.Repaint.begin(), last.Repaint.end(), coversBand));
  Move(2500, -2200);
  EXPECT_TRUE(Selected().empty());
}

TEST_F(Autoroute, TheTrackAndZoneModesHighlightTheBandUnderThePointer) {
  const auto [a, b] = Band({2000, -2000}, {3000, -2000});
  for (ToolMode mode : {ToolMode::Track, ToolMode::Zone}) {
    editor->SelectMode(mode);
    Move(2500, -2040);
    EXPECT_EQ(editor->Feedback().Highlighted, (std::vector<const TObjekt*>{&List()[a], &List()[b]}))
        << static_cast<int>(mode);
    Move(2500, -2500);
    EXPECT_TRUE(editor->Feedback().Highlighted.empty()) << static_cast<int>(mode);
  }
}

TEST_F(Autoroute, RouteThenResolveRestoresTheBandAndUndoTakesBothBack) {
  const auto [a, b] = Band({2000, -2000}, {3000, -2000});
  const ObjRef ra = List()[a].Id(), rb = List()[b].Id();
  project.View.AktiverLayer = lyC2;
  editor->SelectMode(ToolMode::Autoroute);
  Click(2500, -2000);

  ASSERT_EQ(List().size(), 3u);
  const TObjekt& track = List()[2];
  EXPECT_EQ(track.Typ, otLeiterbahn);
  EXPECT_EQ(track.Autoroute, 1);
  EXPECT_EQ(track.RouteStart, ra);
  EXPECT_EQ(track.RouteEnde, rb);
  EXPECT_EQ(track.Wert1, 40);
  EXPECT_EQ(track.Layer, lyC2);
  ASSERT_GE(track.Punkte.size(), 2u);
  EXPECT_EQ(track.Punkte.front(), (TFloatPoint{3000, -2000}));
  EXPECT_EQ(track.Punkte.back(), (TFloatPoint{2000, -2000}));
  EXPECT_TRUE(List()[a].Luftlinien.empty());
  EXPECT_TRUE(List()[b].Luftlinien.empty());
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{a, b, 2}));
  EXPECT_EQ(editor->RouteStatus(), "Successful");
  EXPECT_EQ(Board().Undo.size(), 1u);
  EXPECT_EQ(host.busy, (std::vector<bool>{true, false}));

  // Over the new track (the band is gone): a click resolves it.
  Click(2500, track.Punkte[1].y);
  ASSERT_EQ(List().size(), 2u);
  EXPECT_EQ(List()[a].Luftlinien, (std::vector<ObjRef>{rb}));
  EXPECT_EQ(List()[b].Luftlinien, (std::vector<ObjRef>{ra}));
  EXPECT_EQ(editor->RouteStatus(), "Autoroute resolved");
  EXPECT_EQ(Board().Undo.size(), 2u);

  editor->Command("undo");
  ASSERT_EQ(List().size(), 3u);
  EXPECT_EQ(List()[2].Autoroute, 1);
  EXPECT_TRUE(List()[a].Luftlinien.empty());
  EXPECT_TRUE(List()[b].Luftlinien.empty());
  editor->Command("undo");
  ASSERT_EQ(List().size(), 2u);
  EXPECT_EQ(List()[a].Luftlinien, (std::vector<ObjRef>{rb}));
  EXPECT_EQ(List()[b].Luftlinien, (std::vector<ObjRef>{ra}));
}

TEST_F(Autoroute, ResolvingATrackWhosePadIsGoneOnlyClearsItsFlag) {
  const auto [a, b] = Band({2000, -2000}, {3000, -2000});
  editor->SelectMode(ToolMode::Autoroute);
  Click(2500, -2000);
  ASSERT_EQ(List().size(), 3u);
  const float y = List()[2].Punkte[1].y;
  editor->Change([&](TEditTransaction& t) { t.Remove(b); });
  Click(2500, y);
  ASSERT_EQ(List().size(), 2u);
  EXPECT_EQ(List()[1].Typ, otLeiterbahn);
  EXPECT_EQ(List()[1].Autoroute, 0);
  EXPECT_TRUE(List()[a].Luftlinien.empty());
  EXPECT_EQ(editor->RouteStatus(), "Autoroute resolved");
}

TEST_F(Autoroute, AnEnclosedPadIsNotFoundAndTheBoardStaysUnchanged) {
  const auto [a, b] = Band({2000, -2000}, {5000, -2000});
  // A closed copper ring around B on the same layer.
  AddTrack({{4700, -1700}, {5300, -1700}, {5300, -2300}, {4700, -2300}, {4700, -1700}}, 50);
  editor->SelectMode(ToolMode::Autoroute);
  Click(3500, -2000);
  EXPECT_EQ(editor->RouteStatus(), "Not found");
  EXPECT_EQ(List().size(), 3u);
  EXPECT_EQ(List()[a].Luftlinien.size(), 1u);
  EXPECT_EQ(List()[b].Luftlinien.size(), 1u);
  EXPECT_TRUE(Board().Undo.empty());
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{a, b}));
  EXPECT_EQ(host.busy, (std::vector<bool>{true, false})) << "the normal cursor returns";
}

}  // namespace
}  // namespace corvane::test
