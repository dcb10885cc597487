// The numeric field with unit and the panel of current tool sizes: units,
// limits, the wheel, focus and colours, and the preset menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "app/drawing_area.h"
#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/size_bar.h"
#include "app/pad_shape_menu.h"
#include "app/size_fields.h"
#include "core/layers.h"
#include "geom/element_create.h"
#include "test_window.h"

namespace corvane {
namespace {

TEST(LaySpinEdit, ReadsMillimetresInBothUnits) {
  struct Case {
    bool Mil;
    const char* Typed;
    double Mm;
  };
  // A comma is read as the decimal point; 120 is clamped to the maximum 99.99, while -3 and
  // unreadable text give the minimum 0.05. In mil the value is divided by 39.37, so 50 mil is
  // about 1.27 mm.
  const Case cases[] = {
      {false, "1.25", 1.25}, {false, "1,25", 1.25}, {false, "120", 99.99}, {false, "-3", 0.05},
      {false, "abc", 0.05},  {true, "50", 50 / 39.37}, {true, "50,5", 50.5 / 39.37},
      {true, "9999", 3936 / 39.37},  // the mil maximum is whole mil: 99.99 mm = 3936.6 mil -> 3936
  };
  for (const Case& c : cases) {
    TLaySpinEdit field;
    field.SetFormat(0.05, 99.99, 0.01, 2);
    field.SetMIL(c.Mil);
    field.Edit()->setText(QString::fromLatin1(c.Typed));
    // GetValue answers in millimetres whichever unit is shown.
    EXPECT_NEAR(field.GetValue(), c.Mm, 1e-9) << c.Typed << " mil " << c.Mil;
  }
}

TEST(LaySpinEdit, UnitSwitchKeepsTheValueAndTheFormat) {
  TLaySpinEdit field;
  field.SetFormat(0.0, 99.99, 0.01, 2);
  field.SetValue(0.8);
  EXPECT_EQ(field.Edit()->text(), "0.80");
  QSignalSpy changes(&field, &TLaySpinEdit::EditChange);
  field.SetMIL(true);
  // 0.8 mm x 39.37 = 31.496 mil, shown with one decimal as "31.5"; in mil the step becomes 0.1 and
  // the maximum the whole 3936.
  EXPECT_EQ(field.Edit()->text(), "31.5");
  EXPECT_EQ(field.Step(), 0.1);
  EXPECT_EQ(field.Max(), 3936.0);
  field.SetMIL(false);
  EXPECT_EQ(field.Edit()->text(), "0.80");
  EXPECT_EQ(field.Decimals(), 2);
  // SetValue and SetMIL emit no EditChange; only the text change below counts as an edit.
  EXPECT_EQ(changes.count(), 0) << "values set by the program are not edits";
  field.Edit()->setText("1.5");
  EXPECT_EQ(changes.count(), 1);
}

TEST(LaySpinEdit, TheWheelStepsByDraggingAndClicking) {
  TLaySpinEdit field;
  field.SetFormat(0.0, 99.99, 0.01, 2);
  field.SetValue(1.0);
  QSignalSpy backups(&field, &TLaySpinEdit::Backup);
  field.WheelPress(100);
  // 8 pixels make one step and the count is squared with its sign kept: 24 pixels are 3, squared 9
  // steps of 0.01, so 1.00 becomes 1.09.
  field.WheelMove(76, false);  // 24 pixels up: 3 steps, squared
  EXPECT_EQ(field.Edit()->text(), "1.09");
  // The movement counts from the last position: 76 to 84 is 8 pixels, one step down.
  field.WheelMove(84, false);  // 8 pixels down: one step back
  EXPECT_EQ(field.Edit()->text(), "1.08");
  field.WheelRelease(true, false);
  EXPECT_EQ(field.Edit()->text(), "1.08") << "a drag is no click";
  EXPECT_EQ(backups.count(), 1) << "one snapshot per press";
  field.WheelPress(50);
  // A release with no drag is a click; false steps down once, 1.08 to 1.07.
  field.WheelRelease(false, false);
  EXPECT_EQ(field.Edit()->text(), "1.07");
  field.WheelPress(50);
  // With Ctrl five steps up land on a multiple of 0.05, so 1.07 ends at 1.10.
  field.WheelRelease(true, true);  // Ctrl: five steps, rounded to their multiple
  EXPECT_EQ(field.Edit()->text(), "1.10");
  // Three presses so far, one Backup each.
  EXPECT_EQ(backups.count(), 3);
  field.WheelPress(50);
  // 8 pixels up with Ctrl are one step of ten, 1.10 to 1.20; moving back to 50 is one such step
  // down.
  field.WheelMove(42, true);  // Ctrl: ten steps a step, rounded to their multiple
  EXPECT_EQ(field.Edit()->text(), "1.20");
  field.WheelMove(50, true);
  EXPECT_EQ(field.Edit()->text(), "1.10");
  field.WheelRelease(true, true);
  // 7 pixels stay under one step; -16 is -2 steps, squared to -4.
  EXPECT_EQ(WheelSteps(7), 0);
  EXPECT_EQ(WheelSteps(-16), -4);
}

TEST(LaySpinEdit, EveryValueOfTheRangeFitsInBothUnits) {
  struct Case {
    double Min, Max;
    bool Mil;
    double Mm;
    const char* Text;
  };
  // 30 mm is 1181.1 mil; the 99.99 mm maximum becomes the whole 3936; -299.99 mm becomes -11810.0;
  // a 5 mm maximum is the whole 196.
  const Case cases[] = {
      {0.0, 99.99, true, 30.0, "1181.1"},        // five characters would cut it to "1181."
      {0.0, 99.99, true, 99.99, "3936.0"},       // the largest whole mil
      {0.0, 99.99, false, 99.99, "99.99"},
      {-299.99, 299.99, false, -299.99, "-299.99"},
      {-299.99, 299.99, true, -299.99, "-11810.0"},
      {0.0, 5.0, true, 5.0, "196.0"},
  };
  for (const Case& c : cases) {
    TLaySpinEdit field;
    field.SetFormat(c.Min, c.Max, 0.01, 2);
    field.SetMIL(c.Mil);
    field.SetValue(c.Mm);
    EXPECT_EQ(field.Edit()->text().toStdString(), c.Text) << c.Max << " mil " << c.Mil;
    // Typed, the same text is kept whole.
    field.Edit()->clear();
    // Typing the text key by key proves the edit accepts every character of it, not only the set
    // value.
    QTest::keyClicks(field.Edit(), QString::fromLatin1(c.Text));
    EXPECT_EQ(field.Edit()->text().toStdString(), c.Text) << c.Max << " mil " << c.Mil;
  }
}

TEST(LaySpinEdit, EnteringArmsOneBackupAndLeavingNormalises) {
  TLaySpinEdit field;
  field.SetFormat(0.0, 99.99, 0.01, 2);
  field.SetValue(1.0);
  QSignalSpy backups(&field, &TLaySpinEdit::Backup);
  QSignalSpy enters(&field, &TLaySpinEdit::EditEnter);
  QSignalSpy exits(&field, &TLaySpinEdit::EditExit);
  QFocusEvent in(QEvent::FocusIn);
  // Focus-in arms the backup; the first change sends it and the second does not.
  QCoreApplication::sendEvent(field.Edit(), &in);
  field.Edit()->setText("1,");
  field.Edit()->setText("1,5");
  EXPECT_EQ(backups.count(), 1) << "only the first change after entering";
  QFocusEvent out(QEvent::FocusOut);
  QCoreApplication::sendEvent(field.Edit(), &out);
  // Leaving the field reads "1,5" and writes it back in the format's two decimals.
  EXPECT_EQ(field.Edit()->text(), "1.50");
  EXPECT_EQ(enters.count(), 1);
  EXPECT_EQ(exits.count(), 1);
  // After focus-out a change sends no Backup.
  field.Edit()->setText("2");
  EXPECT_EQ(backups.count(), 1) << "not armed after leaving";
}

TEST(LaySpinEdit, DisabledIsGreyWithLightGreyText) {
  TLaySpinEdit field;
  field.SetEnabled(false);
  EXPECT_FALSE(field.isEnabled());
  EXPECT_EQ(field.Edit()->styleSheet(),
            "QLineEdit { background: #808080; color: #c0c0c0; border: 1px solid #808080; }");
  field.SetEditTextColor(Qt::white);
  field.SetEnabled(true);
  EXPECT_EQ(field.Edit()->styleSheet(), "QLineEdit { background: black; color: white; }");
}

TEST(SizeFields, FieldChangesAreReportedWithTheirFieldAndValue) {
  SizeFields panel;
  QSignalSpy changes(&panel, &SizeFields::FieldChanged);
  // Filling the fields from tool sizes emits no FieldChanged.
  panel.ShowSizes(TToolSizes{80, 180, 60, 90, 180});
  EXPECT_EQ(changes.count(), 0) << "values shown by the program are not edits";
  panel.Field(sfPadDrill)->Edit()->setText("2.5");
  ASSERT_EQ(changes.count(), 1);
  // The signal carries the field, the value in millimetres and whether the box has the focus.
  EXPECT_EQ(changes.at(0).at(0).value<TSizeField>(), sfPadDrill);
  EXPECT_DOUBLE_EQ(changes.at(0).at(1).toDouble(), 2.5);
  EXPECT_FALSE(changes.at(0).at(2).toBool()) << "the box has no focus";
}

TEST(SizeFields, PresetMenusSetFieldsAndKeepTheirList) {
  SizeFields panel;
  TSettings settings;
  // A pad preset packs two sizes in hundredths of a millimetre as first x 10000 + second: 1800080
  // is 180 and 80, shown as 1.80 x 0.80 mm, and 2500120 is 250 and 120.
  settings.SetSection("LA_POPUP", {{"S0", "1800080"}, {"S1", "2500120"}});
  settings.SetSection("L_POPUP", {{"T0", "40"}});
  panel.LoadPresets(settings);
  panel.ShowSizes(TToolSizes{80, 180, 60, 90, 180});
  QMenu* pads = panel.PresetMenu(pkPad);
  panel.UpdatePresetMenu(pkPad);
  EXPECT_EQ(pads->actions().at(0)->text(), "  1.80 x 0.80   mm");
  // The shown pad sizes 180 and 60 differ from 180 and 80, so the item is not checked.
  EXPECT_FALSE(pads->actions().at(0)->isChecked());
  QSignalSpy chosen(&panel, &SizeFields::PresetChosen);
  pads->actions().at(1)->trigger();
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).value<TPresetKind>(), pkPad);
  EXPECT_EQ(chosen.at(0).at(1).value<TPresetSizes>(), (TPresetSizes{250, 120}));
  // The window shows the chosen sizes; the menu checks the item.
  panel.ShowSizes(TToolSizes{80, 250, 120, 90, 180});
  panel.UpdatePresetMenu(pkPad);
  EXPECT_TRUE(pads->actions().at(1)->isChecked());

