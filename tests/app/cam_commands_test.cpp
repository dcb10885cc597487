// The manufacturing commands of the main window, with dialogs answered by the test.
#include "app/cam_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/contour_dialog.h"
#include "app/drill_list_window.h"
#include "app/excellon_dialog.h"
#include "app/board_display.h"
#include "app/isolation_dialog.h"
#include "app/isolation_progress.h"
#include "app/reference_buttons.h"
#include "app/size_fields.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "core/layers.h"
#include "geom/element_create.h"
#include "test_window.h"

namespace corvane {
namespace {

// Reads a whole file and gives an empty array when it cannot be opened, so a content check on a
// file that was never written fails on its own expectation instead of stopping the test.
QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the main window through the shared window fixture and finds the CamCommands object among
// its children. The fake asker and the temporary folder used below come from that base fixture.
class CamCommandsTest : public test_support::WindowTest {
 protected:
  void SetUp() override {
    CreateWindow();
    // Assertions inside CreateWindow only leave CreateWindow itself, so the fatal failure is
    // checked here before the window is touched.
    ASSERT_FALSE(HasFatalFailure());
    // The command object is a child of the window, so the pointer is only valid while window_
    // lives.
    commands_ = window_->findChild<CamCommands*>();
    ASSERT_NE(commands_, nullptr);
  }

  // The elements of the board currently shown. Changes made through this reference are what the
  // commands read.
  ElementList& Elements() { return window_->Project().ActiveElements(); }
  // Adds a round pad on C1 at y -500 with the drill given in board units. The pad radius is the
  // drill radius plus 40, so drill 80 gives a hole radius of 40 and a pad radius of 80.
  void AddPad(float x, int drill, bool plated) {
    TObjekt pad = CreatePad({x, -500}, lyC1, psCircular, drill / 2.0, drill / 2.0 + 40);
    pad.Durchkontaktiert = plated ? 1 : 0;
    Elements().Add(std::move(pad));
    // The command states are refreshed after each change because actions such as export-drill are
    // checked as enabled before they are triggered.
    window_->RefreshCommandStates();
  }

  // The filter of the last file question.
  QString LastFilter() const { return asker_->Requests.empty() ? QString() : asker_->Requests.back().Filter; }

