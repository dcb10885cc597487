// The Edit mode driven by mouse events without a window.
#include <gtest/gtest.h>

#include "edit/editor_fixture.h"
#include "geom/element_bounds.h"
#include "geom/hit_test.h"
#include "geom/text_strokes.h"

namespace corvane::test {
namespace {

using EditMode = EditorFixture;

// Shift-clicks toggle membership one pad at a time: adding b keeps a, and shift-clicking a again
// drops only a.
TEST_F(EditMode, ShiftClickAddsAndTogglesWithoutDeselectingOthers) {
  const std::size_t a = AddPad(2000, -2000), b = AddPad(5000, -2000);
  Click(2000, -2000);
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{a}));
  Click(5000, -2000, kShift);
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{a, b}));
  Click(2000, -2000, kShift);
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{b}));
  // A plain click elsewhere on the board deselects everything.
  Click(8000, -8000);
  EXPECT_TRUE(Selected().empty());
  // Selection changes alone never push an undo step.
  EXPECT_TRUE(Board().Undo.empty());
}

TEST_F(EditMode, ClickingAGroupSelectsTheGroupUnlessAltIsHeld) {
  const std::size_t a = AddPad(2000, -2000), b = AddPad(5000, -2000);
  AddPad(8000, -2000);
  // Both pads share group 4, so clicking either one selects the pair; the third pad stays
  // ungrouped.
  List()[a].Gruppen = {4};
  List()[b].Gruppen = {4};
  Click(2000, -2000);
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{a, b}));
  // A click on empty space clears the group selection, so the Alt-click starts from nothing.
  Click(8000, -8000);
  Click(5000, -2000, kAlt);
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{b}));
}

// Press on a selected track: on a corner the corner moves, elsewhere the
// whole track; a grouped track always moves whole.
TEST_F(EditMode, CornerDragVersusMoveVersusGroupedMove) {
  // Each case presses at a different point of the same horizontal track and says whether only the
  // first corner or the whole track should follow the drag.
  struct Case {
    const char* what;
    float pressX;  // along the track from (2000, -3000) to (6000, -3000)
    bool grouped;
    bool cornerMoves;
  } cases[] = {
      {"on the first corner", 2000, false, true},
      {"on the track between corners", 3000, false, false},
      {"on the corner of a grouped track", 2000, true, false},
  };
  for (const Case& c : cases) {
    // The list and undo stack are reset per case, so the track index and the single-undo-step
    // check hold for each case on its own.
    List().Clear();
    Board().Undo.clear();
    const std::size_t t = AddTrack({{2000, -3000}, {6000, -3000}});
    if (c.grouped) List()[t].Gruppen = {1};
    // The press in Drag acts on an already selected track, so the track is selected first by
    // clicking its midpoint, away from both corners.
    Click(4000, -3000);  // select
    ASSERT_EQ(Selected(), (std::vector<std::size_t>{t})) << c.what;
    // The offset of 1270 is ten grid steps of 127, so snapping leaves it exact: the first corner
    // goes from (2000, -3000) to (3270, -4270).
    Drag(c.pressX, -3000, c.pressX + 1270, -3000 - 1270);
    const std::vector<TFloatPoint>& p = List()[t].Punkte;
    if (c.cornerMoves) {
      EXPECT_EQ(p[0], (TFloatPoint{3270, -4270})) << c.what;
      EXPECT_EQ(p[1], (TFloatPoint{6000, -3000})) << c.what;
    } else {
      EXPECT_EQ(p[0], (TFloatPoint{3270, -4270})) << c.what;
      EXPECT_EQ(p[1], (TFloatPoint{7270, -4270})) << c.what;
    }
    EXPECT_EQ(Board().Undo.size(), 1u) << c.what;
  }
}

