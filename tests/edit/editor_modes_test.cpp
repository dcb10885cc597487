// Choosing modes, the Zoom mode, Space, hints, cursors, commands and the
// transaction every change goes through.
#include <gtest/gtest.h>

#include "edit/editor_fixture.h"
#include "edit/tool_modes.h"
#include "edit/editor_texts.h"
#include "geom/transforms.h"

namespace corvane::test {
namespace {

using Modes = EditorFixture;

// Each case starts from Edit with the track marked, so keepsSelection shows only whether entering
// that mode clears the track's mark. Edit, Zoom and Connections keep it.
TEST_F(Modes, EveryModeHasItsCursorHintAndEntryActions) {
  struct Case {
    ToolMode mode;
    TCursorKind cursor;
    THint hint;
    bool keepsSelection;
  } cases[] = {
      {ToolMode::Edit, TCursorKind::Arrow, THint::Edit, true},
      {ToolMode::Track, TCursorKind::Arrow, THint::TrackStart, false},
      {ToolMode::Pad, TCursorKind::Arrow, THint::Pad, false},
      {ToolMode::Zoom, TCursorKind::Magnifier, THint::ZoomIdle, true},
      {ToolMode::Zone, TCursorKind::Arrow, THint::ZoneStart, false},
      {ToolMode::Circle, TCursorKind::Circle, THint::Circle, false},
      {ToolMode::Test, TCursorKind::TestProbe, THint::Test, false},
      {ToolMode::Connections, TCursorKind::Connect, THint::ConnectionFirst, true},  // only pads deselected
      {ToolMode::Autoroute, TCursorKind::Autoroute, THint::Autoroute, false},
      {ToolMode::Measure, TCursorKind::Arrow, THint::Measure, false},
      {ToolMode::SmdPad, TCursorKind::Arrow, THint::SmdPad, false},
      {ToolMode::SolderMask, TCursorKind::Connect, THint::SolderMask, false},
  };
  const std::size_t track = AddTrack({{2000, -3000}, {6000, -3000}});
  for (const Case& c : cases) {
    // Returning to Edit and marking the track again before every case keeps one case's effect on
    // mode or selection from leaking into the next.
    editor->SelectMode(ToolMode::Edit);
    List()[track].Markiert = 1;
    const TEditorResponse r = editor->SelectMode(c.mode);
    EXPECT_TRUE(r.ModeChanged);
    EXPECT_EQ(editor->Mode(), c.mode);
    // The caption streamed after each expectation names the mode in a failure message.
    EXPECT_EQ(editor->Cursor(), c.cursor) << ToolModeEntry(c.mode).Caption;
    EXPECT_EQ(editor->Hint(), c.hint) << ToolModeEntry(c.mode).Caption;
    EXPECT_EQ(List()[track].Markiert != 0, c.keepsSelection) << ToolModeEntry(c.mode).Caption;
    // Every hint the table names must have a non-empty text.
    EXPECT_FALSE(QString(HintText(c.hint)).isEmpty());
  }
}

// The solder mask view follows SolderMask mode, not the current mode. During Space's temporary
// Zoom it stays on, and only choosing Edit turns it off. Both real mode switches ask for a full
// repaint.
TEST_F(Modes, TheSolderMaskViewFollowsItsModeButNotTheTemporaryZoom) {
  EXPECT_TRUE(editor->SelectMode(ToolMode::SolderMask).RepaintAll);
  EXPECT_TRUE(editor->SolderMaskView());
  editor->SpaceDown();
  EXPECT_EQ(editor->Mode(), ToolMode::Zoom);
  EXPECT_TRUE(editor->SolderMaskView());
  editor->SpaceUp();
  EXPECT_EQ(editor->Mode(), ToolMode::SolderMask);
  EXPECT_TRUE(editor->SelectMode(ToolMode::Edit).RepaintAll);
  EXPECT_FALSE(editor->SolderMaskView());
}

TEST_F(Modes, SpaceGivesATemporaryZoomExceptWhereItIsRefused) {
  // With the second argument true, Zone is entered with the cutout button down. The temporary zoom
  // releases the button, and SpaceUp restores mode and button together.
  editor->SelectMode(ToolMode::Zone, true);
  EXPECT_TRUE(editor->CutoutDown());
  editor->SpaceDown();
  EXPECT_EQ(editor->Mode(), ToolMode::Zoom);
  EXPECT_FALSE(editor->CutoutDown());
  editor->SpaceUp();
  EXPECT_EQ(editor->Mode(), ToolMode::Zone);
  EXPECT_TRUE(editor->CutoutDown());  // the remembered cutout button comes back
  // Both modes open their dialog first; answered with OK they stay.
  TTextDialogParams text;
  text.Text = "A";
  // textAnswer feeds the Text dialog and specialForm, a one-pad shape, feeds the SpecialForm one,
  // so each mode is really active when Space is tried.
  host.textAnswer = text;
  host.specialForm = std::vector<TObjekt>{CreatePad({0, 0}, lyC1, psCircular, 30, 90)};
  for (ToolMode refused : {ToolMode::Text, ToolMode::SpecialForm}) {
    editor->SelectMode(refused);
    ASSERT_EQ(editor->Mode(), refused);
    // A refused Space reports no mode change and leaves the mode as it was.
    EXPECT_FALSE(editor->SpaceDown().ModeChanged);
    EXPECT_EQ(editor->Mode(), refused);
  }
  // Not while the left button is held.
  editor->SelectMode(ToolMode::Edit);
  // The held left button blocks the temporary zoom. Release ends the gesture so that the next
  // steps start with no button down.
  Press(8000, -8000);
  editor->SpaceDown();
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
  Release(8000, -8000);
  // Any other mode choice releases the cutout button.
  editor->SelectMode(ToolMode::Zone, true);
  editor->SelectMode(ToolMode::Track);
  EXPECT_FALSE(editor->CutoutDown());
}

// A left click zooms in and a right click zooms out, giving 0.14 and then 0.1. Each click pushes
// one entry onto the zoom history.
TEST_F(Modes, ZoomClicksFramesAndTheRightButton) {
  editor->SelectMode(ToolMode::Zoom);
  Click(9000, -6000);
  EXPECT_NEAR(view.Zoom(), 0.14, 1e-9);
  EXPECT_EQ(view.ZoomHistory().size(), 1u);
  // The clicked point is in the middle of the view.
  const TIntPoint centre = view.WorldToDevice({9000, -6000});
  EXPECT_NEAR(centre.x - view.HPos(), 800, 2);
  EXPECT_NEAR(centre.y - view.VPos(), 500, 2);

  Click(4000, -3000, kNoMods, vbRight);
  EXPECT_NEAR(view.Zoom(), 0.1, 1e-9);
  EXPECT_EQ(view.ZoomHistory().size(), 2u);

  // A frame of 40 x 20 mm fills the view.
  Drag(1000, -1000, 5000, -3000);
  // The drag spans 4000 x 2000 units. Fitting it must zoom in past 0.35 and leave no frame behind
  // in the feedback.
  EXPECT_GT(view.Zoom(), 0.35);
  EXPECT_TRUE(editor->Feedback().Empty());
  // The frame added a third history entry, so zoom-previous returns to 0.1, the value after the
  // right click.
  EXPECT_TRUE(editor->Command("zoom-previous").ViewChanged);
  EXPECT_NEAR(view.Zoom(), 0.1, 1e-9);
}

// Escape leaves Track for Edit, and the letter bound to row 3 of the hotkeys chooses Pad.
TEST_F(Modes, EscapeAndHotkeysChooseModes) {
  editor->SelectMode(ToolMode::Track);
  const TEditorResponse r = editor->Key(TKey::Escape, {});
  EXPECT_TRUE(r.ModeChanged);
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
  editor->Key(LetterKey(hotkeys.Key(3)), {});  // the Pad row
  EXPECT_EQ(editor->Mode(), ToolMode::Pad);
}

TEST_F(Modes, DrawingModesShowTheCrossHairAtTheSnappedPoint) {
  editor->SelectMode(ToolMode::Pad);
  // On the 127 grid, 1000 rounds to 1016, and both the cross-hair and the coordinate display show
  // the snapped point.
  Move(1000, -1000);
  ASSERT_TRUE(editor->Feedback().CrossHair.has_value());
  EXPECT_EQ(*editor->Feedback().CrossHair, (TFloatPoint{1016, -1016}));  // 8 grid steps of 127
  EXPECT_EQ(editor->Coordinates().Point, (TFloatPoint{1016, -1016}));
  // Ctrl turns snapping off, so the cross-hair sits on the raw point.
  Move(1000, -1000, kCtrl);
  EXPECT_EQ(*editor->Feedback().CrossHair, (TFloatPoint{1000, -1000}));
  // With the Fadenkreuz option off and Pad chosen again, the next move shows no cross-hair.
  editor->Options().Fadenkreuz = false;
  editor->SelectMode(ToolMode::Pad);
  Move(2000, -2000);
  EXPECT_FALSE(editor->Feedback().CrossHair.has_value());
}

// 100 units make a millimetre. X is 3540 − 1000 = 2540 units from the origin, which is 25.4 mm or
// 1000 mil. Y is −500 − (−2000) = 1500 units, which is 15 mm.
TEST_F(Modes, CoordinateTextsInMillimetresAndMil) {
  view.SetOriginScaled(1000 * 1000, -500 * 1000);  // origin at (10 mm, -5 mm)
  TCoordinateTexts t = CoordinateTexts({{3540, -2000}, false, std::nullopt}, view);
  EXPECT_EQ(t.XLabel, " X:");
  EXPECT_EQ(t.X, "25.4 mm");
  EXPECT_EQ(t.Y, "15 mm");  // y grows downwards from the origin
  view.SetUnit(umMil);
  t = CoordinateTexts({{3540, -2000}, false, std::nullopt}, view);
  EXPECT_EQ(t.X, "1000 mil");
  // A displacement (second field true) is printed without the origin and labelled dX. 254 units
  // are 2.54 mm or 100 mil, and −127 becomes a positive 50 mil. It is expected in red.
  t = CoordinateTexts({{254, -127}, true, std::nullopt}, view);
  EXPECT_EQ(t.XLabel, "dX:");
  EXPECT_EQ(t.X, "100 mil");
  EXPECT_EQ(t.Y, "50 mil");
  EXPECT_TRUE(t.Red);
}

// On an empty board undo, copy and select-all are off, and each turns on only once its state
// exists. Connections mode turns delete off even with a selection.
TEST_F(Modes, CommandsFollowTheirStates) {
  EXPECT_FALSE(editor->CommandEnabled("undo"));
  EXPECT_FALSE(editor->CommandEnabled("copy"));
  EXPECT_FALSE(editor->CommandEnabled("select-all"));
  EXPECT_FALSE(editor->CommandEnabled("rotate"));  // a command of a later part
  // handled starts true, so the false result proves that Command wrote it for the unknown name.
  bool handled = true;
  editor->Command("no-such-command", &handled);
  EXPECT_FALSE(handled);
  AddPad(2000, -2000);
  EXPECT_TRUE(editor->CommandEnabled("select-all"));
  editor->Command("select-all");
  EXPECT_TRUE(editor->CommandEnabled("copy"));
  editor->Command("copy");
  // Copy puts the one selected pad on the clipboard.
  EXPECT_EQ(clipboard.size(), 1u);
  editor->SelectMode(ToolMode::Connections);
  EXPECT_FALSE(editor->CommandEnabled("delete"));
}

// zoom-objects fits the two pads at above 0.5, and zoom-board leaves a second history entry.
// zoom-previous pops back to the objects' zoom, which leaves one entry.
TEST_F(Modes, ZoomCommandsKeepAHistory) {
  AddPad(2000, -2000);
  AddPad(3000, -2500);
  EXPECT_TRUE(editor->Command("zoom-objects").ViewChanged);
  EXPECT_GT(view.Zoom(), 0.5);
  EXPECT_TRUE(editor->Command("zoom-board").ViewChanged);
  EXPECT_EQ(view.ZoomHistory().size(), 2u);
  editor->Command("zoom-previous");
  EXPECT_GT(view.Zoom(), 0.5);
  // Nothing selected: zoom-selection does nothing and leaves no history entry.
  EXPECT_FALSE(editor->Command("zoom-selection").ViewChanged);
  EXPECT_EQ(view.ZoomHistory().size(), 1u);
}

// Dragging with the middle button 30 device units right and 20 up moves the scroll position 30
// left and 20 down, so the board follows the pointer.
TEST_F(Modes, MiddleButtonPansAndPointsAreConfinedWhileAButtonIsHeld) {
  view.SetZoom(0.4, false);
  view.ScrollTo(1000, 1000);
  const int32_t h = view.HPos(), v = view.VPos();
  const TIntPoint start = view.WorldToDevice({4000, -4000});
  editor->Mouse(MakeViewMouseEvent(view, TViewMouseAction::Press, start, vbMiddle, vbMiddle, false, false, false));
  const TEditorResponse r = editor->Mouse(MakeViewMouseEvent(view, TViewMouseAction::Move, {start.x + 30, start.y - 20},
                                                             vbNone, vbMiddle, false, false, false));
  EXPECT_TRUE(r.ViewChanged);
  EXPECT_EQ(view.HPos(), h - 30);
  EXPECT_EQ(view.VPos(), v + 20);
  editor->Mouse(MakeViewMouseEvent(view, TViewMouseAction::Release, start, vbMiddle, vbNone, false, false, false));

  // A frame dragged beyond the visible part ends at its edge.
  const TIntPoint inside{view.HPos() + 100, view.VPos() + 100};
  // A left press starts a selection frame. The move goes 500 device units left of the visible
  // part, yet the frame's far corner stays at the world x of the visible left edge.
  editor->Mouse(MakeViewMouseEvent(view, TViewMouseAction::Press, inside, vbLeft, vbLeft, false, false, false));
  editor->Mouse(MakeViewMouseEvent(view, TViewMouseAction::Move, {view.HPos() - 500, view.VPos() + 50}, vbNone,
                                   vbLeft, false, false, false));
  ASSERT_TRUE(editor->Feedback().Frame.has_value());
  EXPECT_NEAR(editor->Feedback().Frame->second.x, view.DeviceToWorld({view.HPos(), 0}, false).x, 1e-3);
  // With the pointer outside the view, auto-scroll is requested, and one tick lowers HPos.
  EXPECT_TRUE(editor->AutoScrollWanted());
  const int32_t before = view.HPos();
  EXPECT_TRUE(editor->AutoScrollTick().ViewChanged);
  EXPECT_LT(view.HPos(), before);
}

// Modes that follow the pointer scroll at an edge without a held button,
// until the pointer leaves the area; Edit and Pad modes only with the button.
TEST_F(Modes, PointerFollowingModesScrollAtAnEdgeUntilThePointerLeaves) {
  view.SetZoom(0.5, false);
  view.ScrollTo(2000, 1000);
  List().Add(CreatePad({1000, -1000}, lyC1, psCircular, 30, 90));
  const struct {
    ToolMode mode;
    bool scrolls;
  } cases[] = {{ToolMode::Edit, false},        {ToolMode::Pad, false},        {ToolMode::Connections, true},
               {ToolMode::SolderMask, true},   {ToolMode::Placement, true}};
  for (const auto& c : cases) {
    // Placement is not chosen directly here. It is entered by copying the marked pad and pasting
    // it.
    if (c.mode == ToolMode::Placement) {
      List()[0].Markiert = 1;
      editor->Command("copy");
      editor->Command("paste");
    } else {
      editor->SelectMode(c.mode);
    }
    ASSERT_EQ(editor->Mode(), c.mode);
    // Two device units inside the left edge of the visible part, with no button held.
    const TIntPoint edge{view.HPos() + 2, view.VPos() + 300};
    editor->Mouse(MakeViewMouseEvent(view, TViewMouseAction::Move, edge, vbNone, vbNone, false, false, false));
    EXPECT_EQ(editor->AutoScrollWanted(), c.scrolls) << ToolModeEntry(c.mode).Caption;
    // Leaving the drawing area ends the scroll request in every mode.
    editor->PointerLeft();
    EXPECT_FALSE(editor->AutoScrollWanted()) << ToolModeEntry(c.mode).Caption;
  }
}

// p and q are joined by rubber bands both ways. Moving p by 1000 in x must therefore repaint its
// old place, its new place and a band from (3000, −2000) to q.
TEST_F(Modes, AChangeMarksModifiedAndReportsOldAndNewAreas) {
  const std::size_t p = AddPad(2000, -2000);
  const std::size_t q = AddPad(6000, -6000);
  List()[p].Luftlinien = {List()[q].Id()};
  List()[q].Luftlinien = {List()[p].Id()};
  // Begin() records an undo step. Modify hands out the element to change, and Commit finishes the
  // change.
  auto change = editor->Begin();
  MoveElement(change->Modify(p), 1000, 0);
  change->Commit();
  const TEditorResponse r = editor->Command("repaint");  // collects what the change reported
  EXPECT_TRUE(project.Modified);
  EXPECT_TRUE(r.ElementsChanged);
  bool oldPlace = false, newPlace = false, band = false;
  for (const TIntRect& a : r.Repaint) {
    oldPlace = oldPlace || RectContains(a, {2000, -2000});
    newPlace = newPlace || RectContains(a, {3000, -2000});
    band = band || (RectContains(a, {3000, -2000}) && RectContains(a, {6000, -6000}));
  }
  EXPECT_TRUE(oldPlace && newPlace && band);
  // Without an undo step everything else still happens.
  project.Modified = false;
  // Begin(false) makes a change with no undo step. The modified flag is set again, while the undo
  // list keeps only the one step of the move.
  auto quiet = editor->Begin(false);
  quiet->Modify(p).Name = "R2";
  quiet->Commit();
  EXPECT_TRUE(project.Modified);
  EXPECT_EQ(Board().Undo.size(), 1u);
}

}  // namespace
}  // namespace corvane::test
