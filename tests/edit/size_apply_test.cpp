// The size fields without widgets: field edits applied to the selection in
// one undo step, the remembered tool values, presets, shapes, "Through pad"
// and the clearance.
#include <gtest/gtest.h>

#include "edit/size_edit.h"
#include "editor_fixture.h"
#include "geom/pad_geometry.h"
#include "geom/smd_geometry.h"

namespace corvane::test {
namespace {

class SizeEditTest : public EditorFixture {
 protected:
  // The base fixture is built before this initialiser runs, so `editor` already exists when
  // `sizes` binds to it; `sizes` is declared last and is the only member.
  SizeEditTest() : sizes(*editor) {}

  // Appends a circle with the given outer and inner sizes and returns its index, which is the last
  // position in the list because `Add` appends.
  std::size_t AddCircle(float x, float y, double outer, double inner, uint8_t layer = lyC2) {
    List().Add(CreateCircle({x, y}, outer, inner, layer, 1));
    return List().size() - 1;
  }
  std::size_t AddSmd(float x, float y, double w, double h, uint8_t layer = lyC2) {
    List().Add(CreateSmdPad({x, y}, w, h, layer));
    return List().size() - 1;
  }
  // Adds marks without clearing earlier ones, then reports the change once. `ctrl` is passed on as
  // whether Ctrl was held, which decides when the selection's values are remembered.
  void Select(std::initializer_list<std::size_t> indices, bool ctrl = false) {
    for (std::size_t i : indices) List()[i].Markiert = 1;
    sizes.SelectionChanged(ctrl);
  }
  // Clears every mark and reports the change without Ctrl. The tests check here which values the
  // fields fall back to once nothing is selected.
  void DeselectAll() {
    for (TObjekt& e : List()) e.Markiert = 0;
    sizes.SelectionChanged(false);
  }
  // Typing into a field: enter, one change per text state, leave.
  void Type(TSizeField field, std::initializer_list<double> states) {
    sizes.Enter(field);
    for (double mm : states) sizes.Change(field, mm, true);
    sizes.Leave(field);
  }
  // Each committed edit pushes one entry onto the board's undo list, so this count tells how many
  // steps an action took.
  std::size_t UndoSteps() { return Board().Undo.size(); }