TEST_F(EditMode, MovesGoByWholeGridStepsAndByExactTravelWithCtrl) {
  const std::size_t p = AddPad(2000, -2000);
  // 400 / 127 is about 3.15, which rounds to 3 (381 units); -300 / 127 is about -2.36, which
  // rounds to -2 (-254 units).
  Drag(2000, -2000, 2400, -2300);  // 400 / -300: 3 and -2 steps of 127 (ties to even: 2.36 -> 2)
  EXPECT_FLOAT_EQ(List()[p].X, 2000 + 3 * 127.0f);
  EXPECT_FLOAT_EQ(List()[p].Y, -2000 - 2 * 127.0f);
  const float x = List()[p].X, y = List()[p].Y;
  // With Ctrl the travel skips the grid: 430 and -170 are not multiples of 127, yet the pad lands
  // on them within float tolerance.
  Drag(x, y, x + 430, y - 170, kCtrl);
  EXPECT_NEAR(List()[p].X, x + 430, 0.01);
  EXPECT_NEAR(List()[p].Y, y - 170, 0.01);
}

TEST_F(EditMode, AMoveIsClampedAtTheBoardEdge) {
  // The drag heads far past the board, and the selection bounds must still end within x >= 0 and y
  // <= 0.
  const std::size_t p = AddPad(500, -500);  // outer radius 90: left edge at x = 410
  Drag(500, -500, -3000, 3000);
  const TIntRect bounds = *SelectionBounds(List());
  EXPECT_GE(bounds.left, 0);
  EXPECT_LE(bounds.bottom, 0);
  // The pad still moved toward the target, so the clamp stops the move instead of rejecting it.
  EXPECT_LT(List()[p].X, 500);
  EXPECT_GT(List()[p].Y, -500);
}

TEST_F(EditMode, ClickWithoutMovingChangesNothingAndRecordsNoStep) {
  const std::size_t t = AddTrack({{2000, -3000}, {6000, -3000}});
  Click(4000, -3000);
  // Pressing on a corner of the selected track and releasing in place must not change the corner.
  Click(2000, -3000);  // arms a corner drag of the selected track, no move
  Click(4000, -3000);  // a move of the selection, no travel
  EXPECT_EQ(List()[t].Punkte, (std::vector<TFloatPoint>{{2000, -3000}, {6000, -3000}}));
  EXPECT_TRUE(Board().Undo.empty());
  // No step, so the project is not marked modified either.
  EXPECT_FALSE(project.Modified);
}

TEST_F(EditMode, VirtualNodeReleasedAtItsStartLeavesTheTrackUnchanged) {
  const std::size_t t = AddTrack({{2000, -3000}, {6000, -3000}});
  Click(3000, -3000);
  // With virtual nodes enabled, the midpoint of the track's only segment reports kVirtualNodeBase,
  // the first virtual node.
  ASSERT_EQ(NodeAt(List()[t], {4000, -3000}, view.Zoom(), true), kVirtualNodeBase);
  // The pointer hovers at the midpoint before the press, as in each press sequence here.
  Move(4000, -3000);
  Press(4000, -3000);
  Move(4000, -3500);  // the corner is inserted at the first move
  EXPECT_TRUE(editor->State().VirtualNodeInserted);
  EXPECT_EQ(List()[t].Punkte.size(), 3u);
  // Returning to the press point and releasing removes the inserted corner again, leaves no undo
  // step and clears the feedback.
  Move(4000, -3000);
  Release(4000, -3000);
  EXPECT_EQ(List()[t].Punkte, (std::vector<TFloatPoint>{{2000, -3000}, {6000, -3000}}));
  EXPECT_TRUE(Board().Undo.empty());
  EXPECT_TRUE(editor->Feedback().Empty());

  // Dragged away, the new corner stays, as one undo step.
  Move(4000, -3000);
  Press(4000, -3000);
  // -3635 is -3000 minus five grid steps of 127, so the new corner lands exactly where it is
  // released.
  Move(4000, -3635);
  Release(4000, -3635);
  ASSERT_EQ(List()[t].Punkte.size(), 3u);
  EXPECT_EQ(List()[t].Punkte[1], (TFloatPoint{4000, -3635}));
  ASSERT_EQ(Board().Undo.size(), 1u);
  // Undo of the insertion asks for a full repaint and takes the track back to two points.
  ASSERT_TRUE(editor->Command("undo").RepaintAll);
  EXPECT_EQ(List()[t].Punkte.size(), 2u);
}