  CamCommands* commands_ = nullptr;
};

// One unplated pad with drill 80. The dialog runner stands in for the modal loop: it checks the
// dialog's starting choices, then switches to metric output without comments and accepts.
TEST_F(CamCommandsTest, ExcellonCommandWritesTheFileAndKeepsTheSpecialOptions) {
  AddPad(1000, 80, false);
  const QString path = folder_.path() + "/board.drl";
  asker_->Files = {path};
  commands_->SetDialogRunner([](QDialog& d) {
    auto& dialog = dynamic_cast<ExcellonDialog&>(d);
    EXPECT_TRUE(dialog.RB_Zoll->isChecked());
    EXPECT_TRUE(dialog.CB_Sortieren->isChecked());
    dialog.RB_MM32->click();
    dialog.CB_NoComments->click();
    return int(QDialog::Accepted);
  });
  ASSERT_TRUE(window_->Action("export-drill")->isEnabled());
  window_->Action("export-drill")->trigger();  // the menu command reaches the export
  // The file question uses the Excellon filter, converted the same way as the save dialog's
  // filters.
  EXPECT_EQ(LastFilter(), DialogFilter("Drill files (*.drl)|*.drl"));
  const QByteArray file = FileBytes(path);
  // The metric choice shows as METRIC in the header, and drill 80 becomes tool T01 with C0.800. No
  // comment lines appear, because CB_NoComments was clicked.
  EXPECT_TRUE(file.startsWith("M48\r\n;FILE_FORMAT=3:2\r\nMETRIC,LZ\r\nT01C0.800\r\n%\r\nG05\r\nG90\r\nT01\r\nX01000Y09500\r\nM30\r\n"))
      << file.constData();
  // The drill export keeps its folder, with a trailing slash, in the Gerber folder setting.
  EXPECT_EQ(window_->Settings().Ordner.Gerber, (folder_.path() + "/").toStdString());
  TExcellonOptions stored;
  // Reading the options back from the settings proves that NoComments was stored, not just used
  // for this run.
  ReadExcellonSettings(window_->Settings(), stored);
  EXPECT_TRUE(stored.NoComments);
  // A successful drill export shows no message box.
  EXPECT_TRUE(asker_->Boxes.empty()) << asker_->Lines().join("\n").toStdString();

  // Cancel asks for no file; a missing folder is reported and leaves nothing.
  commands_->SetDialogRunner([](QDialog&) { return int(QDialog::Rejected); });
  commands_->ExportDrill();
  // There is still one request, because a rejected dialog ends the command before any file is
  // asked for.
  EXPECT_EQ(asker_->Requests.size(), 1u);
  commands_->SetDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
  // The folder "missing" does not exist, so the write fails.
  asker_->Files = {folder_.path() + "/missing/board.drl"};
  commands_->ExportDrill();
  // The error text joins the title, the reason and the quoted path, with \r as the line break of
  // the message box.
  EXPECT_EQ(asker_->Lines(), QStringList{"Excellon export: Can not create file!\r\"" + folder_.path() +
                                          "/missing/board.drl\": cannot be written (No such file or directory)"});
}

TEST_F(CamCommandsTest, DrillExportProposesTheProjectsNameAndKeepsATypedExtension) {
  AddPad(1000, 80, false);
  commands_->SetDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
  // The empty string answers the second file question as a cancel.
  asker_->Files = {folder_.path() + "/mine.DRL", QString()};
  // The project has no file name yet, so the proposal is the fixed name Drill.drl.
  commands_->ExportDrill();  // a project without a file yet
  window_->Project().FileName = (folder_.path() + "/blinker.v2.lay").toStdString();
  // The proposed name takes the project's base name with only its last extension replaced:
  // blinker.v2.lay becomes blinker.v2.drl.
  commands_->ExportDrill();  // cancelled
  ASSERT_EQ(asker_->Requests.size(), 2u);
  EXPECT_EQ(asker_->Requests[0].Proposed, "Drill.drl");
  EXPECT_EQ(asker_->Requests[0].Suffix, "drl");
  EXPECT_EQ(asker_->Requests[1].Proposed, "blinker.v2.drl");
  // The extension the user typed is kept as typed, nothing added to it.
  EXPECT_EQ(QDir(folder_.path()).entryList({"mine*"}, QDir::Files), QStringList{"mine.DRL"});
  EXPECT_TRUE(asker_->Boxes.empty()) << asker_->Lines().join("\n").toStdString();
}

// Two unplated 0.80 mm drills and one plated 1.20 mm drill.
TEST_F(CamCommandsTest, DrillListFollowsTheCheckBoxesAndCopiesToTheClipboard) {
  AddPad(100, 80, false);
  AddPad(200, 80, false);
  AddPad(300, 120, true);
  QString shown;
  commands_->SetDialogRunner([&](QDialog& d) {
    auto& dialog = dynamic_cast<DrillListWindow&>(d);
    EXPECT_EQ(dialog.windowTitle(), "Drillings");
    // Each line counts the holes of one size, sizes ascending, followed by a rule and the total.
    EXPECT_EQ(dialog.Memo->toPlainText(),
              "   2 x  0.80 mm\n   1 x  1.20 mm\n----------------\n   3 drilings\n");
    // After this click only the plated 1.20 mm hole is counted, so the box decides whether
    // unplated holes are listed.
    dialog.CB_Bohrungen->click();
    shown = dialog.Memo->toPlainText();
    // Copying shows a message box, which the fake asker records.
    dialog.ClipboardButton->click();
    return int(QDialog::Accepted);
  });
  ASSERT_TRUE(window_->Action("list-drillings")->isEnabled());
  window_->Action("list-drillings")->trigger();
  // The text is captured inside the runner because the dialog is gone once the command returns.
  EXPECT_EQ(shown, "   1 x  1.20 mm\n----------------\n   1 drilings\n");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), shown);
  EXPECT_EQ(asker_->Lines(), QStringList{"Corvane: The text is now in the clipboard"});
}

