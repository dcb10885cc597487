// Commands and keys while a mouse button is held on the selection: the
// gesture ends before they change the board, so that nothing of it points
// at elements that are gone; and commands that leave elements wholly
// outside the board say how many.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "edit/editor_fixture.h"
#include "edit/dialog_values.h"
#include "geom/element_create.h"

namespace corvane::test {
namespace {

using HeldGesture = EditorFixture;

// The selection is removed or replaced while its move or its corner drag
// runs; the pointer moves on and the button comes up.
TEST_F(HeldGesture, TheGestureEndsBeforeACommandRemovesItsElements) {
  const struct {
    const char* what;
    bool cornerDrag;  // pressed on the corner of a selected track, else on the track
    std::function<void(TEditor&)> remove;
  } cases[] = {
      {"delete command", false, [](TEditor& e) { e.Command("delete"); }},
      {"delete key", false, [](TEditor& e) { e.Key(TKey::Delete, {}); }},
      {"cut", false, [](TEditor& e) { e.Command("cut"); }},
      {"delete during a corner drag", true, [](TEditor& e) { e.Command("delete"); }},
      {"cut during a corner drag", true, [](TEditor& e) { e.Command("cut"); }},
      {"undo during a corner drag", true, [](TEditor& e) { e.Command("undo"); }},
      {"rotate during a corner drag", true, [](TEditor& e) { e.Command("rotate"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    List().Clear();
    Board().Undo.clear();
    Board().Redo.clear();
    editor->BoardReplaced();
    AddPad(8000, -2000);
    const std::size_t t = AddTrack({{2000, -3000}, {6000, -3000}, {6000, -6000}}, 200);
    // One step to undo: the pad moved.
    Drag(8000, -2000, 8254, -2000);
    const std::vector<TFloatPoint> corners = List()[t].Punkte;
    Click(4000, -3000);  // the track alone is selected
    ASSERT_EQ(Selected(), (std::vector<std::size_t>{t}));
    const float x = c.cornerDrag ? 6000 : 3000;
    Move(x, -3000);
    Press(x, -3000);
    Move(x + 100, -3100);
    Move(x + 1270, -4270);  // the corner's open change or the move's ghost
    c.remove(*editor);
    EXPECT_TRUE(editor->Feedback().Ghost.empty());
    EXPECT_EQ(editor->State().NodeElement, -1);
    Move(x + 2540, -5540);
    Release(x + 2540, -5540);
    EXPECT_TRUE(editor->Feedback().Empty());
    // Only the command's own change remains: undone, the board is as before it.
    if (std::string(c.what).rfind("undo", 0) != 0) {
      editor->Command("undo");
      ASSERT_EQ(List().size(), 2u);
      EXPECT_EQ(List()[t].Punkte, corners);
    } else {
      EXPECT_EQ(List()[0].X, 8000.0f);  // the pad's move was undone
      EXPECT_EQ(List()[t].Punkte, corners);
    }
  }
}

// A command that only looks (zoom, copy) lets the move go on.
TEST_F(HeldGesture, LookingCommandsKeepTheMove) {
  const std::size_t p = AddPad(2000, -2000);
  Click(2000, -2000);
  Move(2000, -2000);
  Press(2000, -2000);
  Move(2100, -2000);
  Move(2254, -2000);
  editor->Command("copy");
  editor->Command("zoom-selection");
  Release(2254, -2000);
  EXPECT_EQ(List()[p].X, 2254.0f);
}

// A ghost left pointing at elements a change outside the editor took away
// (the list changed under the gesture) is dropped, not drawn.
TEST_F(HeldGesture, AChangeFromOutsideEndsTheGesture) {
  AddPad(2000, -2000);
  editor->Command("select-all");
  Move(2000, -2000);
  Press(2000, -2000);
  Move(2100, -2000);
  Move(2254, -2000);
  ASSERT_FALSE(editor->Feedback().Ghost.empty());
  editor->Change([](TEditTransaction& t) { t.Remove(0); });
  EXPECT_TRUE(editor->Feedback().Ghost.empty());
  Move(2540, -2000);
  Release(2540, -2000);
  EXPECT_TRUE(List().empty());
}

// The tile dialog's answer.
class TTileHost : public TRecordingHost {
 public:
  std::optional<TTileParams> ChooseTile() override { return tile; }
  std::optional<TTileParams> tile;
};

// Commands that leave elements wholly outside the board count them; a
// command that keeps them on the board counts none.
TEST_F(HeldGesture, CommandsSayHowManyElementsTheyLeftOutsideTheBoard) {
  const struct {
    const char* command;
    std::size_t outside;
  } cases[] = {
      {"rotate", 1},    // about the selection's centre: one pad leaves the board
      {"mirror-h", 0},  // mirrored within the selection's box
      {"tile", 2},      // a row whose second copy lies beyond the right edge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    List().Clear();
    TTileHost tileHost;
    tileHost.tile = TTileParams{true, 2, 2, 2, 20000, 0};
    TEditor e(project, view, undo, clipboard, hotkeys, tileHost);
    e.SetRotationAngle(90);
    // A wide selection along the bottom edge: turned upright it sticks out.
    AddPad(200, -9800);
    AddPad(15800, -9800);
    e.Command("select-all");
    EXPECT_EQ(e.Command(c.command).OutsideBoard, c.outside);
  }
}

}  // namespace
}  // namespace corvane::test
