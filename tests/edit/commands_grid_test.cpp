// Snap to grid by reference points; units keep their shape.

#include <gtest/gtest.h>

#include "edit/editor_fixture.h"

namespace corvane::test {
namespace {

// The fixture's grid is 127 world units from the origin (0, 0).
class GridCommandsTest : public EditorFixture {
 protected:
  void SelectAllElements() {
    for (TObjekt& e : List()) e.Markiert = 1;
  }
};

TEST_F(GridCommandsTest, TrackMovesByItsFirstCornerOnly) {
  const std::size_t t = AddTrack({{1000, -1000}, {1500, -1300}, {1700, -900}});
  SelectAllElements();
  editor->Command("snap-to-grid");
  // 1000 is nearest to 8 x 127 = 1016: the whole track moves by (16, -16).
  const std::vector<TFloatPoint> expected{{1016, -1016}, {1516, -1316}, {1716, -916}};
  EXPECT_EQ(List()[t].Punkte, expected);
  EXPECT_EQ(Board().Undo.size(), 1u);
}

struct ReferenceCase {
  const char* what;
  TObjekt element;
  TFloatPoint after;  // the reference point after the snap
};

// The reference point read from the element's own fields: the midpoint of
// corners 0 and 2 of an SMD pad, the position of every other kind here.
TFloatPoint ReadReference(const TObjekt& e) {
  if (e.Typ == otSmdPad)
    return {(e.Punkte[0].x + e.Punkte[2].x) / 2, (e.Punkte[0].y + e.Punkte[2].y) / 2};
  return {e.X, e.Y};
}

TObjekt Text(bool strokes) {
  TObjekt t = CreateText({1000, -1000}, {"A", 100, 1, 0, false, false, 0}, lyS1);
  if (strokes) GenerateTextStrokes(t, {lyS1, 20});
  return t;
}

TEST_F(GridCommandsTest, EachKindSnapsItsReferencePoint) {
  const ReferenceCase cases[] = {
      {"pad centre", CreatePad({1000, -1000}, lyC1, psCircular, 30, 90), {1016, -1016}},
      {"SMD centre", CreateSmdPad({1200, -1100}, 80, 40, lyC1), {1143, -1143}},
      {"circle centre", CreateCircle({1000, -1000}, 100, 80, lyS1, psCircular), {1016, -1016}},
      {"text with strokes: position", Text(true), {1016, -1016}},
      {"text without strokes stays", Text(false), {1000, -1000}},
  };
  for (const ReferenceCase& c : cases) {
    SCOPED_TRACE(c.what);
    List().Clear();
    List().Add(c.element).Markiert = 1;
    editor->Command("snap-to-grid");
    const TFloatPoint at = ReadReference(List()[0]);
    EXPECT_NEAR(at.x, c.after.x, 0.01);
    EXPECT_NEAR(at.y, c.after.y, 0.01);
  }
}

TEST_F(GridCommandsTest, GroupMovesByItsFirstPadAndKeepsItsShape) {
  // The track comes first in the list, but the pad decides.
  const std::size_t t = AddTrack({{1000, -1000}, {2000, -2000}});
  const std::size_t p = AddPad(2000, -2000);
  List()[t].Gruppen = List()[p].Gruppen = {3};
  SelectAllElements();
  editor->Command("snap-to-grid");
  // 2000 is nearest to 16 x 127 = 2032.
  EXPECT_EQ(List()[p].X, 2032);
  EXPECT_EQ(List()[p].Y, -2032);
  EXPECT_EQ(List()[t].Punkte[0], (TFloatPoint{1032, -1032}));
  EXPECT_EQ(List()[t].Punkte[1], (TFloatPoint{2032, -2032}));
}

TEST_F(GridCommandsTest, GroupWithoutPadsMovesByItsFirstMembersReference) {
  const std::size_t c = List().size();
  List().Add(CreateCircle({1300, -1300}, 100, 80, lyS1, psCircular));
  const std::size_t t = AddTrack({{1000, -1000}, {1100, -1000}});
  List()[c].Gruppen = List()[t].Gruppen = {2};
  SelectAllElements();
  editor->Command("snap-to-grid");
  // The circle comes first: 1300 is nearest to 10 x 127 = 1270, a move of -30.
  EXPECT_EQ(List()[c].X, 1270);
  EXPECT_EQ(List()[c].Y, -1270);
  EXPECT_EQ(List()[t].Punkte[0], (TFloatPoint{970, -970}));
}

}  // namespace
}  // namespace corvane::test
