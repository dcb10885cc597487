// The properties panel's pages without a window: filling from the selection,
// the rules among the fields and the write-back through one edit.

#include "edit/properties_pages.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

#include "editor_fixture.h"
#include "geom/points.h"
#include "geom/smd_geometry.h"
#include "geom/transforms.h"

namespace corvane::test {
namespace {

// The fixture drives a TPropertiesModel bound to the fixture's editor. Tests change elements
// directly, then read or write the panel's fields by name.
class PropertiesPages : public EditorFixture {
 protected:
  // Fills the model before returning it, so reads reflect the current list and selection. Any
  // direct change to the elements needs a fresh Model() call afterwards.
  TPropertiesModel& Model() {
    model.Fill();
    return model;
  }
  // Only adds a mark and never clears the others, so tests that switch the selection unmark
  // everything first.
  TObjekt& Select(std::size_t i) {
    List()[i].Markiert = 1;
    return List()[i];
  }
  // The helpers return the index of the element just added, which is always the last one.
  std::size_t AddSmd(float x, float y, double w, double h, uint8_t layer = lyC2) {
    List().Add(CreateSmdPad({x, y}, w, h, layer));
    return List().size() - 1;
  }
  std::size_t AddCircle(float x, float y, double outer, double inner) {
    List().Add(CreateCircle({x, y}, outer, inner, lyC2, psCircular));
    return List().size() - 1;
  }
  std::size_t AddText(const std::string& s, double height, int thickness) {
    TTextParams p;
    p.content = s;
    p.height = height;
    p.thickness = thickness;
    List().Add(CreateText({2000, -2000}, p, lyC2, TTextEditorState{}));
    return List().size() - 1;
  }
  // Sets a control as a user edit taking an undo step.
  void Set(const std::string& name, const std::string& value) {
    // In a helper, ASSERT_EQ returns from the helper only, so the test carries on after a failed
    // set.
    ASSERT_EQ(model.Set(name, value, true, nullptr), TPropertyError::None) << name << " " << value;
  }

