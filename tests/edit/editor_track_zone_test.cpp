// Track and Zone modes: corners, the bend-mode knee, the rubber band, the
// right button, Delete, arrow keys, keep-out zones and the one undo step a
// drawing leaves.
#include <gtest/gtest.h>

#include "edit/corner_drawing.h"
#include "edit/editor_fixture.h"

namespace corvane::test {
namespace {

// Points relative to a corner inside the board; the grid is 10 units, so
// every point below is a grid point.
constexpr float kOx = 2000, kOy = -5000;
// Shifts a point by the base corner so that the tests can use small offsets.
TFloatPoint Rel(float x, float y) { return {kOx + x, kOy + y}; }

class CornerDrawing : public EditorFixture {
 protected:
  // Track width 50 and clearance 33 are the values a new track or zone must take on.
  CornerDrawing() {
    view.SetGrid(10);
    editor->Sizes().TrackWidth = 50;
    editor->Clearance() = 33;
  }
  void ClickAt(TFloatPoint p, TMods m = kNoMods) { Click(p.x, p.y, m); }
  void MoveTo(TFloatPoint p, TMods m = kNoMods) { Move(p.x, p.y, m); }
  // Clicks well to the right of the drawing. The point itself does not matter because the right
  // button only ends or leaves.
  void RightClick() { Click(kOx + 5000, kOy, kNoMods, vbRight); }
  const TObjekt& Newest() { return List()[List().size() - 1]; }
  // A step on the redo stack that drawing must leave alone.
  void LeaveOneRedoStep() {
    editor->Change([](TEditTransaction& t) { t.Append(std::make_unique<TObjekt>(CreateTrack(20, lyC2))); });
    editor->Command("undo");
    ASSERT_EQ(Board().Redo.size(), 1u);
    ASSERT_TRUE(Board().Undo.empty());
  }
};

// For end (100,40), mode 0 runs straight for dx-dy=60 and then diagonally, giving (60,0). Mode 1
// goes diagonal first, giving (40,40). Mode 2 goes vertical then horizontal, giving (0,40). Mode 3
// goes horizontal then vertical, giving (100,0). Mode 4 has no knee. Signs and swapped axes follow
// the longer axis, as in (-40,100) → (0,60). An axis-aligned or pure 45° end puts every knee on an
// end, so there is none.
TEST(BendKnee, TableOfModesAndKneesOnAnEnd) {
  const TFloatPoint a{0, 0};
  struct Case {
    int mode;
    TFloatPoint c;
    std::optional<TFloatPoint> knee;
  } cases[] = {
      {0, {100, 40}, TFloatPoint{60, 0}},     {1, {100, 40}, TFloatPoint{40, 40}},
      {2, {100, 40}, TFloatPoint{0, 40}},     {3, {100, 40}, TFloatPoint{100, 0}},
      {4, {100, 40}, std::nullopt},           {0, {-100, -40}, TFloatPoint{-60, 0}},
      {1, {40, -100}, TFloatPoint{40, -40}},  {0, {-40, 100}, TFloatPoint{0, 60}},
      // Knees that fall on an end are none.
      {0, {100, 0}, std::nullopt},            {1, {100, 0}, std::nullopt},
      {2, {100, 0}, std::nullopt},            {3, {0, 100}, std::nullopt},
      {0, {100, 100}, std::nullopt},          {1, {-100, 100}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<TFloatPoint> knee = BendKnee(a, c.c, c.mode);
    EXPECT_EQ(knee.has_value(), c.knee.has_value()) << c.mode << " " << c.c.x << "," << c.c.y;
    if (knee && c.knee) {
      EXPECT_EQ(*knee, *c.knee) << c.mode << " " << c.c.x << "," << c.c.y;
    }
  }
}

// Each case adds one two-click track, because a right click while drawing finishes the track and
// keeps the Track mode. That makes the list size equal the number of cases.
TEST_F(CornerDrawing, ClicksInsertTheKneeOfTheBendModeButNeverOneOnAnEnd) {
  struct Case {
    int mode;
    TFloatPoint c;
    std::vector<TFloatPoint> corners;
  } cases[] = {
      {0, {100, 40}, {Rel(0, 0), Rel(60, 0), Rel(100, 40)}},
      {1, {100, 40}, {Rel(0, 0), Rel(40, 40), Rel(100, 40)}},
      {2, {100, 40}, {Rel(0, 0), Rel(0, 40), Rel(100, 40)}},
      {3, {100, 40}, {Rel(0, 0), Rel(100, 0), Rel(100, 40)}},
      {4, {100, 40}, {Rel(0, 0), Rel(100, 40)}},
      {0, {100, 100}, {Rel(0, 0), Rel(100, 100)}},
      {3, {100, 0}, {Rel(0, 0), Rel(100, 0)}},
  };
  editor->SelectMode(ToolMode::Track);
  for (const Case& c : cases) {
    editor->SetBendMode(c.mode);
    ClickAt(Rel(0, 0));
    ClickAt(Rel(c.c.x, c.c.y));
    RightClick();
    EXPECT_EQ(Newest().Punkte, c.corners) << "bend mode " << c.mode;
  }
  EXPECT_EQ(List().size(), std::size(cases));
}

TEST_F(CornerDrawing, ATrackTakesTheCurrentValuesAndLeavesOneUndoStep) {
  LeaveOneRedoStep();
  editor->SelectMode(ToolMode::Track);
  editor->SetBendMode(4);
  ClickAt(Rel(0, 0));
  EXPECT_EQ(editor->Hint(), THint::TrackDrawing);
  // While a track is drawn, the host confines the pointer; finishing the track releases it.
  EXPECT_TRUE(host.confined);
  ClickAt(Rel(200, 0));
  ClickAt(Rel(200, -300));
  // Undo and redo are refused while the track is drawn; nothing is recorded yet.
  EXPECT_FALSE(editor->CommandEnabled("undo"));
  EXPECT_FALSE(editor->CommandEnabled("redo"));
  EXPECT_TRUE(Board().Undo.empty());
  RightClick();
  EXPECT_EQ(editor->Mode(), ToolMode::Track);
  EXPECT_EQ(editor->Hint(), THint::TrackStart);
  EXPECT_FALSE(host.confined);
  ASSERT_EQ(List().size(), 1u);
  const TObjekt& t = List()[0];
  EXPECT_EQ(t.Typ, otLeiterbahn);
  // Each corner is added as clicked. Bend mode 4 adds no knees.
  EXPECT_EQ(t.Punkte, (std::vector<TFloatPoint>{Rel(0, 0), Rel(200, 0), Rel(200, -300)}));
  // Wert1 holds the width from Sizes. The layer is the project's active layer, and the clearance
  // comes from the editor.
  EXPECT_EQ(t.Wert1, 50);
  EXPECT_EQ(t.Layer, lyC2);
  EXPECT_EQ(t.Freistanz, 33);
  EXPECT_TRUE(t.Markiert);  // shown in the properties panel
  EXPECT_TRUE(project.Modified);
  ASSERT_EQ(Board().Undo.size(), 1u);
  // Committing the track cleared the redo step left by LeaveOneRedoStep.
  EXPECT_TRUE(Board().Redo.empty());

  // The next track starts with the finished one deselected.
  ClickAt(Rel(0, -1000));
  EXPECT_FALSE(List()[0].Markiert);
  ClickAt(Rel(100, -1000));
  RightClick();
  EXPECT_EQ(Board().Undo.size(), 2u);

  // The two undos remove the tracks newest first. Redo then brings back the first track with its
  // corners.
  editor->Command("undo");
  editor->Command("undo");
  EXPECT_TRUE(List().empty());
  editor->Command("redo");
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].Punkte, (std::vector<TFloatPoint>{Rel(0, 0), Rel(200, 0), Rel(200, -300)}));
}

// The first click already puts a one-corner element in the list. The right click removes it again
// without an undo step, and the earlier redo step survives.
TEST_F(CornerDrawing, ATrackWithOnlyItsFirstCornerGoesWithoutATrace) {
  LeaveOneRedoStep();
  editor->SelectMode(ToolMode::Track);
  ClickAt(Rel(0, 0));
  ASSERT_EQ(List().size(), 1u);
  RightClick();
  EXPECT_TRUE(List().empty());
  EXPECT_TRUE(Board().Undo.empty());
  EXPECT_EQ(Board().Redo.size(), 1u);
  EXPECT_EQ(editor->Mode(), ToolMode::Track);
  // Not drawing: the right button returns to the Edit mode.
  RightClick();
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
}

// A click on the last corner again adds no corner, whether that corner is the first or a later
// one.
TEST_F(CornerDrawing, AClickOnTheLastCornerAddsNoSegmentOfNoLength) {
  editor->SelectMode(ToolMode::Track);
  ClickAt(Rel(0, 0));
  ClickAt(Rel(0, 0));
  ClickAt(Rel(100, 0));
  ClickAt(Rel(100, 0));
  RightClick();
  EXPECT_EQ(List()[0].Punkte, (std::vector<TFloatPoint>{Rel(0, 0), Rel(100, 0)}));
}

TEST_F(CornerDrawing, AQuickSecondClickArrivingAsADoubleClickIsACorner) {
  editor->SelectMode(ToolMode::Track);
  editor->SetBendMode(4);
  ClickAt(Rel(0, 0));
  MoveTo(Rel(100, 0));
  // A double-click event at a new point counts as an ordinary corner and moves the anchor there.
  editor->Mouse(Event(TViewMouseAction::DoubleClick, kOx + 100, kOy, vbLeft, kNoMods));
  EXPECT_EQ(editor->State().AnchorPoint, Rel(100, 0));
  EXPECT_EQ(editor->TrackBeingDrawn(), true);
  RightClick();
  EXPECT_EQ(List()[0].Punkte, (std::vector<TFloatPoint>{Rel(0, 0), Rel(100, 0)}));
}

// Per the table, the copper layers C1 and C2 are drawn black, while S1, I1 and O are drawn red.
TEST_F(CornerDrawing, TheRubberBandRunsThroughTheKneeInTheLayersColour) {
  struct Case {
    int layer;
    TRgb colour;
  } cases[] = {{lyC1, {0, 0, 0}}, {lyC2, {0, 0, 0}}, {lyS1, {255, 0, 0}}, {lyI1, {255, 0, 0}}, {lyO, {255, 0, 0}}};
  for (const Case& c : cases) {
    project.View.AktiverLayer = c.layer;
    editor->SelectMode(ToolMode::Track);
    // Before the first click the cursor mark follows the pointer.
    MoveTo(Rel(0, 0));
    ASSERT_EQ(editor->Feedback().Dots.size(), 1u);
    const TFeedbackDot& dot = editor->Feedback().Dots[0];
    EXPECT_EQ(dot.Centre, Rel(0, 0));
    // Before the first click, the cursor dot's diameter equals the track width of 50, drawn at
    // least 5 pixels wide.
    EXPECT_EQ(dot.Diameter, 50);
    EXPECT_EQ(dot.MinPixels, 5);
    EXPECT_EQ(dot.Colour, c.colour);
    EXPECT_TRUE(editor->Feedback().Lines.empty());

    ClickAt(Rel(0, 0));
    EXPECT_EQ(Newest().Layer, c.layer);
    editor->SetBendMode(0);
    const TEditorResponse r = Move(kOx + 100, kOy + 40);
    EXPECT_TRUE(r.FeedbackChanged);
    // Moving changes only the feedback, so the response asks for no repaint of elements.
    EXPECT_TRUE(r.Repaint.empty());  // feedback only: the list is not touched
    ASSERT_EQ(editor->Feedback().Lines.size(), 1u);
    const TFeedbackLine& band = editor->Feedback().Lines[0];
    // Mode 0 from (0,0) to (100,40) puts the knee at (60,0), and the band passes through it.
    EXPECT_EQ(band.Points, (std::vector<TFloatPoint>{Rel(0, 0), Rel(60, 0), Rel(100, 40)}));
    EXPECT_EQ(band.Width, 50);
    EXPECT_EQ(band.Mode, TPenMode::NotXor);
    EXPECT_EQ(band.Colour, c.colour) << c.layer;
    EXPECT_TRUE(editor->Feedback().Dots.empty());
    EXPECT_EQ(editor->State().KneePoint, Rel(60, 0));
    // The same point again draws nothing new.
    EXPECT_FALSE(Move(kOx + 100, kOy + 40).FeedbackChanged);
    editor->SelectMode(ToolMode::Edit);
  }
}

// The starting bend mode is 0, so Space steps it through 1, 2, 3, 4 and back to 0. The band shows
// each mode's knee, and mode 4 has none.
TEST_F(CornerDrawing, SpaceStepsTheBendModeAndTheBandFollows) {
  editor->SelectMode(ToolMode::Track);
  ClickAt(Rel(0, 0));
  MoveTo(Rel(100, 40));
  const std::vector<TFloatPoint> knees[] = {{Rel(40, 40)}, {Rel(0, 40)}, {Rel(100, 0)}, {}, {Rel(60, 0)}};
  for (int step = 0; step < 5; ++step) {
    const TEditorResponse r = editor->Key(TKey::Space, {});
    EXPECT_TRUE(editor->KeyTaken());
    EXPECT_EQ(editor->Mode(), ToolMode::Track);
    EXPECT_TRUE(r.FeedbackChanged);
    EXPECT_EQ(editor->State().BendMode, (step + 1) % 5);
    std::vector<TFloatPoint> expected{Rel(0, 0)};
    expected.insert(expected.end(), knees[step].begin(), knees[step].end());
    expected.push_back(Rel(100, 40));
    EXPECT_EQ(editor->Feedback().Lines.at(0).Points, expected) << step;
  }
  // Not drawing, Space is the temporary Zoom.
  RightClick();
  RightClick();
  editor->SelectMode(ToolMode::Track);
  editor->Key(TKey::Space, {});
  EXPECT_FALSE(editor->KeyTaken());
  EXPECT_TRUE(editor->SpaceDown().ModeChanged);
}

TEST_F(CornerDrawing, ShiftLocksTheAngleAndSnapsToOtherElementsButNotToTheTrackItself) {
  AddPad(kOx + 300, kOy + 500);
  editor->SelectMode(ToolMode::Track);
  editor->SetBendMode(4);
  ClickAt(Rel(0, 0));
  // Near its own first corner: the track being drawn does not pull.
  MoveTo(Rel(20, 20), kShift);
  EXPECT_EQ(editor->State().CursorPoint, Rel(20, 20));
  EXPECT_TRUE(editor->Feedback().Markers.empty());
  // Almost horizontal: locked to the horizontal.
  MoveTo(Rel(400, 30), kShift);
  EXPECT_EQ(editor->State().CursorPoint, Rel(400, 0));
  MoveTo(Rel(400, 30));
  EXPECT_EQ(editor->State().CursorPoint, Rel(400, 30));
  // Near the pad: pulled onto its centre, with the marker; the read-out shows it.
  MoveTo(Rel(330, 480), kShift);
  EXPECT_EQ(editor->State().CursorPoint, Rel(300, 500));
  EXPECT_TRUE(editor->State().SnapMarkerOn);
  EXPECT_EQ(editor->Feedback().Markers, (std::vector<TFloatPoint>{Rel(300, 500)}));
  EXPECT_EQ(editor->Coordinates().Point, Rel(300, 500));
  EXPECT_EQ(editor->Feedback().Lines.at(0).Points.back(), Rel(300, 500));
  // Press and Release at the raw point store the snapped point as the corner.
  Press(kOx + 330, kOy + 480, kShift);
  Release(kOx + 330, kOy + 480, kShift);
  RightClick();
  EXPECT_EQ(Newest().Punkte, (std::vector<TFloatPoint>{Rel(0, 0), Rel(300, 500)}));
}

TEST_F(CornerDrawing, DeleteRemovesTheLastCornerAndTheBandStartsAtTheNewLast) {
  editor->SelectMode(ToolMode::Track);
  editor->SetBendMode(4);
  ClickAt(Rel(0, 0));
  ClickAt(Rel(100, 0));
  ClickAt(Rel(100, 100));
  MoveTo(Rel(200, 100));
  // With mode 4, deleting (100,100) leaves a band that runs straight from (100,0) to the cursor.
  editor->Key(TKey::Delete, {});
  EXPECT_EQ(Newest().Punkte, (std::vector<TFloatPoint>{Rel(0, 0), Rel(100, 0)}));
  EXPECT_EQ(editor->State().AnchorPoint, Rel(100, 0));
  EXPECT_EQ(editor->Feedback().Lines.at(0).Points, (std::vector<TFloatPoint>{Rel(100, 0), Rel(200, 100)}));
  editor->Key(TKey::Delete, {});
  EXPECT_EQ(Newest().Punkte.size(), 1u);
  // The first corner stays while drawing.
  editor->Key(TKey::Delete, {});
  EXPECT_EQ(Newest().Punkte.size(), 1u);
  EXPECT_TRUE(editor->TrackBeingDrawn());
}

// Up and Right add 1 and Down and Left subtract 1; the modifier set here uses a step of 10. A step
// that would leave 0..9998 is refused rather than clamped: 9990+10 and 5-10 stay put, while
// 9988+10 reaches 9998. The new width goes to the drawn element and the band with no undo step.
TEST_F(CornerDrawing, ArrowKeysChangeTheWidthOfTheTrackBeingDrawnWithinItsRange) {
  editor->SelectMode(ToolMode::Track);
  // Not drawing: the arrow keys leave the width alone.
  editor->Key(TKey::Up, {});
  EXPECT_EQ(editor->Sizes().TrackWidth, 50);
  ClickAt(Rel(0, 0));
  MoveTo(Rel(100, 0));
  struct Case {
    int32_t before;
    TKey key;
    TModifiers m;
    int32_t after;
  } cases[] = {
      {50, TKey::Up, {}, 51},        {50, TKey::Right, {}, 51},   {50, TKey::Down, {}, 49},
      {50, TKey::Left, {false, true, false}, 40},                 {50, TKey::Up, {false, true, false}, 60},
      {0, TKey::Down, {}, 0},        {5, TKey::Down, {false, true, false}, 5},
      {9998, TKey::Up, {}, 9998},    {9990, TKey::Up, {false, true, false}, 9990},
      {9988, TKey::Up, {false, true, false}, 9998},               {1, TKey::Left, {}, 0},
  };
  for (const Case& c : cases) {
    editor->Sizes().TrackWidth = c.before;
    // Tells the editor that Sizes was changed directly before each key.
    editor->SizesEdited();
    editor->Key(c.key, c.m);
    EXPECT_EQ(editor->Sizes().TrackWidth, c.after) << c.before;
    EXPECT_EQ(Newest().Wert1, c.after) << c.before;
    EXPECT_EQ(editor->Feedback().Lines.at(0).Width, c.after) << c.before;
  }
  EXPECT_TRUE(Board().Undo.empty());
  ClickAt(Rel(100, 0));
  RightClick();
  EXPECT_EQ(Board().Undo.size(), 1u);
}

// The mode change commits the two clicked corners but not the pointer position. The track stays
// selected, and the change forms one undo step.
TEST_F(CornerDrawing, ChangingTheModeKeepsTheCornersPlacedSoFar) {
  editor->SelectMode(ToolMode::Track);
  editor->SetBendMode(4);
  ClickAt(Rel(0, 0));
  ClickAt(Rel(100, 0));
  MoveTo(Rel(300, 300));
  const TEditorResponse r = editor->SelectMode(ToolMode::Edit);
  EXPECT_TRUE(r.ElementsChanged);
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].Punkte, (std::vector<TFloatPoint>{Rel(0, 0), Rel(100, 0)}));
  EXPECT_TRUE(List()[0].Markiert);  // the Edit mode keeps it selected
  EXPECT_EQ(Board().Undo.size(), 1u);
  EXPECT_TRUE(editor->Feedback().Empty());
  EXPECT_FALSE(editor->TrackBeingDrawn());
  EXPECT_FALSE(host.confined);

  // The end of a gesture (a board switch, a dialog) finishes it the same way;
  // a single corner goes.
  editor->SelectMode(ToolMode::Track);
  ClickAt(Rel(0, -500));
  // A gesture ending with a single corner drops that corner, while two corners make a second
  // track.
  editor->EndGesture();
  EXPECT_EQ(List().size(), 1u);
  ClickAt(Rel(0, -500));
  ClickAt(Rel(0, -900));
  editor->EndGesture();
  EXPECT_EQ(List().size(), 2u);
  EXPECT_EQ(Board().Undo.size(), 2u);
}