  // Remove the checked item, add the current track width in order.
  QSignalSpy changed(&panel, &SizeFields::PresetsChanged);
  // RemovePreset removes the checked item, leaving the first preset alone.
  panel.RemovePreset(pkPad);
  EXPECT_EQ(panel.Presets(pkPad), (std::vector<int32_t>{1800080}));
  panel.AddPreset(pkTrack);
  // AddPreset takes the current track width, 80, and keeps the list sorted.
  EXPECT_EQ(panel.Presets(pkTrack), (std::vector<int32_t>{40, 80}));
  // Only the pad removal emitted PresetsChanged; the added track width did not.
  EXPECT_EQ(changed.count(), 1) << "track widths are written at program end only";
  panel.SavePresets(settings);
  // SavePresets numbers the keys from T0 in list order.
  EXPECT_EQ(settings.Section("L_POPUP"), (TKeyValueList{{"T0", "40"}, {"T1", "80"}}));

  panel.SetUnit(umMil);
  // 80 is 0.8 mm, 31.496 mil, shown as the whole "31".
  EXPECT_EQ(panel.PresetMenu(pkTrack)->actions().at(1)->text(), "            31 mil");
}

// The fields of the real window with elements of its board.
class SizeFieldsWindow : public test_support::WindowTest {
 protected:
  void SetUp() override {
    OpenWindow();
    QApplication::setActiveWindow(window_.get());
    QApplication::processEvents();
  }