  // Built after the EditorFixture base, so editor already exists when the model takes it.
  TPropertiesModel model{*editor};
};

TEST_F(PropertiesPages, ThePageFollowsTheSelection) {
  const std::size_t pad = AddPad(1000, -1000);
  const std::size_t track = AddTrack({{0, 0}, {500, -500}});
  const std::size_t zone = AddZone({{0, 0}, {500, 0}, {500, -500}});
  const std::size_t text = AddText("A", 200, 1);
  const std::size_t smd = AddSmd(3000, -3000, 90, 180);
  const std::size_t circle = AddCircle(4000, -4000, 300, 200);
  // With nothing selected the board page is shown.
  EXPECT_EQ(Model().Page(), ppBoard);
  const struct {
    std::vector<std::size_t> selected;
    TPropertiesPage page;
  } cases[] = {
      {{pad}, ppPad},       {{track}, ppTrack}, {{zone}, ppZone},           {{text}, ppText},
      {{smd}, ppSmd},       {{circle}, ppCircle}, {{pad, track}, ppSelection},
  };
  for (const auto& c : cases) {
    for (TObjekt& e : List()) e.Markiert = 0;
    for (std::size_t i : c.selected) Select(i);
    EXPECT_EQ(Model().Page(), c.page) << c.selected.size() << " from " << c.selected.front();
  }
}

TEST_F(PropertiesPages, PadCentreIsRelativeToTheOriginAndDiametersAreTwiceTheRadii) {
  // Units are 100 per mm. The pad at (1100, -1700) against the origin (100, -200) shows as 10.00
  // and 15.00, and the y value grows downwards.
  view.SetOriginScaled(100 * 1000, -200 * 1000);
  Select(AddPad(1100, -1700));  // radii 90 and 30
  const TPropertiesModel& m = Model();
  EXPECT_EQ(m.Get("x"), "10.00");
  EXPECT_EQ(m.Get("y"), "15.00");  // positive downwards
  // The radii 90 and 30 give diameters of 180 and 60, shown as 1.80 and 0.60.
  EXPECT_EQ(m.Get("aussen"), "1.80");
  EXPECT_EQ(m.Get("innen"), "0.60");

  // Moving it through the centre fields lands on the world point.
  Set("x", "2");
  Set("y", "-1.5");
  EXPECT_FLOAT_EQ(List()[0].X, 300);
  EXPECT_FLOAT_EQ(List()[0].Y, -50);
}

TEST_F(PropertiesPages, PadDrillAboveOuterRaisesTheOuterDiameter) {
  Select(AddPad(1000, -1000));
  Model();
  // A drill of 2.5 mm is radius 125, above the outer radius of 90, so both radii become 125.
  Set("innen", "2.5");
  EXPECT_EQ(model.Get("aussen"), "2.50");
  EXPECT_FLOAT_EQ(List()[0].Mass1, 125);
  EXPECT_FLOAT_EQ(List()[0].Mass2, 125);
}

TEST_F(PropertiesPages, SpokeButtonsShowTheMaskTurnedByThePadAngle) {
  project.View.MasseAn[lyC2 - 1] = 1;
  const std::size_t i = AddPad(1000, -1000);
  List()[i] = CreatePad({1000, -1000}, lyC2, psSquare, 30, 90);
  // After the 90 degree turn, the pad's own north bit shows on button th3. Button th1, screen
  // north, writes bit 1 << 6 (value 64).
  RotateElement(List()[i], {1000, -1000}, 90);
  TObjekt& pad = Select(i);
  pad.Schalter1 = 1;
  pad.Wert2 = 1;  // north in the pad's own frame
  const TPropertiesModel& m = Model();
  ASSERT_EQ(m.Get("thermalpad"), "1");
  for (int b = 1; b <= 8; ++b) EXPECT_EQ(m.Get("th" + std::to_string(b)), b == 3 ? "1" : "0") << b;

  Set("th3", "0");
  EXPECT_EQ(List()[i].Wert2, 0);
  Set("th3", "1");
  EXPECT_EQ(List()[i].Wert2, 1);
  Set("th1", "1");  // screen north is the pad's west
  EXPECT_EQ(List()[i].Wert2, 1 | 1 << 6);
}

TEST_F(PropertiesPages, ThermalControlsNeedTheActiveGroundPlaneOfThePadsLayer) {
  const std::size_t i = AddPad(1000, -1000, lyC1);
  Select(i).Schalter1 = 1;
  // The setup has no ground plane at all; a plane is added on C2 next.
  EXPECT_EQ(Model().Values().ThermalPadEnabled, false);  // no ground plane
  project.View.MasseAn[lyC2 - 1] = 1;
  EXPECT_EQ(Model().Values().ThermalPadEnabled, false);  // C1 is not the active layer
  // A control that is disabled refuses the set with Disabled and changes nothing.
  EXPECT_EQ(model.Set("th1", "1", true, nullptr), TPropertyError::Disabled);
  List()[i].Durchkontaktiert = 1;  // through-plated pads are part of every copper layer
  EXPECT_EQ(Model().Values().ThermalPadEnabled, true);
}

TEST_F(PropertiesPages, SwitchingThermalOnGivesASmallClearanceTheDefault) {
  project.View.MasseAn[lyC2 - 1] = 1;
  TObjekt& pad = Select(AddPad(1000, -1000));
  pad.Freistanz = 10;
  Model();
  // Switching thermal on raises the clearance from 10 to 40.
  Set("thermalpad", "1");
  EXPECT_EQ(List()[0].Schalter1, 1);
  EXPECT_EQ(List()[0].Freistanz, 40);
}

TEST_F(PropertiesPages, SpokeWidthLabelFollowsRadiusPercentageAndUnit) {
  project.View.MasseAn[lyC2 - 1] = 1;
  Select(AddPad(1000, -1000)).Schalter1 = 1;  // outer radius 90
  // The spoke width is 90 / 1.5 = 60 units, 0.6 mm, at 100 %. At 150 % it is 90 units, 0.9 mm,
  // which shows as 35.4 mil.
  EXPECT_EQ(Model().Get("thwidth"), "0.6 mm");  // 90 / 1.5 at 100 %
  Set("thermalwidth", "150");
  EXPECT_EQ(model.Get("thwidth"), "0.9 mm");
  EXPECT_EQ(List()[0].Wert3, 150);
  model.SetSettings({umMil, 35, 20, false});
  EXPECT_EQ(Model().Get("thwidth"), "35.4 mil");  // 0.9 mm in tenths of a mil

  const std::size_t smd = AddSmd(3000, -3000, 90, 180);
  List()[0].Markiert = 0;
  Select(smd).Schalter1 = 1;
  // Empty settings bring the millimetre display back for the SMD label.
  model.SetSettings({});
  // The SMD pad's spoke width is min(90, 180) / 3 = 30 units, shown as 0.3 mm.
  EXPECT_EQ(Model().Get("smd_thwidth"), "0.3 mm");  // min(90, 180) / 3
}

TEST_F(PropertiesPages, TrackShowsImaxLengthAndNodes) {
  // Width 100 is 1 mm. The segments are 500 and 1000 long, 15.00 mm in all, with 3 nodes.
  Select(AddTrack({{0, 0}, {300, -400}, {300, -1400}}, 100));
  const TPropertiesModel& m = Model();
  EXPECT_EQ(m.Get("imax"), "3.13 A");  // 1 mm, 35 µm, 20 °C
  EXPECT_EQ(m.Values().ImaxCaption, " * (35\u00b5 / 20\u00b0)");
  EXPECT_EQ(m.Get("laenge"), "15.00 mm");
  EXPECT_EQ(m.Get("knotenanz"), "3");
  model.SetSettings({umMil, 35, 20, false});
  // 15 mm divided by 0.0254 is 590.55, shown as 591 mil.
  EXPECT_EQ(Model().Get("laenge"), "591 mil");

  // A width of 0.5 mm is stored as 50 and brings imax down to 1.59 A.
  Set("breite1", "0.5");
  EXPECT_EQ(List()[0].Wert1, 50);
  EXPECT_EQ(model.Get("imax"), "1.59 A");
}

// While a track is drawn the panel shows it with the rubber band's knee and
// cursor point counted; a zone being drawn counts the rubber band's corner.
TEST_F(PropertiesPages, TheElementBeingDrawnIsShownWithItsRubberBand) {
  editor->SetBendMode(3);  // horizontal, then vertical
  editor->SelectMode(ToolMode::Track);
  // The two clicks are 2540 apart, 25.40 mm. The pointer adds a knee at (5080, -1270), then 12.70
  // mm across and 12.70 mm down.
  Click(1270, -1270);
  Click(3810, -1270);
  Move(5080, -2540);
  ASSERT_TRUE(editor->TrackBeingDrawn());
  EXPECT_EQ(Model().Page(), ppTrack);
  EXPECT_EQ(model.Get("knotenanz"), "4");            // two corners, the knee and the pointer
  EXPECT_EQ(model.Get("laenge"), "50.80 mm");        // 25.40 + 12.70 + 12.70
  // A width typed while drawing goes into the track without a step of its
  // own: the track's one step records it when the drawing ends.
  Set("breite1", "1.5");
  EXPECT_EQ(List().back().Wert1, 150);
  EXPECT_TRUE(Board().Undo.empty());
  // A right click ends the drawing. Only the two clicked corners are kept, since there was no
  // click at the pointer.
  Click(5080, -2540, kNoMods, vbRight);
  EXPECT_EQ(Model().Page(), ppTrack);                // finished: kept and selected
  EXPECT_EQ(model.Get("knotenanz"), "2");
  EXPECT_EQ(model.Get("laenge"), "25.40 mm");
  ASSERT_EQ(Board().Undo.size(), 1u);
  // Undo followed by redo brings back width 150, so the typed width belongs to the track's one
  // step.
  editor->Command("undo");
  editor->Command("redo");
  EXPECT_EQ(List().back().Wert1, 150);

  editor->SelectMode(ToolMode::Zone);
  Click(1270, -5080);
  Click(3810, -5080);
  Move(3810, -7620);
  EXPECT_EQ(Model().Page(), ppZone);
  // The two clicked corners plus the pointer make 3 nodes.
  EXPECT_EQ(model.Get("knotenanz2"), "3");
}

// The track being drawn shows the nodes and length it has after a click at
// the pointer: right after a click only the placed corners, after a move the
// rubber band's knee and the pointer as well. A click there and the end of
// the drawing then give a track with exactly the values shown.
TEST_F(PropertiesPages, TheTrackBeingDrawnShowsWhatAClickAtThePointerMakes) {
  editor->SetBendMode(3);  // horizontal, then vertical
  // From a to b is 3302 - 1270 = 2032, which is 20.32 mm.
  const TFloatPoint a{1270, -1270}, b{3302, -1270}, c{4572, -2540};  // a-b 20.32 mm
  const struct {
    std::vector<TFloatPoint> clicks;
    std::optional<TFloatPoint> pointer;  // moved there after the last click
    std::string nodes, length;
  } cases[] = {
      {{a}, std::nullopt, "1", "0.00 mm"},
      {{a}, b, "2", "20.32 mm"},
      {{a}, c, "3", "45.72 mm"},                           // knee (c.x, a.y)
      {{a, b}, std::nullopt, "2", "20.32 mm"},
      {{a, b}, c, "4", "45.72 mm"},                        // + 12.70 + 12.70
      {{a, b}, TFloatPoint{3302, -3302}, "3", "40.64 mm"},  // straight on: no knee
      {{a, b, c}, std::nullopt, "4", "45.72 mm"},
      {{a, b, c}, TFloatPoint{4572, -5080}, "5", "71.12 mm"},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const auto& t = cases[k];
    const std::string label = "case " + std::to_string(k);
    editor->SelectMode(ToolMode::Track);
    for (TFloatPoint p : t.clicks) Click(p.x, p.y);
    if (t.pointer) Move(t.pointer->x, t.pointer->y);
    ASSERT_TRUE(editor->TrackBeingDrawn()) << label;
    EXPECT_EQ(Model().Page(), ppTrack) << label;
    EXPECT_EQ(model.Get("knotenanz"), t.nodes) << label;
    EXPECT_EQ(model.Get("laenge"), t.length) << label;

    // A click at the pointer makes the knee and pointer real corners before the right click ends
    // the track.
    if (t.pointer) Click(t.pointer->x, t.pointer->y);
    const TFloatPoint end = t.pointer.value_or(t.clicks.back());
    Click(end.x, end.y, kNoMods, vbRight);
    ASSERT_FALSE(editor->TrackBeingDrawn()) << label;
    if (t.nodes != "1") {  // a single corner is not kept
      ASSERT_EQ(Model().Page(), ppTrack) << label;  // the finished track, selected
      EXPECT_EQ(model.Get("knotenanz"), t.nodes) << label;
      EXPECT_EQ(model.Get("laenge"), t.length) << label;
    }
    // Going back to edit mode and clearing the list keeps one case from leaking into the next.
    editor->SelectMode(ToolMode::Edit);
    List().Clear();
  }
}

TEST_F(PropertiesPages, TheZoneBeingDrawnCountsTheRubberBandOnlyOffTheLastCorner) {
  const TFloatPoint a{1270, -1270}, b{3810, -1270}, c{3810, -3810};
  const struct {
    std::vector<TFloatPoint> clicks;
    std::optional<TFloatPoint> pointer;  // moved there after the last click
    std::string nodes;
  } cases[] = {
      {{a, b}, std::nullopt, "2"},
      {{a, b}, c, "3"},
      {{a, b, c}, std::nullopt, "3"},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const auto& t = cases[k];
    const std::string label = "case " + std::to_string(k);
    editor->SelectMode(ToolMode::Zone);
    for (TFloatPoint p : t.clicks) Click(p.x, p.y);
    if (t.pointer) Move(t.pointer->x, t.pointer->y);
    ASSERT_EQ(Model().Page(), ppZone) << label;
    EXPECT_EQ(model.Get("knotenanz2"), t.nodes) << label;
    editor->SelectMode(ToolMode::Edit);
    List().Clear();
  }
}

TEST_F(PropertiesPages, ZoneControlsFollowHatchOutlineAndKeepOut) {
  Select(AddZone({{0, 0}, {500, 0}, {500, -500}}));
  const struct {
    bool hatch, outline, keepOut;
    bool hatchEnabled, modeEnabled, gridEnabled;
  } cases[] = {
      {false, true, false, true, false, false},
      {true, true, false, true, true, false},
      {true, false, false, true, true, true},
      {true, false, true, false, true, false},
  };
  for (const auto& c : cases) {
    TObjekt& z = List()[0];
    z.Schalter1 = c.hatch;
    z.Schalter2 = c.outline;
    z.Sperrflaeche = c.keepOut;
    const TPropertyValues& v = Model().Values();
    EXPECT_EQ(v.HatchEnabled, c.hatchEnabled) << c.hatch << c.outline << c.keepOut;
    EXPECT_EQ(v.HatchModeEnabled, c.modeEnabled) << c.hatch << c.outline << c.keepOut;
    EXPECT_EQ(v.HatchRasterEnabled, c.gridEnabled) << c.hatch << c.outline << c.keepOut;
  }
}

TEST_F(PropertiesPages, ZoneGridIsLimitedToTwiceTheWidth) {
  Select(AddZone({{0, 0}, {500, 0}, {500, -500}}));  // width 20
  List()[0].Schalter1 = 1;
  List()[0].Schalter2 = 0;
  Model();
  Set("hatchraster", "0.3");
  EXPECT_EQ(List()[0].Wert3, 30);
  // The grid is capped at twice the width of 20, which is 40 units or 0.40 mm. So a request of 0.9
  // mm stores 40.
  Set("hatchraster", "0.9");
  EXPECT_EQ(List()[0].Wert3, 40);
  EXPECT_EQ(model.Get("hatchraster"), "0.40");
  // Choosing the other radio button turns the outline on, which disables the grid field.
  Set("rb_hatchraster", "0");
  EXPECT_EQ(List()[0].Schalter2, 1);
  EXPECT_EQ(model.Set("hatchraster", "0.2", true, nullptr), TPropertyError::Disabled);
}

TEST_F(PropertiesPages, TextHeightHasAMinimumPerThicknessWhenLimited) {
  const struct {
    bool limit;
    int thickness;
    float height;
  } cases[] = {{false, 0, 100}, {true, 0, 250}, {true, 1, 150}, {true, 2, 100}};
  for (const auto& c : cases) {
    List().Clear();
    Select(AddText("AB", 400, c.thickness));
    model.SetSettings({umMm, 35, 20, c.limit});
    Model();
    Set("hoehe", "1");
    EXPECT_FLOAT_EQ(List()[0].Mass1, c.height) << c.limit << " " << c.thickness;
  }
}

TEST_F(PropertiesPages, TextEditsRegenerateTheStrokes) {
  Select(AddText("A", 200, 1));
  Model();
  const std::size_t before = List()[0].Striche.size();
  Set("text", "AAAA");
  EXPECT_EQ(List()[0].Text, "AAAA");
  // New text means new strokes, so longer text gives more of them.
  EXPECT_GT(List()[0].Striche.size(), before);
  // The w90 control takes no value and stores 90 in Wert3.
  Set("w90", "");
  EXPECT_EQ(List()[0].Wert3, 90);
  // Text of 60 characters is cut to kMaxTextLength.
  Set("text", std::string(60, 'x'));
  EXPECT_EQ(List()[0].Text.size(), kMaxTextLength);
}

TEST_F(PropertiesPages, SmdResizeKeepsTheCentre) {
  view.SetOriginScaled(0, 0);
  const std::size_t i = AddSmd(2000, -3000, 90, 180);
  // After the 30 degree turn, resizing must keep both the centre and the angle. Only the side from
  // Punkte[0] to Punkte[1] changes, to 150.
  RotateElement(List()[i], {2000, -3000}, 30);
  const double angle = SmdAngle(Select(i));
  EXPECT_EQ(Model().Get("smdpad_x"), "0.90");
  EXPECT_EQ(model.Get("smdpad_y"), "1.80");
  // With the origin at 0, the centre (2000, -3000) shows as 20.00 and 30.00.
  EXPECT_EQ(model.Get("smd_x"), "20.00");
  EXPECT_EQ(model.Get("smd_y"), "30.00");
  Set("smdpad_x", "1.5");
  const TObjekt& e = List()[i];
  EXPECT_NEAR(Distance(e.Punkte[0], e.Punkte[1]), 150, 0.01);
  EXPECT_NEAR(Distance(e.Punkte[1], e.Punkte[2]), 180, 0.01);
  EXPECT_NEAR(SmdCentre(e).x, 2000, 0.01);
  EXPECT_NEAR(SmdCentre(e).y, -3000, 0.01);
  EXPECT_NEAR(SmdAngle(e), angle, 0.01);
  Set("smd_x", "25");
  EXPECT_NEAR(SmdCentre(List()[i]).x, 2500, 0.01);
}

TEST_F(PropertiesPages, CircleRadiiComeFromRingWidthAndDiameter) {
  Select(AddCircle(4000, -4000, 300, 200));
  // The radii 300 and 200 give a ring width of 100 (1.00) and a mean diameter of 500 (5.00).
  EXPECT_EQ(Model().Get("breite3"), "1.00");
  EXPECT_EQ(model.Get("durchmesser"), "5.00");
  Set("breite3", "0.5");
  // A ring width of 50 around mean radius 250 gives 275 and 225. A diameter of 6 moves the mean to
  // 300, giving 325 and 275.
  EXPECT_FLOAT_EQ(List()[0].Mass1, 275);
  EXPECT_FLOAT_EQ(List()[0].Mass2, 225);
  Set("durchmesser", "6");
  EXPECT_FLOAT_EQ(List()[0].Mass1, 325);
  EXPECT_FLOAT_EQ(List()[0].Mass2, 275);
  Set("startwinkel", "45");
  Set("stopwinkel", "400");  // limited to the field's range
  EXPECT_EQ(List()[0].Wert2, 45);
  // The stop angle goes into Wert1, clamped to 359; the start angle goes into Wert2.
  EXPECT_EQ(List()[0].Wert1, 359);
}

TEST_F(PropertiesPages, SeveralElementsShowTheSummary) {
  Select(AddPad(1000, -1000));
  Select(AddPad(2000, -1000));
  Select(AddTrack({{0, 0}, {500, -500}}));
  Select(AddCircle(4000, -4000, 300, 200));
  AddZone({{0, 0}, {500, 0}, {500, -500}});  // not selected
  // Only the four selected elements are counted; the unselected zone is left out.
  EXPECT_EQ(Model().Get("summary"),
            "2\tPads\n1\tTracks\n1\tSegments\n----------------------------------------\n4\tElements");
}

TEST_F(PropertiesPages, BoardPageShowsSizeNameAndArea) {
  Board().Name = "Main";
  const TPropertiesModel& m = Model();
  EXPECT_EQ(m.Page(), ppBoard);
  // The default board is 160 by 100 mm, which is 16000 mm², 1.6 dm².
  EXPECT_EQ(m.Get("boardx"), "160.00");
  EXPECT_EQ(m.Get("boardy"), "100.00");
  EXPECT_EQ(m.Get("board"), "Main");
  EXPECT_EQ(m.Get("area"), "1.6 dm\u00b2");

  Set("board", "  Second  ");
  EXPECT_EQ(Board().TabCaption(), "Second ");
  // 123.46 mm is stored as 12346, and the area becomes 12346 mm², shown as 1.235 dm².
  Set("boardx", "123.46");
  EXPECT_EQ(project.View.Breite, 12346);
  EXPECT_EQ(view.BoardWidth(), 12346);
  EXPECT_EQ(model.Get("area"), "1.235 dm\u00b2");
  // A request of 600 mm is capped at 50000. Board edits mark the project modified but take no undo
  // step.
  Set("boardy", "600");  // the largest board
  EXPECT_EQ(project.View.Hoehe, 50000);
  EXPECT_TRUE(project.Modified);
  EXPECT_TRUE(Board().Undo.empty());
}

TEST_F(PropertiesPages, ShrinkingTheBoardCountsTheElementsLeftOutside) {
  AddPad(15000, -1000);
  AddTrack({{9000, -500}, {12000, -500}});
  AddPad(1000, -1000);
  Model();
  // A width of 100 mm is 10000 units. The pad at 15000 falls outside, while the track from 9000 to
  // 12000 still reaches in.
  Set("boardx", "100");
  EXPECT_EQ(model.OutsideAfterResize(), 1u);  // the track still reaches into the board
  Set("board", "Renamed");
  // The next edit resets the count.
  EXPECT_EQ(model.OutsideAfterResize(), 0u);
}

TEST_F(PropertiesPages, EachEditIsOneUndoStep) {
  Select(AddTrack({{0, 0}, {500, -500}}, 50));
  Model();
  // A field edit: the first change takes the step, the later ones join it.
  ASSERT_EQ(model.SetNumber("breite1", 1.0, true, nullptr), TPropertyError::None);
  ASSERT_EQ(model.SetNumber("breite1", 1.2, false, nullptr), TPropertyError::None);
  EXPECT_EQ(List()[0].Wert1, 120);
  EXPECT_EQ(Board().Undo.size(), 1u);
  // An edit that changes nothing takes none.
  ASSERT_EQ(model.SetNumber("breite1", 1.2, true, nullptr), TPropertyError::None);
  EXPECT_EQ(Board().Undo.size(), 1u);
  // One undo goes back to the width of 50 from before both edits.
  editor->Command("undo");
  EXPECT_EQ(List()[0].Wert1, 50);
  EXPECT_TRUE(project.Modified);
}

TEST_F(PropertiesPages, ControlsByNameRefuseWhatTheUserCouldNotDo) {
  Select(AddTrack({{0, 0}, {500, -500}}, 50));
  Model();
  // The refusals are, in order: an unknown name, a field not on the track page, a value that
  // cannot be read, and a control that is disabled. A decimal comma is accepted.
  EXPECT_EQ(model.Set("nosuch", "1", true, nullptr), TPropertyError::UnknownName);
  EXPECT_EQ(model.Set("aussen", "1", true, nullptr), TPropertyError::NotShown);
  EXPECT_EQ(model.Set("breite1", "wide", true, nullptr), TPropertyError::BadValue);
  EXPECT_EQ(model.Set("tracksperrflaeche", "1", true, nullptr), TPropertyError::Disabled);
  EXPECT_EQ(model.Set("breite1", "1,5", true, nullptr), TPropertyError::None);
  EXPECT_EQ(List()[0].Wert1, 150);
  // The element left the list behind the panel's back.
  List().Clear();
  // Once the element is gone from the list, its fields count as not shown.
  EXPECT_EQ(model.Set("breite1", "2", true, nullptr), TPropertyError::NotShown);
}

}  // namespace
}  // namespace corvane::test
