// The check while drawing: off it finds nothing; on, each committed edit
// lists the violations of the elements it touched until the next edit, undo
// or board change, and the responses repaint the markers that came or went.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "edit/drc_texts.h"
#include "edit/editor_fixture.h"
#include "translation_file.h"

namespace corvane::test {
namespace {

// A pad of radius 90 at the origin of the drawing (C2, grid 10 units); a
// track of width 50 started 120 to its right leaves 5 units of copper
// clearance, less than the 15 of the copper rule.
constexpr float kPx = 2000, kPy = -5000;

class LiveDrc : public EditorFixture {
 protected:
  LiveDrc() {
    view.SetGrid(10);
    editor->Sizes().TrackWidth = 50;
    editor->Clearance() = 0;
    pad = AddPad(kPx, kPy);
  }
  // A click whose responses are merged into `all`.
  void ClickInto(TEditorResponse& all, TFloatPoint p, uint8_t button = vbLeft) {
    all.Merge(Move(p.x, p.y));
    all.Merge(Press(p.x, p.y, kNoMods, button));
    all.Merge(Release(p.x, p.y, kNoMods, button));
  }
  // Draws a track through the points in Track mode and ends it with the
  // right button; returns what all its responses asked for.
  TEditorResponse DrawTrack(const std::vector<TFloatPoint>& points) {
    TEditorResponse all = editor->SelectMode(ToolMode::Track);
    for (const TFloatPoint& p : points) ClickInto(all, p);
    ClickInto(all, {kPx + 6000, kPy}, vbRight);
    return all;
  }
  static bool Covers(const std::vector<TIntRect>& areas, const TIntRect& r) {
    return std::any_of(areas.begin(), areas.end(), [&](const TIntRect& a) {
      const TIntRect n = NormaliseRect(a);
      return n.left <= r.left && n.right >= r.right && n.top <= r.top && n.bottom >= r.bottom;
    });
  }
  std::size_t pad = 0;
};

TEST_F(LiveDrc, OffFindsNothing) {
  DrawTrack({{kPx + 120, kPy}, {kPx + 600, kPy}});
  ASSERT_EQ(List().size(), 2u);
  EXPECT_FALSE(editor->LiveDrcOn());
  EXPECT_TRUE(editor->LiveViolations().empty());
}

TEST_F(LiveDrc, ATrackTooNearAPadIsMarkedUntilItIsMovedAway) {
  editor->SetLiveDrc(true);
  const TEditorResponse drawn = DrawTrack({{kPx + 120, kPy}, {kPx + 600, kPy}});
  ASSERT_EQ(editor->LiveViolations().size(), 1u);
  const TDrcViolation v = editor->LiveViolations()[0];
  EXPECT_EQ(v.Finding, TDrcFinding::Distance);
  EXPECT_EQ(v.Layer, lyC2);
  // Between the pad's edge (2090) and the track's end (2095), at least 2d wide.
  const TIntRect m = NormaliseRect(v.Marker);
  EXPECT_LE(m.left, 2090);
  EXPECT_GE(m.right, 2095);
  EXPECT_GE(m.right - m.left, 30);
  EXPECT_LE(m.top, static_cast<int32_t>(kPy));
  EXPECT_GE(m.bottom, static_cast<int32_t>(kPy));
  EXPECT_TRUE(Covers(drawn.Repaint, m));
  // The drawn track stays selected: the check's net search leaves the selection alone.
  EXPECT_EQ(Selected(), std::vector<std::size_t>{1});

  // Dragged 200 further away: the marker goes and its area is repainted.
  editor->SelectMode(ToolMode::Edit);
  EXPECT_EQ(editor->LiveViolations().size(), 1u);  // a mode change keeps the markers
  Drag(kPx + 400, kPy, kPx + 600, kPy);
  ASSERT_EQ(List()[1].Punkte.front().x, kPx + 320);
  EXPECT_TRUE(editor->LiveViolations().empty());
  EXPECT_TRUE(Covers(last.Repaint, m));
}

TEST_F(LiveDrc, CopperOfTheSameNetIsNotReported) {
  // A second pad of its own net 12 units beyond the end of a track that
  // starts on the first pad: only the pair track / second pad is reported.
  const std::size_t second = AddPad(kPx + 700 + 25 + 90 + 10, kPy);
  ASSERT_EQ(second, 1u);
  editor->SetLiveDrc(true);
  DrawTrack({{kPx, kPy}, {kPx + 700, kPy}});
  ASSERT_EQ(editor->LiveViolations().size(), 1u);
  const TIntRect m = NormaliseRect(editor->LiveViolations()[0].Marker);
  EXPECT_EQ(editor->LiveViolations()[0].Finding, TDrcFinding::Distance);
  EXPECT_GT(m.left, static_cast<int32_t>(kPx + 600));  // near the second pad, not the first
}

TEST_F(LiveDrc, TheNextEditUndoAndSwitchingOffClearTheMarkers) {
  editor->SetLiveDrc(true);
  struct Case {
    const char* what;
    std::function<TEditorResponse()> action;
  };
  const std::vector<Case> cases = {
      {"an edit elsewhere", [&] { return DrawTrack({{kPx + 3000, kPy}, {kPx + 3500, kPy}}); }},
      {"undo", [&] { return editor->Command("undo"); }},
      {"switching off", [&] { return editor->SetLiveDrc(false); }},
  };
  for (const Case& c : cases) {
    editor->SetLiveDrc(true);
    DrawTrack({{kPx + 120, kPy}, {kPx + 600, kPy}});
    ASSERT_EQ(editor->LiveViolations().size(), 1u) << c.what;
    const TIntRect m = NormaliseRect(editor->LiveViolations()[0].Marker);
    const TEditorResponse r = c.action();
    EXPECT_TRUE(editor->LiveViolations().empty()) << c.what;
    EXPECT_TRUE(r.RepaintAll || Covers(r.Repaint, m)) << c.what;
  }
  // Redo brings the violating track back but no marker: the next edit checks again.
  editor->SetLiveDrc(true);
  editor->Command("undo");
  editor->Command("redo");
  EXPECT_TRUE(editor->LiveViolations().empty());
}

TEST_F(LiveDrc, OnlyTheEnabledRulesWithTheirLimitsRun) {
  editor->SetLiveDrc(true);
  TDrcRules rules = DefaultDrcRules();
  rules.Set(TDrcRule::Copper, false);
  editor->SetDrcRules(rules);
  DrawTrack({{kPx + 120, kPy}, {kPx + 600, kPy}});
  EXPECT_TRUE(editor->LiveViolations().empty());
  // The thinnest copper line at 0.60 mm: the 0.50 mm track is too thin.
  rules.SetLimit(TDrcRule::TrackMin, 60);
  editor->SetDrcRules(rules);
  DrawTrack({{kPx + 3000, kPy}, {kPx + 3500, kPy}});
  ASSERT_EQ(editor->LiveViolations().size(), 1u);
  EXPECT_EQ(editor->LiveViolations()[0].Finding, TDrcFinding::TrackTooThin);
}

// The texts of the list are in both translation files (the captions in other
// languages are checked through corvane-cli drc --lang).
TEST(DrcTexts, EverySourceTextIsTranslated) {
  for (const char* file : {"corvane_drc_de.ts", "corvane_drc_fr.ts"}) {
    QString problem;
    const std::vector<test_support::TsEntry> entries = test_support::ReadSourceTsFile(file, problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    for (const char* source : DrcSourceTexts())
      EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                              [&](const test_support::TsEntry& e) {
                                return e.Context == kDrcContext && e.Source == source && !e.Unfinished &&
                                       !e.Translation.empty();
                              }))
          << file << ": " << source;
  }
  // Every finding the engine words is in the list.
  for (int f = 0; f <= static_cast<int>(TDrcFinding::NonPadWithSoldermask); ++f) {
    const std::string text = DrcFindingText(static_cast<TDrcFinding>(f));
    EXPECT_TRUE(std::any_of(DrcSourceTexts().begin(), DrcSourceTexts().end(),
                            [&](const char* s) { return text == s; }))
        << text;
  }
}

}  // namespace
}  // namespace corvane::test