TEST_F(EditMode, ArcEndsTurnInFifteenDegreeStepsOrOneWithCtrl) {
  // The ring spans radii 950 to 1050 around (5000, -5000), so its mid radius is 1000.
  TObjekt arc = CreateCircle({5000, -5000}, 1050, 950, lyS1, psCircular);
  arc.Wert2 = 0;   // start
  arc.Wert1 = 90;  // stop
  List().Add(std::move(arc));
  // (5000, -4000) lies 1000 units straight up from the centre, on the ring at 90 degrees, inside
  // the arc from 0 to 90.
  Click(5000, -4000);  // on the ring at 90 degrees: selects
  ASSERT_EQ(Selected(), (std::vector<std::size_t>{0}));
  // The start point at mid radius (1000) on +x.
  Move(6000, -5000);
  Press(6000, -5000);
  // 0.906 and 0.423 are cos and sin of 25 degrees; 25 / 15 is about 1.67, which rounds to 2 steps,
  // so the start becomes 30.
  Move(5000 + 1000 * 0.906f, -5000 + 1000 * 0.423f);  // 25 degrees: 30 in steps of 15
  EXPECT_EQ(List()[0].Wert2, 30);
  // The coordinate display shows the start and stop angles while the end is turned.
  ASSERT_TRUE(editor->Coordinates().ArcAngles.has_value());
  EXPECT_EQ(editor->Coordinates().ArcAngles->first, 30);
  EXPECT_EQ(editor->Coordinates().ArcAngles->second, 90);
  // Holding Ctrl at the same point switches to one-degree steps, so the start becomes exactly 25.
  Move(5000 + 1000 * 0.906f, -5000 + 1000 * 0.423f, kCtrl);
  EXPECT_EQ(List()[0].Wert2, 25);
  Release(5000 + 1000 * 0.906f, -5000 + 1000 * 0.423f, kCtrl);
  // The whole turn is one undo step, and undo returns the start to 0.
  EXPECT_EQ(Board().Undo.size(), 1u);
  editor->Command("undo");
  EXPECT_EQ(List()[0].Wert2, 0);
}

TEST_F(EditMode, FrameSelectsWhatItsRegionTouches) {
  // A diagonal track whose bounds reach into the frame but whose region
  // does not, and a pad inside the frame.
  const std::size_t track = AddTrack({{1000, -1000}, {3000, -3000}}, 50);
  const std::size_t pad = AddPad(6000, -1500);
  // At x = 2600 the track sits at y = -2600, below the frame's span of -1100 to -2000, so only the
  // pad is inside its region.
  Drag(2600, -1100, 7000, -2000);  // starts on empty space
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{pad}));
  // From x = 1500 to 2000 the track's y runs -1500 to -2000, inside the frame, so the track is now
  // selected too.
  Drag(1500, -1100, 7000, -2000);  // now across the track
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{track, pad}));
  EXPECT_TRUE(editor->Feedback().Empty());
}

TEST_F(EditMode, EndingAGestureLeavesListAndBothStacksAsTheyWere) {
  const std::size_t t = AddTrack({{2000, -3000}, {6000, -3000}});
  const std::size_t p = AddPad(2000, -6000);
  // One step on each stack.
  Drag(2000, -6000, 2254, -6000);
  editor->Command("undo");
  ASSERT_EQ(Board().Undo.size(), 0u);
  ASSERT_EQ(Board().Redo.size(), 1u);
  Click(4000, -3000);
  Move(4000, -3000);
  Press(4000, -3000);  // virtual node
  Move(4000, -4000);
  ASSERT_EQ(List()[t].Punkte.size(), 3u);
  // The gesture is cut off mid-drag of a freshly inserted virtual corner.
  const TEditorResponse r = editor->EndGesture();
  EXPECT_EQ(List()[t].Punkte, (std::vector<TFloatPoint>{{2000, -3000}, {6000, -3000}}));
  // The pad is back at 2000 from the earlier undo, and ending the gesture does not touch it or
  // either stack.
  EXPECT_EQ(List()[p].X, 2000.0f);
  EXPECT_EQ(Board().Undo.size(), 0u);
  EXPECT_EQ(Board().Redo.size(), 1u);
  EXPECT_TRUE(editor->Feedback().Empty());
  EXPECT_TRUE(r.FeedbackChanged);
}