TEST_F(CornerDrawing, AReplacedBoardEndsTheDrawingWithoutTouchingTheNewList) {
  editor->SelectMode(ToolMode::Track);
  ClickAt(Rel(0, 0));
  ClickAt(Rel(100, 0));
  // The new list holds only a 20-wide track. Ending the drawing must neither add the drawn corners
  // to it, select anything nor record an undo step.
  TPlatine other;
  other.Elemente.Add(CreateTrack(20, lyC1));
  std::swap(Board().Elemente, other.Elemente);
  editor->BoardReplaced();
  EXPECT_FALSE(editor->TrackBeingDrawn());
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].Wert1, 20);
  EXPECT_FALSE(List()[0].Markiert);
  EXPECT_TRUE(Board().Undo.empty());
}

TEST_F(CornerDrawing, ATrackDeletedWhileItIsDrawnEndsTheDrawing) {
  editor->SelectMode(ToolMode::Track);
  ClickAt(Rel(0, 0));
  ClickAt(Rel(100, 0));
  editor->Command("select-all");
  editor->Command("delete");
  EXPECT_TRUE(List().empty());
  // The move notices that the drawn element has gone, ends the drawing and shows the start hint
  // again. The next click then begins a new track.
  MoveTo(Rel(0, -500));
  EXPECT_FALSE(editor->TrackBeingDrawn());
  EXPECT_EQ(editor->Hint(), THint::TrackStart);
  ClickAt(Rel(0, -500));
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(Newest().Punkte, (std::vector<TFloatPoint>{Rel(0, -500)}));
}