  // Counts the undo entries of the active board, one per change applied.
  std::size_t UndoSteps() { return window_->Project().ActiveBoard().Undo.size(); }
  TLaySpinEdit* Field(TSizeField f) { return window_->Sizes().Fields()->Field(f); }
  // Clicks into the box and types over its whole text, as the user does.
  void TypeInto(TSizeField f, const QString& text) {
    QLineEdit* box = Field(f)->Edit();
    box->setFocus();
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, text);
  }
  void LeaveField() {
    window_->Surface()->setFocus();
    QApplication::processEvents();
  }

};

TEST_F(SizeFieldsWindow, TypingTheWidthChangesTheSelectedTrackInOneUndoStep) {
  TObjekt track = CreateTrack(50, lyC2);
  track.Punkte = {{1000, -1000}, {3000, -1000}};
  List().Add(std::move(track));
  window_->RefreshAll();
  window_->Editing().Command("select-all");
  EXPECT_EQ(Field(sfTrack)->Edit()->text(), "0.50") << "the selection's width";
  EXPECT_TRUE(Field(sfTrack)->Applies());

  // Each key applies the width to the selected track at once, yet the whole typing makes one undo
  // step.
  TypeInto(sfTrack, "1.2");
  ASSERT_TRUE(Field(sfTrack)->Edit()->hasFocus());
  EXPECT_EQ(Field(sfTrack)->Edit()->text(), "1.2") << "the text stays as typed";
  EXPECT_EQ(List()[0].Wert1, 120);
  EXPECT_EQ(UndoSteps(), 1u);
  // Leaving reformats the text to two decimals and adds no undo step.
  LeaveField();
  EXPECT_EQ(Field(sfTrack)->Edit()->text(), "1.20");
  EXPECT_EQ(UndoSteps(), 1u);

  // Nothing selected: the typed width stays for new tracks.
  for (TObjekt& e : List()) e.Markiert = 0;
  // After clearing Markiert by hand, an editor response with SelectionChanged lets the window
  // refresh; the typed 120 stays as the width for new tracks.
  TEditorResponse deselected;
  deselected.SelectionChanged = true;
  window_->Editing().Apply(deselected);
  EXPECT_EQ(window_->ToolSizes().TrackWidth, 120);
  EXPECT_EQ(Field(sfTrack)->Edit()->text(), "1.20");

  // Undoing the one step brings back 50.
  window_->Action("undo")->trigger();
  EXPECT_EQ(List()[0].Wert1, 50);
}

