// Pad, SMD-Pad and Text modes driven through the editor as the drawing area does.

#include <cmath>
#include <string>
#include <vector>

#include "edit/tool_text.h"
#include "editor_fixture.h"
#include "geom/element_bounds.h"

namespace corvane::test {
namespace {

using PadModeTest = EditorFixture;

// 1270, -1270 and the like lie on the 1.27 mm grid.
constexpr float kG = 127;

// Outer 240 and drill 90 are stored as radii 120 and 45. Plating is set only for a through pad on
// a copper layer (C1, C2, I1, I2), so S1, S2, O and the non-through C1 case give 0.
TEST_F(PadModeTest, ClickPlacesPadWithCurrentValuesAndThroughPlatingOnCopperOnly) {
  struct Case {
    uint8_t layer;
    bool throughPad;
    uint8_t shape;
    uint8_t plated;
  };
  const Case cases[] = {
      {lyC1, true, 1, 1}, {lyC2, true, 3, 1}, {lyI1, true, 2, 1}, {lyI2, true, 1, 1},
      {lyS1, true, 1, 0}, {lyS2, true, 1, 0}, {lyO, true, 1, 0},  {lyC1, false, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << int(c.layer) << " through " << c.throughPad);
    // Clearing the list and undo each round lets the checks count only this round's click.
    List().Clear();
    Board().Undo.clear();
    project.View.AktiverLayer = c.layer;
    editor->ThroughPad() = c.throughPad;
    editor->Sizes().PadOuter = 240;
    editor->Sizes().PadDrill = 90;
    editor->Sizes().PadShape = c.shape;
    editor->Clearance() = 35;
    editor->SelectMode(ToolMode::Pad);
    // The click at (1270, −1270) is on the grid, so the pad lands exactly there. It makes one undo
    // step, and the mode stays Pad for the next pad.
    Click(10 * kG, -10 * kG);
    ASSERT_EQ(List().size(), 1u);
    const TObjekt& pad = List()[0];
    EXPECT_EQ(pad.Typ, otLoetauge);
    EXPECT_EQ(pad.X, 10 * kG);
    EXPECT_EQ(pad.Y, -10 * kG);
    EXPECT_EQ(pad.Mass1, 120);  // radii from the diameters
    EXPECT_EQ(pad.Mass2, 45);
    EXPECT_EQ(pad.Form, c.shape);
    EXPECT_EQ(pad.Layer, c.layer);
    EXPECT_EQ(pad.Freistanz, 35);
    EXPECT_EQ(pad.Durchkontaktiert, c.plated);
    EXPECT_EQ(Board().Undo.size(), 1u);
    EXPECT_EQ(editor->Mode(), ToolMode::Pad);
  }
}

// Width 100 and height 60 give a NotXor rectangle from −50, −30 to +50, +30 around the pointer,
// drawn instead of a pad ghost. ThroughPad is on, yet the SMD pad is stored unplated.
TEST_F(PadModeTest, SmdPadIsAnAxisParallelRectangleNeverPlated) {
  project.View.AktiverLayer = lyC1;
  editor->ThroughPad() = true;
  editor->Sizes().SmdWidth = 100;
  editor->Sizes().SmdHeight = 60;
  editor->Clearance() = 20;
  editor->SelectMode(ToolMode::SmdPad);
  Move(20 * kG, -20 * kG);
  const TFeedback& f = editor->Feedback();
  ASSERT_EQ(f.Rects.size(), 1u);
  EXPECT_EQ(f.Rects[0].A, (TFloatPoint{20 * kG - 50, -20 * kG - 30}));
  EXPECT_EQ(f.Rects[0].B, (TFloatPoint{20 * kG + 50, -20 * kG + 30}));
  EXPECT_EQ(f.Rects[0].Mode, TPenMode::NotXor);
  EXPECT_TRUE(f.OwnGhost.empty());
  Click(20 * kG, -20 * kG);
  ASSERT_EQ(List().size(), 1u);
  const TObjekt& smd = List()[0];
  EXPECT_EQ(smd.Typ, otSmdPad);
  EXPECT_EQ(smd.Mass1, 100);
  EXPECT_EQ(smd.Mass2, 60);
  EXPECT_EQ(smd.Freistanz, 20);
  EXPECT_EQ(smd.Durchkontaktiert, 0);
  // Axis-parallel corners at +-50, +-30 around the click.
  ASSERT_EQ(smd.Punkte.size(), 4u);
  // Each corner lies exactly 50 off in x and 30 off in y.
  for (const TFloatPoint& c : smd.Punkte) {
    EXPECT_EQ(std::fabs(c.x - 20 * kG), 50);
    EXPECT_EQ(std::fabs(c.y + 20 * kG), 30);
  }
  // The ghost stands over the new pad again.
  EXPECT_EQ(editor->Feedback().Rects.size(), 1u);
}

// A move to (1250, −1290) snaps to (1270, −1270), ten steps of 127 each way, and shows no marker.
// With Shift the point jumps to the pad at (2000, −2000), 20 and 30 units away, which is marked
// and shown in the coordinates.
TEST_F(PadModeTest, GhostFollowsSnappedPointerAndObjectSnapWithShift) {
  AddPad(2000, -2000);
  editor->SelectMode(ToolMode::Pad);
  Move(1250, -1290);  // snaps to the grid point (1270, -1270)
  ASSERT_EQ(editor->Feedback().OwnGhost.size(), 1u);
  EXPECT_EQ(editor->Feedback().OwnGhost[0].X, 1270);
  EXPECT_EQ(editor->Feedback().OwnGhost[0].Y, -1270);
  EXPECT_TRUE(editor->Feedback().Markers.empty());
  // Shift pulls the point onto the pad nearby; the click places it there.
  Move(2020, -2030, kShift);
  EXPECT_EQ(editor->Feedback().OwnGhost[0].X, 2000);
  EXPECT_EQ(editor->Feedback().Markers, (std::vector<TFloatPoint>{{2000, -2000}}));
  EXPECT_EQ(editor->Coordinates().Point, (TFloatPoint{2000, -2000}));
  Press(2020, -2030, kShift);
  Release(2020, -2030, kShift);
  // The clicked pad is added after the existing one, at index 1.
  ASSERT_EQ(List().size(), 2u);
  EXPECT_EQ(List()[1].X, 2000);
  EXPECT_EQ(List()[1].Y, -2000);
}

// Up and Down change the outer diameter in Pad mode or the height in SmdPad mode. Right and Left
// change the drill or the width. Each step is 1, or 10 with Ctrl. A change is refused when the
// drill would exceed the outer size, a size would drop below 0, or a size would reach 9999: 5 − 10
// and 9998 + 1 are refused.
TEST_F(PadModeTest, ArrowKeysChangeSizesWithinRangesAndTheGhostFollows) {
  struct Case {
    ToolMode mode;
    TToolSizes before;
    TKey key;
    bool ctrl;
    TToolSizes after;  // equal to before: refused
  };
  // Builds a case's sizes; fields not set keep their defaults.
  auto sizes = [](int32_t outer, int32_t drill, int32_t w, int32_t h) {
    TToolSizes s;
    s.PadOuter = outer;
    s.PadDrill = drill;
    s.SmdWidth = w;
    s.SmdHeight = h;
    return s;
  };
  const Case cases[] = {
      {ToolMode::Pad, sizes(180, 60, 90, 90), TKey::Up, false, sizes(181, 60, 90, 90)},
      {ToolMode::Pad, sizes(180, 60, 90, 90), TKey::Down, true, sizes(170, 60, 90, 90)},
      {ToolMode::Pad, sizes(180, 60, 90, 90), TKey::Right, false, sizes(180, 61, 90, 90)},
      {ToolMode::Pad, sizes(180, 60, 90, 90), TKey::Left, true, sizes(180, 50, 90, 90)},
      {ToolMode::Pad, sizes(60, 60, 90, 90), TKey::Right, false, sizes(60, 60, 90, 90)},    // drill > outer
      {ToolMode::Pad, sizes(60, 60, 90, 90), TKey::Down, false, sizes(60, 60, 90, 90)},     // outer < drill
      {ToolMode::Pad, sizes(180, 5, 90, 90), TKey::Left, true, sizes(180, 5, 90, 90)},      // drill < 0
      {ToolMode::Pad, sizes(9998, 60, 90, 90), TKey::Up, false, sizes(9998, 60, 90, 90)},   // outer 9999
      {ToolMode::SmdPad, sizes(180, 60, 90, 90), TKey::Right, false, sizes(180, 60, 91, 90)},
      {ToolMode::SmdPad, sizes(180, 60, 90, 90), TKey::Up, true, sizes(180, 60, 90, 100)},
      {ToolMode::SmdPad, sizes(180, 60, 0, 90), TKey::Left, false, sizes(180, 60, 0, 90)},
      {ToolMode::SmdPad, sizes(180, 60, 90, 9998), TKey::Up, false, sizes(180, 60, 90, 9998)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " key " << int(c.key) << " ctrl " << c.ctrl);
    editor->Sizes() = c.before;
    editor->SelectMode(c.mode);
    // The move before the key puts the ghost up, so the check below sees it redrawn with the new
    // sizes.
    Move(30 * kG, -30 * kG);
    const TEditorResponse r = editor->Key(c.key, TModifiers{false, c.ctrl, false});
    EXPECT_EQ(editor->Sizes(), c.after);
    // Both flags follow whether the sizes really changed; a refused key reports neither.
    const bool changed = !(c.after == c.before);
    EXPECT_EQ(r.SizesChanged, changed);
    EXPECT_EQ(r.FeedbackChanged, changed);
    const TFeedback& f = editor->Feedback();
    if (c.mode == ToolMode::Pad) {
      ASSERT_EQ(f.OwnGhost.size(), 1u);
      // Ghost radii are half the diameters, as floats: an outer of 181 gives 90.5.
      EXPECT_EQ(f.OwnGhost[0].Mass1, c.after.PadOuter / 2.0f);
      EXPECT_EQ(f.OwnGhost[0].Mass2, c.after.PadDrill / 2.0f);
    } else {
      ASSERT_EQ(f.Rects.size(), 1u);
      EXPECT_EQ(f.Rects[0].B.x - f.Rects[0].A.x, c.after.SmdWidth);
      EXPECT_EQ(f.Rects[0].B.y - f.Rects[0].A.y, c.after.SmdHeight);
    }
    // Size keys never place an element.
    EXPECT_TRUE(List().empty());
  }
}

// In both modes the right button ends in Edit without placing, and it clears the pad ghost and the
// SMD rectangle.
TEST_F(PadModeTest, RightButtonReturnsToEditWithoutPlacing) {
  for (ToolMode mode : {ToolMode::Pad, ToolMode::SmdPad}) {
    editor->SelectMode(mode);
    Move(10 * kG, -10 * kG);
    Press(10 * kG, -10 * kG, kNoMods, vbRight);
    Release(10 * kG, -10 * kG, kNoMods, vbRight);
    EXPECT_EQ(editor->Mode(), ToolMode::Edit);
    EXPECT_TRUE(List().empty());
    EXPECT_TRUE(editor->Feedback().OwnGhost.empty());
    EXPECT_TRUE(editor->Feedback().Rects.empty());
  }
}

// Params fills a dialog answer with height 500. Texts lists the text strings in list order. Bounds
// measures an element with the project's layer state.
class TextModeTest : public EditorFixture {
 protected:
  static TTextDialogParams Params(std::string text, bool addNumber = false, int32_t startAt = 0) {
    TTextDialogParams p;
    p.Text = std::move(text);
    p.Height = 500;
    p.AddNumber = addNumber;
    p.StartAt = startAt;
    return p;
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> r;
    for (const TObjekt& e : List())
      if (e.Typ == otText) r.push_back(e.Text);
    return r;
  }
  TIntRect Bounds(std::size_t i) { return ElementBounds(List()[i], project.LayerState()); }
};

// OK in the dialog adds the text at once, selected, with one undo step. The later click only moves
// it, so the step count stays 1 and undo removes the text altogether.
TEST_F(TextModeTest, DialogOkMakesSelectedTextAtFixedPlaceThenClickMovesItWithoutExtraUndoStep) {
  editor->Clearance() = 25;
  // Answers are used in order: the first dialog gets "AB", and the one reopened after placing gets
  // Cancel.
  host.textAnswers = {Params("AB"), std::nullopt};
  editor->SelectMode(ToolMode::Text);
  ASSERT_EQ(host.textDialogs.size(), 1u);
  ASSERT_EQ(List().size(), 1u);
  const TObjekt& t = List()[0];
  EXPECT_EQ(t.Typ, otText);
  EXPECT_EQ(t.Text, "AB");
  EXPECT_EQ(t.X, kNewTextPosition.x);
  EXPECT_EQ(t.Y, kNewTextPosition.y);
  EXPECT_EQ(t.Freistanz, 25);
  EXPECT_FALSE(t.Striche.empty());
  EXPECT_EQ(t.Markiert, 1);
  EXPECT_EQ(Board().Undo.size(), 1u);

  // The ghost puts the lower-left corner of the bounds at the snapped pointer.
  const TIntRect before = Bounds(0);
  // The pointer, 30 and 20 units off the grid, snaps to (2540, −5080). The offset moves the list's
  // own text so that its bounds' left and top land there.
  Move(20 * kG + 30, -40 * kG - 20);
  ASSERT_EQ(editor->Feedback().Ghost.size(), 1u);
  EXPECT_EQ(editor->Feedback().Ghost[0], &List()[0]);
  EXPECT_EQ(editor->Feedback().GhostOffset, (TFloatPoint{20 * kG - before.left, -40 * kG - before.top}));

  Press(20 * kG, -40 * kG);
  Release(20 * kG, -40 * kG);
  ASSERT_EQ(List().size(), 1u);
  const TIntRect after = Bounds(0);
  EXPECT_EQ(after.left, 20 * kG);
  EXPECT_EQ(after.top, -40 * kG);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(List()[0].Markiert, 0);
  EXPECT_EQ(Board().Undo.size(), 1u);
  // The dialog opened again; its Cancel returned to Edit, at once and later.
  EXPECT_EQ(host.textDialogs.size(), 2u);
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
  EXPECT_EQ(host.returnsToEdit, 1);

  // The one step takes the text away and brings it back where it was placed.
  editor->Command("undo");
  EXPECT_TRUE(List().empty());
  editor->Command("redo");
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(Bounds(0).left, 20 * kG);
  EXPECT_EQ(Bounds(0).top, -40 * kG);
}

// Near the board's top-right corner at (15990, −10), the ghost is pushed back until its bounds'
// right edge meets the board width Breite and its bottom meets 0. The click then places it there.
TEST_F(TextModeTest, GhostStaysLeftOfRightEdgeAndBelowTop) {
  host.textAnswer = Params("WIDE");
  editor->SelectMode(ToolMode::Text);
  const TIntRect b = Bounds(0);
  Move(15990, -10);
  const TFloatPoint d = editor->Feedback().GhostOffset;
  EXPECT_EQ(b.right + d.x, project.View.Breite);
  EXPECT_EQ(b.bottom + d.y, 0);
  Press(15990, -10);
  Release(15990, -10);
  EXPECT_EQ(Bounds(0).right, project.View.Breite);
  EXPECT_EQ(Bounds(0).bottom, 0);
}

// With AddNumber and StartAt 7, the dialog's text makes R7 at once. Each click places the pending
// text and makes the next, so two clicks leave R7, R8 and a pending R9, with one dialog and three
// undo steps.
TEST_F(TextModeTest, AddNumberMakesTheNextTextAtOnceAndRightButtonDeletesThePendingOne) {
  host.textAnswer = Params("R", /*addNumber=*/true, /*startAt=*/7);
  editor->SelectMode(ToolMode::Text);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"R7"}));
  Click(10 * kG, -10 * kG);
  Click(20 * kG, -10 * kG);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"R7", "R8", "R9"}));
  EXPECT_EQ(host.textDialogs.size(), 1u);
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{2}));
  EXPECT_EQ(Board().Undo.size(), 3u);

  // The right button deletes the pending R9 as a fourth undo step and returns to Edit without
  // counting as a dialog return. The counter stays at 10, past the deleted R9.
  Press(30 * kG, -10 * kG, kNoMods, vbRight);
  Release(30 * kG, -10 * kG, kNoMods, vbRight);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"R7", "R8"}));
  EXPECT_EQ(Board().Undo.size(), 4u);
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
  EXPECT_EQ(host.returnsToEdit, 0);
  EXPECT_EQ(editor->TextCounter(), 10);

  // The dialog opens with the last values and the counter.
  host.textAnswer.reset();
  // With no answer prepared the dialog is cancelled. It is still recorded with the last text, the
  // AddNumber flag and the counter 10 as its start.
  editor->SelectMode(ToolMode::Text);
  ASSERT_EQ(host.textDialogs.size(), 2u);
  EXPECT_TRUE(host.textDialogs[1].AddNumber);
  EXPECT_EQ(host.textDialogs[1].Text, "R");
  EXPECT_EQ(host.textDialogs[1].StartAt, 10);
}