TEST_F(EditMode, GhostFollowsTheMoveAndTheListChangesOnlyAtRelease) {
  const std::size_t p = AddPad(2000, -2000);
  Move(2000, -2000);
  Press(2000, -2000);
  Move(2100, -2000);  // the first move after the press is ignored
  Move(2254, -2000);
  ASSERT_EQ(editor->Feedback().Ghost.size(), 1u);
  // The ghost points at the list element itself, drawn shifted by GhostOffset, rather than at a
  // copy.
  EXPECT_EQ(editor->Feedback().Ghost[0], &List()[p]);
  // Only the move to 2254 counts: 254 is two grid steps.
  EXPECT_EQ(editor->Feedback().GhostOffset, (TFloatPoint{254, 0}));
  EXPECT_TRUE(editor->Coordinates().Displacement);
  // The list keeps its old position until release.
  EXPECT_EQ(List()[p].X, 2000.0f);
  const TEditorResponse r = Release(2254, -2000);
  EXPECT_EQ(List()[p].X, 2254.0f);
  EXPECT_TRUE(editor->Feedback().Empty());
  EXPECT_TRUE(r.ElementsChanged);
  // The old and the new place are repainted.
  bool oldPlace = false, newPlace = false;
  // Both the old and the new position must fall inside some repaint rectangle.
  for (const TIntRect& a : r.Repaint) {
    oldPlace = oldPlace || RectContains(a, {2000, -2000});
    newPlace = newPlace || RectContains(a, {2254, -2000});
  }
  EXPECT_TRUE(oldPlace && newPlace);
  EXPECT_TRUE(project.Modified);
}

TEST_F(EditMode, ShiftMovesSnapOntoAnotherElement) {
  const std::size_t moving = AddPad(2000, -2000);
  // The other pad's 4030 and -2020 are not on the 127 grid, so landing on them exactly shows that
  // the snap went to the element.
  AddPad(4030, -2020);  // off the grid
  // Shift at the press would toggle the selection: it is held while moving.
  Move(2000, -2000);
  Press(2000, -2000);
  // Eight steps of 250 bring the pointer to (4000, -2000), near the target pad, with Shift held.
  for (int i = 1; i <= 8; ++i) Move(2000.0f + 250 * i, -2000, kShift);
  Release(4000, -2000, kShift);
  EXPECT_EQ(List()[moving].X, 4030.0f);
  EXPECT_EQ(List()[moving].Y, -2020.0f);
}

TEST_F(EditMode, DeleteKeyAndDeleteCommandRepaintTheDeletedElements) {
  AddPad(2000, -2000);
  AddPad(6000, -2000);
  editor->Command("select-all");
  EXPECT_EQ(Selected().size(), 2u);
  // Delete with no modifiers removes the whole selection and reports the changed elements.
  const TEditorResponse r = editor->Key(TKey::Delete, {});
  EXPECT_TRUE(List().empty());
  EXPECT_TRUE(r.ElementsChanged);
  bool first = false, second = false;
  for (const TIntRect& a : r.Repaint) {
    first = first || RectContains(a, {2000, -2000});
    second = second || RectContains(a, {6000, -2000});
  }
  EXPECT_TRUE(first && second);
  // Undo brings both pads back but leaves nothing selected.
  editor->Command("undo");
  EXPECT_EQ(List().size(), 2u);
  EXPECT_TRUE(Selected().empty());
}

TEST_F(EditMode, ArrowKeysMoveTheSelectionByTheGridOrOneUnitWithCtrl) {
  const std::size_t p = AddPad(2000, -2000);
  Click(2000, -2000);
  // Right moves one grid step: 2000 becomes 2127.
  editor->Key(TKey::Right, {});
  EXPECT_FLOAT_EQ(List()[p].X, 2127);
  // Going by the test's name, this modifier set is Ctrl: Up then moves one unit, raising Y from
  // -2000 to -1999.
  editor->Key(TKey::Up, TModifiers{false, true, false});
  EXPECT_FLOAT_EQ(List()[p].Y, -1999);
  // Each key press is its own undo step.
  EXPECT_EQ(Board().Undo.size(), 2u);
}

