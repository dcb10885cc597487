// The Connections, Solder-mask and Special form modes: hovering, the
// connection toggle, the solder-mask toggle, the placement of a shape, and
// hover state that survives changes of the list.
#include <gtest/gtest.h>

#include <algorithm>

#include "edit/editor_fixture.h"
#include "geom/element_bounds.h"
#include "geom/element_points.h"

namespace corvane::test {
namespace {

// Reports whether some area fully holds r. Each area is normalised first, and r's vertical edges
// are taken through min and max, so it works whichever way either rectangle stores top and bottom.
bool Covers(const std::vector<TIntRect>& areas, const TIntRect& r) {
  return std::any_of(areas.begin(), areas.end(), [&](const TIntRect& a) {
    const TIntRect n = NormaliseRect(a);
    return n.left <= r.left && n.right >= r.right && n.top <= std::min(r.top, r.bottom) &&
           n.bottom >= std::max(r.top, r.bottom);
  });
}

// Two pads, a and b, at different places, with the editor already in Connections mode. The test
// bodies only click, move and check.
class Connections : public EditorFixture {
 protected:
  Connections() {
    a = AddPad(2000, -2000);
    b = AddPad(6000, -3000);
    editor->SelectMode(ToolMode::Connections);
  }
  // The accessors look elements up in the list on each call instead of keeping references.
  TObjekt& A() { return List()[a]; }
  TObjekt& B() { return List()[b]; }
  // Indices of the two pads, set in the constructor.
  std::size_t a = 0, b = 0;
};

TEST_F(Connections, TheHoveredPadIsHighlightedWithoutSelectingIt) {
  AddTrack({{1000, -5000}, {3000, -5000}});
  // A pad on silkscreen layer lyS1, which must never be highlighted.
  List().Add(CreatePad({8000, -2000}, lyS1, psCircular, 30, 90));
  // The list size taken before the Add is the index the SMD pad receives.
  const std::size_t smd = List().size();
  List().Add(CreateSmdPad({8000, -6000}, 200, 100, lyC1));

  Move(2000, -2000);
  ASSERT_EQ(editor->Feedback().Highlighted.size(), 1u);
  EXPECT_EQ(editor->Feedback().Highlighted[0], &A());
  // HoveredPad is a list index stored as long, with -1 meaning no pad.
  EXPECT_EQ(editor->State().HoveredPad, static_cast<long>(a));
  // Hovering highlights a pad but does not set its Markiert.
  EXPECT_EQ(A().Markiert, 0);
  Move(8000, -6000);
  ASSERT_EQ(editor->Feedback().Highlighted.size(), 1u);
  EXPECT_EQ(editor->Feedback().Highlighted[0], &List()[smd]);
  // A track and a pad on a silkscreen layer are no pads to connect.
  for (const TFloatPoint p : {TFloatPoint{2000, -5000}, TFloatPoint{8000, -2000}, TFloatPoint{12000, -8000}}) {
    Move(p.x, p.y);
    EXPECT_TRUE(editor->Feedback().Highlighted.empty()) << p.x << ", " << p.y;
    EXPECT_EQ(editor->State().HoveredPad, -1);
  }
}

TEST_F(Connections, ConnectingAndDisconnectingChangeBothListsInOneStepEach) {
  Click(2000, -2000);
  // The first click only makes a pending; the hint then asks for the second pad.
  EXPECT_EQ(editor->State().PendingPad, static_cast<long>(a));
  EXPECT_EQ(editor->Hint(), THint::ConnectionSecond);
  // The dotted rubber line runs from the pending pad's centre to the raw pointer.
  Move(4015, -2507);
  ASSERT_EQ(editor->Feedback().Lines.size(), 1u);
  const TFeedbackLine& line = editor->Feedback().Lines[0];
  EXPECT_EQ(line.Style, TPenStyle::Dot);
  EXPECT_EQ(line.Colour, (TRgb{0, 0, 255}));
  EXPECT_EQ(line.Points, (std::vector<TFloatPoint>{ElementCentre(A()), {4020, -2510}}));
  // Nothing is committed while the gesture is still pending.
  EXPECT_TRUE(Board().Undo.empty());

  Move(6000, -3000);
  Press(6000, -3000);
  // The press's response is saved before Release replaces last, because it is the press that must
  // repaint both pads.
  const TEditorResponse connected = last;
  Release(6000, -3000);
  EXPECT_EQ(A().Luftlinien, std::vector<ObjRef>{B().Id()});
  EXPECT_EQ(B().Luftlinien, std::vector<ObjRef>{A().Id()});
  // Both Luftlinien lists change within one undo step.
  EXPECT_EQ(Board().Undo.size(), 1u);
  EXPECT_EQ(editor->State().PendingPad, -1);
  EXPECT_TRUE(editor->Feedback().Lines.empty());
  EXPECT_EQ(editor->Hint(), THint::ConnectionFirst);
  // The new connection line between the pads is drawn.
  const TIntRect both = UnionRect(ElementBounds(A(), project.LayerState()), ElementBounds(B(), project.LayerState()));
  EXPECT_TRUE(Covers(connected.Repaint, both));

  // The same two pads again, in the other order: the connection goes.
  Click(6000, -3000);
  Move(2000, -2000);
  Press(2000, -2000);
  const TEditorResponse disconnected = last;
  Release(2000, -2000);
  EXPECT_TRUE(A().Luftlinien.empty());
  EXPECT_TRUE(B().Luftlinien.empty());
  EXPECT_EQ(Board().Undo.size(), 2u);
  EXPECT_TRUE(Covers(disconnected.Repaint, both));  // the old line is wiped

  // The two undos take back the disconnection and then the connection.
  editor->Command("undo");
  EXPECT_EQ(A().Luftlinien, std::vector<ObjRef>{B().Id()});
  EXPECT_EQ(B().Luftlinien, std::vector<ObjRef>{A().Id()});
  editor->Command("undo");
  EXPECT_TRUE(A().Luftlinien.empty());
  EXPECT_TRUE(B().Luftlinien.empty());
}

// A already lists B, but B does not list A. Connecting fills in B's list without adding a second B
// to A's.
TEST_F(Connections, AOneSidedEntryIsCompletedNotDoubled) {
  A().Luftlinien = {B().Id()};
  Click(2000, -2000);
  Click(6000, -3000);
  EXPECT_EQ(A().Luftlinien, std::vector<ObjRef>{B().Id()});
  EXPECT_EQ(B().Luftlinien, std::vector<ObjRef>{A().Id()});
}

// A second click on the pending pad and a click on empty space both leave the lists, the undo
// stack and project.Modified untouched, and a stays pending.
TEST_F(Connections, ClickingThePendingPadAgainOrEmptySpaceDoesNothing) {
  Click(2000, -2000);
  Click(2000, -2000);
  Click(4000, -6000);
  EXPECT_TRUE(A().Luftlinien.empty());
  EXPECT_TRUE(Board().Undo.empty());
  EXPECT_EQ(editor->State().PendingPad, static_cast<long>(a));
  EXPECT_FALSE(project.Modified);
}

// The first right click only drops the pending pad. The second right click leaves for the Edit
// mode.
TEST_F(Connections, TheRightButtonDropsThePendingPadThenLeavesTheMode) {
  Click(2000, -2000);
  Move(4000, -4000);
  ASSERT_FALSE(editor->Feedback().Lines.empty());
  Click(4000, -4000, kNoMods, vbRight);
  EXPECT_EQ(editor->Mode(), ToolMode::Connections);
  EXPECT_EQ(editor->State().PendingPad, -1);
  EXPECT_TRUE(editor->Feedback().Lines.empty());
  // The next click starts afresh: no connection from the dropped pad.
  Click(6000, -3000);
  EXPECT_TRUE(B().Luftlinien.empty());
  EXPECT_EQ(editor->State().PendingPad, static_cast<long>(b));
  // B is pending at this point, so two right clicks are needed to leave the mode.
  Click(4000, -4000, kNoMods, vbRight);
  Click(4000, -4000, kNoMods, vbRight);
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
  EXPECT_TRUE(editor->Feedback().Empty());
}

// Neither the Delete key nor the delete command removes anything in this mode, although the track
// is marked.
TEST_F(Connections, DeleteDeletesNothing) {
  const std::size_t track = AddTrack({{1000, -5000}, {3000, -5000}});
  List()[track].Markiert = 1;
  editor->Key(TKey::Delete, {});
  editor->Command("delete");
  EXPECT_EQ(List().size(), 3u);
  EXPECT_TRUE(Board().Undo.empty());
}

// Checks that the stored indices follow the transactions made through editor->Change.
TEST_F(Connections, HoverAndPendingFollowChangesOfTheList) {
  Click(2000, -2000);  // a pending
  Move(6000, -3000);   // b hovered
  ASSERT_EQ(editor->Feedback().Highlighted.size(), 1u);
  // An element inserted in front moves both pads one place on.
  editor->Change([](TEditTransaction& t) { t.Insert(0, std::make_unique<TObjekt>(CreateTrack(20, lyC1))); });
  EXPECT_EQ(editor->State().PendingPad, static_cast<long>(a + 1));
  EXPECT_EQ(editor->State().HoveredPad, static_cast<long>(b + 1));
  // The hovered pad removed: its highlight goes with it, nothing points at it.
  editor->Change([&](TEditTransaction& t) { t.Remove(b + 1); });
  // Removing the hovered pad clears both its highlight and HoveredPad. The pending index stays.
  EXPECT_TRUE(editor->Feedback().Highlighted.empty());
  EXPECT_EQ(editor->State().HoveredPad, -1);
  EXPECT_EQ(editor->State().PendingPad, static_cast<long>(a + 1));
  // Undo ends the gesture.
  editor->Command("undo");
  EXPECT_EQ(editor->State().PendingPad, -1);
  EXPECT_TRUE(editor->Feedback().Empty());
  // The gesture after the undo connects the pad now at index a + 1 again.
  Click(2000, -2000);
  Click(6000, -3000);
  EXPECT_EQ(List()[a + 1].Luftlinien.size(), 1u);
}

// One pad on lyC1, with the editor in SolderMask mode.
class SolderMask : public EditorFixture {
 protected:
  SolderMask() {
    pad = AddPad(2000, -2000, lyC1);
    editor->SelectMode(ToolMode::SolderMask);
  }
  std::size_t pad = 0;
};

// SolderMaskView follows the mode: on inside it, off once the Edit mode is chosen.
TEST_F(SolderMask, TheViewIsOnWhileInTheMode) {
  EXPECT_TRUE(editor->SolderMaskView());
  editor->SelectMode(ToolMode::Edit);
  EXPECT_FALSE(editor->SolderMaskView());
}

TEST_F(SolderMask, AClickTogglesTheOpeningOfTheHoveredElementWithAnUndoStep) {
  // Move returns the editor's response, so its Repaint can be checked.
  const TEditorResponse hover = Move(2000, -2000);
  ASSERT_EQ(editor->Feedback().Highlighted.size(), 1u);
  EXPECT_EQ(editor->State().HoveredElement, static_cast<long>(pad));
  // The element's area grown by 10 pixels (100 units at zoom 0.1) is drawn again.
  EXPECT_TRUE(Covers(hover.Repaint, GrowRect(ElementBounds(List()[pad], project.LayerState()), 100)));

  // New pads have their opening; the click takes it away, the next gives it back.
  ASSERT_EQ(List()[pad].Loetstopp, 1);
  // Press and release are sent one at a time. Together they toggle Loetstopp from 1 to 0.
  Press(2000, -2000);
  Release(2000, -2000);
  EXPECT_EQ(List()[pad].Loetstopp, 0);
  EXPECT_EQ(Board().Undo.size(), 1u);
  Click(2000, -2000);
  EXPECT_EQ(List()[pad].Loetstopp, 1);
  EXPECT_EQ(Board().Undo.size(), 2u);
  editor->Command("undo");
  EXPECT_EQ(List()[pad].Loetstopp, 0);
  // Undo takes back only the second toggle and leaves the pad unmarked.
  EXPECT_EQ(List()[pad].Markiert, 0);
}

// lyC1 and lyC2 count. lyI1 counts only when Durchkontaktiert is set, and lyS1 never counts.
TEST_F(SolderMask, OnlyElementsOnCopperSideOneOrTwoCount) {
  struct Case {
    uint8_t layer;
    bool through;
    bool hovers;
  } cases[] = {{lyC1, false, true},  {lyC2, false, true}, {lyI1, false, false},
               {lyI1, true, true},   {lyS1, false, false}};
  for (const Case& c : cases) {
    List().Clear();
    TObjekt p = CreatePad({5000, -5000}, c.layer, psCircular, 30, 90);
    p.Durchkontaktiert = c.through ? 1 : 0;
    List().Add(std::move(p));
    // The list was refilled directly rather than through editor->Change, so the editor is told the
    // board was replaced.
    editor->BoardReplaced();
    Move(5000, -5000);
    EXPECT_EQ(editor->Feedback().Highlighted.size(), c.hovers ? 1u : 0u) << int{c.layer} << " " << c.through;
    Click(5000, -5000);
    // New pads start with Loetstopp 1, so a click changes it to 0 only where the pad was hovered.
    EXPECT_EQ(List()[0].Loetstopp, c.hovers ? 0 : 1) << int{c.layer} << " " << c.through;
  }
}

TEST_F(SolderMask, NothingHoveredNothingChangesAndTheRightButtonLeaves) {
  // A click with nothing under the pointer adds no undo step.
  Click(9000, -9000);
  EXPECT_TRUE(Board().Undo.empty());
  Move(2000, -2000);
  // The right button leaves the mode without toggling the hovered pad.
  Click(2000, -2000, kNoMods, vbRight);
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
  EXPECT_EQ(List()[pad].Loetstopp, 1);
  EXPECT_TRUE(editor->Feedback().Highlighted.empty());
}

// Grid 100 makes a pointer at (1010, -1990) snap to (1000, -2000).
class SpecialForm : public EditorFixture {
 protected:
  SpecialForm() { view.SetGrid(100); }
  // A track and a pad around the origin, as the dialog hands them over.
  static std::vector<TObjekt> Shape() {
    std::vector<TObjekt> shape;
    TObjekt track = CreateTrack(40, lyC1);
    track.Punkte = {{0, 0}, {300, 0}};
    shape.push_back(std::move(track));
    shape.push_back(CreatePad({0, 0}, lyC1, psCircular, 30, 90));
    return shape;
  }
};

// host.specialForm is left unset here. The dialog still opens once, the mode falls back to Edit,
// and host.returnsToEdit counts that return.
TEST_F(SpecialForm, CancelReturnsToEdit) {
  List().Add(CreatePad({5000, -5000}, lyC1, psCircular, 30, 90));
  List()[0].Markiert = 1;
  editor->SelectMode(ToolMode::SpecialForm);
  EXPECT_EQ(host.specialFormDialogs, 1);
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
  EXPECT_EQ(host.returnsToEdit, 1);
  EXPECT_EQ(List()[0].Markiert, 0);  // entering deselected
  EXPECT_TRUE(Board().Undo.empty());
}

TEST_F(SpecialForm, TheGhostFollowsAndEachClickPlacesOneGroup) {
  // With a shape ready, entering the mode keeps SpecialForm active.
  host.specialForm = Shape();
  editor->SelectMode(ToolMode::SpecialForm);
  ASSERT_EQ(editor->Mode(), ToolMode::SpecialForm);
  Move(1010, -1990);
  ASSERT_EQ(editor->Feedback().OwnGhost.size(), 2u);
  // The ghost keeps the shape's own coordinates and carries the snapped pointer as a separate
  // GhostOffset.
  EXPECT_EQ(editor->Feedback().GhostOffset, (TFloatPoint{1000, -2000}));
  EXPECT_EQ(editor->Feedback().OwnGhost[0].Punkte[1], (TFloatPoint{300, 0}));
  EXPECT_TRUE(List().empty());

  Press(1010, -1990);
  Release(1010, -1990);
  ASSERT_EQ(List().size(), 2u);
  // The placed track is the shape moved by the snapped offset.
  EXPECT_EQ(List()[0].Punkte, (std::vector<TFloatPoint>{{1000, -2000}, {1300, -2000}}));
  EXPECT_EQ(ElementCentre(List()[1]), (TFloatPoint{1000, -2000}));
  // Both placed elements share one new non-zero group, and neither is marked.
  EXPECT_NE(List()[0].LastGroupId(), 0);
  EXPECT_EQ(List()[0].LastGroupId(), List()[1].LastGroupId());
  EXPECT_EQ(List()[0].Markiert + List()[1].Markiert, 0);
  EXPECT_EQ(Board().Undo.size(), 1u);

  Click(4000, -3000);
  ASSERT_EQ(List().size(), 4u);
  EXPECT_EQ(List()[2].Punkte[0], (TFloatPoint{4000, -3000}));
  EXPECT_EQ(List()[2].LastGroupId(), List()[3].LastGroupId());
  // Each placement gets its own group id.
  EXPECT_NE(List()[2].LastGroupId(), List()[0].LastGroupId());
  EXPECT_EQ(Board().Undo.size(), 2u);
  EXPECT_EQ(editor->Mode(), ToolMode::SpecialForm);
  // Space gives no temporary Zoom here.
  EXPECT_FALSE(editor->SpaceDown().ModeChanged);
  editor->SpaceUp();
  EXPECT_EQ(editor->Mode(), ToolMode::SpecialForm);

  // Undo removes only the last placement.
  editor->Command("undo");
  EXPECT_EQ(List().size(), 2u);
  Click(4000, -3000, kNoMods, vbRight);
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
  EXPECT_TRUE(editor->Feedback().Empty());
  // Leaving with the right button does not count as a return to Edit on the host.
  EXPECT_EQ(host.returnsToEdit, 0);
}

}  // namespace
}  // namespace corvane::test
