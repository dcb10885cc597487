/*
 * Checks the isolation outlines of small hand-built boards against numbers worked out by hand. The
 * tests cover how many outlines come back, their order by lowest point and then by x, their boxes
 * and running direction, and which elements take part by layer, selection, keep-out, text mode and
 * ground plane. A recording progress object checks that the five computation steps are reported in
 * order, and damaged elements must not crash the computation.
 */
#include "cam/isolation_outlines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/element_ops.h"
#include "isolation_fixtures.h"

namespace corvane {
namespace {

// Expects a box within `tolerance` of the given one on every side.
void ExpectBox(const TIntRect& box, TIntRect expected, int tolerance = 1) {
  EXPECT_NEAR(box.left, expected.left, tolerance);
  EXPECT_NEAR(box.top, expected.top, tolerance);
  EXPECT_NEAR(box.right, expected.right, tolerance);
  EXPECT_NEAR(box.bottom, expected.bottom, tolerance);
}

TEST(IsolationOutlines, TwoOverlappingRoundPadsGiveOneOutlineAroundBoth) {
  // The pad's size 100 acts as its radius here: the union runs from 1000 - 100 to 1150 + 100.
  TPlatine board = BoardOf({RoundPad(1000, -1000, 100), RoundPad(1150, -1000, 100)});
  const auto outlines = ComputeIsolationOutlines(board, IsoOptions());
  ASSERT_EQ(outlines.size(), 1u);
  ExpectBox(OutlineBox(outlines[0]), {900, -1100, 1250, -900});
  EXPECT_GT(SignedArea(outlines[0]), 0);  // copper on the left
}

TEST(IsolationOutlines, SeparatePadsGiveOneOutlineEachInOrderOfTheirLowestPoint) {
  TPlatine board = BoardOf({RoundPad(3000, -1000, 100), RoundPad(1000, -1000, 100), RoundPad(2000, -3000, 100)});
  // The lowest points are -3100 for the pad at 2000 and -1100 for the other two, whose tie is
  // broken by x: 900 before 2900.
  const auto outlines = ComputeIsolationOutlines(board, IsoOptions());
  ASSERT_EQ(outlines.size(), 3u);
  EXPECT_NEAR(OutlineBox(outlines[0]).left, 1900, 1);  // lowest: y = -3100
  EXPECT_NEAR(OutlineBox(outlines[1]).left, 900, 1);   // then by x
  EXPECT_NEAR(OutlineBox(outlines[2]).left, 2900, 1);
}

TEST(IsolationOutlines, FullRingGivesItsOuterAndInnerCircle) {
  // 500 and 400 act as outer and inner radius, so the copper is a band 100 wide.
  TPlatine board = BoardOf({Ring(2000, -2000, 500, 400)});
  const auto outlines = ComputeIsolationOutlines(board, IsoOptions());
  ASSERT_EQ(outlines.size(), 2u);
  // The outer circle starts lower, so it comes first.
  ExpectBox(OutlineBox(outlines[0]), {1500, -2500, 2500, -1500}, 2);
  ExpectBox(OutlineBox(outlines[1]), {1600, -2400, 2400, -1600}, 2);
  EXPECT_GT(SignedArea(outlines[0]), 0);
  EXPECT_LT(SignedArea(outlines[1]), 0);  // a hole: copper on the left as well
}

TEST(IsolationOutlines, ZoneGivesOnlyItsOuterBorder) {
  // A zone border of width 20 reaches 10 beyond its corner points, hence 990 to 3010 and -2010 to
  // -990.
  TPlatine board = BoardOf({Zone({{1000, -1000}, {3000, -1000}, {3000, -2000}, {1000, -2000}}, 20)});
  const auto outlines = ComputeIsolationOutlines(board, IsoOptions());
  ASSERT_EQ(outlines.size(), 1u);
  ExpectBox(OutlineBox(outlines[0]), {990, -2010, 3010, -990});
}

TEST(IsolationOutlines, PadInsideAZoneIsCopperInCopper) {
  TPlatine board = BoardOf({Zone({{1000, -1000}, {3000, -1000}, {3000, -2000}, {1000, -2000}}, 20),
                            RoundPad(2000, -1500, 100)});
  // The pad lies wholly in the zone's copper, so its outline is dropped and only the border
  // remains.
  const auto outlines = ComputeIsolationOutlines(board, IsoOptions());
  ASSERT_EQ(outlines.size(), 1u);
  ExpectBox(OutlineBox(outlines[0]), {990, -2010, 3010, -990});
}

TEST(IsolationOutlines, PadInsideARingHoleKeepsItsOutline) {
  TPlatine board = BoardOf({Ring(2000, -2000, 500, 400), RoundPad(2000, -2000, 100)});
  const auto outlines = ComputeIsolationOutlines(board, IsoOptions());
  // Ordered by lowest point: outer -2500, inner -2400, island -2100.
  ASSERT_EQ(outlines.size(), 3u);  // outer circle, inner circle, the island in the hole
  ExpectBox(OutlineBox(outlines[2]), {1900, -2100, 2100, -1900});
}

TEST(IsolationOutlines, BareHoleGivesNothing) {
  // Drill and outer size are both 40, which leaves no copper ring around the hole.
  TPlatine board = BoardOf({CreatePad({1000, -1000}, lyC1, psCircular, 40, 40)});
  EXPECT_TRUE(ComputeIsolationOutlines(board, IsoOptions()).empty());
  EXPECT_TRUE(ComputeIsolationOutlines(board, IsoOptions(lyC1, 20)).empty());  // bare before growing
  EXPECT_FALSE(HasMillingElements(board, IsoOptions()));
}

TEST(IsolationOutlines, IncludeWidensEveryElementByHalfTheWidthOnEachSide) {
  TObjekt smd = CreateSmdPad({3000, -1000}, 200, 100, lyC1);
  TPlatine board = BoardOf({RoundPad(1000, -1000, 100), Track({{1000, -3000}, {2000, -3000}}, 40), std::move(smd)});
  const auto outlines = ComputeIsolationOutlines(board, IsoOptions(lyC1, 20));
  // Ordered by lowest point: the track at -3030, the pad at -1110, the SMD at -1060.
  ASSERT_EQ(outlines.size(), 3u);
  // Track: 20 each side + 10, round ends as far out (their polygon has no
  // vertex exactly at the end's tip, hence the tolerance).
  ExpectBox(OutlineBox(outlines[0]), {970, -3030, 2030, -2970}, 2);
  ExpectBox(OutlineBox(outlines[1]), {890, -1110, 1110, -890});   // pad: radius 100 + 10
  ExpectBox(OutlineBox(outlines[2]), {2890, -1060, 3110, -940});  // SMD: 200 x 100 + 20 each way
  // The board itself is not changed.
  EXPECT_EQ(board.Elemente[0].Mass1, 100.0f);
  EXPECT_EQ(board.Elemente[1].Wert1, 40);
  EXPECT_EQ(board.Elemente[2].Mass1, 200.0f);
}

TEST(IsolationOutlines, GroundPlaneIsIgnoredButDecidesWhatCountsAsSomethingToMill) {
  TObjekt pad = RoundPad(1000, -1000, 100);
  pad.Freistanz = 0;
  TPlatine board = BoardOf({std::move(pad)});
  board.Kopf.MasseAn[lyC1 - 1] = 1;
  EXPECT_TRUE(IsolationGroundPlaneOn(board, IsoOptions()));
  EXPECT_FALSE(IsolationGroundPlaneOn(board, IsoOptions(lyC2)));
  EXPECT_FALSE(HasMillingElements(board, IsoOptions()));
  // The computation mills it all the same.
  EXPECT_EQ(ComputeIsolationOutlines(board, IsoOptions()).size(), 1u);
  // With a Freistanz of 40 the pad counts even with the plane on; with the plane off it counts at
  // Freistanz 0 too.
  board.Elemente[0].Freistanz = 40;
  EXPECT_TRUE(HasMillingElements(board, IsoOptions()));
  board.Kopf.MasseAn[lyC1 - 1] = 0;
  board.Elemente[0].Freistanz = 0;
  EXPECT_TRUE(HasMillingElements(board, IsoOptions()));
}

TEST(IsolationOutlines, ThermalSpokesPlayNoPartWithTheGroundPlaneOn) {
  TObjekt pad = RoundPad(1000, -1000, 100);
  // Schalter1 is set and the plane is on for the active layer C1, yet the one outline is just the
  // pad's circle of radius 100.
  pad.Schalter1 = 1;
  TPlatine board = BoardOf({std::move(pad)});
  board.Kopf.MasseAn[lyC1 - 1] = 1;
  board.Kopf.AktiverLayer = lyC1;
  const auto outlines = ComputeIsolationOutlines(board, IsoOptions());
  ASSERT_EQ(outlines.size(), 1u);
  ExpectBox(OutlineBox(outlines[0]), {900, -1100, 1100, -900});
}

TEST(IsolationOutlines, TextsMilledAsSingleLineOrOutlineBySelectionState) {
  // One letter on C1; its strokes must exist for the single-line cases to mean anything.
  TObjekt text = CreateText({1000, -1000}, {"A", 200, 1, 1, false, false, 0}, lyC1, {lyC1, 20});
  ASSERT_FALSE(text.Striche.empty());
  TPlatine board = BoardOf({std::move(text)});
  TIsolationOptions o = IsoOptions();
  EXPECT_TRUE(HasMillingElements(board, o));
  EXPECT_FALSE(ComputeIsolationOutlines(board, o).empty());
  // Milled as an outline, the text is not among the single-line texts.
  EXPECT_TRUE(SingleLineTexts(board, o).empty());

  o.TextSingle = true;  // unselected texts as single lines: nothing else to mill
  EXPECT_FALSE(HasMillingElements(board, o));
  EXPECT_TRUE(ComputeIsolationOutlines(board, o).empty());
  ASSERT_EQ(SingleLineTexts(board, o).size(), 1u);
  // The single-line list points at the board's own element, not at a copy.
  EXPECT_EQ(SingleLineTexts(board, o)[0], &board.Elemente[0]);

  board.Elemente[0].Markiert = 1;  // now the option for selected texts decides
  EXPECT_TRUE(HasMillingElements(board, o));
  EXPECT_TRUE(SingleLineTexts(board, o).empty());
  o.MarkedTextSingle = true;
  o.SelectedOnly = true;  // plays no part for the single-line texts
  EXPECT_FALSE(HasMillingElements(board, o));
  EXPECT_EQ(SingleLineTexts(board, o).size(), 1u);
  EXPECT_FALSE(MilledAsSingleLine(*board.Elemente[0].Striche.data(), o));  // a stroke is no text
}

TEST(IsolationOutlines, SelectedOnlyMillsTheSelectedElements) {
  TPlatine board = BoardOf({RoundPad(1000, -1000, 100), RoundPad(3000, -1000, 100)});
  // Only the pad at 3000 is selected, so only its box comes back; with nothing selected, nothing
  // is left to mill.
  board.Elemente[1].Markiert = 1;
  TIsolationOptions o = IsoOptions();
  o.SelectedOnly = true;
  const auto outlines = ComputeIsolationOutlines(board, o);
  ASSERT_EQ(outlines.size(), 1u);
  ExpectBox(OutlineBox(outlines[0]), {2900, -1100, 3100, -900});
  board.Elemente[1].Markiert = 0;
  EXPECT_FALSE(HasMillingElements(board, o));
  EXPECT_TRUE(ComputeIsolationOutlines(board, o).empty());
}

TEST(IsolationOutlines, KeepOutsOtherLayersAndThroughPadsByOnLayer) {
  TObjekt keepOut = RoundPad(1000, -1000, 100);
  keepOut.Sperrflaeche = 1;
  TObjekt through = RoundPad(3000, -1000, 100, 20, lyC2);
  through.Durchkontaktiert = 1;
  TPlatine board = BoardOf({std::move(keepOut), RoundPad(2000, -1000, 100, 20, lyC2), std::move(through)});
  const auto outlines = ComputeIsolationOutlines(board, IsoOptions());
  // On C1 the keep-out and the plain C2 pad drop out, while the through-plated C2 pad counts, at
  // 2900; on C2 both C2 pads count.
  ASSERT_EQ(outlines.size(), 1u);
  EXPECT_NEAR(OutlineBox(outlines[0]).left, 2900, 1);
  EXPECT_EQ(ComputeIsolationOutlines(board, IsoOptions(lyC2)).size(), 2u);
}

// Records the progress calls.
class RecordingProgress : public TIsolationProgress {
 public:
  struct TStep {
    TIsolationStep step;
    int64_t max;
    std::vector<int64_t> positions;
  };
  void Step(TIsolationStep step, int64_t max) override { steps.push_back({step, max, {}}); }
  void Position(int64_t position) override {
    // A Position call before any Step fails the test, since it has no step to belong to.
    ASSERT_FALSE(steps.empty());
    steps.back().positions.push_back(position);
  }
  std::vector<TStep> steps;
};

TEST(IsolationOutlines, ReportsTheFiveStepsInOrderWithPositionsUpToTheirMaximum) {
  TPlatine board = BoardOf({RoundPad(1000, -1000, 100), RoundPad(1150, -1000, 100), Ring(3000, -3000, 500, 400)});
  RecordingProgress progress;
  const auto outlines = ComputeIsolationOutlines(board, IsoOptions(), &progress);
  ASSERT_EQ(progress.steps.size(), 5u);
  const TIsolationStep order[] = {TIsolationStep::Segments, TIsolationStep::Vectors, TIsolationStep::VectorList,
                                  TIsolationStep::Outlines, TIsolationStep::Optimize};
  for (int i = 0; i < 5; ++i) {
    const auto& s = progress.steps[i];
    EXPECT_EQ(s.step, order[i]);
    ASSERT_FALSE(s.positions.empty()) << i;
    EXPECT_TRUE(std::is_sorted(s.positions.begin(), s.positions.end())) << i;
    EXPECT_EQ(s.positions.back(), s.max) << i;
  }
  EXPECT_EQ(progress.steps[0].max, 3);  // elements
  EXPECT_EQ(progress.steps[1].max, 5);  // polygons: 2 pads, the ring and its two caps
  EXPECT_EQ(progress.steps[3].max, 3);  // contours of the union
  EXPECT_EQ(progress.steps[4].max, 3);
  // The two pads merge and the ring gives two circles, so all three contours survive the optimize
  // step.
  EXPECT_EQ(outlines.size(), 3u);
}

TEST(IsolationOutlines, EmptyBoardAndDamagedElementsGiveNoCrash) {
  EXPECT_TRUE(ComputeIsolationOutlines(BoardOf({}), IsoOptions()).empty());
  // Overflowing sizes, a NaN point with a width near the int32 limit, an unknown Form 42 without
  // points, and a ring whose inner size exceeds its outer with odd start and stop values.
  TObjekt huge = RoundPad(1e30f, -1e30f, 1e30f);
  TObjekt nan = Track({{std::nanf(""), 0}, {100, 100}}, 2000000000);
  TObjekt shapeless = RoundPad(0, 0, 100);
  shapeless.Form = 42;
  shapeless.Punkte.clear();
  TObjekt badRing = Ring(0, 0, 10, 50, 400, -20);
  TPlatine board = BoardOf({std::move(huge), std::move(nan), std::move(shapeless), std::move(badRing)});
  // A width of 499 grows every damaged element far; the only demands are no crash and no outline
  // with fewer than three points.
  const auto outlines = ComputeIsolationOutlines(board, IsoOptions(lyC1, 499));
  for (const auto& o : outlines) EXPECT_GE(o.size(), 3u);
}

}  // namespace
}  // namespace corvane
