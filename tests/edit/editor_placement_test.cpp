// Paste placement after Paste and Duplicate, and the board clamp of dropped macros.

#include <cmath>
#include <vector>

#include "core/clipboard.h"
#include "edit/macro_drop.h"
#include "editor_fixture.h"
#include "geom/element_bounds.h"

namespace corvane::test {
namespace {

constexpr float kG = 127;  // the fixture's grid

class PlacementTest : public EditorFixture {
 protected:
  // Two pads on the clipboard, around (1000, -1000).
  void FillClipboard() {
    clipboard.Clear();
    clipboard.Add(CreatePad({900, -1000}, lyC1, psCircular, 30, 90));
    clipboard.Add(CreatePad({1100, -1000}, lyC1, psCircular, 30, 90));
  }
  TIntRect ClipboardBounds() { return *ListBounds(clipboard, project.LayerState()); }
  bool IsWholeGridSteps(float d) { return std::fabs(d / kG - std::round(d / kG)) < 1e-4; }
};

TEST_F(PlacementTest, GhostFollowsByGridStepsAndClickPastesOnceAndReturnsToEdit) {
  FillClipboard();
  AddPad(5000, -5000);
  List()[0].Markiert = 1;
  editor->Command("paste");
  EXPECT_EQ(editor->Mode(), ToolMode::Placement);
  EXPECT_TRUE(Selected().empty());
  // The anchor is the clipboard's centre (1000, -1000) snapped: (1016, -1016).
  Move(1016 + 3 * kG + 40, -1016 - 2 * kG + 20);
  const TFeedback& f = editor->Feedback();
  ASSERT_EQ(f.OwnGhost.size(), 2u);
  EXPECT_EQ(f.GhostOffset, (TFloatPoint{3 * kG, -2 * kG}));
  EXPECT_TRUE(editor->Coordinates().Displacement);
  EXPECT_EQ(editor->Coordinates().Point, (TFloatPoint{3 * kG, -2 * kG}));
  Press(1016 + 3 * kG + 40, -1016 - 2 * kG + 20);
  Release(1016 + 3 * kG + 40, -1016 - 2 * kG + 20);
  ASSERT_EQ(List().size(), 3u);
  EXPECT_EQ(List()[1].X, 900 + 3 * kG);
  EXPECT_EQ(List()[2].X, 1100 + 3 * kG);
  EXPECT_EQ(List()[2].Y, -1000 - 2 * kG);
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{1, 2}));
  EXPECT_FALSE(List()[1].Gruppen.empty());
  EXPECT_EQ(List()[1].Gruppen, List()[2].Gruppen);
  EXPECT_EQ(Board().Undo.size(), 1u);
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
  EXPECT_TRUE(editor->Feedback().OwnGhost.empty());
}

TEST_F(PlacementTest, GhostIsClampedToTheBoardEdges) {
  FillClipboard();
  const TIntRect b = ClipboardBounds();
  const float w = project.View.Breite, h = project.View.Hoehe;
  struct Case {
    TFloatPoint pointer;
    bool ctrl;
  };
  const Case cases[] = {{{15990, -500}, true}, {{15990, -500}, false}, {{10, -9990}, true},
                        {{10, -9990}, false},  {{8000, -5}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pointer.x << ", " << c.pointer.y << " ctrl " << c.ctrl);
    editor->Command("paste");
    Move(c.pointer.x, c.pointer.y, c.ctrl ? kCtrl : kNoMods);
    const TFloatPoint d = editor->Feedback().GhostOffset;
    const TIntRect moved{static_cast<int32_t>(b.left + d.x), static_cast<int32_t>(b.top + d.y),
                         static_cast<int32_t>(b.right + d.x), static_cast<int32_t>(b.bottom + d.y)};
    if (c.ctrl) {
      // Exactly at the edge the pointer pushes against.
      EXPECT_TRUE(moved.right == w || moved.left == 0 || moved.top == -h || moved.bottom == 0);
      EXPECT_GE(moved.left, 0);
      EXPECT_LE(moved.right, w);
      EXPECT_GE(moved.top, -h);
      EXPECT_LE(moved.bottom, 0);
    } else {
      // Whole grid steps, at most half a step beyond the edge.
      EXPECT_TRUE(IsWholeGridSteps(d.x) && IsWholeGridSteps(d.y)) << d.x << ", " << d.y;
      EXPECT_GE(moved.left, -kG / 2);
      EXPECT_LE(moved.right, w + kG / 2);
      EXPECT_GE(moved.top, -h - kG / 2);
      EXPECT_LE(moved.bottom, kG / 2);
    }
    editor->SelectMode(ToolMode::Edit);
  }
  // The paste lands where the ghost stood.
  editor->Command("paste");
  Move(15990, -500, kCtrl);
  const TFloatPoint d = editor->Feedback().GhostOffset;
  Press(15990, -500, kCtrl);
  Release(15990, -500, kCtrl);
  ASSERT_EQ(List().size(), 2u);
  EXPECT_EQ(List()[1].X, 1100 + d.x);
  EXPECT_EQ(ListBounds(List(), project.LayerState())->right, w);
}

