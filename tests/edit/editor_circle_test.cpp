// Circle mode: the centre at the press, the rubber circle of the drag and the
// circle the release creates (radius = the larger axis distance).
#include <gtest/gtest.h>

#include "edit/editor_fixture.h"

namespace corvane::test {
namespace {

constexpr float kCx = 3000, kCy = -4000;

class CircleDrawing : public EditorFixture {
 protected:
  CircleDrawing() {
    // One pixel is one world unit and so is the grid: every point is exact.
    view.SetZoom(1.0, false);
    view.SetGrid(1);
    view.ScrollTo(2500, 3500);
    editor->Sizes().TrackWidth = 25;
    editor->Clearance() = 44;
    editor->SelectMode(ToolMode::Circle);
  }
  // Drags from the centre to centre + (dx, dy).
  void DragBy(float dx, float dy) { Drag(kCx, kCy, kCx + dx, kCy + dy); }
};

TEST_F(CircleDrawing, TheRadiusIsTheLargerAxisDistanceNotTheEuclideanOne) {
  DragBy(30, 40);
  ASSERT_EQ(List().size(), 1u);
  const TObjekt& c = List()[0];
  EXPECT_EQ(c.Typ, otKreis);
  EXPECT_EQ(c.X, kCx);
  EXPECT_EQ(c.Y, kCy);
  // Centre line at 40: outer 40 + 25 div 2, inner that minus the width.
  EXPECT_EQ(c.Mass1, 52);
  EXPECT_EQ(c.Mass2, 27);
  EXPECT_EQ(c.Wert1, c.Wert2);  // a full circle
  EXPECT_EQ(c.Layer, lyC2);
  EXPECT_EQ(c.Freistanz, 44);
  EXPECT_EQ(Board().Undo.size(), 1u);
  EXPECT_EQ(editor->Mode(), ToolMode::Circle);
  EXPECT_FALSE(editor->Busy());
  editor->Command("undo");
  EXPECT_TRUE(List().empty());
}

TEST_F(CircleDrawing, RadiiUpToFiveUnitsCreateNothing) {
  const struct {
    float dx, dy;
    bool created;
  } cases[] = {{5, 3, false}, {-5, 5, false}, {0, -5, false}, {0, 0, false}, {6, 0, true}, {-2, -6, true}};
  for (const auto& c : cases) {
    const std::size_t before = List().size();
    DragBy(c.dx, c.dy);
    EXPECT_EQ(List().size(), before + (c.created ? 1 : 0)) << c.dx << "," << c.dy;
  }
  EXPECT_EQ(Board().Undo.size(), 2u);
}

TEST_F(CircleDrawing, TheRubberCircleFollowsTheDragAndTheCursorMarkTheIdlePointer) {
  Move(kCx - 100, kCy);
  ASSERT_EQ(editor->Feedback().Dots.size(), 1u);
  EXPECT_EQ(editor->Feedback().Dots[0].Centre, (TFloatPoint{kCx - 100, kCy}));
  EXPECT_EQ(editor->Feedback().Dots[0].Diameter, 25);
  Move(kCx, kCy);
  Press(kCx, kCy);
  EXPECT_TRUE(editor->Feedback().Dots.empty());
  EXPECT_FALSE(editor->Feedback().CrossHair.has_value());
  EXPECT_TRUE(editor->Busy());
  Move(kCx - 70, kCy + 20);
  ASSERT_EQ(editor->Feedback().Circles.size(), 1u);
  const TFeedbackCircle& rubber = editor->Feedback().Circles[0];
  EXPECT_EQ(rubber.Centre, (TFloatPoint{kCx, kCy}));
  EXPECT_DOUBLE_EQ(rubber.Radius, 70 + 12.5);
  EXPECT_EQ(rubber.Width, 25);
  EXPECT_EQ(rubber.Mode, TPenMode::Xor);
  EXPECT_EQ(rubber.Colour, (TRgb{255, 255, 255}));
  EXPECT_TRUE(List().empty());  // nothing before the release
  Release(kCx - 70, kCy + 20);
  EXPECT_TRUE(editor->Feedback().Circles.empty());
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].Mass1, 82);
}

TEST_F(CircleDrawing, TheRightButtonReturnsToTheEditModeAndAModeChangeDropsTheDrag) {
  Move(kCx, kCy);
  Press(kCx, kCy);
  Move(kCx + 200, kCy);
  editor->SelectMode(ToolMode::Track);
  EXPECT_TRUE(editor->Feedback().Circles.empty());
  EXPECT_TRUE(List().empty());
  editor->SelectMode(ToolMode::Circle);
  Click(kCx, kCy, kNoMods, vbRight);
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
}

}  // namespace
}  // namespace corvane::test