TEST_F(CornerDrawing, TheRoutersHoverHighlightsTheTwoPadsBeforeTheFirstClick) {
  const std::size_t a = AddPad(kOx, kOy - 2000);
  const std::size_t b = AddPad(kOx + 1000, kOy - 2000);
  // The callback returns a pair of list indices only for points on the pads' row, y = kOy-2000.
  editor->SetConnectionHover([&](TFloatPoint p) -> std::optional<std::pair<long, long>> {
    if (p.y == kOy - 2000) return std::make_pair(static_cast<long>(a), static_cast<long>(b));
    return std::nullopt;
  });
  editor->SelectMode(ToolMode::Track);
  MoveTo(Rel(500, -2000));
  EXPECT_EQ(editor->Feedback().Highlighted, (std::vector<const TObjekt*>{&List()[a], &List()[b]}));
  MoveTo(Rel(500, -1000));
  EXPECT_TRUE(editor->Feedback().Highlighted.empty());
  MoveTo(Rel(500, -2000));
  ClickAt(Rel(500, -2000));
  MoveTo(Rel(600, -2000));
  // After the first click the hover no longer highlights the pads.
  EXPECT_TRUE(editor->Feedback().Highlighted.empty());
  RightClick();
  // A pad leaving the list takes the highlight with it (no pointer to a freed element).
  MoveTo(Rel(500, -2000));
  ASSERT_EQ(editor->Feedback().Highlighted.size(), 2u);
  // Removing b through a transaction drops both highlighted pointers and reports the feedback
  // change.
  const TEditorResponse r = editor->Change([&](TEditTransaction& t) { t.Remove(b); });
  EXPECT_TRUE(r.FeedbackChanged);
  EXPECT_TRUE(editor->Feedback().Highlighted.empty());
}

