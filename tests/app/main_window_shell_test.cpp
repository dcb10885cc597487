// The main window's options commands, layer menus, size fields, clearance
// field and cutout button, offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/main_window.h"
#include "app/layer_bar.h"
#include "app/size_bar.h"
#include "app/options_dialog.h"
#include "app/size_fields.h"
#include "core/layers.h"
#include "geom/element_create.h"
#include "io/colour_scheme.h"
#include "io/settings.h"
#include "test_window.h"

namespace corvane {
namespace {

using test_support::FakeAsker;

// Presses the dialog's OK button as the user would.
int PressOk(OptionsDialog& dialog) {
  // Clicks the button whose text is &OK and returns the dialog's result, which the seam passes on
  // as the dialog's outcome.
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (b->text() == "&OK") b->click();
  return dialog.result();
}

// The window is not shown; it writes its settings when it closes.
class MainWindowShellTest : public test_support::WindowTest {
 protected:
  void SetUp() override { Open(); }
  // Makes a new window. Calling it again starts the program over, so the new window reads the
  // settings the last close wrote.
  void Open() { CreateWindow(1, true); }

  // A selected pad on `layer` of the shown board.
  TObjekt& AddSelectedPad(uint8_t layer) {
    TObjekt pad = CreatePad({500, -500}, layer, 1, 30, 90);
    // Marked, so the layer menus and size fields see a selection.
    pad.Markiert = 1;
    ElementList& list = window_->Project().ActiveElements();
    list.Add(std::move(pad));
    // Updates the command states and fields for the new selection before the test checks them.
    window_->RefreshCommandStates();
    return list[list.size() - 1];
  }
};

TEST_F(MainWindowShellTest, VisibleLayersMenuDeselectsAndKeepsTheActiveLayer) {
  MainWindow& a = *window_;
  TObjekt& pad = AddSelectedPad(lyC1);
  // A new window starts with C2 as the active layer.
  ASSERT_EQ(window_->Project().View.AktiverLayer, lyC2);
  a.Layers().VisibleMenuEntry(lyC1)->trigger();
  EXPECT_FALSE(window_->Project().LayerVisible(lyC1));
  EXPECT_FALSE(a.Layers().VisibleMenuEntry(lyC1)->isChecked());
  EXPECT_EQ(pad.Markiert, 0) << "the menu deselects every element first";
  a.Layers().VisibleMenuEntry(lyC2)->trigger();
  // Hiding the active layer C2 is refused, so it stays visible and checked.
  EXPECT_TRUE(window_->Project().LayerVisible(lyC2)) << "the active layer cannot be hidden";
  EXPECT_TRUE(a.Layers().VisibleMenuEntry(lyC2)->isChecked());

  // A hidden layer chosen as active becomes visible first; ticks follow the buttons.
  a.Layers().ActiveMenuEntry(lyC1)->trigger();
  EXPECT_EQ(window_->Project().View.AktiverLayer, lyC1);
  EXPECT_TRUE(window_->Project().LayerVisible(lyC1));
  EXPECT_TRUE(a.Layers().VisibleMenuEntry(lyC1)->isChecked());
  EXPECT_TRUE(window_->Layers().ActiveButton(lyC1)->isChecked());
  // Clicking the S2 active button moves the active-menu tick from C1 to S2.
  window_->Layers().ActiveButton(lyS2)->click();
  EXPECT_TRUE(a.Layers().ActiveMenuEntry(lyS2)->isChecked());
  EXPECT_FALSE(a.Layers().ActiveMenuEntry(lyC1)->isChecked());
}

TEST_F(MainWindowShellTest, ClearanceFieldFollowsTheGroundPlaneAndTheSelection) {
  TLaySpinEdit* field = window_->Sizes().ClearanceField();
  EXPECT_EQ(window_->Clearance(), 40);
  // The default clearance 40 shows as 0.4 mm.
  EXPECT_EQ(field->Edit()->text(), "0.4");
  EXPECT_TRUE(field->isHidden()) << "shown only while the active layer's plane is on";
  window_->Layers().GroundPlaneButton()->click();
  ASSERT_TRUE(window_->Project().GroundPlaneOn());
  EXPECT_FALSE(field->isHidden());
  EXPECT_FALSE(field->Applies()) << "nothing selected";

  struct Case {
    uint8_t Layer;
    bool KeepOut;
    bool Hidden;
    bool Applies;
  };
  // The field applies only to a case like the first: a plain pad on C2. It does not apply to a
  // keep-out pad on C2, or to a pad on C1 with that layer hidden.
  const Case cases[] = {{lyC2, false, false, true}, {lyC2, true, false, false}, {lyC1, false, true, false}};
  for (const Case& c : cases) {
    window_->Project().ActiveElements().Clear();
    TObjekt& pad = AddSelectedPad(c.Layer);
    pad.Sperrflaeche = c.KeepOut;
    // Sichtbar is indexed from zero, hence c.Layer - 1.
    window_->Project().ActiveBoard().Kopf.Sichtbar[c.Layer - 1] = !c.Hidden;
    window_->RefreshCommandStates();
    EXPECT_EQ(field->Applies(), c.Applies) << int(c.Layer) << c.KeepOut << c.Hidden;
  }
  // Typing gives the selected elements and new ones the clearance.
  window_->Project().ActiveElements().Clear();
  TObjekt& pad = AddSelectedPad(lyC2);
  // Typing 0.6 sets both the tool clearance and the selected pad's Freistanz to 60.
  field->Edit()->setText("0.6");
  EXPECT_EQ(window_->Clearance(), 60);
  EXPECT_EQ(pad.Freistanz, 60);
  // Turning the ground plane off hides the field again.
  window_->Layers().GroundPlaneButton()->click();
  EXPECT_TRUE(field->isHidden());
}

TEST_F(MainWindowShellTest, CutoutSelectsZoneModeUntilTheGroundPlaneButtonOrAModeReleasesIt) {
  window_->Layers().CutoutButton()->click();
  EXPECT_EQ(window_->Mode(), ToolMode::Zone);
  EXPECT_TRUE(window_->CutoutDown());
  EXPECT_TRUE(window_->ModeButton(ToolMode::Zone)->isChecked());
  // The ground plane button releases the cutout.
  window_->Layers().GroundPlaneButton()->click();
  EXPECT_FALSE(window_->CutoutDown());
  window_->Layers().CutoutButton()->click();
  // Choosing track mode also releases the cutout and leaves track mode on.
  window_->ModeButton(ToolMode::Track)->click();
  EXPECT_FALSE(window_->CutoutDown());
  EXPECT_EQ(window_->Mode(), ToolMode::Track);
}

TEST_F(MainWindowShellTest, SizeFieldsInMilAreWrittenInWorldUnits) {
  SizeFields* fields = window_->Sizes().Fields();
  // 0.80 mm for the track. After UnitButton it shows 0.8 × 39.37 = 31.5 mil, and the 0.4 mm
  // clearance shows as 15.7.
  EXPECT_EQ(fields->Field(sfTrack)->Edit()->text(), "0.80");
  window_->findChild<QToolButton*>("UnitButton")->click();
  EXPECT_EQ(fields->Field(sfTrack)->Edit()->text(), "31.5");
  EXPECT_EQ(window_->Sizes().ClearanceField()->Edit()->text(), "15.7");
  fields->Field(sfTrack)->Edit()->setText("50");
  EXPECT_EQ(window_->ToolSizes().TrackWidth, 127);  // 50 / 39.37 mm = 1.27 mm
  fields->Field(sfSmdHeight)->Edit()->setText("100");
  // 100 mil is 2.54 mm, stored as 254.
  EXPECT_EQ(window_->ToolSizes().SmdHeight, 254);
  const QString ini = window_->SettingsWritePath();
  // Closing writes the settings to the path read just before, which the test then reads back.
  window_->close();
  const TSettings written = ReadSettings(ini.toStdString(), folder_.path().toStdString() + "/").Settings;
  EXPECT_EQ(written.Sizes.Track, 127);
  EXPECT_EQ(written.Sizes.SMDY, 254);
  EXPECT_TRUE(written.Optionen.MIL);
  // The next start shows them again, in mil.
  Open();
  EXPECT_EQ(window_->ToolSizes().TrackWidth, 127);
  EXPECT_EQ(window_->Sizes().Fields()->Field(sfTrack)->Edit()->text(), "50.0");
}

TEST_F(MainWindowShellTest, GeneralSettingsOkAppliesSchemeAndHotkeys) {
  TFarbschema user = StandardColourScheme();
  // A user scheme is written as C_USER1.DAT before Open, so the new window can find it; choosing
  // scheme 1 must then bring in its first colour.
  user.Farben[0] = 0x00123456;
  ASSERT_FALSE(WriteColourScheme((folder_.path() + "/C_USER1.DAT").toStdString(), user));
  Open();
  ASSERT_TRUE(window_->Action("general-settings")->isEnabled());
  ASSERT_TRUE(window_->Action("directories")->isEnabled());
  TOptionsPage page = opHotkeys;
  // The seam stands in for showing the dialog: the lambda acts as the user, and its return value
  // is taken as the dialog's result.
  window_->SetOptionsDialogSeam(std::make_unique<FakeAsker>(), [&](OptionsDialog& d) {
    page = d.Page();
    d.ChooseScheme(1);
    d.SelectHotkeyRow(2);  // "Track"
    d.ChooseHotkey('Q');
    return PressOk(d);
  });
  window_->Action("general-settings")->trigger();
  // page started as opHotkeys, so this passes only because general-settings really opened the
  // general page.
  EXPECT_EQ(page, opGeneral);
  EXPECT_EQ(window_->Settings().Optionen.Farbschema, 1);
  EXPECT_EQ(window_->Scheme().Farben[0], 0x00123456);
  // The new hotkey Q now picks track mode from the drawing area.
  EXPECT_TRUE(window_->HandleDrawingAreaKey(Qt::Key_Q, Qt::NoModifier));
  EXPECT_EQ(window_->Mode(), ToolMode::Track);
}

TEST_F(MainWindowShellTest, CancelKeepsEverythingAndDirectoriesOpensItsPage) {
  // page starts as opGeneral, so only a dialog opened on the directories page passes.
  TOptionsPage page = opGeneral;
  window_->SetOptionsDialogSeam(std::make_unique<FakeAsker>(), [&](OptionsDialog& d) {
    page = d.Page();
    d.ChooseScheme(2);
    d.SelectHotkeyRow(2);
    d.ChooseHotkey('Q');
    return int(QDialog::Rejected);
  });
  window_->Action("directories")->trigger();
  EXPECT_EQ(page, opDirectories);
  EXPECT_EQ(window_->Settings().Optionen.Farbschema, 0);
  EXPECT_EQ(window_->Scheme(), StandardColourScheme());
  // L still gives track mode, because the Q chosen in the rejected dialog was not applied.
  window_->HandleDrawingAreaKey(Qt::Key_L, Qt::NoModifier);
  EXPECT_EQ(window_->Mode(), ToolMode::Track) << "the hotkeys stay as they were";
}

}  // namespace
}  // namespace corvane
