// The edge cases of the design rule check on small hand-made boards.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/units.h"
#include "drc/drc_check.h"
#include "drc/drc_detail.h"
#include "drc_test_util.h"
#include "geom/capsule.h"
#include "geom/element_create.h"
#include "geom/element_index.h"

namespace corvane {
namespace {

using test::DrcBoard;
using test::OnlyRule;
using test::Track;

// Turns each violation's finding into its display text, in result order, so a whole result can be
// compared as one list.
std::vector<std::string> Texts(const TDrcResult& r) {
  std::vector<std::string> out;
  for (const TDrcViolation& v : r.Violations) out.push_back(DrcFindingText(v.Finding));
  return out;
}

// Runs the check over the window DrcBoardWindow gives for the board. The default TLayerState is
// passed unless a test gives one.
TDrcResult RunOver(TPlatine& board, const TDrcRules& rules, const TLayerState& state = {}) {
  return RunDrc(board, state, rules, DrcBoardWindow(board));
}

TEST(DrcRules, DefaultsKeysAndNamesOfEveryRule) {
  struct Row {
    TDrcRule rule;
    const char* key;
    const char* limitKey;
    int32_t limit;
  };
  // Each rule with its key, its limit key and its default limit. An empty limit key means the rule
  // has no limit, and the limit column is then not read.
  const Row rows[] = {
      {TDrcRule::Copper, "Kupfer", "WKupfer", 15},       {TDrcRule::Drillings, "Bohrungen", "WBohrungen", 50},
      {TDrcRule::DrillMin, "BohrMin", "WBohrMin", 30},   {TDrcRule::DrillMax, "BohrMax", "WBohrMax", 800},
      {TDrcRule::TrackMin, "TrackMin", "WTrackMin", 20}, {TDrcRule::RingMin, "RingMin", "WRingMin", 20},
      {TDrcRule::SilkMin, "BestMin", "WBestMin", 15},    {TDrcRule::SilkOnPad, "SilkOnPad", "", 0},
      {TDrcRule::HoleOnSmd, "HoleOnSMD", "", 0},         {TDrcRule::PadWithoutMask, "PadOhneLS", "", 0},
      {TDrcRule::MaskOutOfPads, "LSFremd", "", 0},
  };
  const TDrcRules defaults = DefaultDrcRules();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    EXPECT_TRUE(defaults.IsOn(row.rule));
    EXPECT_STREQ(DrcRuleKey(row.rule), row.key);
    EXPECT_STREQ(DrcRuleLimitKey(row.rule), row.limitKey);
    // A rule has a limit exactly when its limit key is non-empty.
    EXPECT_EQ(DrcRuleHasLimit(row.rule), row.limitKey[0] != '\0');
    if (DrcRuleHasLimit(row.rule)) {
      EXPECT_EQ(defaults.LimitOf(row.rule), row.limit);
    }
    TDrcRule back = TDrcRule::Copper;
    // The CLI name of every rule must map back to the same rule.
    ASSERT_TRUE(DrcRuleFromCliName(DrcRuleCliName(row.rule), back));
    EXPECT_EQ(back, row.rule);
  }
  TDrcRule none = TDrcRule::Copper;
  // A lookup that fails returns false.
  EXPECT_FALSE(DrcRuleFromCliName("kupfer", none));
}

// Two pads 100 apart are checked with the copper limit raised to 40, once joined by a track and
// once without it.
TEST(DrcRun, SameNetOverlapIsNotReportedTheSamePadsWithoutTheirTrackAre) {
  for (bool joined : {true, false}) {
    TPlatine board = DrcBoard();
    board.Elemente.Add(CreatePad({500, -500}, lyC1, psCircular, 15, 40));
    board.Elemente.Add(CreatePad({600, -500}, lyC1, psCircular, 15, 40));
    if (joined) board.Elemente.Add(Track({{500, -500}, {600, -500}}, 20, lyC1));
    TDrcRules rules = OnlyRule(TDrcRule::Copper);
    rules.SetLimit(TDrcRule::Copper, 40);
    const TDrcResult r = RunOver(board, rules);
    SCOPED_TRACE(joined);
    if (joined) {
      EXPECT_TRUE(r.Violations.empty());
    } else {
      ASSERT_EQ(Texts(r), std::vector<std::string>{"Distance"});
      // The overlap of the grown discs lies between the pads; the marker is
      // widened to 2d.
      const TIntRect m = r.Violations[0].Marker;
      // Width 80 is twice the limit of 40, and the centre 550 is midway between the pad centres
      // 500 and 600.
      EXPECT_EQ(m.right - m.left, 80);
      EXPECT_EQ((m.left + m.right) / 2, 550);
      EXPECT_EQ(r.Violations[0].Layer, lyC1);
    }
  }
}

TEST(DrcRun, BareHoleIsNoClearanceCandidateAndHasNoRing) {
  struct Case {
    double outer;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {30, {}},                                   // drill = outer: a bare hole
      {35, {"Annular ring too small", "Distance"}},  // a ring of 5
  };
  // A bare hole gives neither a ring finding nor a clearance finding for the nearby track. Copper
  // round the drill gives both.
  for (const Case& c : cases) {
    TPlatine board = DrcBoard();
    board.Elemente.Add(CreatePad({500, -500}, lyC1, psCircular, 30, c.outer));
    // Apart from the pad, but within the clearance of 15 of it.
    board.Elemente.Add(Track({{400, -500}, {450, -500}}, 20, lyC1));
    TDrcRules rules = OnlyRule(TDrcRule::Copper);
    rules.Set(TDrcRule::RingMin, true);
    SCOPED_TRACE(c.outer);
    EXPECT_EQ(Texts(RunOver(board, rules)), c.expected);
  }
}

TEST(DrcRun, FilledCircleTakesPartInTheSilkscreenWidthRuleOnly) {
  struct Case {
    uint8_t layer;
    uint8_t filled;
    std::vector<std::string> expected;
  };
  // On copper, only an unfilled circle is checked against the track width. On the silkscreen layer
  // lyS1, the circle is checked filled or not.
  const Case cases[] = {
      {lyC1, 1, {}},
      {lyC1, 0, {"Track too thin"}},
      {lyS1, 1, {"Silkscreen too thin"}},
      {lyS1, 0, {"Silkscreen too thin"}},
  };
  for (const Case& c : cases) {
    TPlatine board = DrcBoard();
    TObjekt circle = CreateCircle({500, -500}, 100, 95, c.layer, psCircular);  // width 5
    circle.Fuellung = c.filled;
    board.Elemente.Add(std::move(circle));
    TDrcRules rules = OnlyRule(TDrcRule::TrackMin);
    rules.Set(TDrcRule::SilkMin, true);
    SCOPED_TRACE(testing::Message() << int{c.layer} << "/" << int{c.filled});
    EXPECT_EQ(Texts(RunOver(board, rules)), c.expected);
  }
}

TEST(DrcRun, GroundPlaneDistanceNeedsAClearanceBetweenZeroAndD) {
  struct Case {
    int32_t clearance;
    bool planeOn;
    bool reported;
  };
  // With the plane on, clearances 0 and 15 (= d) give nothing, while 5 and 14 are reported. With
  // the plane off, nothing is reported.
  const Case cases[] = {{0, true, false}, {5, true, true}, {14, true, true}, {15, true, false}, {5, false, false}};
  for (const Case& c : cases) {
    TPlatine board = DrcBoard();
    TObjekt track = Track({{400, -500}, {600, -500}}, 30, lyC2);
    track.Freistanz = c.clearance;
    board.Elemente.Add(std::move(track));
    TLayerState state;
    // MasseAn is indexed by layer minus 1, so this switches the plane of lyC2.
    state.MasseAn[lyC2 - 1] = c.planeOn;
    const TDrcResult r = RunOver(board, OnlyRule(TDrcRule::Copper), state);  // d = 15
    SCOPED_TRACE(testing::Message() << c.clearance << " " << c.planeOn);
    if (!c.reported) {
      EXPECT_TRUE(r.Violations.empty());
      continue;
    }
    ASSERT_EQ(Texts(r), std::vector<std::string>{"Distance to ground plane"});
    EXPECT_EQ(r.Violations[0].Layer, lyC2);
  }
}

TEST(DrcRun, NothingIsSelectedOrCachedAfterTheCopperCheck) {
  test::TRandomBoard gen(7);
  TPlatine board = gen.Board();
  // Every element starts selected, so the test can show that the run clears the selection as well
  // as its own caches.
  for (TObjekt& e : board.Elemente) e.Markiert = 1;
  TLayerState state;
  state.MasseAn[lyC1 - 1] = 1;
  RunOver(board, DefaultDrcRules(), state);
  for (const TObjekt& e : board.Elemente) {
    EXPECT_EQ(e.Markiert, 0);
    EXPECT_TRUE(e.DrcTreffer.empty());
    EXPECT_FALSE(e.Region);
    EXPECT_FALSE(e.DrcRegion);
  }
}

TEST(DrcRun, EmptyBoardAndCleanBoardGiveNoViolations) {
  TPlatine empty = DrcBoard();
  const TDrcResult a = RunOver(empty, DefaultDrcRules());
  EXPECT_TRUE(a.Violations.empty());
  EXPECT_FALSE(a.Cancelled);
  TPlatine clean = DrcBoard();
  // The pad has its solder mask set, so the pad-without-mask rule does not fire.
  TObjekt pad = CreatePad({500, -500}, lyC1, psCircular, 20, 50);
  pad.Loetstopp = 1;
  clean.Elemente.Add(std::move(pad));
  clean.Elemente.Add(Track({{700, -500}, {900, -500}}, 30, lyC1));
  EXPECT_TRUE(RunOver(clean, DefaultDrcRules()).Violations.empty());
}

// Cancels in the n-th check after k polls there.
class TCancelInCheck : public TDrcProgress {
 public:
  // Begin counts the checks begun and resets the per-check poll counter. Cancelled compares before
  // it increments, so with polls = 2 the first two polls of the chosen check return false and the
  // third and later ones return true.
  TCancelInCheck(std::size_t check, int polls) : check_(check), polls_(polls) {}
  void Begin(std::size_t) override {
    ++begun;
    inCheck_ = 0;
  }
  bool Cancelled() override { return begun == check_ && inCheck_++ >= polls_; }
  std::size_t begun = 0;

