// corvane-cli edit in Autoroute mode: the route parameters, a rubber band
// routed into a track by a click, the status line, and resolving it again.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/element_ops.h"
#include "core/project.h"
#include "geom/element_create.h"
#include "io/lay_load.h"
#include "io/lay_write.h"
#include "edit_cli_fixture.h"

namespace corvane {
namespace {

// A 100 x 50 mm board at zoom 0.1, C1 active: two pads 20 mm apart joined by
// a rubber band.
TProject Board() {
  TProject p = test_support::BlankBoard(0.1, 0, 0);
  ElementList& list = p.ActiveElements();
  list.Add(CreatePad({2000, -2000}, lyC1, psCircular, 40, 100));
  list.Add(CreatePad({4000, -2000}, lyC1, psCircular, 40, 100));
  // The rubber band is stored on both pads, each listing the other's Id.
  list[0].Luftlinien.push_back(list[1].Id());
  list[1].Luftlinien.push_back(list[0].Id());
  p.StoreViewState();
  return p;
}

class EditAutoroute : public test_support::EditCliTest {
 protected:
  void SetUp() override {
    EditCliTest::SetUp();
    WriteBoard(Board());
  }
};

TEST_F(EditAutoroute, AClickOnARubberBandRoutesItWithTheWidthSet) {
  const std::string script =
      "set route-width 0.6\n"
      "set route-distance 0.3\n"
      "mode autoroute\n"
      "print status\n"
      "move 3000 -2030\n"
      "print selection\n"
      "click 3000 -2030\n"
      "print status\n"
      "print selection\n"
      "print undo\n";
  const test_support::CliOutcome r = Run(script, "--lang 1 -o " + Path("routed.lay"));
  ASSERT_EQ(r.status, 0) << r.err;
  // The status reads Ready before the click. Hovering 30 units below the line between the pads
  // marks both ends of the band (0 1). The click reports Successful, adds the track as element 2
  // and takes one undo step.
  EXPECT_EQ(r.out, "Ready\n0 1\nSuccessful\n0 1 2\n1 0\n");
  const ElementList after = Saved("routed.lay");
  ASSERT_EQ(after.size(), 3u);
  const TObjekt& track = after[2];
  EXPECT_EQ(track.Typ, otLeiterbahn);
  // The 0.6 mm route width is stored as 60.
  EXPECT_EQ(track.Wert1, 60);
  EXPECT_EQ(track.Layer, lyC1);
  EXPECT_EQ(track.Autoroute, 1);
  EXPECT_EQ(track.RouteStart, after[0].Id());
  EXPECT_EQ(track.RouteEnde, after[1].Id());
  ASSERT_GE(track.Punkte.size(), 2u);
  // The corners run from the second pad's centre to the first's, while RouteStart names the first
  // pad.
  EXPECT_EQ(track.Punkte.front(), (TFloatPoint{4000, -2000}));
  EXPECT_EQ(track.Punkte.back(), (TFloatPoint{2000, -2000}));
  // Routing removes the rubber band from both pads.
  EXPECT_TRUE(after[0].Luftlinien.empty());
  EXPECT_TRUE(after[1].Luftlinien.empty());
}

TEST_F(EditAutoroute, ClickingTheRoutedTrackResolvesIt) {
  const test_support::CliOutcome routed = Run("mode autoroute\nclick 3000 -2000\n", "--lang 1 -o " + Path("r.lay"));
  ASSERT_EQ(routed.status, 0) << routed.err;
  const ElementList first = Saved("r.lay");
  ASSERT_EQ(first.size(), 3u);
  // A point on the track's longest segment.
  const auto& pts = first[2].Punkte;
  // Picks the segment with the largest change in x, the first such one on a tie; its midpoint,
  // truncated to whole units, is the point hovered and clicked.
  std::size_t k = 0;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i)
    if (std::abs(pts[i + 1].x - pts[i].x) > std::abs(pts[k + 1].x - pts[k].x)) k = i;
  const float x = (pts[k].x + pts[k + 1].x) / 2, y = (pts[k].y + pts[k + 1].y) / 2;
  const std::string at = std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
  // Each Run edits board.lay afresh, so the script routes the band again before hovering over the
  // track and clicking it.
  const test_support::CliOutcome r =
      Run("mode autoroute\nclick 3000 -2000\nmove " + at + "\nprint selection\nclick " + at + "\nprint status\n",
          "--lang 1 -o " + Path("resolved.lay"));
  ASSERT_EQ(r.status, 0) << r.err;
  // Hovering selects only the track, element 2, and the click turns it back into the band.
  EXPECT_EQ(r.out, "2\nAutoroute resolved\n");
  const ElementList after = Saved("resolved.lay");
  ASSERT_EQ(after.size(), 2u);
  // The track is gone and each pad again lists the other.
  EXPECT_EQ(after[0].Luftlinien, (std::vector<ObjRef>{after[1].Id()}));
  EXPECT_EQ(after[1].Luftlinien, (std::vector<ObjRef>{after[0].Id()}));
}

TEST_F(EditAutoroute, RouteSizesOutsideTheFieldsRangeStopTheScript) {
  // 0.05 lies below the field's range and 10 lies above it; both stop the script with status 2.
  for (const char* line : {"set route-width 0.05\n", "set route-distance 10\n"}) {
    const test_support::CliOutcome r = Run(line);
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_NE(r.err.find("0.1..9.9 mm"), std::string::npos) << r.err;
  }
}


// Two SMD connections on C1 that cross and reach the board's edges: one layer
// (or both layers without vias) routes one of them; both layers with vias
// route the other through two vias, each run one undo step.
TEST_F(EditAutoroute, RouteAllUsesTheLayersAndViasSet) {
  TProject p = test_support::BlankBoard(0.1, 0, 0);
  ElementList& list = p.ActiveElements();
  list.Add(CreateSmdPad({5000, -120}, 100, 100, lyC1));
  list.Add(CreateSmdPad({5000, -4840}, 100, 100, lyC1));
  list.Add(CreateSmdPad({120, -2440}, 100, 100, lyC1));
  list.Add(CreateSmdPad({9880, -2440}, 100, 100, lyC1));
  // Pads 0 and 1 (top and bottom edge) and pads 2 and 3 (left and right edge) are linked both
  // ways, so the two bands cross.
  for (std::size_t k : {0u, 2u}) {
    list[k].Luftlinien.push_back(list[k + 1].Id());
    list[k + 1].Luftlinien.push_back(list[k].Id());
  }
  p.StoreViewState();
  WriteBoard(p);
  const std::string script =
      "set route-layers both\n"
      "set route-vias 0\n"
      "do route-all\n"
      "print selection\n"
      "set route-vias 1\n"
      "set route-via-outer 0.8\n"
      "do route-all\n"
      "print undo\n";
  const test_support::CliOutcome r = Run(script, "--lang 1 -o " + Path("all.lay"));
  ASSERT_EQ(r.status, 0) << r.err;
  // The unrouted connection is named by its pad centres in mm with the y sign dropped: (120,
  // -2440) prints as 1.20/24.40. Its pads 2 and 3 stay selected, the second run tries only that
  // connection, and the two runs leave two undo steps.
  EXPECT_EQ(r.out,
            "1 of 2 connections routed. 0 vias, 2 passes. Not routed (pad centres in mm): 1.20/24.40 - 98.80/24.40\n"
            "2 3\n"
            "1 of 1 connections routed. 2 vias, 1 passes.\n"
            "2 0\n");
  const ElementList after = Saved("all.lay");
  int vias = 0, onC2 = 0;
  for (const TObjekt& e : after) {
    if (e.Typ == otLoetauge) {
      ++vias;
      EXPECT_EQ(e.Durchkontaktiert, 1);
      // The 0.8 mm via outer diameter is kept as radius 40.
      EXPECT_FLOAT_EQ(e.Mass1, 40.0f);
    }
    if (e.Typ == otLeiterbahn && e.Layer == lyC2) ++onC2;
  }
  EXPECT_EQ(vias, 2);
  EXPECT_EQ(onC2, 1);
  // Both connections are routed now, so none of the four pads keeps a band.
  for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(after[k].Luftlinien.empty()) << k;
}

TEST_F(EditAutoroute, RouteAllSettingsAreChecked) {
  // An unknown layer choice, a vias value of 2 and a zero drill each stop the script with status 2
  // and a message naming a route- setting.
  for (const char* line : {"set route-layers sideways\n", "set route-vias 2\n", "set route-via-drill 0\n"}) {
    const test_support::CliOutcome r = Run(line);
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_NE(r.err.find("route-"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace corvane