// Clicking the first corner again closes the zone without repeating that corner. The editor stays
// in Zone mode, and the zone takes width 50 and clearance 33.
TEST_F(CornerDrawing, AZoneClosedOnItsFirstCornerHasItOnce) {
  LeaveOneRedoStep();
  editor->SelectMode(ToolMode::Zone);
  editor->SetBendMode(4);
  ClickAt(Rel(0, 0));
  EXPECT_EQ(editor->Hint(), THint::ZoneDrawing);
  EXPECT_EQ(Newest().Geschlossen, 0);
  ClickAt(Rel(300, 0));
  ClickAt(Rel(300, -300));
  ClickAt(Rel(0, -300));
  ClickAt(Rel(0, 0));
  EXPECT_FALSE(editor->TrackBeingDrawn());
  ASSERT_EQ(List().size(), 1u);
  const TObjekt& z = List()[0];
  EXPECT_EQ(z.Typ, otFlaeche);
  EXPECT_EQ(z.Punkte, (std::vector<TFloatPoint>{Rel(0, 0), Rel(300, 0), Rel(300, -300), Rel(0, -300)}));
  EXPECT_EQ(z.Geschlossen, 1);
  EXPECT_EQ(z.Sperrflaeche, 0);
  EXPECT_EQ(z.Wert1, 50);
  EXPECT_EQ(z.Freistanz, 33);
  EXPECT_TRUE(z.Markiert);
  EXPECT_EQ(Board().Undo.size(), 1u);
  EXPECT_EQ(editor->Mode(), ToolMode::Zone);
}

