// The six aligns move units (an ungrouped element, or the selected members of
// one group) to the edges and centre lines of the selection's box.

#include <gtest/gtest.h>

#include "edit/editor_fixture.h"

namespace corvane::test {
namespace {

struct AlignCase {
  const char* command;
  TFloatPoint single;  // displacement of the lone pad
  TFloatPoint group;   // displacement of both group members
};

// Pad P at (1000, -1000), box x 910..1090, y -1090..-910; group G of pads at
// (3000, -4000) and (3500, -4200), box x 2910..3590, y -4290..-3910. The
// whole box is x 910..3590, y -4290..-910; the top is the largest y.
const AlignCase kAlignCases[] = {
    {"align-top", {0, 0}, {0, 3000}},
    {"align-bottom", {0, -3200}, {0, 0}},
    {"align-left", {0, 0}, {-2000, 0}},
    {"align-right", {2500, 0}, {0, 0}},
    {"align-hcentre", {1250, 0}, {-1000, 0}},
    {"align-vcentre", {0, -1600}, {0, 1500}},
};

class AlignCommandsTest : public EditorFixture {};

TEST_F(AlignCommandsTest, UnitsMeetTheEdgeOrCentreOfTheWholeSelection) {
  for (const AlignCase& c : kAlignCases) {
    SCOPED_TRACE(c.command);
    List().Clear();
    Board().Undo.clear();
    const std::size_t p = AddPad(1000, -1000);
    const std::size_t g1 = AddPad(3000, -4000), g2 = AddPad(3500, -4200);
    const std::size_t idle = AddPad(8000, -8000);
    List()[g1].Gruppen = List()[g2].Gruppen = {1};
    for (std::size_t i : {p, g1, g2}) List()[i].Markiert = 1;
    ASSERT_TRUE(editor->CommandEnabled(c.command));
    editor->Command(c.command);
    EXPECT_EQ(List()[p].X, 1000 + c.single.x);
    EXPECT_EQ(List()[p].Y, -1000 + c.single.y);
    EXPECT_EQ(List()[g1].X, 3000 + c.group.x);
    EXPECT_EQ(List()[g1].Y, -4000 + c.group.y);
    EXPECT_EQ(List()[g2].X, 3500 + c.group.x);
    EXPECT_EQ(List()[g2].Y, -4200 + c.group.y);
    EXPECT_EQ(List()[idle].X, 8000);
    EXPECT_EQ(Board().Undo.size(), 1u);
  }
}

TEST_F(AlignCommandsTest, LeftAlignUsesTheRegionBoxOfATrack) {
  // The track's left edge is its first corner less half its width.
  const std::size_t track = AddTrack({{2000, -2000}, {3000, -2500}}, 100);
  const std::size_t pad = AddPad(1000, -3000);
  List()[track].Markiert = List()[pad].Markiert = 1;
  editor->Command("align-left");
  EXPECT_EQ(List()[track].Punkte[0].x, 960);
  EXPECT_EQ(List()[track].Punkte[1].x, 1960);
  EXPECT_EQ(List()[pad].X, 1000);
}

TEST_F(AlignCommandsTest, OneUnitIsNotAligned) {
  const std::size_t a = AddPad(1000, -1000), b = AddPad(3000, -3000);
  List()[a].Gruppen = List()[b].Gruppen = {2};
  List()[a].Markiert = List()[b].Markiert = 1;
  EXPECT_FALSE(editor->CommandEnabled("align-left"));
  editor->Command("align-left");
  EXPECT_EQ(List()[b].X, 3000);
  EXPECT_TRUE(Board().Undo.empty());
}

}  // namespace
}  // namespace corvane::test