TEST_F(EditMode, RightClickOnACornerOpensTheCornerMenu) {
  const std::size_t t = AddTrack({{2000, -3000}, {4000, -3000}, {6000, -3000}});
  Click(3000, -3000);
  // The middle point (4000, -3000) is a corner of the track selected by the click before.
  Click(4000, -3000, kNoMods, vbRight);
  ASSERT_EQ(host.menus.size(), 1u);
  const std::vector<TMenuItem>& m = host.menus[0];
  ASSERT_EQ(m.size(), 5u);
  EXPECT_EQ(m[0].Caption, "Remove corner");
  EXPECT_EQ(m[4].Caption, "Split track");
  // The right-click keeps the track selected.
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{t}));
}

TEST_F(EditMode, RightClickElsewhereOpensTheElementMenuInItsOrder) {
  const std::size_t p = AddPad(2000, -2000);
  List()[p].Name = "R1";
  // The pad is not selected before this right-click; the press selects it, which enables Copy and
  // Rotate.
  Click(2000, -2000, kNoMods, vbRight);
  ASSERT_EQ(host.menus.size(), 1u);
  std::vector<std::string> captions;
  for (const TMenuItem& item : host.menus[0]) captions.push_back(item.Caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Properties", "Copy", "Cut", "Paste", "Duplicate", "Tile...",
                                                "Delete", "Name...", "Select: ", "Rotate", "Mirror horizontal",
                                                "Mirror vertical", "Change board side", "Set to layer",
                                                "Build group", "Split group", "Set origin"}));
  // The "Select: " entry carries the element's name as its suffix.
  EXPECT_EQ(host.menus[0][8].Suffix, "R1");
  EXPECT_TRUE(host.menus[0][1].Enabled);   // Copy: the pad is selected now
  EXPECT_TRUE(host.menus[0][9].Enabled);    // Rotate: a selection
  EXPECT_FALSE(host.menus[0][14].Enabled);  // Build group: one element only
  const TMenuItem& layers = host.menus[0][13];
  // The layer submenu lists seven layers; the inner layer I1 is greyed out because the board has
  // none.
  ASSERT_EQ(layers.Items.size(), 7u);
  EXPECT_EQ(layers.Items[4].Caption, "I1");
  EXPECT_FALSE(layers.Items[4].Enabled);  // no inner layers
  // Choosing an entry carries it out.
  host.menuAnswers = {"delete"};
  Click(2000, -2000, kNoMods, vbRight);
  EXPECT_TRUE(List().empty());
}

TEST_F(EditMode, DoubleClickOnATextEditsItAndSwallowsTheNextClick) {
  TTextParams params;
  params.content = "AB";
  params.height = 500;
  List().Add(CreateText({3000, -3000}, params, lyS1, TTextEditorState{lyS1, 40}));
  const TIntRect before = TextBounds(List()[0]);
  ASSERT_FALSE(List()[0].Striche.empty());
  // The first point of the first stroke is surely on the text, so the double-click hits it.
  const TFloatPoint inside = List()[0].Striche[0].Punkte.at(0);  // on a stroke
  TTextDialogParams edited;
  edited.Text = "ABCD";
  edited.Height = 500;
  // The scripted text dialog returns "ABCD" at the same height.
  host.textAnswer = edited;
  Move(inside.x, inside.y);
  editor->Mouse(Event(TViewMouseAction::DoubleClick, inside.x, inside.y, vbLeft, kNoMods));
  ASSERT_EQ(host.textDialogs.size(), 1u);
  // The dialog opens with the current text.
  EXPECT_EQ(host.textDialogs[0].Text, "AB");
  EXPECT_EQ(List()[0].Text, "ABCD");
  // Four characters at the same height make the text's bounds wider than the two-character text's.
  EXPECT_GT(TextBounds(List()[0]).right - TextBounds(List()[0]).left, before.right - before.left);
  EXPECT_EQ(Board().Undo.size(), 1u);
  EXPECT_TRUE(editor->State().SwallowNextClick);
  // The press after the edit is swallowed, so no selection frame starts and the editor is not
  // busy.
  Press(8000, -8000);  // swallowed: no frame begins
  EXPECT_FALSE(editor->Busy());
  Release(8000, -8000);
}

}  // namespace
}  // namespace corvane::test