// With mode 3, a horizontal run comes first. From (300,-300) back to (0,0) this gives the knee
// (0,-300), which is added before the zone closes.
TEST_F(CornerDrawing, TheClosingClickStillAddsTheKneeBeforeTheFirstCorner) {
  editor->SelectMode(ToolMode::Zone);
  editor->SetBendMode(3);
  ClickAt(Rel(0, 0));
  ClickAt(Rel(300, -300));  // knee (300, 0)
  ClickAt(Rel(0, 0));       // knee (0, -300), then closed
  EXPECT_EQ(List()[0].Punkte, (std::vector<TFloatPoint>{Rel(0, 0), Rel(300, 0), Rel(300, -300), Rel(0, -300)}));
  EXPECT_EQ(List()[0].Geschlossen, 1);
}

// Two corners are too few for a zone. The right click then leaves nothing, records no undo step
// and keeps the redo step. With three corners the zone is closed and kept.
TEST_F(CornerDrawing, TheRightButtonClosesAZoneAndTooFewCornersLeaveNothing) {
  LeaveOneRedoStep();
  editor->SelectMode(ToolMode::Zone);
  editor->SetBendMode(4);
  ClickAt(Rel(0, 0));
  ClickAt(Rel(300, 0));
  RightClick();
  EXPECT_TRUE(List().empty());
  EXPECT_TRUE(Board().Undo.empty());
  EXPECT_EQ(Board().Redo.size(), 1u);
  EXPECT_EQ(editor->Mode(), ToolMode::Zone);

  ClickAt(Rel(0, 0));
  ClickAt(Rel(300, 0));
  ClickAt(Rel(300, -300));
  RightClick();
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].Punkte.size(), 3u);
  EXPECT_EQ(List()[0].Geschlossen, 1);
  EXPECT_EQ(Board().Undo.size(), 1u);
  RightClick();
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
}