TEST_F(PlacementTest, ShiftSnapsAClipboardPadOntoANearbyPad) {
  FillClipboard();
  AddPad(3970, -3010);
  editor->Command("paste");
  // 24 and -16 grid steps put the left clipboard pad at (3948, -3032), near the pad.
  const float x = 1016 + 24 * kG, y = -1016 - 16 * kG;
  Move(x, y);
  EXPECT_EQ(editor->Feedback().GhostOffset, (TFloatPoint{24 * kG, -16 * kG}));
  EXPECT_TRUE(editor->Feedback().Markers.empty());
  Move(x, y, kShift);
  EXPECT_EQ(editor->Feedback().GhostOffset, (TFloatPoint{3070, -2010}));
  EXPECT_EQ(editor->Feedback().Markers, (std::vector<TFloatPoint>{{3970, -3010}}));
  Press(x, y, kShift);
  Release(x, y, kShift);
  ASSERT_EQ(List().size(), 3u);
  EXPECT_EQ(List()[1].X, 3970);
  EXPECT_EQ(List()[1].Y, -3010);
}

TEST_F(PlacementTest, RightButtonPlacesNothing) {
  FillClipboard();
  editor->Command("paste");
  Move(3000, -3000);
  Press(3000, -3000, kNoMods, vbRight);
  Release(3000, -3000, kNoMods, vbRight);
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
  EXPECT_TRUE(List().empty());
  EXPECT_TRUE(Board().Undo.empty());
  EXPECT_TRUE(editor->Feedback().OwnGhost.empty());
}

TEST_F(PlacementTest, DuplicatePlacesACopyOfTheSelection) {
  const std::size_t pad = AddPad(2000, -2000);
  List()[pad].Markiert = 1;
  EXPECT_TRUE(editor->CommandEnabled("duplicate"));
  editor->Command("duplicate");
  EXPECT_EQ(editor->Mode(), ToolMode::Placement);
  ASSERT_EQ(clipboard.size(), 1u);
  EXPECT_TRUE(Selected().empty());
  // The anchor is the pad's centre snapped to the grid: (2032, -2032).
  Click(2032 + 10 * kG, -2032);
  ASSERT_EQ(List().size(), 2u);
  EXPECT_EQ(List()[1].X, 2000 + 10 * kG);
  EXPECT_EQ(List()[1].Y, -2000);
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{1}));
  EXPECT_EQ(Board().Undo.size(), 1u);
}

TEST(MacroDropClampTest, DisplacementKeepsTheMacroOnTheBoardWhereItFits) {
  TBoardView view;  // 160 x 100 mm, grid 1.27 mm
  struct Case {
    TFloatPoint pointer;
    bool ctrl;
    TIntRect bounds;  // the macro's, at displacement 0
    TFloatPoint expected;
  };
  const Case cases[] = {
      // Beside the board to the right and above: the reference point holds (16000, 0), the
      // rectangle pulls it back so that its right and top edges are the board's.
      {{20000, 500}, true, {-100, -300, 540, 80}, {15460, -80}},
      // The same in whole grid steps (122 and -1 steps of 127).
      {{20000, 500}, false, {-100, -300, 540, 80}, {15494, -127}},
      // Left of and below the board.
      {{-3000, -12000}, true, {-100, -300, 540, 80}, {100, -9700}},
      // On the board, clear of the edges: only snapped.
      {{5000, -5000}, false, {-100, -300, 540, 80}, {4953, -4953}},
      // Wider than the board: in x only the reference point is kept on it.
      {{20000, -5000}, true, {0, -100, 20000, 0}, {16000, -4953}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pointer.x << ", " << c.pointer.y << " ctrl " << c.ctrl);
    EXPECT_EQ(MacroDropDisplacement(c.pointer, view, c.ctrl, c.bounds), c.expected);
  }
  // Without bounds (an empty macro) only the reference point is clamped.
  EXPECT_EQ(MacroDropDisplacement({20000, 500}, view, true, std::nullopt), (TFloatPoint{16000, 0}));
}

}  // namespace
}  // namespace corvane::test
