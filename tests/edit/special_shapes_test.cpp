/*
 * Tests the makers of special shapes: regular polygons as a closed track or a filled zone, spirals
 * built from quarter arcs, and footprints of pads in rows, quads and circles. Each maker takes its
 * dialog parameters in millimetres and a target that gives the layer, clearance and, for arcs, the
 * form, and returns elements in hundredths of a millimetre. `MakeSpecialForm` picks the polygon or
 * spiral maker by the chosen page. The footprint tests trace pad order, centres, sizes and the
 * direction of each SMD pad's first side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/layers.h"
#include "edit/special_shapes.h"
#include "geom/element_create.h"
#include "geom/smd_geometry.h"

namespace corvane {
namespace {

// Every element made with this target must carry layer lyS1, clearance 55 and form 3.
constexpr TShapeTarget kTarget{lyS1, 55, 3};

TEST(Polygon, FourCornersAtFortyFiveDegreesAreASquareAsTrackOrZone) {
  TPolygonParams p;
  p.Corners = 4;
  p.Radius = 10;
  p.Width = 0.4;
  p.Offset = 45;
  const TObjekt track = MakePolygon(p, kTarget);
  EXPECT_EQ(track.Typ, otLeiterbahn);
  // A 0.4 mm width is 40 and a 10 mm radius is 1000; at 45°, 1000 · cos 45° = 707.1 rounds to 707.
  EXPECT_EQ(track.Wert1, 40);
  EXPECT_EQ(track.Layer, lyS1);
  EXPECT_EQ(track.Freistanz, 55);
  const std::vector<TFloatPoint> square{{707, 707}, {-707, 707}, {-707, -707}, {707, -707}, {707, 707}};
  EXPECT_EQ(track.Punkte, square);

  p.Fill = true;
  const TObjekt zone = MakePolygon(p, kTarget);
  EXPECT_EQ(zone.Typ, otFlaeche);
  EXPECT_EQ(zone.Wert1, 40);
  EXPECT_EQ(zone.Freistanz, 55);
  // The zone's outline leaves out the repeated closing corner that the track keeps.
  EXPECT_EQ(zone.Punkte, std::vector<TFloatPoint>(square.begin(), square.end() - 1));
}

TEST(Polygon, CornersLieOnTheCircleRoundedToWholeUnits) {
  TPolygonParams p;  // the dialog's defaults: hexagon, 12 mm
  // The six corners plus the repeated first give 7 points; 1200 is 12 mm in hundredths.
  const std::vector<TFloatPoint> c = PolygonCorners(p);
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(c[0], (TFloatPoint{1200, 0}));
  EXPECT_EQ(c[1], (TFloatPoint{600, 1039}));  // 1200 sin 60° = 1039.23
  EXPECT_EQ(c[3], (TFloatPoint{-1200, 0}));
  EXPECT_EQ(c[6], c[0]);
  p.Offset = -180;
  // An offset of −180° moves the first corner from +x to −x.
  EXPECT_EQ(PolygonCorners(p)[0], (TFloatPoint{-1200, 0}));
}

// The point of an arc at a polar angle (degrees) on its mid radius.
TFloatPoint ArcPoint(const TObjekt& arc, int deg) {
  // The mid radius is the mean of the outer and inner sizes, which are `Mass1` and `Mass2`.
  const double r = (arc.Mass1 + arc.Mass2) / 2.0;
  const double a = deg * M_PI / 180.0;
  return {static_cast<float>(arc.X + r * std::cos(a)), static_cast<float>(arc.Y + r * std::sin(a))};
}

TEST(Spiral, QuarterArcsMeetEndToEndAndGrowByAQuarterOfTheDistance) {
  struct TCase {
    double turns;
    std::size_t arcs;
  };
  for (const TCase c : {TCase{1.0, 4u}, TCase{2.5, 10u}}) {
    SCOPED_TRACE(c.turns);
    TSpiralParams p;
    p.Start = 2.0;
    p.Distance = 2.0;
    p.Width = 0.4;
    p.Turns = c.turns;
    const std::vector<TObjekt> arcs = MakeSpiral(p, kTarget);
    ASSERT_EQ(arcs.size(), c.arcs);
    // b = 50, first mid radius 2 x 50 - 25 = 75, half width 20.
    EXPECT_EQ(arcs[0].X, 0);
    EXPECT_EQ(arcs[0].Y, 0);
    EXPECT_EQ(arcs[0].Mass1, 95);
    EXPECT_EQ(arcs[0].Mass2, 55);
    for (std::size_t i = 0; i < arcs.size(); ++i) {
      const TObjekt& a = arcs[i];
      EXPECT_EQ(a.Typ, otKreis);
      EXPECT_EQ(a.Layer, lyS1);
      EXPECT_EQ(a.Freistanz, 55);
      EXPECT_EQ(a.Form, 3);
      // Arc i starts at i·90° and ends at (i+1)·90°, both taken modulo 360.
      EXPECT_EQ(a.Wert2, static_cast<int32_t>(i % 4) * 90);
      EXPECT_EQ(a.Wert1, static_cast<int32_t>((i + 1) % 4) * 90);
      EXPECT_FLOAT_EQ(a.Mass1 - a.Mass2, 40.0f);
      if (i == 0) continue;
      const TObjekt& prev = arcs[i - 1];
      EXPECT_FLOAT_EQ((a.Mass1 + a.Mass2) / 2 - (prev.Mass1 + prev.Mass2) / 2, 50.0f);
      // The previous arc's end and this arc's start must coincide within 0.01, so the spiral has
      // no gaps even though the radius grows.
      const TFloatPoint end = ArcPoint(prev, prev.Wert1), start = ArcPoint(a, a.Wert2);
      EXPECT_NEAR(end.x, start.x, 0.01);
      EXPECT_NEAR(end.y, start.y, 0.01);
    }
  }
}

TEST(SpecialFormShape, ThePageChoosesTheShape) {
  TSpecialFormParams p;
  p.Polygon.Corners = 3;
  p.Spiral.Turns = 1.2;  // 4.8 quarters round to 5
  const std::vector<TObjekt> polygon = MakeSpecialForm(p, kTarget);
  ASSERT_EQ(polygon.size(), 1u);
  // Three corners plus the repeated closing point give 4 points.
  EXPECT_EQ(polygon[0].Punkte.size(), 4u);
  p.Page = TSpecialFormPage::Spiral;
  EXPECT_EQ(MakeSpecialForm(p, kTarget).size(), 5u);
}

// Direction of an SMD pad's first side (corner 0 -> 1), as whole unit steps.
TFloatPoint FirstSide(const TObjekt& smd) {
  // Dividing by the side's length and rounding gives (1, 0), (0, −1) and the like for pads turned
  // by quarter turns.
  const double dx = smd.Punkte[1].x - smd.Punkte[0].x, dy = smd.Punkte[1].y - smd.Punkte[0].y;
  const double len = std::hypot(dx, dy);
  return {static_cast<float>(std::round(dx / len)), static_cast<float>(std::round(dy / len))};
}

// SMD pads are located by their outline's centre; other pads by their X and Y.
TFloatPoint Centre(const TObjekt& pad) { return pad.Typ == otSmdPad ? SmdCentre(pad) : TFloatPoint{pad.X, pad.Y}; }

void ExpectNear(TFloatPoint a, TFloatPoint b) {
  EXPECT_NEAR(a.x, b.x, 0.01);
  EXPECT_NEAR(a.y, b.y, 0.01);
}

TEST(Footprint, DipOfEightGivesSixteenPadsInTwoRows) {
  TFootprintParams p = DefaultFootprint();
  SetFootprintDefaults(p, TFootprintType::Dip);
  // The DIP default of 8 pairs gives 16 pads.
  EXPECT_EQ(FootprintPadCount(p), 16);
  const std::vector<TObjekt> pads = MakeFootprint(p, lyC2);
  ASSERT_EQ(pads.size(), 16u);
  for (std::size_t i = 0; i < pads.size(); ++i) {
    const TObjekt& pad = pads[i];
    EXPECT_EQ(pad.Typ, otLoetauge);
    EXPECT_EQ(pad.Layer, lyC2);
    EXPECT_EQ(pad.Form, psCircular);
    // `Mass1` is the radius: 80 is 0.8 mm, half of the 1.6 mm diameter.
    EXPECT_EQ(pad.Mass1, 80);  // 1.6 mm diameter
    EXPECT_EQ(pad.Mass2, 40);  // 0.8 mm drill
    EXPECT_EQ(pad.Durchkontaktiert, 0);
    EXPECT_EQ(pad.Freistanz, 40);
    // Pairs along the row: the second of each 2.54 mm above the first.
    ExpectNear(Centre(pad), {254.0f * static_cast<float>(i / 2), i % 2 ? 254.0f : 0.0f});
  }
}

TEST(Footprint, QuadOfEightByEightTurnsTheSidePads) {
  TFootprintParams p = DefaultFootprint();
  SetFootprintDefaults(p, TFootprintType::Quad);
  p.Smd = true;
  // Eight columns and eight rows, each with a pad at both ends, give 2 · 8 + 2 · 8 = 32.
  EXPECT_EQ(FootprintPadCount(p), 32);
  const std::vector<TObjekt> pads = MakeFootprint(p, lyC1);
  ASSERT_EQ(pads.size(), 32u);
  // Rows first: x from -889 to 889 in steps of 254, bottom then top pad.
  ExpectNear(Centre(pads[0]), {-889, -1270});
  ExpectNear(Centre(pads[1]), {-889, 1270});
  ExpectNear(Centre(pads[15]), {889, 1270});
  // Then the columns: left then right.
  ExpectNear(Centre(pads[16]), {-1270, -889});
  ExpectNear(Centre(pads[17]), {1270, -889});
  ExpectNear(Centre(pads[31]), {1270, 889});
  for (std::size_t i = 0; i < pads.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pads[i].Typ, otSmdPad);
    EXPECT_EQ(pads[i].Mass1, 80);
    EXPECT_EQ(pads[i].Mass2, 160);
    EXPECT_EQ(pads[i].Freistanz, 40);
    // Row pads upright, column pads turned a quarter clockwise.
    EXPECT_EQ(FirstSide(pads[i]), (i < 16 ? TFloatPoint{1, 0} : TFloatPoint{0, -1}));
  }
}

TEST(Footprint, CircularSmdPadsFaceTheCentre) {
  TFootprintParams p = DefaultFootprint();
  SetFootprintDefaults(p, TFootprintType::Circle);
  p.Smd = true;
  const std::vector<TObjekt> pads = MakeFootprint(p, lyC1);
  ASSERT_EQ(pads.size(), 16u);
  // Pad 0 on +x turned by 180°, pad 4 on +y turned by 90°.
  ExpectNear(Centre(pads[0]), {1270, 0});
  EXPECT_EQ(FirstSide(pads[0]), (TFloatPoint{-1, 0}));
  ExpectNear(Centre(pads[4]), {0, 1270});
  EXPECT_EQ(FirstSide(pads[4]), (TFloatPoint{0, -1}));
  ExpectNear(Centre(pads[8]), {-1270, 0});
  EXPECT_EQ(FirstSide(pads[8]), (TFloatPoint{1, 0}));

  // Dual circular: each inner pad followed by its outer twin, Y further out.
  SetFootprintDefaults(p, TFootprintType::Circle2);
  const std::vector<TObjekt> two = MakeFootprint(p, lyC1);
  ASSERT_EQ(two.size(), 32u);
  // Inner and outer pads alternate, so inner pad 4 is at index 8 and its twin at 9 sits 254
  // further out, at 1524.
  ExpectNear(Centre(two[8]), {0, 1270});
  ExpectNear(Centre(two[9]), {0, 1524});
  EXPECT_EQ(FirstSide(two[9]), (TFloatPoint{0, -1}));

  // Through-hole pads keep the shape of a new pad there.
  p.Smd = false;
  const std::vector<TObjekt> tht = MakeFootprint(p, lyC1);
  ASSERT_EQ(tht.size(), 32u);
  EXPECT_EQ(tht[9].Typ, otLoetauge);
  ExpectNear(Centre(tht[9]), {0, 1524});
  // The through-hole outline equals that of `CreatePad` at the same centre with the circular shape
  // and sizes 40 and 80.
  EXPECT_EQ(tht[9].Punkte, CreatePad(Centre(tht[9]), lyC1, psCircular, 40, 80).Punkte);
}

TEST(Footprint, TheTotalIsTheNumberOfPadsOfEveryType) {
  for (int t = 0; t < kFootprintTypeCount; ++t) {
    for (const auto& [h, v] : {std::pair{1, 1}, std::pair{3, 5}, std::pair{8, 8}}) {
      TFootprintParams p = DefaultFootprint();
      p.Type = static_cast<TFootprintType>(t);
      p.Horizontal = h;
      p.Vertical = v;
      SCOPED_TRACE(t);
      // For each type and grid, the count `FootprintPadCount` gives must match what
      // `MakeFootprint` actually makes.
      EXPECT_EQ(MakeFootprint(p, lyC1).size(), static_cast<std::size_t>(FootprintPadCount(p)));
    }
  }
  TFootprintParams q;
  q.Type = TFootprintType::Quad;
  q.Horizontal = 3;
  q.Vertical = 5;
  // A default-built quad of 3 by 5 gives 2 · 3 + 2 · 5 = 16.
  EXPECT_EQ(FootprintPadCount(q), 16);
}

TEST(Footprint, DefaultKeepsTheFieldsTheTypeDoesNotUse) {
  TFootprintParams p = DefaultFootprint();
  EXPECT_EQ(p.Type, TFootprintType::Sip);
  EXPECT_EQ(p.Horizontal, 8);
  EXPECT_DOUBLE_EQ(p.D, 2.54);
  p.X = 7;
  p.Outer = 3;
  // Circle2 sets its own pad count, spacing, Y and outer size, and leaves X as it is.
  SetFootprintDefaults(p, TFootprintType::Circle2);
  EXPECT_EQ(p.Horizontal, 16);
  EXPECT_DOUBLE_EQ(p.D, 25.4);
  EXPECT_DOUBLE_EQ(p.Y, 2.54);
  EXPECT_DOUBLE_EQ(p.X, 7);
  EXPECT_DOUBLE_EQ(p.Outer, 1.6);
}

}  // namespace
}  // namespace corvane