// A zone on the outline layer is neither a track nor a circle, so the contour command finds
// nothing to mill.
TEST_F(CamCommandsTest, ContourWarnsWithoutOutlineTracksOrCircles) {
  TObjekt zone = CreateZone(20, lyO);
  zone.Punkte = {{0, 0}, {1000, 0}, {1000, -1000}};
  Elements().Add(std::move(zone));
  window_->RefreshCommandStates();
  bool dialogShown = false;
  commands_->SetDialogRunner([&](QDialog&) {
    dialogShown = true;
    return int(QDialog::Rejected);
  });
  commands_->OutlineMilling();
  // The warning comes before the dialog would open, and no file is asked for.
  EXPECT_FALSE(dialogShown);
  EXPECT_EQ(asker_->Lines(), QStringList{"PCB outline: No elements for the PCB outline available."});
  EXPECT_EQ(asker_->Requests.size(), 0u);
}

// One outline track, with a file name answered without an extension.
TEST_F(CamCommandsTest, ContourWritesTheFileAndKeepsTheReferenceButtons) {
  TObjekt track = CreateTrack(20, lyO);
  track.Punkte = {{0, -10000}, {1000, -10000}};
  Elements().Add(std::move(track));
  window_->RefreshCommandStates();
  asker_->Files = {folder_.path() + "/outline"};
  commands_->SetDialogRunner([](QDialog& d) {
    auto& dialog = dynamic_cast<ContourDialog&>(d);
    // Nothing is marked, so the "marked only" choice is off and all elements are used.
    EXPECT_FALSE(dialog.RB_NurMarkierte->isEnabled());
    EXPECT_TRUE(dialog.RB_AlleElemente->isChecked());
    // The first dialog starts with only Bottom/Left down.
    EXPECT_TRUE(dialog.SB_Nullpunkt_UL->isChecked());
    EXPECT_FALSE(dialog.SB_Nullpunkt_UR->isChecked());
    EXPECT_FALSE(dialog.SB_Nullpunkt_OL->isChecked());
    EXPECT_FALSE(dialog.SB_Nullpunkt_OR->isChecked());
    // This adds Top/Right to Bottom/Left. ReferenceMarks reports the UL button as BottomLeft and
    // the OR button as TopRight.
    dialog.SB_Nullpunkt_OR->click();
    return int(QDialog::Accepted);
  });
  commands_->OutlineMilling();
  EXPECT_TRUE(commands_->ReferenceMarks().BottomLeft);
  EXPECT_TRUE(commands_->ReferenceMarks().TopRight);
  // The .plt extension was appended to the name given without one.
  const QByteArray file = FileBytes(folder_.path() + "/outline.plt");
  EXPECT_TRUE(file.startsWith("IN;\r\nPT0;\r\nPU;\r\nPA")) << file.constData();
  EXPECT_TRUE(file.endsWith("PA0,0;\r\nPD;\r\nPA400,0;\r\nPU;\r\n")) << file.constData();
  // The contour export keeps its folder in the PLT setting, apart from the Gerber folder the drill
  // export uses.
  EXPECT_EQ(window_->Settings().Ordner.PLT, (folder_.path() + "/").toStdString());

  // The next dialog opens with the buttons as they were left.
  commands_->SetDialogRunner([](QDialog& d) {
    EXPECT_TRUE(dynamic_cast<ContourDialog&>(d).SB_Nullpunkt_UL->isChecked());
    EXPECT_TRUE(dynamic_cast<ContourDialog&>(d).SB_Nullpunkt_OR->isChecked());
    return int(QDialog::Rejected);
  });
  // The dialog is rejected, so only the reference buttons are checked and no second file is asked
  // for.
  commands_->OutlineMilling();
  EXPECT_EQ(asker_->Requests.size(), 1u);
}