  TSizeEdit sizes;
};

// The track field takes millimetres and elements hold hundredths: 1.2 mm becomes 120.
TEST_F(SizeEditTest, TypedWidthChangesTracksAndCircleRingInOneUndoStep) {
  const std::size_t a = AddTrack({{1000, -1000}, {3000, -1000}}, 50);
  const std::size_t b = AddTrack({{1000, -2000}, {3000, -2000}}, 80);
  const std::size_t c = AddCircle(5000, -5000, 300, 200);  // ring 100 about mid radius 250
  Select({a, b, c});
  // "1", "1." and "1.2" typed over the selected text.
  Type(sfTrack, {1.0, 1.0, 1.2});

  EXPECT_EQ(List()[a].Wert1, 120);
  EXPECT_EQ(List()[b].Wert1, 120);
  // The ring keeps its mid radius and takes the new width: 250 + 120/2 = 310 outer and 250 − 120/2
  // = 190 inner.
  EXPECT_FLOAT_EQ(List()[c].Mass1, 310.0f);
  EXPECT_FLOAT_EQ(List()[c].Mass2, 190.0f);
  // Three `Change` calls between one `Enter` and `Leave` make a single step.
  EXPECT_EQ(UndoSteps(), 1u);
  EXPECT_EQ(editor->Sizes().TrackWidth, 120);
  // The field had the focus: new tracks take the width after deselecting too.
  DeselectAll();
  EXPECT_EQ(sizes.FieldValue(sfTrack), 120);

  // Undo restores each element's own old width (50, 80 and the 300/200 ring), not one shared
  // value.
  editor->Command("undo");
  EXPECT_EQ(List()[a].Wert1, 50);
  EXPECT_EQ(List()[b].Wert1, 80);
  EXPECT_FLOAT_EQ(List()[c].Mass1, 300.0f);
  EXPECT_FLOAT_EQ(List()[c].Mass2, 200.0f);
  editor->Command("redo");
  EXPECT_EQ(List()[b].Wert1, 120);
  EXPECT_FLOAT_EQ(List()[c].Mass2, 190.0f);
}

TEST_F(SizeEditTest, EachFieldEditTakesItsOwnStepAndUnchangedValuesTakeNone) {
  const std::size_t t = AddTrack({{1000, -1000}, {3000, -1000}}, 50);
  Select({t});
  // 0.5 mm is 50, so nothing changes and no step is pushed.
  Type(sfTrack, {0.5});  // the value it already has
  EXPECT_EQ(UndoSteps(), 0u);
  Type(sfTrack, {0.6});
  Type(sfTrack, {0.7});
  EXPECT_EQ(UndoSteps(), 2u);
  // A change while the field does not have the focus is not remembered.
  sizes.Change(sfTrack, 0.9, false);
  DeselectAll();
  // The field shows 70 from the last edit made with the focus, not the 0.9 sent without it.
  EXPECT_EQ(sizes.FieldValue(sfTrack), 70);
}

TEST_F(SizeEditTest, OnlySelectedElementsOnShownLayersChange) {
  const std::size_t shown = AddTrack({{1000, -1000}, {3000, -1000}}, 50, lyC2);
  const std::size_t hidden = AddTrack({{1000, -2000}, {3000, -2000}}, 50, lyC1);
  const std::size_t other = AddTrack({{1000, -3000}, {3000, -3000}}, 50, lyC2);
  // This hides lyC1, so the selected `hidden` track is skipped although it is marked.
  ASSERT_TRUE(project.ToggleLayerVisible(lyC1));
  Select({shown, hidden});
  Type(sfTrack, {1.0});
  EXPECT_EQ(List()[shown].Wert1, 100);
  EXPECT_EQ(List()[hidden].Wert1, 50);
  EXPECT_EQ(List()[other].Wert1, 50);
}

TEST_F(SizeEditTest, CtrlToCaptureDecidesWhenTheSelectionsWidthIsRemembered) {
  struct Case {
    bool ctrlToCapture;
    bool ctrlHeld;
    int32_t remembered;
  };
  // With the option on, the selection's 50 is remembered only when Ctrl is held; otherwise 80
  // stays. With the option off, every selection is remembered.
  const Case cases[] = {{true, false, 80}, {true, true, 50}, {false, false, 50}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "option " << k.ctrlToCapture << " ctrl " << k.ctrlHeld);
    List().Clear();
    editor->Sizes().TrackWidth = 80;
    // The remembered sizes are reset to 80 in every round so that one case cannot carry into the
    // next.
    sizes.SetRemembered(editor->Sizes());
    sizes.SetCtrlToCapture(k.ctrlToCapture);
    const std::size_t t = AddTrack({{1000, -1000}, {3000, -1000}}, 50);
    Select({t}, k.ctrlHeld);
    // While something is selected, the field shows the selection's value in every case.
    EXPECT_EQ(sizes.FieldValue(sfTrack), 50);
    EXPECT_EQ(sizes.Remembered().TrackWidth, k.remembered);
    DeselectAll();
    EXPECT_EQ(sizes.FieldValue(sfTrack), k.remembered);
    EXPECT_EQ(editor->Sizes().TrackWidth, k.remembered);
  }
}

TEST_F(SizeEditTest, SelectionShowsOnlyCommonValues) {
  const std::size_t p1 = AddPad(1000, -1000);  // outer radius 90, drill 30
  const std::size_t p2 = AddPad(2000, -1000);
  List()[p2].Durchkontaktiert = 1;
  List()[p2].Freistanz = List()[p1].Freistanz;
  const std::size_t s = AddSmd(4000, -1000, 120, 70);
  List()[s].Freistanz = 77;
  editor->Sizes().PadShape = 3;
  Select({p1, p2, s});
  // Pads hold radii and the fields show diameters: outer radius 90 shows 180, drill radius 30
  // shows 60.
  EXPECT_EQ(sizes.FieldValue(sfPadOuter), 180);
  EXPECT_EQ(sizes.FieldValue(sfPadDrill), 60);
  EXPECT_EQ(sizes.FieldValue(sfSmdWidth), 120);
  EXPECT_EQ(sizes.FieldValue(sfSmdHeight), 70);
  // The shape set to 3 above is replaced by the selected pads' common shape.
  EXPECT_EQ(editor->Sizes().PadShape, psCircular);
  // Plating and clearance differ: the current values stay.
  EXPECT_FALSE(editor->ThroughPad());
  EXPECT_EQ(editor->Clearance(), kDefaultClearance);
}

TEST_F(SizeEditTest, OuterAndDrillPushEachOther) {
  const std::size_t p = AddPad(1000, -1000);
  editor->Sizes().PadOuter = 180;
  editor->Sizes().PadDrill = 80;
  // The remembered 1.80/0.80 is not shown; the selected pad's own sizes are.
  Select({p});  // shows 1.80 and 0.60
  Type(sfPadDrill, {0.8});
  Type(sfPadOuter, {0.5});
  // Making the outer 0.5 below the 0.8 drill pulls the drill down to 50 too, giving radii of 25.
  EXPECT_EQ(editor->Sizes().PadOuter, 50);
  EXPECT_EQ(editor->Sizes().PadDrill, 50);
  EXPECT_FLOAT_EQ(List()[p].Mass1, 25.0f);
  EXPECT_FLOAT_EQ(List()[p].Mass2, 25.0f);
  Type(sfPadDrill, {1.0});
  // A 1.0 drill above the 0.5 outer pushes the outer up to 100, giving radii of 50.
  EXPECT_EQ(editor->Sizes().PadOuter, 100);
  EXPECT_FLOAT_EQ(List()[p].Mass1, 50.0f);
  EXPECT_FLOAT_EQ(List()[p].Mass2, 50.0f);
  // The outline follows the new radius.
  const TPadOutline outline = PadShapePoints({1000, -1000}, 0, 50, psCircular);
  ASSERT_EQ(List()[p].Punkte.size(), static_cast<std::size_t>(outline.count));
  EXPECT_FLOAT_EQ(List()[p].Punkte[0].x, outline.points[0].x);
  // Both pad values are remembered from either field.
  EXPECT_EQ(sizes.Remembered().PadOuter, 100);
  EXPECT_EQ(sizes.Remembered().PadDrill, 100);
}

TEST_F(SizeEditTest, SmdSidesResizeKeepingTheOtherSide) {
  const std::size_t s = AddSmd(4000, -1000, 120, 70);
  Select({s});
  Type(sfSmdWidth, {2.0});
  // The new width of 200 keeps the height of 70 and the centre x of 4000.
  EXPECT_EQ(SmdWidthOf(List()[s]), 200);
  EXPECT_EQ(SmdHeightOf(List()[s]), 70);
  EXPECT_FLOAT_EQ(SmdCentre(List()[s]).x, 4000.0f);
  EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(SizeEditTest, ClearanceEditGivesTheSelectionItsValueInOneStep) {
  const std::size_t t = AddTrack({{1000, -1000}, {3000, -1000}}, 50);
  const std::size_t p = AddPad(1000, -1000);
  List()[p].Freistanz = 10;
  Select({t, p});
  sizes.Enter(sfClearance);
  sizes.Change(sfClearance, 0.5, true);
  sizes.Change(sfClearance, 0.6, true);
  sizes.Leave(sfClearance);
  EXPECT_EQ(editor->Clearance(), 60);
  // Both elements take 60, although one held 10 before.
  EXPECT_EQ(List()[t].Freistanz, 60);
  EXPECT_EQ(List()[p].Freistanz, 60);
  EXPECT_EQ(UndoSteps(), 1u);
  editor->Command("undo");
  EXPECT_EQ(List()[p].Freistanz, 10);
}

TEST_F(SizeEditTest, PresetTakesOneStepAndBecomesTheRememberedValue) {
  const std::size_t p = AddPad(1000, -1000);
  Select({p});
  // Preset values are diameters: 200/100 become radii of 100 and 50.
  sizes.ChoosePreset(pkPad, {200, 100});
  EXPECT_FLOAT_EQ(List()[p].Mass1, 100.0f);
  EXPECT_FLOAT_EQ(List()[p].Mass2, 50.0f);
  EXPECT_EQ(UndoSteps(), 1u);
  EXPECT_FALSE(sizes.Armed());
  DeselectAll();
  EXPECT_EQ(sizes.FieldValue(sfPadOuter), 200);
  EXPECT_EQ(sizes.FieldValue(sfPadDrill), 100);
  // Without a selected element of the kind there is no step.
  sizes.ChoosePreset(pkTrack, {150, 0});
  EXPECT_EQ(UndoSteps(), 1u);
  // No track is selected, so there is no undo step, yet the preset still becomes the remembered
  // track width.
  EXPECT_EQ(sizes.Remembered().TrackWidth, 150);
}

TEST_F(SizeEditTest, ShapeMenuReshapesSelectedPadsKeepingTheirAngle) {
  const std::size_t p = AddPad(1000, -1000);
  List()[p].Form = psRectangleH;
  RebuildPadPoints(List()[p]);
  // Turns the rectangular pad's outline by −90° about its centre so that it has an angle for the
  // shape change to keep.
  for (TFloatPoint& q : List()[p].Punkte) q = TurnClockwise(q, {1000, -1000}, -90);
  const double angle = PadAngle(List()[p]);
  Select({p});
  sizes.ChooseShape(psOctagonH);
  EXPECT_EQ(List()[p].Form, psOctagonH);
  EXPECT_EQ(editor->Sizes().PadShape, psOctagonH);
  // The octagon outline is built at the old angle, within 0.01.
  EXPECT_NEAR(PadAngle(List()[p]), angle, 0.01);
  EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(SizeEditTest, ThroughPadPlatesCopperPadsAndUnplatesAll) {
  const std::size_t copper = AddPad(1000, -1000, lyC2);
  const std::size_t silk = AddPad(2000, -1000, lyS2);
  Select({copper, silk});
  List()[silk].Durchkontaktiert = 1;  // as a damaged file may hold it
  editor->ThroughPad() = false;
  editor->Command("through-pad");
  EXPECT_TRUE(editor->ThroughPad());
  // Switching on plates only the copper pad; the silk pad's flag is not checked here.
  EXPECT_EQ(List()[copper].Durchkontaktiert, 1);
  EXPECT_EQ(UndoSteps(), 1u);
  editor->Command("through-pad");
  // Switching off clears plating on every selected pad, the silk one included.
  EXPECT_EQ(List()[copper].Durchkontaktiert, 0);
  EXPECT_EQ(List()[silk].Durchkontaktiert, 0);
  EXPECT_EQ(UndoSteps(), 2u);
}

TEST_F(SizeEditTest, ThroughPadIsDisabledWhenNoSelectedPadLiesOnCopper) {
  const std::size_t t = AddTrack({{1000, -1000}, {3000, -1000}}, 50);
  const std::size_t silk = AddPad(2000, -1000, lyS2);
  EXPECT_TRUE(editor->CommandEnabled("through-pad"));
  // The marks are set directly, and `CommandEnabled` reads them without any `SelectionChanged`
  // call.
  List()[t].Markiert = 1;
  List()[silk].Markiert = 1;
  EXPECT_FALSE(editor->CommandEnabled("through-pad"));
  editor->Key(TKey::F12, {});
  // F12 is pressed while the command is disabled, and the setting stays false.
  EXPECT_FALSE(editor->ThroughPad());
  const std::size_t copper = AddPad(1000, -1000, lyC1);
  List()[copper].Markiert = 1;
  // One copper pad in the selection is enough to enable the command again.
  EXPECT_TRUE(editor->CommandEnabled("through-pad"));
}

TEST_F(SizeEditTest, ArrowKeysWhileDrawingChangeTheRememberedSizes) {
  editor->SelectMode(ToolMode::Pad);
  // In pad mode, Up changes the editor's sizes and reports it in the response.
  const TEditorResponse r = editor->Key(TKey::Up, {});
  ASSERT_TRUE(r.SizesChanged);
  // `sizes` picks up the editor's sizes only through this call; the next check shows they differ
  // from the defaults.
  sizes.CurrentSizesChanged();
  EXPECT_EQ(sizes.Remembered().PadOuter, editor->Sizes().PadOuter);
  EXPECT_NE(sizes.Remembered().PadOuter, TToolSizes{}.PadOuter);
}

}  // namespace
}  // namespace corvane::test