 private:
  std::size_t check_;
  int polls_;
  int inCheck_ = 0;
};

TEST(DrcRun, CancelDuringTheClearanceCheckStopsAfterTheCurrentElement) {
  // Four overlapping tracks of different nets in a row, each too close to the next.
  TPlatine board = DrcBoard();
  // Four vertical tracks 100 apart, checked with the copper limit raised to 90.
  for (int k = 0; k < 4; ++k)
    board.Elemente.Add(Track({{400.0f + 100 * k, -500}, {400.0f + 100 * k, -700}}, 20, lyC1));
  // An SMD pad without solder mask adds the "Pad without soldermask" finding at the end of the
  // full run.
  board.Elemente.Add(CreateSmdPad({400, -900}, 40, 40, lyC1)).Loetstopp = 0;
  TDrcRules rules = DefaultDrcRules();
  rules.SetLimit(TDrcRule::Copper, 90);
  const TDrcResult full = RunOver(board, rules);
  ASSERT_EQ(Texts(full), (std::vector<std::string>{"Distance", "Distance", "Distance", "Pad without soldermask"}));
  // The clearance check is the fifth to begin; two elements are done when
  // the third poll says stop.
  TCancelInCheck progress(5, 2);
  const TDrcResult r = RunDrc(board, {}, rules, DrcBoardWindow(board), &progress);
  EXPECT_TRUE(r.Cancelled);
  EXPECT_EQ(progress.begun, 5u);
  // Only the findings of the two elements finished before the stop are returned.
  EXPECT_EQ(Texts(r), (std::vector<std::string>{"Distance", "Distance"}));
  // Even a cancelled run leaves no DrcTreffer on any element.
  for (const TObjekt& e : board.Elemente) EXPECT_TRUE(e.DrcTreffer.empty());
}

TEST(DrcRun, SmallDrillMarkerGrowsToBeSeen) {
  struct Case {
    double drill;
    TIntRect marker;
  };
  // Both markers are centred on the pad at (500, -500). A drill of 12 gives a marker one unit
  // wider per side than a drill of 10.
  const Case cases[] = {
      {10, {470, -530, 530, -470}},  // 20 more per side
      {12, {469, -531, 531, -469}},  // round(38) div 2 = 19
  };
  for (const Case& c : cases) {
    TPlatine board = DrcBoard();
    board.Elemente.Add(CreatePad({500, -500}, lyC1, psCircular, c.drill, 40));
    const TDrcResult r = RunOver(board, OnlyRule(TDrcRule::DrillMin));
    ASSERT_EQ(Texts(r), std::vector<std::string>{"Drilling too small"});
    EXPECT_EQ(r.Violations[0].Marker, c.marker);
  }
}

TEST(DrcRun, TextWithoutStrokesHasNoLineWidth) {
  for (bool strokes : {false, true}) {
    TPlatine board = DrcBoard();
    // A text without generated strokes has no line width, so the track-width rule ignores it.
    TObjekt text = CreateText({500, -500}, {"A", 100, 0, 1, false, false, 0}, lyC1);
    if (strokes) {
      GenerateTextStrokes(text, {lyC1, 20});
      // Every stroke is made 5 wide, yet the text gives a single violation, not one per stroke.
      for (TObjekt& s : text.Striche) s.Wert1 = 5;
    }
    board.Elemente.Add(std::move(text));
    const TDrcResult r = RunOver(board, OnlyRule(TDrcRule::TrackMin));
    EXPECT_EQ(r.Violations.size(), strokes ? 1u : 0u);
  }
}

TEST(DrcRun, ThinTrackListsTheOutlineOfEverySegmentAtTheGrownWidth) {
  TPlatine board = DrcBoard();
  // A track of width 10 with two segments gives one violation that carries one outline per
  // segment.
  board.Elemente.Add(Track({{400, -500}, {600, -500}, {600, -700}}, 10, lyC1));
  const TDrcResult r = RunOver(board, OnlyRule(TDrcRule::TrackMin));
  ASSERT_EQ(r.Violations.size(), 1u);
  const TDrcViolation& v = r.Violations[0];
  ASSERT_EQ(v.Outlines.size(), 2u);
  // Width 60 is the track width 10 plus 25 on each side.
  const TCapsule second = CapsuleOutline({600, -500}, {600, -700}, 60, 1);
  ASSERT_EQ(v.Outlines[1].size(), 17u);
  for (std::size_t k = 0; k < 17; ++k) EXPECT_EQ(v.Outlines[1][k], second[k]);
  // The grown track: 25 more per side than the track itself.
  EXPECT_EQ(v.Marker.left, 400 - 5 - 25);
  // The marker reaches 5 (half the width) plus 25 beyond the track's lowest point, just as it does
  // beyond its left end.
  EXPECT_EQ(v.Marker.top, -700 - 5 - 25);
}

TEST(DrcRun, WindowTakesOnlyElementsAndMarkersMeetingIt) {
  TPlatine board = DrcBoard();
  // Pads with drill 10 at x = 300 and x = 1500. The window from 0 to 1000 in x meets only the
  // first one.
  board.Elemente.Add(CreatePad({300, -500}, lyC1, psCircular, 10, 40));
  board.Elemente.Add(CreatePad({1500, -500}, lyC1, psCircular, 10, 40));
  const TDrcRules rules = OnlyRule(TDrcRule::DrillMin);
  EXPECT_EQ(RunDrc(board, {}, rules, DrcBoardWindow(board)).Violations.size(), 2u);
  const TDrcResult part = RunDrc(board, {}, rules, {0, -1000, 1000, 0});
  ASSERT_EQ(part.Violations.size(), 1u);
  // Marker left 270 is the pad's x of 300 minus 30.
  EXPECT_EQ(part.Violations[0].Marker.left, 270);
}

TEST(DrcChanged, OnlyViolationsOfTheChangedElementComeBack) {
  TPlatine board = DrcBoard();
  board.Elemente.Add(Track({{400, -500}, {400, -700}}, 20, lyC1));
  board.Elemente.Add(Track({{450, -500}, {450, -700}}, 20, lyC1));
  board.Elemente.Add(Track({{800, -500}, {800, -700}}, 20, lyC1));
  board.Elemente.Add(Track({{850, -500}, {850, -700}}, 20, lyC1));
  TElementIndex index;
  TDrcRules rules = OnlyRule(TDrcRule::Copper);
  rules.SetLimit(TDrcRule::Copper, 40);
  // The two pairs 400/450 and 800/850 are each too close. Only element 3 (x = 850) is checked, so
  // only the right-hand pair's violation comes back.
  const std::vector<TDrcViolation> v = CheckChangedElements(board, {}, rules, {board.Elemente[3].Id()}, &index);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_GT(v[0].Marker.left, 700);
  // An empty list of changed elements yields no violations.
  EXPECT_TRUE(CheckChangedElements(board, {}, rules, {}, &index).empty());
}


// Pads 1 mm apart in rows of 100, each with a drill of 0.20 mm: one
// "Drilling too small" per pad, its marker centred on the pad.
TPlatine PadsWithSmallDrills(std::size_t pads) {
  // Rows of 100 pads at 100-unit steps, starting at (100, -100). A board of 12000 leaves room for
  // more than one hundred rows.
  TPlatine board = DrcBoard(12000, 12000);
  for (std::size_t k = 0; k < pads; ++k)
    board.Elemente.Add(CreatePad({static_cast<float>(100 + 100 * (k % 100)), -static_cast<float>(100 + 100 * (k / 100))},
                                 lyC1, psCircular, 10, 30));
  return board;
}

TEST(DrcRun, MoreViolationsThanTheLimitListTheFirstTenThousand) {
  // Exactly at the limit, one over it, and forty over it.
  for (const std::size_t pads : {kDrcMaxFindings, kDrcMaxFindings + 1, kDrcMaxFindings + 40}) {
    SCOPED_TRACE(pads);
    TPlatine board = PadsWithSmallDrills(pads);
    const TDrcResult r = RunOver(board, OnlyRule(TDrcRule::DrillMin));
    ASSERT_EQ(r.Violations.size(), std::min(pads, kDrcMaxFindings));
    // Stopped is Findings only when there are more pads than the limit. At exactly the limit the
    // run is not marked as stopped.
    EXPECT_EQ(r.Stopped, pads > kDrcMaxFindings ? TDrcStop::Findings : TDrcStop::None);
    EXPECT_FALSE(r.Cancelled);
    // In list order: the last one listed is the last pad's, or pad 9999's.
    const TObjekt& last = board.Elemente[r.Violations.size() - 1];
    const TIntRect m = r.Violations.back().Marker;
    // The marker reaches 30 on either side of the pad centre, as it does for the drill of 10
    // above.
    EXPECT_EQ(m.left, Rnd(last.X) - 30);
    EXPECT_EQ(m.top, Rnd(last.Y) - 30);
    EXPECT_EQ(r.Violations.back().Finding, TDrcFinding::DrillingTooSmall);
  }
}

// A progress that counts the checks begun and the elements stepped.
class TCountingProgress : public TDrcProgress {
 public:
  void Begin(std::size_t) override { ++begins; }
  void Step() override { ++steps; }
  int begins = 0;
  int steps = 0;
};

// Every pad on top of the first: the drill-to-drill check finds more than
// the limit with the first pad. The run stops there: not one more element,
// not one more check (every rule is on).
TEST(DrcRun, AtTheLimitTheRunStopsWorking) {
  TPlatine board = DrcBoard();
  // kDrcMaxFindings + 50 identical pads on one spot. The first pad alone meets more than the limit
  // of other drills.
  for (std::size_t k = 0; k < kDrcMaxFindings + 50; ++k)
    board.Elemente.Add(CreatePad({500, -500}, lyC1, psCircular, 15, 40));
  TCountingProgress progress;
  const TDrcResult r = RunDrc(board, {}, DefaultDrcRules(), DrcBoardWindow(board), &progress);
  EXPECT_EQ(r.Stopped, TDrcStop::Findings);
  ASSERT_EQ(r.Violations.size(), kDrcMaxFindings);
  EXPECT_EQ(r.Violations.back().Finding, TDrcFinding::DrillingsTooClose);
  // One check begun and one element stepped: the run stopped inside its first element.
  EXPECT_EQ(progress.begins, 1);
  EXPECT_EQ(progress.steps, 1);
  // The check of changed elements stops the same way.
  std::vector<ObjRef> all;
  // Every element is passed as changed.
  for (const TObjekt& e : board.Elemente) all.push_back(e.Id());
  TDrcStop stopped = TDrcStop::None;
  // Without an index, the changed-element check also stops at the limit and reports Findings
  // through the out-parameter.
  EXPECT_EQ(CheckChangedElements(board, {}, DefaultDrcRules(), all, nullptr, &stopped).size(), kDrcMaxFindings);
  EXPECT_EQ(stopped, TDrcStop::Findings);
}

// Two thousand pads of one net on one spot: pair after pair of one net and
// no violation, four million pairs in all. With a small budget for the pair
// search the run stops early instead of visiting every pair.
TEST(DrcRun, ElementsOnTopOfEachOtherStopTheRunWhenThePairSearchIsOverBudget) {
  TPlatine board = DrcBoard();
  // Overlapping pads on one spot, so no copper violation is expected, only pair visits.
  for (int k = 0; k < 2000; ++k) board.Elemente.Add(CreatePad({500, -500}, lyC1, psCircular, 15, 40));
  const TDrcRules rules = OnlyRule(TDrcRule::Copper);
  TCountingProgress progress;
  bool cancelled = false;
  TDrcStop stopped = TDrcStop::None;
  // The last argument sets the findings limit and a budget of 100,000 for the pair search.
  const std::vector<drc::TFound> part = drc::RunDrcFound(board, {}, rules, DrcBoardWindow(board), &progress, nullptr,
                                                         cancelled, stopped, {kDrcMaxFindings, 100'000});
  EXPECT_TRUE(part.empty());
  EXPECT_EQ(stopped, TDrcStop::Overlaps);
  EXPECT_FALSE(cancelled);
  // Each pad meets all 2000: the budget of 100,000 lasts about 50 of them.
  EXPECT_GT(progress.steps, 20);
  EXPECT_LT(progress.steps, 100);
}

}  // namespace
}  // namespace corvane