TEST_F(SizeFieldsWindow, PadShapeMenuAndThroughPadChangeTheSelectedPad) {
  List().Add(CreatePad({1000, -1000}, lyC2, psCircular, 30, 90));
  window_->RefreshAll();
  QToolButton* padButton = window_->ModeButton(ToolMode::Pad);
  ASSERT_NE(padButton, nullptr);
  auto* menu = qobject_cast<PadShapeMenu*>(padButton->menu());
  ASSERT_NE(menu, nullptr);
  // The button's icon for a circular pad, kept to compare after the change.
  const QImage circular = padButton->defaultAction()->icon().pixmap(16, 16).toImage();
  window_->Editing().Command("select-all");

  menu->ShapeAction(psSquare)->trigger();
  EXPECT_EQ(List()[0].Form, psSquare);
  EXPECT_TRUE(menu->ShapeAction(psSquare)->isChecked());
  EXPECT_NE(padButton->defaultAction()->icon().pixmap(16, 16).toImage(), circular) << "the glyph follows the shape";

  ASSERT_TRUE(menu->ThroughPadAction()->isEnabled());
  menu->ThroughPadAction()->trigger();
  EXPECT_EQ(List()[0].Durchkontaktiert, 1);
  EXPECT_TRUE(menu->ThroughPadAction()->isChecked());
  EXPECT_EQ(padButton->defaultAction()->icon().pixmap(16, 16).toImage(),
            PadShapeGlyph(PadGlyphIndex(psSquare, true)).pixmap(16, 16).toImage());
  // Shape and through-pad each made one undo step.
  EXPECT_EQ(UndoSteps(), 2u);

  // A selection without a pad on copper disables it.
  TObjekt track = CreateTrack(50, lyC2);
  track.Punkte = {{1000, -2000}, {3000, -2000}};
  List().Add(std::move(track));
  // Only the track is selected now; RefreshCommandStates recomputes the menu's enabled states from
  // that selection.
  List()[0].Markiert = 0;
  List()[1].Markiert = 1;
  window_->RefreshCommandStates();
  EXPECT_FALSE(menu->ThroughPadAction()->isEnabled());
}

}  // namespace
}  // namespace corvane
