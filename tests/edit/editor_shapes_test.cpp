/*
 * Checks the footprint-wizard and special-form commands through a host whose dialogs answer from
 * fields set by each test. A wizard answer fills the clipboard and, when confirmed, starts
 * Placement; a click then places the footprint as one group and one undo step. The special-form
 * dialog builds elements for the editor's current shape target, and each click in SpecialForm mode
 * places them. The fixture replaces the editor with one bound to this host and then gives the host
 * a pointer back to it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "edit/shape_commands.h"
#include "edit/special_shapes.h"
#include "editor_fixture.h"
#include "geom/element_create.h"

namespace corvane::test {
namespace {

// The recording host with a footprint wizard and a special-form dialog that
// answer from fields.
class TShapeHost : public TRecordingHost {
 public:
  // Counts each call and returns the stored answer. An empty answer acts as no wizard at all.
  std::optional<TFootprintWizardAnswer> FootprintWizard() override {
    ++wizards;
    return wizard;
  }
  // Returns nothing when no form is set or the editor pointer is still null. Otherwise it builds
  // the shapes for the editor's current target, such as its active layer and clearance.
  std::optional<std::vector<TObjekt>> ChooseSpecialForm() override {
    ++specialFormDialogs;
    if (!form || !editor) return std::nullopt;
    return MakeSpecialForm(*form, CurrentShapeTarget(*editor));
  }
  std::optional<TFootprintWizardAnswer> wizard;
  std::optional<TSpecialFormParams> form;
  const TEditor* editor = nullptr;
  int wizards = 0;
};

class ShapeCommands : public EditorFixture {
 protected:
  // The editor is rebuilt with shapeHost, and the back pointer is set only afterwards.
  // ChooseSpecialForm depends on that pointer.
  ShapeCommands() {
    view.SetGrid(100);
    editor = std::make_unique<TEditor>(project, view, undo, clipboard, hotkeys, shapeHost);
    shapeHost.editor = editor.get();
  }
  // A DIP of 4 through-hole pads: 8 pads, pitch 2.54 mm.
  static TFootprintWizardAnswer Dip4(bool ok) {
    // The second field is the OK answer; SetFootprintDefaults fills in the remaining DIP
    // parameters.
    TFootprintWizardAnswer a{DefaultFootprint(), ok};
    SetFootprintDefaults(a.Params, TFootprintType::Dip);
    a.Params.Horizontal = 4;
    return a;
  }
  TShapeHost shapeHost;
};

// The wizard replaces the track already in the clipboard with 8 pads on the active layer C2, all
// marked. A pitch of 2.54 mm shows up as 254 units between clipboard[0] and clipboard[1].
TEST_F(ShapeCommands, WizardOkFillsTheClipboardAndStartsThePlacement) {
  const std::size_t pad = AddPad(5000, -5000);
  List()[pad].Markiert = 1;
  clipboard.Add(CreateTrack(20, lyC1));
  project.SetActiveLayer(lyC2);
  shapeHost.wizard = Dip4(true);
  ASSERT_TRUE(editor->CommandEnabled("footprint-wizard"));
  bool known = false;
  const TEditorResponse r = editor->Command("footprint-wizard", &known);
  EXPECT_TRUE(known);
  EXPECT_EQ(shapeHost.wizards, 1);
  EXPECT_TRUE(r.ModeChanged);
  EXPECT_EQ(editor->Mode(), ToolMode::Placement);
  EXPECT_EQ(List()[pad].Markiert, 0);  // the board's elements deselected
  ASSERT_EQ(clipboard.size(), 8u);
  for (const TObjekt& e : clipboard) {
    EXPECT_EQ(e.Typ, otLoetauge);
    EXPECT_EQ(e.Layer, lyC2);
    EXPECT_EQ(e.Markiert, 1);
  }
  EXPECT_EQ(clipboard[1].Y, 254);

  Click(3000, -4000);
  // Index 0 is the original pad; indices 1 to 8 are the placed footprint, which shares one nonzero
  // group id and forms one undo step.
  ASSERT_EQ(List().size(), 9u);
  // The footprint as generated, placed near the click.
  EXPECT_EQ(List()[2].Y - List()[1].Y, 254);
  EXPECT_EQ(List()[3].X - List()[1].X, 254);
  // The tolerance of 500 allows for the placement offset and grid snapping around the click.
  EXPECT_NEAR(List()[1].X, 3000, 500);
  EXPECT_NEAR(List()[1].Y, -4000, 500);
  EXPECT_NE(List()[1].LastGroupId(), 0);
  EXPECT_EQ(List()[1].LastGroupId(), List()[8].LastGroupId());
  EXPECT_EQ(Board().Undo.size(), 1u);
}

// Even when the wizard is cancelled, its footprint stays in the clipboard and Paste becomes
// available. Nothing reaches the board or the undo stack.
TEST_F(ShapeCommands, WizardCancelKeepsItsFootprintInTheClipboardAndStaysInEdit) {
  editor->SelectMode(ToolMode::Track);
  clipboard.Add(CreateTrack(20, lyC1));
  shapeHost.wizard = Dip4(false);
  editor->Command("footprint-wizard");
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);  // left the Track mode first
  EXPECT_EQ(clipboard.size(), 8u);
  EXPECT_TRUE(editor->CommandEnabled("paste"));
  EXPECT_TRUE(List().empty());
  EXPECT_TRUE(Board().Undo.empty());
}

// With no wizard answer, the host is still asked once, but the earlier clipboard track remains.
TEST_F(ShapeCommands, WithoutAWizardTheClipboardStays) {
  clipboard.Add(CreateTrack(20, lyC1));
  editor->Command("footprint-wizard");
  EXPECT_EQ(shapeHost.wizards, 1);
  ASSERT_EQ(clipboard.size(), 1u);
  EXPECT_EQ(clipboard[0].Typ, otLeiterbahn);
  EXPECT_EQ(editor->Mode(), ToolMode::Edit);
}

// The polygon has 4 corners, a radius of 10 and a 45° offset. Each corner lies 707 units off the
// click on both axes, which is 1000·cos 45°. The zone also takes the active layer S2 and the
// editor's clearance of 70.
TEST_F(ShapeCommands, SpecialFormPlacesThePolygonOnTheActiveLayerWithTheClearance) {
  project.SetActiveLayer(lyS2);
  editor->Clearance() = 70;
  TSpecialFormParams form;
  form.Polygon.Corners = 4;
  form.Polygon.Radius = 10;
  form.Polygon.Offset = 45;
  form.Polygon.Fill = true;
  shapeHost.form = form;
  bool known = false;
  editor->Command("special-form", &known);
  EXPECT_TRUE(known);
  ASSERT_EQ(editor->Mode(), ToolMode::SpecialForm);
  Click(5000, -5000);
  ASSERT_EQ(List().size(), 1u);
  const TObjekt& zone = List()[0];
  EXPECT_EQ(zone.Typ, otFlaeche);
  EXPECT_EQ(zone.Layer, lyS2);
  EXPECT_EQ(zone.Freistanz, 70);
  EXPECT_EQ(zone.Punkte, (std::vector<TFloatPoint>{{5707, -4293}, {4293, -4293}, {4293, -5707}, {5707, -5707}}));
  EXPECT_EQ(Board().Undo.size(), 1u);
}

// One turn yields 4 circles per click. Each click forms its own group and its own undo step, and
// the placed circles stay unselected.
TEST_F(ShapeCommands, SpecialFormPlacesTheSpiralAsOneGroupPerClick) {
  TSpecialFormParams form;
  form.Page = TSpecialFormPage::Spiral;
  form.Spiral.Turns = 1;
  shapeHost.form = form;
  editor->Command("special-form");
  Click(2000, -2000);
  Click(8000, -6000);
  ASSERT_EQ(List().size(), 8u);
  EXPECT_EQ(List()[0].X, 2000);
  EXPECT_EQ(List()[4].X, 8000);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(List()[i].Typ, otKreis);
    EXPECT_EQ(List()[i].Markiert, 0);
    EXPECT_EQ(List()[i].LastGroupId(), List()[i < 4 ? 0 : 4].LastGroupId());
  }
  EXPECT_NE(List()[0].LastGroupId(), List()[4].LastGroupId());
  EXPECT_EQ(Board().Undo.size(), 2u);
}

// A trailing argument makes either command unknown, and the wizard is never asked.
TEST_F(ShapeCommands, ShapeCommandsWithArgumentsAreUnknown) {
  bool known = true;
  editor->Command("special-form 3", &known);
  EXPECT_FALSE(known);
  editor->Command("footprint-wizard now", &known);
  EXPECT_FALSE(known);
  EXPECT_EQ(shapeHost.wizards, 0);
}

}  // namespace
}  // namespace corvane::test