// A mode change closes a three-corner zone just as the right button does, and a two-corner zone is
// dropped without an undo step.
TEST_F(CornerDrawing, AZoneLeftOpenByAModeChangeIsFinishedAsByTheRightButton) {
  editor->SelectMode(ToolMode::Zone);
  editor->SetBendMode(4);
  ClickAt(Rel(0, 0));
  ClickAt(Rel(300, 0));
  ClickAt(Rel(300, -300));
  editor->SelectMode(ToolMode::Pad);
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].Geschlossen, 1);
  EXPECT_EQ(Board().Undo.size(), 1u);
  editor->SelectMode(ToolMode::Zone);
  ClickAt(Rel(0, -1000));
  ClickAt(Rel(300, -1000));
  editor->SelectMode(ToolMode::Edit);
  EXPECT_EQ(List().size(), 1u);
  EXPECT_EQ(Board().Undo.size(), 1u);
}

// The unrelated track shows that the arrow keys do not reach another element's width either.
TEST_F(CornerDrawing, ArrowKeysDoNotChangeWidthsInTheZoneMode) {
  AddTrack({{500, -500}, {900, -500}});
  editor->SelectMode(ToolMode::Zone);
  ClickAt(Rel(0, 0));
  ClickAt(Rel(300, 0));
  editor->Key(TKey::Up, {});
  editor->Key(TKey::Up, {false, true, false});
  EXPECT_EQ(editor->Sizes().TrackWidth, 50);
  EXPECT_EQ(Newest().Wert1, 50);
}