// Prepare is called directly on the command's dialog widget, without running the command, to see
// what it enables for a given board.
TEST_F(CamCommandsTest, IsolationDialogOffersOnlyWhatTheBoardHas) {
  // A track only: no texts, nothing selected, no pads.
  TObjekt track = CreateTrack(40, lyC1);
  track.Punkte = {{1000, -1000}, {3000, -1000}};
  Elements().Add(std::move(track));
  IsolationDialog& dialog = commands_->IsolationDialogWidget();
  // The command's current reference marks are passed in, so the reference buttons start as the
  // command last kept them.
  dialog.Prepare(window_->Project().ActiveBoard(), window_->Scheme(), umMm, commands_->ReferenceMarks());
  EXPECT_EQ(dialog.windowTitle(), "Isolation milling");
  EXPECT_TRUE(dialog.RB_K1->isChecked());
  EXPECT_TRUE(dialog.RB_Text_Out->isChecked());
  EXPECT_TRUE(dialog.RB_Spiegeln_Aus->isChecked());
  EXPECT_TRUE(dialog.RB_Bohrungen_Keine->isChecked());
  EXPECT_TRUE(dialog.RB_HPGL->isChecked());
  // The width field stays off until CB_ISO is checked.
  EXPECT_FALSE(dialog.SE_Staerke->isEnabled());
  EXPECT_FALSE(dialog.RB_Text_Single->isEnabled());
  EXPECT_FALSE(dialog.RB_MText_Single->isEnabled());
  EXPECT_FALSE(dialog.CB_NurMarkierte->isEnabled());
  EXPECT_FALSE(dialog.CB_Zentrierung->isEnabled());
  EXPECT_FALSE(dialog.RB_Bohrungen_Extra->isEnabled());
  EXPECT_TRUE(dialog.Referenz()->SB_Nullpunkt_UL->isChecked());
  EXPECT_FALSE(dialog.Referenz()->SB_Nullpunkt_OR->isChecked());
  dialog.CB_ISO->click();
  EXPECT_TRUE(dialog.SE_Staerke->isEnabled());

  // A selected text and a pad open their options; the drill sub-options
  // follow their radio button.
  TObjekt text = CreateText({500, -500}, TTextParams{}, lyC1);
  text.Markiert = 1;
  Elements().Add(std::move(text));
  // A plated pad brings drills, which enables centring and the drill output choices.
  AddPad(2000, 80, true);
  dialog.Prepare(window_->Project().ActiveBoard(), window_->Scheme(), umMm, commands_->ReferenceMarks());
  // The only text is marked, so the single-line option for unmarked texts stays off.
  EXPECT_FALSE(dialog.RB_Text_Single->isEnabled());
  EXPECT_TRUE(dialog.RB_MText_Single->isEnabled());
  EXPECT_TRUE(dialog.CB_NurMarkierte->isEnabled());
  EXPECT_TRUE(dialog.CB_Zentrierung->isEnabled());
  // The sub-options follow the drill radio button: the drill-layer box comes on only with Extra,
  // and the second layer and milling width only with Fraesen.
  EXPECT_FALSE(dialog.CB_BohrLayer->isEnabled());
  dialog.RB_Bohrungen_Extra->click();
  EXPECT_TRUE(dialog.CB_BohrLayer->isEnabled());
  EXPECT_FALSE(dialog.SE_Fraesbreite->isEnabled());
  dialog.RB_Bohrungen_Fraesen->click();
  EXPECT_FALSE(dialog.CB_BohrLayer->isEnabled());
  EXPECT_TRUE(dialog.CB_Layer2->isEnabled());
  EXPECT_TRUE(dialog.SE_Fraesbreite->isEnabled());
  // The overlap field is off for a single pass and comes on once the passes are set to 3.
  EXPECT_FALSE(dialog.SE_Ueberlappung->isEnabled());
  dialog.SE_Durchgaenge->setValue(3);
  EXPECT_TRUE(dialog.SE_Ueberlappung->isEnabled());
  // Choice reports the field's millimetres times 100, so 0.2 mm comes out as a milling width of
  // 20.
  dialog.SE_Staerke->SetValue(0.2);
  dialog.RB_MText_Single->click();
  // Choice collects the dialog's current state into one value for the command.
  const TIsolationChoice c = dialog.Choice();
  EXPECT_EQ(c.Outlines.MillingWidth, 20);
  EXPECT_TRUE(c.Outlines.MarkedTextSingle);
  EXPECT_FALSE(c.Outlines.TextSingle);
  EXPECT_EQ(c.Output.Drill.Output, THpglDrillOutput::Milling);
  EXPECT_EQ(c.Passes, 3);
}