// A text waiting for its click refuses the temporary zoom.
TEST_F(TextModeTest, SpaceGivesNoTemporaryZoomWhileATextIsPending) {
  host.textAnswer = Params("A");
  editor->SelectMode(ToolMode::Text);
  ASSERT_EQ(List().size(), 1u);
  EXPECT_FALSE(editor->SpaceDown().ModeChanged);
  EXPECT_EQ(editor->Mode(), ToolMode::Text);
}

// Without a prepared answer the dialog is cancelled. The mode goes back to Edit once, with no
// element, no undo step and no warning.
TEST_F(TextModeTest, CancelReturnsToEditNowAndLater) {
  editor->SelectMode(ToolMode::Text);
  EXPECT_EQ(host.textDialogs.size(), 1u);
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
  EXPECT_EQ(host.returnsToEdit, 1);
  EXPECT_TRUE(List().empty());
  EXPECT_TRUE(Board().Undo.empty());
  EXPECT_TRUE(host.warnings.empty());
}

TEST_F(TextModeTest, TextThatCannotBeGeneratedIsWarnedAboutAndNothingIsAdded) {
  // A generator that always fails makes the editor warn with this text and caption, add nothing
  // and leave no undo step.
  editor->TextGenerator() = [](TObjekt&, const TTextEditorState&) { return false; };
  host.textAnswer = Params("X");
  editor->SelectMode(ToolMode::Text);
  EXPECT_EQ(host.warnings,
            (std::vector<std::pair<std::string, std::string>>{{"The text could not be generated.", "Layout-text"}}));
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
  EXPECT_EQ(host.returnsToEdit, 1);
  EXPECT_TRUE(List().empty());
  EXPECT_TRUE(Board().Undo.empty());
}

}  // namespace
}  // namespace corvane::test