// A cutout drawn on a side layer (S1 or S2) goes to that side's copper layer (C1 or C2). On other
// layers it keeps the active layer, and without a cutout the active layer always stays. The cutout
// flag sets Sperrflaeche.
TEST_F(CornerDrawing, CutoutZonesAreKeepOutsOnTheCopperLayerOfTheSide) {
  struct Case {
    int active;
    bool cutout;
    int layer;
  } cases[] = {{lyS1, true, lyC1}, {lyS2, true, lyC2}, {lyC1, true, lyC1}, {lyI1, true, lyI1},
               {lyO, true, lyO},   {lyS1, false, lyS1}, {lyS2, false, lyS2}};
  for (const Case& c : cases) {
    project.View.AktiverLayer = c.active;
    editor->SelectMode(ToolMode::Zone, c.cutout);
    EXPECT_EQ(editor->CutoutDown(), c.cutout);
    ClickAt(Rel(0, 0));
    ClickAt(Rel(300, 0));
    ClickAt(Rel(300, -300));
    RightClick();
    EXPECT_EQ(Newest().Layer, c.layer) << c.active << c.cutout;
    EXPECT_EQ(Newest().Sperrflaeche, c.cutout ? 1 : 0) << c.active << c.cutout;
  }
  EXPECT_EQ(List().size(), std::size(cases));
}

}  // namespace
}  // namespace corvane::test
