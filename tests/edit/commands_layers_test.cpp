// Change board side and Set to layer.

#include <gtest/gtest.h>

#include "edit/editor_fixture.h"

namespace corvane::test {
namespace {

// Reuses EditorFixture unchanged, so each test starts from its project, view and editor with an
// empty element list.
class LayerCommandsTest : public EditorFixture {};

TEST_F(LayerCommandsTest, ChangeBoardSideSwapsCopperAndSilkscreenOnly) {
  // Pad i is added on before[i] and must end on after[i]: C1 and C2 trade places, S1 and S2 trade
  // places, and the two inner layers and lyO stay where they are.
  const int before[] = {lyC1, lyS1, lyC2, lyS2, lyI1, lyI2, lyO};
  const int after[] = {lyC2, lyS2, lyC1, lyS1, lyI1, lyI2, lyO};
  // The pads are added in order, so each index matches its position in before; all seven share one
  // point and are marked.
  for (int layer : before) List()[AddPad(1000, -1000, static_cast<uint8_t>(layer))].Markiert = 1;
  // This pad is never marked, so it checks that only marked elements change side.
  const std::size_t idle = AddPad(2000, -1000, lyC1);
  editor->Command("change-side");
  for (std::size_t i = 0; i < std::size(after); ++i) EXPECT_EQ(List()[i].Layer, after[i]) << i;
  EXPECT_EQ(List()[idle].Layer, lyC1);
  EXPECT_EQ(List()[0].X, 1000);  // the geometry is not mirrored
  // All seven layer changes together make a single undo step.
  EXPECT_EQ(Board().Undo.size(), 1u);
}

// One row of the set-layer table: the command text, the layer it must give, and whether
// Sperrflaeche must still be set afterwards.
struct SetLayerCase {
  const char* command;
  int layer;
  bool keepOutKept;
};

// Numbers 1 to 7 select lyC1, lyS1, lyC2, lyS2, lyI1, lyI2 and lyO. The spelling with a hyphen
// must act like "set-layer 4". The flag survives on the four copper layers and is cleared on S1,
// S2 and lyO.
const SetLayerCase kSetLayerCases[] = {
    {"set-layer 1", lyC1, true}, {"set-layer 2", lyS1, false}, {"set-layer 3", lyC2, true},
    {"set-layer 4", lyS2, false}, {"set-layer 5", lyI1, true}, {"set-layer 6", lyI2, true},
    {"set-layer 7", lyO, false},  {"set-layer-4", lyS2, false},
};

TEST_F(LayerCommandsTest, SetToLayerClearsTheKeepOutFlagOffCopper) {
  // With Innenlagen at 1, the inner-layer commands 5 and 6 are enabled, as the last test shows.
  project.View.Innenlagen = 1;
  for (const SetLayerCase& c : kSetLayerCases) {
    SCOPED_TRACE(c.command);
    // Each case starts from an empty list, so the track is always index 0 and the text index 1.
    List().Clear();
    const std::size_t track = AddTrack({{1000, -1000}, {2000, -1000}}, 50, lyC2);
    List()[track].Sperrflaeche = 1;
    List().Add(CreateText({3000, -3000}, {"AB", 100, 1, 1, false, false, 0}, lyC2));
    GenerateTextStrokes(List()[1], {lyC2, 20});
    // Without strokes, the stroke check at the end of the case would pass without testing
    // anything.
    ASSERT_FALSE(List()[1].Striche.empty());
    for (TObjekt& e : List()) e.Markiert = 1;
    editor->Command(c.command);
    EXPECT_EQ(List()[track].Layer, c.layer);
    EXPECT_EQ(List()[track].Sperrflaeche != 0, c.keepOutKept);
    EXPECT_EQ(List()[1].Layer, c.layer);
    // The text's strokes must move to the new layer along with the text itself.
    for (const TObjekt& stroke : List()[1].Striche) EXPECT_EQ(stroke.Layer, c.layer);
  }
}

TEST_F(LayerCommandsTest, InnerLayersNeedABoardWithThem) {
  List()[AddPad(1000, -1000)].Markiert = 1;
  project.View.Innenlagen = 0;
  // Without inner layers, outer layer 4 stays enabled while the inner layers 5 and 6 are disabled.
  EXPECT_TRUE(editor->CommandEnabled("set-layer 4"));
  EXPECT_FALSE(editor->CommandEnabled("set-layer 5"));
  EXPECT_FALSE(editor->CommandEnabled("set-layer 6"));
  editor->Command("set-layer 5");
  // Running a disabled command does nothing: the pad stays on lyC2.
  EXPECT_EQ(List()[0].Layer, lyC2);
  project.View.Innenlagen = 1;
  EXPECT_TRUE(editor->CommandEnabled("set-layer 5"));
}

}  // namespace
}  // namespace corvane::test
