// The edge cases of the design rule check on small hand-made boards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drc/drc_check.h"
#include "drc_test_util.h"
#include "geom/capsule.h"
#include "geom/element_create.h"
#include "geom/element_index.h"

namespace corvane {
namespace {

using test::DrcBoard;
using test::OnlyRule;
using test::Track;

std::vector<std::string> Texts(const TDrcResult& r) {
  std::vector<std::string> out;
  for (const TDrcViolation& v : r.Violations) out.push_back(DrcFindingText(v.Finding));
  return out;
}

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
    EXPECT_EQ(DrcRuleHasLimit(row.rule), row.limitKey[0] != '\0');
    if (DrcRuleHasLimit(row.rule)) {
      EXPECT_EQ(defaults.LimitOf(row.rule), row.limit);
    }
    TDrcRule back = TDrcRule::Copper;
    ASSERT_TRUE(DrcRuleFromCliName(DrcRuleCliName(row.rule), back));
    EXPECT_EQ(back, row.rule);
  }
  TDrcRule none = TDrcRule::Copper;
  EXPECT_FALSE(DrcRuleFromCliName("kupfer", none));
}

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
  const Case cases[] = {{0, true, false}, {5, true, true}, {14, true, true}, {15, true, false}, {5, false, false}};
  for (const Case& c : cases) {
    TPlatine board = DrcBoard();
    TObjekt track = Track({{400, -500}, {600, -500}}, 30, lyC2);
    track.Freistanz = c.clearance;
    board.Elemente.Add(std::move(track));
    TLayerState state;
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
  TObjekt pad = CreatePad({500, -500}, lyC1, psCircular, 20, 50);
  pad.Loetstopp = 1;
  clean.Elemente.Add(std::move(pad));
  clean.Elemente.Add(Track({{700, -500}, {900, -500}}, 30, lyC1));
  EXPECT_TRUE(RunOver(clean, DefaultDrcRules()).Violations.empty());
}

// Cancels in the n-th check after k polls there.
class TCancelInCheck : public TDrcProgress {
 public:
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
  for (int k = 0; k < 4; ++k)
    board.Elemente.Add(Track({{400.0f + 100 * k, -500}, {400.0f + 100 * k, -700}}, 20, lyC1));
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
  EXPECT_EQ(Texts(r), (std::vector<std::string>{"Distance", "Distance"}));
  for (const TObjekt& e : board.Elemente) EXPECT_TRUE(e.DrcTreffer.empty());
}

TEST(DrcRun, SmallDrillMarkerGrowsToBeSeen) {
  struct Case {
    double drill;
    TIntRect marker;
  };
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
    TObjekt text = CreateText({500, -500}, {"A", 100, 0, 1, false, false, 0}, lyC1);
    if (strokes) {
      GenerateTextStrokes(text, {lyC1, 20});
      for (TObjekt& s : text.Striche) s.Wert1 = 5;
    }
    board.Elemente.Add(std::move(text));
    const TDrcResult r = RunOver(board, OnlyRule(TDrcRule::TrackMin));
    EXPECT_EQ(r.Violations.size(), strokes ? 1u : 0u);
  }
}

TEST(DrcRun, ThinTrackListsTheOutlineOfEverySegmentAtTheGrownWidth) {
  TPlatine board = DrcBoard();
  board.Elemente.Add(Track({{400, -500}, {600, -500}, {600, -700}}, 10, lyC1));
  const TDrcResult r = RunOver(board, OnlyRule(TDrcRule::TrackMin));
  ASSERT_EQ(r.Violations.size(), 1u);
  const TDrcViolation& v = r.Violations[0];
  ASSERT_EQ(v.Outlines.size(), 2u);
  const TCapsule second = CapsuleOutline({600, -500}, {600, -700}, 60, 1);
  ASSERT_EQ(v.Outlines[1].size(), 17u);
  for (std::size_t k = 0; k < 17; ++k) EXPECT_EQ(v.Outlines[1][k], second[k]);
  // The grown track: 25 more per side than the track itself.
  EXPECT_EQ(v.Marker.left, 400 - 5 - 25);
  EXPECT_EQ(v.Marker.top, -700 - 5 - 25);
}

TEST(DrcRun, WindowTakesOnlyElementsAndMarkersMeetingIt) {
  TPlatine board = DrcBoard();
  board.Elemente.Add(CreatePad({300, -500}, lyC1, psCircular, 10, 40));
  board.Elemente.Add(CreatePad({1500, -500}, lyC1, psCircular, 10, 40));
  const TDrcRules rules = OnlyRule(TDrcRule::DrillMin);
  EXPECT_EQ(RunDrc(board, {}, rules, DrcBoardWindow(board)).Violations.size(), 2u);
  const TDrcResult part = RunDrc(board, {}, rules, {0, -1000, 1000, 0});
  ASSERT_EQ(part.Violations.size(), 1u);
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
  const std::vector<TDrcViolation> v = CheckChangedElements(board, {}, rules, {board.Elemente[3].Id()}, &index);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_GT(v[0].Marker.left, 700);
  EXPECT_TRUE(CheckChangedElements(board, {}, rules, {}, &index).empty());
}

}  // namespace
}  // namespace corvane