// All cases run on one reused dialog, so each first checks the button the user would have left.
// The pointer-to-member lets a case name that button.
TEST_F(CamCommandsTest, IsolationDialogGoesToACopperLayerThatHasElements) {
  using Radio = QRadioButton* IsolationDialog::*;
  const struct Case {
    std::vector<uint8_t> layers;  // one track on each
    Radio checkedBefore, shown;
  } cases[] = {
      {{lyC2}, &IsolationDialog::RB_K1, &IsolationDialog::RB_K2},
      {{lyC1, lyC2}, &IsolationDialog::RB_K2, &IsolationDialog::RB_K2},  // the user's layer has elements
      {{lyC1, lyC2}, &IsolationDialog::RB_I1, &IsolationDialog::RB_K1},
      {{lyI2}, &IsolationDialog::RB_K1, &IsolationDialog::RB_I2},
      {{}, &IsolationDialog::RB_K2, &IsolationDialog::RB_K2},  // nothing anywhere: the choice stays
  };
  IsolationDialog& dialog = commands_->IsolationDialogWidget();
  for (const Case& c : cases) {
    TPlatine board;
    // One inner layer pair makes I1 and I2 available.
    board.Kopf.Innenlagen = 1;
    for (uint8_t layer : c.layers) {
      TObjekt track = CreateTrack(40, layer);
      track.Punkte = {{1000, -1000}, {3000, -1000}};
      board.Elemente.Add(std::move(track));
    }
    (dialog.*c.checkedBefore)->setChecked(true);
    dialog.Prepare(board, window_->Scheme(), umMm, commands_->ReferenceMarks());
    EXPECT_TRUE((dialog.*c.shown)->isChecked())
        << c.layers.size() << " layers, shown " << (dialog.*c.shown)->text().toStdString();
  }

  // Through the menu command: C1 empty, C2 with a track.
  TObjekt track = CreateTrack(40, lyC2);
  track.Punkte = {{1000, -1000}, {3000, -1000}};
  Elements().Add(std::move(track));
  // C1 is checked but empty. Triggering the menu action prepares the dialog, which moves it to C2
  // before the runner reads the layer.
  dialog.RB_K1->setChecked(true);
  int layer = 0;
  commands_->SetDialogRunner([&](QDialog& d) {
    layer = dynamic_cast<IsolationDialog&>(d).Choice().Outlines.Layer;
    return int(QDialog::Rejected);
  });
  window_->Action("isolation-milling")->trigger();
  EXPECT_EQ(layer, lyC2);
}

TEST_F(CamCommandsTest, IsolationWritesTheFileAndShowsTheOutlinesUntilDeleted) {
  // Two overlapping round pads: one outline around both.
  AddPad(1000, 60, true);
  AddPad(1100, 60, true);
  // One answer for each isolation run below.
  asker_->Files = {folder_.path() + "/iso", folder_.path() + "/iso"};  // two runs
  commands_->SetDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
  std::vector<IsolationProgressDialog::TState> lastStates;
  QString progressCaption;
  // The observer is called with the progress dialog. It records the caption and the state of each
  // of the five steps as last seen.
  commands_->SetProgressObserver([&](IsolationProgressDialog& p) {
    progressCaption = p.windowTitle();
    lastStates.clear();
    for (auto step : {TIsolationStep::Segments, TIsolationStep::Vectors, TIsolationStep::VectorList,
                      TIsolationStep::Outlines, TIsolationStep::Optimize})
      lastStates.push_back(p.StepState(step));
  });
  // The delete-outlines button stays hidden until a run has produced outlines.
  EXPECT_FALSE(commands_->DeleteOutlinesShown());
  window_->Action("isolation-milling")->trigger();
  EXPECT_TRUE(asker_->Boxes.empty()) << asker_->Lines().join("\n").toStdString();
  EXPECT_EQ(LastFilter(), DialogFilter("HPGL (*.plt)|*.plt"));
  EXPECT_EQ(progressCaption, "Isolation outlines");
  // All five steps report Done by the time the observer last ran.
  EXPECT_EQ(lastStates, std::vector<IsolationProgressDialog::TState>(5, IsolationProgressDialog::TState::Done));
  const QByteArray file = FileBytes(folder_.path() + "/iso.plt");
  // The reference mark at Bottom/Left, then one outline.
  EXPECT_TRUE(file.startsWith("IN;\r\nPT0;\r\nPU;\r\nPA")) << file.constData();
  // There are two pen-down commands: one for the reference mark and one for the outline.
  EXPECT_EQ(file.count("PD;"), 2) << file.constData();
  ASSERT_TRUE(commands_->DeleteOutlinesShown());
  BoardDisplay& display = *window_->Display();
  // The outline is also kept on the display, where it stays until deleted.
  ASSERT_EQ(display.IsolationOutlines().size(), 1u);
  // The outline lies around both pads, at their place on the board.
  int32_t left = INT32_MAX, right = INT32_MIN;
  for (const TIntPoint& p : display.IsolationOutlines().front()) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  // (15-point pad polygons: a vertex at 0 degrees, none at 180.)
  EXPECT_NEAR(left, 1000 - 70, 2);
  EXPECT_EQ(right, 1100 + 70);
  EXPECT_EQ(window_->Settings().Ordner.PLT, (folder_.path() + "/").toStdString());

  // The click clears the display's outlines and hides the button again.
  commands_->DeleteOutlinesButton()->click();
  EXPECT_FALSE(commands_->DeleteOutlinesShown());
  EXPECT_FALSE(display.HasIsolationOutlines());

  // A new project discards the outlines of a run.
  window_->Action("isolation-milling")->trigger();
  ASSERT_TRUE(display.HasIsolationOutlines());
  // A new project from the "new" action drops both the outlines and the button.
  window_->Action("new")->trigger();
  EXPECT_FALSE(display.HasIsolationOutlines());
  EXPECT_FALSE(commands_->DeleteOutlinesShown());
}

