// Rotate and mirror of the whole selection about the centre of its box.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "edit/commands_transform.h"
#include "edit/editor_fixture.h"
#include "geom/element_bounds.h"

namespace corvane::test {
namespace {

// Adds a helper that marks every element, because the transform commands act on the whole
// selection.
class TransformCommandsTest : public EditorFixture {
 protected:
  void SelectAll() {
    // Marks only the elements already in the list. A test that wants one element left out clears
    // its mark afterwards.
    for (TObjekt& e : List()) e.Markiert = 1;
  }
};

// The pads of one pivot case and the integer pivot that SelectionPivot must give for them.
struct PivotCase {
  const char* what;
  std::vector<TFloatPoint> selectedPads;  // circular, outer radius 90
  // The expected centre of the union of the selected pads' boxes after rounding.
  TIntPoint pivot;
};

// The pad boxes reach 90 beyond the centres; halves round to even.
const PivotCase kPivotCases[] = {
    {"one pad", {{1000, -1000}}, {1000, -1000}},
    {"symmetric pair", {{4000, -5000}, {6000, -5000}}, {5000, -5000}},
    {"odd width, half rounds down to even", {{1000, -1000}, {2001, -3000}}, {1500, -2000}},
    {"odd width, half rounds up to even", {{1000, -1000}, {2003, -3003}}, {1502, -2002}},
};

// Worked example for the first odd-width case. x spans 1000 - 90 = 910 to 2001 + 90 = 2091, so the
// centre is 1500.5 and rounds to the even 1500. y spans -3090 to -910, so the centre is exactly
// -2000. In the second odd case, 3003 / 2 = 1501.5 rounds up to the even 1502.
TEST_F(TransformCommandsTest, PivotIsTheRoundedCentreOfTheSelectedBoxes) {
  for (const PivotCase& c : kPivotCases) {
    SCOPED_TRACE(c.what);
    List().Clear();
    // All pads of the case are marked. The pad added next is left unmarked.
    for (TFloatPoint p : c.selectedPads) List()[AddPad(p.x, p.y)].Markiert = 1;
    AddPad(9000, -9000);  // not selected: does not widen the box
    const std::optional<TIntPoint> pivot = SelectionPivot(List());
    ASSERT_TRUE(pivot.has_value());
    EXPECT_EQ(*pivot, c.pivot);
  }
  List().Clear();
  AddPad(1000, -1000);
  // With nothing marked there is no pivot, so the optional stays empty.
  EXPECT_FALSE(SelectionPivot(List()).has_value());
}

// Elements of every kind at random places and sizes, without clearance (the
// bounds then hug the regions most closely), about half of them selected.
ElementList RandomElements(std::mt19937& rng, int count) {
  // Positions fall in x 0 to 16000 and y -10000 to 0. Sizes, which are also used as offsets, fall
  // in 5 to 400.
  std::uniform_real_distribution<float> x(0, 16000), y(-10000, 0), size(5, 400);
  // kind picks 0 for a pad, 1 for an SMD pad, 2 or 3 for a track, 4 for a circle, 5 for a zone,
  // and 6 or 7 for a text. Tracks and texts each get two chances in eight.
  std::uniform_int_distribution<int> kind(0, 7), angle(0, 359), shape(1, 9), coin(0, 1);
  ElementList list;
  for (int i = 0; i < count; ++i) {
    const TFloatPoint at{x(rng), y(rng)};
    TObjekt e;
    switch (kind(rng)) {
      case 0: e = CreatePad(at, lyC1, static_cast<uint8_t>(shape(rng)), 10, size(rng)); break;
      case 1: e = CreateSmdPad(at, size(rng), size(rng), lyC2); break;
      case 2:
      case 3:
        e = CreateTrack(static_cast<int32_t>(size(rng)), lyC1);
        // Three points: the start, a short diagonal step from it, and a third point anywhere on
        // the area.
        e.Punkte = {at, {at.x + size(rng), at.y - size(rng)}, {x(rng), y(rng)}};
        break;
      case 4: {
        const double outer = size(rng);
        // The inner size is 0.6 of the outer one. Wert2 and Wert1 then get independent random
        // angles.
        e = CreateCircle(at, outer, outer * 0.6, lyS1, psCircular);
        e.Wert2 = angle(rng);
        e.Wert1 = angle(rng);
        break;
      }
      case 5:
        e = CreateZone(static_cast<int32_t>(size(rng) / 10), lyC2);
        e.Punkte = {at, {at.x + size(rng), at.y}, {at.x, at.y - size(rng)}};
        break;
      default:
        e = CreateText(at, {"R7", size(rng), 1, 1, false, false, angle(rng)}, lyS1);
        GenerateTextStrokes(e, {lyS1, 0});
        break;
    }
    e.Freistanz = 0;
    // coin gives 0 or 1 with equal chance, so about half of the elements are marked.
    e.Markiert = static_cast<uint8_t>(coin(rng));
    list.Add(std::move(e));
  }
  return list;
}

TEST_F(TransformCommandsTest, SelectedRegionBoxEqualsTheUnionOfAllRegionBoxes) {
  // The fixed seed makes every run draw the same boards. Sizes grow from 1 to 196 elements over
  // the 40 rounds.
  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    const ElementList list = RandomElements(rng, 1 + round * 5);
    // Both functions must give the same rectangle for each random board.
    EXPECT_EQ(SelectedRegionBox(list), SelectionBounds(list)) << "round " << round;
  }
}

TEST_F(TransformCommandsTest, RotateTurnsClockwiseOnScreenAboutTheBoxCentreInOneUndoStep) {
  // A square of pads about (5000, -5000) and a track through its centre.
  const std::size_t west = AddPad(4000, -5000), east = AddPad(6000, -5000);
  const std::size_t north = AddPad(5000, -4000), south = AddPad(5000, -6000);
  const std::size_t track = AddTrack({{4500, -5000}, {5500, -5000}});
  const std::size_t outside = AddPad(1000, -1000);
  SelectAll();
  List()[outside].Markiert = 0;
  // The angle is set before the command, and the undo count is taken just before it, so exactly
  // one step must be added.
  editor->SetRotationAngle(45);
  const std::size_t steps = Board().Undo.size();
  editor->Command("rotate");

  // At 45°, a point 1000 from the centre moves by 1000/√2 ≈ 707.1 along each axis.
  const double h = 1000 / std::sqrt(2.0);
  struct Expect {
    std::size_t index;
    double x, y;
  };
  // West (left on screen) goes up-left, north goes up-right: clockwise.
  for (const Expect& x : {Expect{west, 5000 - h, -5000 + h}, Expect{north, 5000 + h, -5000 + h},
                          Expect{east, 5000 + h, -5000 - h}, Expect{south, 5000 - h, -5000 - h}}) {
    // The tolerance of 0.05 allows for float rounding of the rotated coordinates.
    EXPECT_NEAR(List()[x.index].X, x.x, 0.05) << x.index;
    EXPECT_NEAR(List()[x.index].Y, x.y, 0.05) << x.index;
  }
  // The track's first point lies 500 west of the centre, so it moves like the west pad but only
  // half as far.
  EXPECT_NEAR(List()[track].Punkte[0].x, 5000 - 500 / std::sqrt(2.0), 0.05);
  EXPECT_NEAR(List()[track].Punkte[0].y, -5000 + 500 / std::sqrt(2.0), 0.05);
  // The unmarked pad keeps its exact position.
  EXPECT_EQ(List()[outside].X, 1000);
  EXPECT_EQ(List()[outside].Y, -1000);
  EXPECT_EQ(Board().Undo.size(), steps + 1);

  // Undo must give back the exact starting coordinates.
  editor->Command("undo");
  EXPECT_EQ(List()[west].X, 4000);
  EXPECT_EQ(List()[north].Y, -4000);
}

// Two pads at x 4000 and 6000 have their centre at (5000, -5000). A 90° clockwise turn takes the
// west pad to the point straight above that centre.
TEST_F(TransformCommandsTest, RotateUsesTheCurrentRotationAngle) {
  const std::size_t a = AddPad(4000, -5000);
  AddPad(6000, -5000);
  SelectAll();
  editor->SetRotationAngle(90);
  editor->Command("rotate");
  EXPECT_NEAR(List()[a].X, 5000, 0.05);
  EXPECT_NEAR(List()[a].Y, -4000, 0.05);
}

// One mirror command with the first pad's position before and after.
struct MirrorCase {
  const char* command;
  TFloatPoint before, after;  // of the first pad; the second stands at (3000, -2000)
};

// The pads span x 1000..3000 and y -4000..-2000: the pivot is (2000, -3000).
const MirrorCase kMirrorCases[] = {
    {"mirror-h", {1000, -4000}, {3000, -4000}},
    {"mirror-v", {1000, -4000}, {1000, -2000}},
    {"mirror-horizontal", {1000, -4000}, {3000, -4000}},
    {"mirror-vertical", {1000, -4000}, {1000, -2000}},
};

// All four spellings are run on the same board. The mirror changes coordinates only, never layers.
TEST_F(TransformCommandsTest, MirrorsFlipAboutThePivotAndKeepLayers) {
  for (const MirrorCase& c : kMirrorCases) {
    SCOPED_TRACE(c.command);
    List().Clear();
    const std::size_t a = AddPad(c.before.x, c.before.y, lyC1);
    const std::size_t track = AddTrack({{1500, -2500}, {1800, -2600}}, 50, lyS1);
    AddPad(3000, -2000);
    SelectAll();
    bool handled = false;
    // The second argument reports whether the editor knew the command.
    editor->Command(c.command, &handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(List()[a].X, c.after.x);
    EXPECT_EQ(List()[a].Y, c.after.y);
    EXPECT_EQ(List()[a].Layer, lyC1);
    EXPECT_EQ(List()[track].Layer, lyS1);
  }
}

TEST_F(TransformCommandsTest, RotateRepaintsTheMovedElementsAndRubberBandPartnersOnly) {
  const std::size_t turned = AddPad(2000, -2000);
  const std::size_t partner = AddPad(6000, -2000);
  AddPad(12000, -8000);
  // The two Luftlinien entries point at each other, which makes the pair a rubber band.
  List()[turned].Luftlinien.push_back(List()[partner].Id());
  List()[partner].Luftlinien.push_back(List()[turned].Id());
  // Only one pad is marked, so its box centre is its own centre.
  List()[turned].Markiert = 1;
  const TEditorResponse r = editor->Command("rotate");
  // RepaintAll false means only the rectangles listed in Repaint are drawn again.
  EXPECT_FALSE(r.RepaintAll);
  // Reports whether any repaint rectangle contains the given world point.
  const auto covered = [&](TIntPoint p) {
    for (const TIntRect& a : r.Repaint)
      if (RectContains(a, p)) return true;
    return false;
  };
  EXPECT_TRUE(covered({2000, -2000}));
  EXPECT_TRUE(covered({6000, -2000}));  // the rubber band's other end
  // The third pad is neither moved nor connected, so its area must not be repainted.
  EXPECT_FALSE(covered({12000, -8000}));
}

}  // namespace
}  // namespace corvane::test