// An unplated pad with clearance 20 on C1, with the automatic ground plane switched on for C1.
// MasseAn is indexed from zero, hence lyC1 - 1.
TEST_F(CamCommandsTest, IsolationWarnsAboutTheGroundPlaneAndAboutNothingToMill) {
  AddPad(1000, 60, false);
  Elements().back().Freistanz = 20;
  window_->Project().View.MasseAn[lyC1 - 1] = 1;
  asker_->Files = {folder_.path() + "/iso"};
  commands_->SetDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
  commands_->IsolationMilling();
  // The pad has clearance: it is milled, after the warning.
  EXPECT_EQ(asker_->Lines(),
            QStringList{"Isolation milling: The automatic ground plane on the selected layer will be ignored."});
  // The warning does not stop the run, and the file is still written.
  EXPECT_TRUE(QFile::exists(folder_.path() + "/iso.plt"));

  // Layer C2 holds only a single-line text.
  asker_->Boxes.clear();
  window_->Project().View.MasseAn[lyC1 - 1] = 0;
  TObjekt text = CreateText({500, -500}, TTextParams{}, lyC2);
  Elements().Add(std::move(text));
  commands_->SetDialogRunner([](QDialog& d) {
    auto& dialog = dynamic_cast<IsolationDialog&>(d);
    dialog.RB_K2->click();
    // With single-line texts left out, there is nothing on C2 to mill.
    dialog.RB_Text_Single->click();
    return int(QDialog::Accepted);
  });
  const std::size_t questions = asker_->Requests.size();
  commands_->IsolationMilling();
  EXPECT_EQ(asker_->Lines(), QStringList{"Isolation milling: There are no milling-elements on the selected layer."});
  // The warning ends the run before a file is asked for, and no outlines are shown.
  EXPECT_EQ(asker_->Requests.size(), questions);
  EXPECT_FALSE(commands_->DeleteOutlinesShown());
}

TEST_F(CamCommandsTest, ContourCanBeWrittenAsGcode) {
  TObjekt track = CreateTrack(20, lyO);
  track.Punkte = {{0, -10000}, {1000, -10000}};
  Elements().Add(std::move(track));
  asker_->Files = {folder_.path() + "/outline"};
  commands_->SetDialogRunner([](QDialog& d) {
    // Picks G-code output instead of HPGL.
    dynamic_cast<ContourDialog&>(d).RB_GCode->click();
    return int(QDialog::Accepted);
  });
  commands_->OutlineMilling();
  // The filter and the .nc extension follow the chosen format.
  EXPECT_EQ(LastFilter(), DialogFilter("G-code (*.nc)|*.nc"));
  const QByteArray file = FileBytes(folder_.path() + "/outline.nc");
  EXPECT_TRUE(file.contains("G21")) << file.constData();
  // G21 selects millimetres, and the track's end at x 1000 appears as X10.000.
  EXPECT_TRUE(file.contains("X10.000")) << file.constData();
  // The choice stays for the next run.
  commands_->SetDialogRunner([](QDialog& d) {
    // The format choice stays in the dialog for the next run, and rejecting writes nothing.
    EXPECT_TRUE(dynamic_cast<ContourDialog&>(d).RB_GCode->isChecked());
    return int(QDialog::Rejected);
  });
  commands_->OutlineMilling();
}

}  // namespace
}  // namespace corvane
