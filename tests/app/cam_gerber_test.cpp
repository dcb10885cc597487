// The Gerber export command and its dialog, with the dialogs answered by the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <deque>
#include <functional>
#include <vector>

#include "app/cam_commands.h"
#include "app/gerber_dialog.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "app/options_dialog_colours.h"
#include "app/size_fields.h"
#include "app/unit_button.h"
#include "core/layers.h"
#include "core/units.h"
#include "geom/element_create.h"
#include "io/lay_load.h"
#include "messages/messages.h"
#include "test_window.h"

namespace corvane {
namespace {

using T = TGerberTarget;

using test_support::FakeAsker;

// Reads a whole file and gives an empty array when it cannot be opened, so a byte comparison
// against a missing file fails as an expectation.
QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A width-20 track between two fixed points on the given layer, which is enough to make that
// layer's Gerber target available.
TObjekt Track(uint8_t layer) {
  TObjekt t = CreateTrack(20, layer);
  t.Punkte = {{100, -100}, {600, -100}};
  return t;
}

// A plated round pad on C1. Because it is plated, it counts for every copper layer of the board.
TObjekt ThroughPad() {
  TObjekt pad = CreatePad({300, -300}, lyC1, psCircular, 40, 80);
  pad.Durchkontaktiert = 1;
  return pad;
}

// An SMD pad. solderMask goes into Loetstopp and decides whether the pad opens the solder mask.
TObjekt SmdPad(uint8_t layer, uint8_t solderMask) {
  TObjekt smd = CreateSmdPad({500, -500}, 150, 80, layer);
  smd.Loetstopp = solderMask;
  return smd;
}

// A font text on S1, built field by field. It is the element the Gerber command offers to convert
// before exporting.
TObjekt FontText() {
  TObjekt f;
  f.Typ = otFontText;
  f.Text = "old";
  f.X = 200;
  f.Y = -800;
  f.Mass1 = 700;
  f.Mass2 = -1000;
  f.Wert1 = -400;
  f.Layer = lyS1;
  return f;
}

// Lists the enabled target buttons in the order of kGerberTargets, so the expected lists in the
// cases follow that order.
std::vector<T> EnabledTargets(const GerberDialog& dialog) {
  std::vector<T> enabled;
  for (T t : kGerberTargets)
    if (dialog.Target(t)->isEnabled()) enabled.push_back(t);
  return enabled;
}

// Clicks a button of the dialog as the modal loop would see it.
int Press(QDialog& dialog, QPushButton* button) {
  button->click();
  return dialog.result();
}

// Drives the Gerber command: each showing of the dialog runs the next queued step, and the step
// returns the dialog's result.
class CamGerberTest : public test_support::WindowTest {
 protected:
  using Step = std::function<int(GerberDialog&)>;

  void SetUp() override {
    CreateWindow();
    ASSERT_FALSE(HasFatalFailure());
    commands_ = window_->findChild<CamCommands*>();
    ASSERT_NE(commands_, nullptr);
    // The classic files, compared byte for byte with the writer's; the X2
    // tests switch it on.
    window_->MutableSettings().Optionen.GerberX2 = false;
    // Each showing of the dialog takes the next step; none left is a fault.
    commands_->SetDialogRunner([this](QDialog& d) {
      // shown_ counts every showing, including one with no step left.
      ++shown_;
      if (steps_.empty()) {
        ADD_FAILURE() << "the dialog was shown once more than expected";
        // Rejected ends the command's loop, so a missing step cannot keep the dialog coming back.
        return int(QDialog::Rejected);
      }
      const Step step = steps_.front();
      steps_.pop_front();
      // The runner hands the dialog to the step as a GerberDialog, the only dialog this command
      // shows here.
      return step(dynamic_cast<GerberDialog&>(d));
    });
  }
  void TearDown() override {
    // asker_ is null if CreateWindow failed in SetUp, and the check keeps TearDown from using it.
    if (asker_ != nullptr) {
      // A file is asked for with a proposed name; "Export all…" asks for a folder.
      for (const FakeAsker::Request& r : asker_->Requests) {
        if (r.Kind == FakeAsker::Chooser::Folder) continue;
        EXPECT_EQ(r.Kind, FakeAsker::Chooser::ProposedSave) << "the export proposes a file name";
      }
    }
    // The base TearDown runs last, after the requests have been checked.
    WindowTest::TearDown();
  }

  ElementList& Elements() { return window_->Project().ActiveElements(); }
  void Add(TObjekt e) {
    Elements().Add(std::move(e));
    // Refreshes so the export action's state matches the board.
    window_->RefreshCommandStates();
  }
  void RunCommand(std::initializer_list<Step> steps) {
    // Replaces any steps left from an earlier run and restarts the showing count.
    steps_.assign(steps.begin(), steps.end());
    shown_ = 0;
    window_->Action("export-gerber")->trigger();
    // Every queued step must be used, since the command shows the dialog again after each export
    // until Close.
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps left";
  }
  // Short steps for the four buttons. Each returns the result its button leaves on the dialog.
  static int Close(GerberDialog& d) { return Press(d, d.CloseButton); }
  static int Export(GerberDialog& d) { return Press(d, d.ExportButton); }
  static int ExportAll(GerberDialog& d) { return Press(d, d.ExportAllButton); }
  static int ExportZip(GerberDialog& d) { return Press(d, d.ExportZipButton); }
  // The names of the files in a folder of the test's.
  QStringList FilesIn(const QString& folder) const {
    // Sorted by name, so the expected lists are alphabetical and independent of write order.
    return QDir(folder_.path() + "/" + folder).entryList(QDir::Files, QDir::Name);
  }

  CamCommands* commands_ = nullptr;
  // The queue of steps, taken from the front by the dialog runner.
  std::deque<Step> steps_;
  int shown_ = 0;
};

// A standalone dialog with no window: EnableTargets is called on a bare board for each case.
TEST(GerberDialog, TargetsAreEnabledByTheElementsTheyNeed) {
  const struct Case {
    std::vector<TObjekt> elements;
    std::vector<T> enabled;
    bool innerLayers = false;
  } cases[] = {
      {{}, {}},
      {{Track(lyS1)}, {T::S1}},
      {{Track(lyO), Track(lyS2)}, {T::S2, T::O}},
      // A plated pad lies on every copper layer of the board; its solder mask
      // opening on both sides.
      {{ThroughPad()}, {T::C1, T::C2, T::LStop1, T::LStop2}},
      {{ThroughPad()}, {T::C1, T::C2, T::I1, T::I2, T::LStop1, T::LStop2}, true},
      {{SmdPad(lyC2, 0)}, {T::C2, T::SMD2}},
      {{SmdPad(lyC1, 1)}, {T::C1, T::LStop1, T::SMD1}},
  };
  GerberDialog dialog;
  for (const Case& c : cases) {
    TPlatine board;
    // Inner layers add I1 and I2 to the copper layers a plated pad lies on.
    board.Kopf.Innenlagen = c.innerLayers ? 1 : 0;
    for (const TObjekt& e : c.elements) board.Elemente.Add(TObjekt(e));
    dialog.EnableTargets(board);
    EXPECT_EQ(EnabledTargets(dialog), c.enabled) << c.elements.size() << " elements";
    // Both export buttons follow whether any target is enabled.
    EXPECT_EQ(dialog.ExportButton->isEnabled(), !c.enabled.empty());
    EXPECT_EQ(dialog.ExportAllButton->isEnabled(), !c.enabled.empty());
    if (c.enabled.empty()) {
      EXPECT_EQ(dialog.CheckedTarget(), std::nullopt);
    } else {
      // After EnableTargets, the first enabled target is checked. With none enabled, nothing is
      // checked.
      EXPECT_EQ(dialog.CheckedTarget(), c.enabled.front());
    }
  }
}

// Each target click sets the mask boxes and the SMD offset the target allows, whatever the user
// set before.
TEST(GerberDialog, TargetClicksSetTheMaskBoxesAndReplaceTheSmdOffset) {
  const struct Case {
    T target;
    bool punch, pads, smdPads, others;
    double smdOffset;
  } cases[] = {
      {T::SMD2, false, false, true, false, -0.10}, {T::C1, true, false, false, false, 0.10},
      {T::LStop2, false, true, true, true, 0.10},  {T::S1, false, false, false, false, 0.10},
      {T::SMD1, false, false, true, false, -0.10}, {T::I2, true, false, false, false, 0.10},
      {T::LStop1, false, true, true, true, 0.10},  {T::O, false, false, false, false, 0.10},
  };
  // One dialog is reused across the cases in this order, so each case also covers the switch from
  // the previous target.
  GerberDialog dialog;
  for (const Case& c : cases) {
    // What the user did before the click is overruled by it.
    dialog.SE_SMDOffset->Edit()->setText("0.55");
    for (QCheckBox* box : {dialog.CB_Loetaugen, dialog.CB_SMDPads, dialog.CB_Sonstige}) box->setChecked(!box->isChecked());
    dialog.Target(c.target)->click();
    const std::string name = GerberTargetName(c.target);
    EXPECT_EQ(dialog.CheckedTarget(), c.target) << name;
    // Only the copper targets, C1 and I2 here, allow punching the drills.
    EXPECT_EQ(dialog.BohrungenFrei->isEnabled(), c.punch) << name;
    const struct {
      QCheckBox* box;
      TLaySpinEdit* field;
      bool on;
    } masks[] = {{dialog.CB_Loetaugen, dialog.SE_LAOffset, c.pads},
                 {dialog.CB_SMDPads, dialog.SE_SMDOffset, c.smdPads},
                 {dialog.CB_Sonstige, dialog.SE_SonstigeOffset, c.others}};
    for (const auto& m : masks) {
      EXPECT_EQ(m.box->isEnabled(), m.on) << name << " " << m.box->objectName().toStdString();
      EXPECT_EQ(m.box->isChecked(), m.on) << name << " " << m.box->objectName().toStdString();
      EXPECT_EQ(m.field->isEnabled(), m.on) << name << " " << m.field->objectName().toStdString();
    }
    // Inverting is available only while some mask box is on.
    EXPECT_EQ(dialog.Invertieren->isEnabled(), c.pads || c.smdPads || c.others) << name;
    // SMD mask targets set the SMD offset to -0.10, and every other target sets it to 0.10.
    EXPECT_DOUBLE_EQ(dialog.SE_SMDOffset->GetValue(), c.smdOffset) << name;
    EXPECT_DOUBLE_EQ(dialog.Options().SmdOffset, c.smdOffset) << name;
  }
}

// The mark option depends on punching: it is off until punching is checked on a copper target.
TEST(GerberDialog, MarkFollowsPunchAndIsDroppedWithIt) {
  GerberDialog dialog;
  dialog.Target(T::C1)->click();
  EXPECT_FALSE(dialog.Koernen->isEnabled());
  dialog.BohrungenFrei->click();
  ASSERT_TRUE(dialog.Koernen->isEnabled());
  dialog.Koernen->click();
  EXPECT_TRUE(dialog.Options().Mark);

  // A silkscreen target disables both boxes and unchecks the mark, but the punch box keeps its
  // check.
  dialog.Target(T::S2)->click();
  EXPECT_FALSE(dialog.BohrungenFrei->isEnabled());
  EXPECT_FALSE(dialog.Koernen->isEnabled());
  EXPECT_FALSE(dialog.Koernen->isChecked());

  // Back on copper the punch choice is still there, the mark is not.
  dialog.Target(T::C2)->click();
  EXPECT_TRUE(dialog.BohrungenFrei->isChecked());
  EXPECT_TRUE(dialog.Koernen->isEnabled());
  EXPECT_FALSE(dialog.Koernen->isChecked());
  dialog.Koernen->click();
  // Unchecking punch disables the mark again, and Options reports neither.
  dialog.BohrungenFrei->click();
  EXPECT_FALSE(dialog.Koernen->isEnabled());
  EXPECT_FALSE(dialog.Options().Mark);
  EXPECT_FALSE(dialog.Options().Punch);
}

TEST(GerberDialog, OffsetsKeepTheirRangesAndHelpIsAskedFor) {
  GerberDialog dialog;
  // LStop1 enables all three offset fields, so each can be typed into.
  dialog.Target(T::LStop1)->click();
  const struct {
    TLaySpinEdit* field;
    const char* typed;
    double mm;
  } cases[] = {{dialog.SE_LAOffset, "0", 0.01},         {dialog.SE_LAOffset, "12", 9.99},
               {dialog.SE_LAOffset, "0,25", 0.25},      {dialog.SE_SMDOffset, "-20", -9.99},
               {dialog.SE_SonstigeOffset, "-0.5", -0.5}, {dialog.SE_SonstigeOffset, "99", 9.99}};
  // Typed values are clamped. For the pads, 0 becomes 0.01 and 12 becomes 9.99, and a comma is
  // accepted as the decimal sign. The SMD field stops at -9.99. The other field keeps -0.5 and
  // caps 99 at 9.99.
  for (const auto& c : cases) {
    c.field->Edit()->setText(QString::fromLatin1(c.typed));
    EXPECT_DOUBLE_EQ(c.field->GetValue(), c.mm) << c.typed;
  }
  // Options reads the clamped field values: the last pads entry, 0,25, and the others' 99 clamped
  // to 9.99.
  EXPECT_DOUBLE_EQ(dialog.Options().PadsOffset, 0.25);
  EXPECT_DOUBLE_EQ(dialog.Options().OthersOffset, 9.99);

  // The help button only emits HelpRequested, and the spy counts one emission.
  QSignalSpy help(&dialog, &GerberDialog::HelpRequested);
  dialog.HelpButton->click();
  EXPECT_EQ(help.count(), 1);
}

// The embedded translations reach the dialog and the command's messages
// (their contexts are the class names with the namespace).
TEST(GerberDialog, EmbeddedTranslationsReachTheDialogAndTheCommand) {
  const struct {
    const char* qm;
    const char* exportButton;
    const char* exportAllButton;
    const char* smdMask;
    const char* created;
  } cases[] = {
      {":/i18n/corvane_cam_de.qm", "Exp&ortdatei erstellen...", "Alle exportieren\u2026", "C1 SMD-Maske",
       "Datei wurde erfolgreich erstellt."},
      {":/i18n/corvane_cam_fr.qm", "Cr\u00e9er le fichier d'exp&ort...", "Tout exporter\u2026", "C1 masque CMS",
       "Fichier cr\u00e9\u00e9 avec succ\u00e8s."},
  };
  // Each translator is installed before the dialog is built, because the texts are set at
  // construction. It is removed afterwards, so the next case and other tests see the source
  // strings.
  for (const auto& c : cases) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromLatin1(c.qm))) << c.qm;
    QCoreApplication::installTranslator(&translator);
    GerberDialog dialog;
    EXPECT_EQ(dialog.ExportButton->text(), QString::fromUtf8(c.exportButton)) << c.qm;
    EXPECT_EQ(dialog.ExportAllButton->text(), QString::fromUtf8(c.exportAllButton)) << c.qm;
    EXPECT_EQ(dialog.Target(T::SMD1)->text(), QString::fromUtf8(c.smdMask)) << c.qm;
    // Layer names such as C1 stay untranslated.
    EXPECT_EQ(dialog.Target(T::C1)->text(), "C1") << c.qm;
    // CamCommands::tr uses the command's context, so this checks that the command's messages come
    // from the same translation files.
    EXPECT_EQ(CamCommands::tr("File created successfully."), QString::fromUtf8(c.created)) << c.qm;
    QCoreApplication::removeTranslator(&translator);
  }
}

// An empty board still leaves the command enabled, and the dialog opens with nothing to export.
TEST_F(CamGerberTest, AnEmptyBoardDisablesEveryTargetAndTheExportButton) {
  ASSERT_TRUE(window_->Action("export-gerber")->isEnabled());
  RunCommand({[](GerberDialog& d) {
    EXPECT_TRUE(EnabledTargets(d).empty());
    EXPECT_EQ(d.CheckedTarget(), std::nullopt);
    EXPECT_FALSE(d.ExportButton->isEnabled());
    return Close(d);
  }});
  // Closing asks for no file and shows no message.
  EXPECT_TRUE(asker_->Requests.empty());
  EXPECT_TRUE(asker_->Boxes.empty());
}

TEST_F(CamGerberTest, ACheckedTargetWithoutElementsGivesWayToTheFirstEnabledOne) {
  // With no element on C1, S1, the first target that has elements, is checked.
  Add(Track(lyS1));
  Add(Track(lyS2));
  const TFarbschema& scheme = window_->Scheme();
  RunCommand({[&](GerberDialog& d) {
    EXPECT_EQ(d.CheckedTarget(), T::S1);
    // The masks show their side's copper colour.
    const struct {
      T target;
      int entry;
    } swatches[] = {{T::C1, fsC1},     {T::S1, fsS1},     {T::C2, fsC2},   {T::S2, fsS2},
                    {T::O, fsO},       {T::LStop1, fsC1}, {T::SMD1, fsC1}, {T::LStop2, fsC2},
                    {T::SMD2, fsC2}};
    for (const auto& s : swatches)
      EXPECT_EQ(d.SwatchColour(s.target), SchemeColour(scheme.Farben[static_cast<std::size_t>(s.entry)]))
          << GerberTargetName(s.target);
    EXPECT_NE(d.SwatchColour(T::LStop1), d.SwatchColour(T::LStop2));
    d.Target(T::S2)->click();
    return Close(d);
  }});

  // Removes the S2 track, added second at index 1, and adds one on C2.
  Elements().Erase(1);
  Add(Track(lyC2));
  RunCommand({[](GerberDialog& d) {
    EXPECT_FALSE(d.Target(T::S2)->isEnabled());
    EXPECT_FALSE(d.Target(T::S2)->isChecked());
    // S2 lost its elements, so the check falls back to the first enabled target, S1, which comes
    // ahead of C2.
    EXPECT_EQ(d.CheckedTarget(), T::S1);
    EXPECT_TRUE(d.ExportButton->isEnabled());
    // The options belong to the target now checked.
    EXPECT_FALSE(d.BohrungenFrei->isEnabled());
    d.Target(T::C2)->click();
    return Close(d);
  }});

  // A checked target that is still enabled stays checked, with its options.
  RunCommand({[](GerberDialog& d) {
    EXPECT_EQ(d.CheckedTarget(), T::C2);
    EXPECT_TRUE(d.BohrungenFrei->isEnabled());
    return Close(d);
  }});
}

TEST_F(CamGerberTest, CreatesTheFileAndShowsTheDialogAgain) {
  Add(Track(lyC1));
  ASSERT_TRUE(QDir(folder_.path()).mkdir("out"));
  ASSERT_TRUE(QDir(folder_.path()).mkdir("work"));
  // The working directory (not the program's folder, where no dialog starts).
  const std::string start = (folder_.path() + "/work/").toStdString();
  // The save question must start in this folder, taken from the setting.
  window_->MutableSettings().Ordner.Gerber = start;
  asker_->Files = {folder_.path() + "/out/top"};
  GerberDialog* first = nullptr;
  // first records the dialog, so the second showing can be checked to be the same object with its
  // state kept.
  RunCommand({[&](GerberDialog& d) {
                first = &d;
                EXPECT_EQ(d.CheckedTarget(), T::C1);
                d.Spiegeln->click();
                return Export(d);
              },
              [&](GerberDialog& d) {
                EXPECT_EQ(&d, first);
                EXPECT_TRUE(d.Spiegeln->isChecked());
                return Close(d);
              }});
  ASSERT_EQ(asker_->Requests.size(), 1u);
  const FakeAsker::Request& save = asker_->Requests.front();
  EXPECT_EQ(save.Folder.toStdString(), start);
  // For C1 the proposal is Copper1.gbr, with gbr as the suffix for names typed without one.
  EXPECT_EQ(save.Proposed, "Copper1.gbr");
  EXPECT_EQ(save.Suffix, "gbr");
  EXPECT_EQ(save.Filter, DialogFilter("Gerber-274X (*.gbr)|*.gbr"));
  // The real dialog converts the filter once more: that keeps it as it is.
  EXPECT_EQ(DialogFilter(save.Filter), save.Filter);

  const QString written = folder_.path() + "/out/top.gbr";
  const QByteArray file = FileBytes(written);
  EXPECT_TRUE(file.startsWith("%FSLAX32Y32*%")) << file.constData();
  // The file is compared byte for byte with one written by PlotteGerberfile for the same board and
  // target with only Mirror set. That shows the Spiegeln click reached the writer as Mirror.
  EXPECT_TRUE(file.contains("%LNCOPPER1*%")) << file.constData();
  TGerberOptions mirrored;
  mirrored.Mirror = true;
  const QString expected = folder_.path() + "/expected.gbr";
  ASSERT_TRUE(PlotteGerberfile(window_->Project().ActiveBoard(), T::C1, mirrored, expected.toStdString(), 1).Ok);
  EXPECT_EQ(file, FileBytes(expected));
  EXPECT_EQ(asker_->Lines(), QStringList{"Gerber file (RS274X format): File created successfully."});
  // After a successful write, the setting holds the written file's folder.
  EXPECT_EQ(window_->Settings().Ordner.Gerber, (folder_.path() + "/out/").toStdString());

  // The next export starts in the new working directory with the dialog as left.
  asker_->Files = {folder_.path() + "/out/second.gbr"};
  RunCommand({[](GerberDialog& d) {
                EXPECT_TRUE(d.Spiegeln->isChecked());
                return Export(d);
              },
              Close});
  ASSERT_EQ(asker_->Requests.size(), 2u);
  EXPECT_EQ(asker_->Requests[1].Folder, folder_.path() + "/out/");
  // With the same options and the same board, the second file matches the first byte for byte.
  EXPECT_EQ(FileBytes(folder_.path() + "/out/second.gbr"), file);
}

TEST_F(CamGerberTest, CancelAndAFailedWriteReturnToTheDialog) {
  Add(Track(lyC1));
  const std::string before = window_->Settings().Ordner.Gerber;
  // The first answer is an empty name, a cancel. The second is a path in a folder that does not
  // exist.
  asker_->Files = {QString(), folder_.path() + "/missing/top.gbr"};
  RunCommand({Export, Export, Close});
  // Each Export returns to the dialog, whether cancelled or failed, so the dialog is shown three
  // times.
  EXPECT_EQ(shown_, 3);
  EXPECT_EQ(asker_->Requests.size(), 2u);
  EXPECT_EQ(asker_->Lines(), QStringList{"Gerber file (RS274X format): Can not create file!\r\"" + folder_.path() +
                                          "/missing/top.gbr\": cannot be written (No such file or directory)"});
  // The failed write does not create the folder.
  EXPECT_FALSE(QFile::exists(folder_.path() + "/missing"));
  // Neither a cancel nor a failed write changes the Gerber folder setting.
  EXPECT_EQ(window_->Settings().Ordner.Gerber, before);
}

// "Export all…" writes the set of `corvane-cli export gerber-all` into the

// X2 follows the setting, shown in the dialog; the dialog's box changes the
// setting. "Export all…" then writes the job file; "Export all as zip…"
// writes the set as one archive under the name chosen.
TEST_F(CamGerberTest, X2FollowsTheSettingAndTheZipHoldsTheSet) {
  Add(Track(lyC1));
  // X2 is on in the settings, and the dialog's box shows it.
  window_->MutableSettings().Optionen.GerberX2 = true;
  ASSERT_TRUE(QDir(folder_.path()).mkdir("set"));
  const QString zip = folder_.path() + "/board.zip";
  // The first answer is the folder for Export all, and the second is the zip name.
  asker_->Files = {folder_.path() + "/set", zip};
  RunCommand({[](GerberDialog& d) {
                EXPECT_TRUE(d.GerberX2->isChecked());
                EXPECT_TRUE(d.ExportZipButton->isEnabled());
                return ExportAll(d);
              },
              [](GerberDialog& d) {
                // Unchecking the box writes through to the setting, which is checked at the end.
                d.GerberX2->setChecked(false);
                return ExportZip(d);
              },
              Close});
  // With X2 on, the set holds the job file and the drill file besides the one copper layer.
  EXPECT_EQ(FilesIn("set"), (QStringList{"Copper1.gbr", "Drill.drl", "Job.gbrjob"}));
  // The X2 file starts with file attributes.
  EXPECT_TRUE(FileBytes(folder_.path() + "/set/Copper1.gbr").startsWith("%TF.GenerationSoftware,"));
  ASSERT_EQ(asker_->Requests.size(), 2u);
  EXPECT_EQ(asker_->Requests[1].Kind, FakeAsker::Chooser::ProposedSave);
  EXPECT_TRUE(asker_->Requests[1].Proposed.endsWith(".zip")) << asker_->Requests[1].Proposed.toStdString();
  const QByteArray archive = FileBytes(zip);
  // The zip signature at the start of the archive.
  EXPECT_TRUE(archive.startsWith("PK\x03\x04"));
  EXPECT_TRUE(archive.contains("Copper1.gbr"));
  EXPECT_FALSE(archive.contains("Job.gbrjob"));  // X2 was switched off for it
  // With X2 off, no file attribute is in the archive.
  EXPECT_FALSE(archive.contains("%TF."));
  EXPECT_FALSE(window_->Settings().Optionen.GerberX2);
}

// folder picked, lists the files and returns to the dialog.
TEST_F(CamGerberTest, ExportAllWritesTheWholeSetIntoThePickedFolder) {
  Add(Track(lyC1));
  Add(Track(lyS2));
  ASSERT_TRUE(QDir(folder_.path()).mkdir("set"));
  ASSERT_TRUE(QDir(folder_.path()).mkdir("ref"));
  const QString set = folder_.path() + "/set";
  window_->MutableSettings().Ordner.Gerber = (folder_.path() + "/ref/").toStdString();
  // With CAM_Nullpunkt on, the set is written relative to the origin.
  window_->MutableSettings().Optionen.CAM_Nullpunkt = true;
  asker_->Files = {set};
  RunCommand({ExportAll, Close});
  EXPECT_EQ(shown_, 2);
  ASSERT_EQ(asker_->Requests.size(), 1u);
  EXPECT_EQ(asker_->Requests[0].Kind, FakeAsker::Chooser::Folder);
  // The folder question starts in the Gerber folder setting.
  EXPECT_EQ(asker_->Requests[0].Folder, folder_.path() + "/ref/");

  // The same files as the shared set export writes, with the origin option.
  const TGerberSetResult expected =
      ExportGerberSet(window_->Project().ActiveBoard(), (folder_.path() + "/ref").toStdString(), true, 1);
  ASSERT_TRUE(expected.Ok) << expected.Error;
  const QStringList files{"Copper1.gbr", "Drill.drl", "Silkscreen2.gbr"};
  EXPECT_EQ(FilesIn("set"), files);
  EXPECT_EQ(FilesIn("ref"), files);
  for (const QString& f : files) EXPECT_EQ(FileBytes(set + "/" + f), FileBytes(folder_.path() + "/ref/" + f)) << f.toStdString();
  // The message lists the files in write order, with copper and silkscreen before drill, joined
  // with \r. The FilesIn lists are sorted instead.
  EXPECT_EQ(asker_->Lines(), QStringList{"Gerber file (RS274X format): Files written to " + set +
                                         ":\rCopper1.gbr\rSilkscreen2.gbr\rDrill.drl"});
  // The picked folder becomes the Gerber folder.
  EXPECT_EQ(window_->Settings().Ordner.Gerber, (set + "/").toStdString());

  // A file of an earlier export that this one does not replace is named.
  QFile old(set + "/Outline.gbr");
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.close();
  asker_->Boxes.clear();
  asker_->Files = {set};
  RunCommand({ExportAll, Close});
  EXPECT_EQ(asker_->Lines(), QStringList{"Gerber file (RS274X format): Files written to " + set +
                                         ":\rCopper1.gbr\rSilkscreen2.gbr\rDrill.drl\r"
                                         "Left as they were, from an earlier export:\rOutline.gbr"});

  // Cancelling the folder choice writes nothing and says nothing.
  asker_->Boxes.clear();
  // An empty answer cancels the folder choice.
  asker_->Files = {QString()};
  RunCommand({ExportAll, Close});
  EXPECT_TRUE(asker_->Boxes.empty());
}

TEST_F(CamGerberTest, ExportAllThatCannotWriteOneFileWritesNoneAndNamesIt) {
  Add(Track(lyC1));
  Add(Track(lyC2));
  ASSERT_TRUE(QDir(folder_.path()).mkdir("set"));
  const QString set = folder_.path() + "/set";
  // The old set; its C2 file is read-only.
  for (const char* name : {"Copper1.gbr", "Copper2.gbr"}) {
    QFile f(set + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  // Copper2.gbr is made read-only, so writing the set fails on it.
  ASSERT_TRUE(QFile::setPermissions(set + "/Copper2.gbr", QFile::ReadOwner));
  const std::string before = window_->Settings().Ordner.Gerber;
  asker_->Files = {set};
  RunCommand({ExportAll, Close});
  // One critical box names the file and says nothing was written.
  ASSERT_EQ(asker_->Boxes.size(), 1u);
  EXPECT_EQ(asker_->Boxes[0].Icon, QMessageBox::Critical);
  const QString text = asker_->Boxes[0].Text;
  EXPECT_TRUE(text.startsWith("Can not create file!\r")) << text.toStdString();
  EXPECT_TRUE(text.contains(set + "/Copper2.gbr")) << text.toStdString();
  EXPECT_TRUE(text.endsWith("\rNothing was written: the files in the folder are as they were.")) << text.toStdString();
  // The set is written all or nothing: Copper1.gbr keeps its old content even though it was
  // writable.
  EXPECT_EQ(FilesIn("set"), (QStringList{"Copper1.gbr", "Copper2.gbr"}));
  EXPECT_EQ(FileBytes(set + "/Copper1.gbr"), "old");
  // The failed export leaves the folder setting as it was.
  EXPECT_EQ(window_->Settings().Ordner.Gerber, before);
}

TEST_F(CamGerberTest, TheWindowsGroundPlaneAndOriginOptionReachTheFile) {
  Add(Track(lyC2));
  // The new track's layer C2 is the active layer, so the ground-plane action works on C2.
  ASSERT_EQ(window_->Project().View.AktiverLayer, lyC2);
  window_->Action("ground-plane")->trigger();  // on the active layer C2, held by the window
  ASSERT_TRUE(window_->Project().GroundPlaneOn());
  window_->MutableSettings().Optionen.CAM_Nullpunkt = true;
  asker_->Files = {folder_.path() + "/c2.gbr"};
  RunCommand({[](GerberDialog& d) {
                EXPECT_EQ(d.CheckedTarget(), T::C2);
                return Export(d);
              },
              Close});
  const QByteArray file = FileBytes(folder_.path() + "/c2.gbr");
  EXPECT_TRUE(file.contains("G36*")) << file.constData();  // the dark board of the ground plane

  // The dialog keeps its options after Close, and these are the options the export used. Only the
  // origin flag is tried both ways below.
  TGerberOptions options = commands_->GerberDialogWidget().Options();
  TPlatine& board = window_->Project().ActiveBoard();
  for (bool origin : {true, false}) {
    options.UseOrigin = origin;
    const QString path = folder_.path() + (origin ? "/origin.gbr" : "/corner.gbr");
    ASSERT_TRUE(PlotteGerberfile(board, T::C2, options, path.toStdString(), 1).Ok);
    // Only the file written with the origin option equals the command's output, which shows the
    // window's CAM_Nullpunkt setting reached the options.
    EXPECT_EQ(FileBytes(path) == file, origin);
  }
}

TEST_F(CamGerberTest, FontTextsAreOfferedForConversionFirst) {
  Add(Track(lyC1));
  Add(FontText());
  // FontTextQuestion(1) is the question for one font text, with the program's title as the asker
  // records it.
  const QString question = "Corvane: " + FontTextQuestion(1);
  const struct {
    QMessageBox::StandardButton answer;
    std::size_t fontTextsLeft;
    QStringList messages;
  } cases[] = {{QMessageBox::No, 1, {question}},
               {QMessageBox::Yes, 0, {question, "Corvane: " + FontTextsConverted()}}};
  for (const auto& c : cases) {
    // The fake asker gives this answer to the question. The boxes are cleared so each case sees
    // only its own messages.
    asker_->Answers = {c.answer};
    asker_->Boxes.clear();
    RunCommand({[&](GerberDialog& d) {
      // This is checked inside the step because the question, and any conversion, come before the
      // dialog is shown. Answering No keeps the font text. Answering Yes converts it and shows a
      // confirmation.
      EXPECT_EQ(CountFontTexts(window_->Project()), c.fontTextsLeft);
      EXPECT_EQ(asker_->Lines(), c.messages);
      return Close(d);
    }});
  }
  // Nothing left to convert: no question.
  asker_->Boxes.clear();
  // After the conversion there is nothing left to ask.
  RunCommand({Close});
  EXPECT_TRUE(asker_->Boxes.empty());
}

TEST_F(CamGerberTest, OffsetFieldsFollowTheUnitEachTimeTheDialogIsShown) {
  Add(SmdPad(lyC1, 1));
  RunCommand({[](GerberDialog& d) {
    EXPECT_FALSE(d.SE_LAOffset->MIL());
    // In mm, the pads offset starts at 0.30.
    EXPECT_EQ(d.SE_LAOffset->Edit()->text(), "0.30");
    d.Target(T::SMD1)->click();
    EXPECT_EQ(d.SE_SMDOffset->Edit()->text(), "-0.10");
    return Close(d);
  }});
  auto* unit = window_->findChild<UnitButton*>("UnitButton");
  ASSERT_NE(unit, nullptr);
  // Toggling the window's unit button switches the view to mil, and the fields follow the next
  // time the dialog is shown.
  unit->ToggleUnit();
  ASSERT_EQ(window_->View().Unit(), umMil);
  RunCommand({[](GerberDialog& d) {
    for (TLaySpinEdit* f : {d.SE_LAOffset, d.SE_SMDOffset, d.SE_SonstigeOffset}) EXPECT_TRUE(f->MIL());
    // 0.30 mm / 0.0254 = 11.81 mil, shown as 11.8. Likewise -0.10 mm = -3.94 mil, shown as -3.9.
    EXPECT_EQ(d.SE_LAOffset->Edit()->text(), "11.8");
    EXPECT_EQ(d.SE_SMDOffset->Edit()->text(), "-3.9");
    // Values are still used in mm: -3.9 mil rounds to -0.10 mm.
    EXPECT_EQ(Rnd(d.Options().SmdOffset * 100.0), -10);
    return Close(d);
  }});
}

// The save dialog adds the extension of the file being written to a name
// typed without one (it used to add the project file's).
TEST_F(CamGerberTest, DrillAndContourExportsHandTheirExtensionToTheSaveDialog) {
  TObjekt outline = CreateTrack(20, lyO);
  outline.Punkte = {{0, -1000}, {1000, -1000}};
  Add(std::move(outline));
  // Both dialogs are accepted, so each command reaches its file question.
  commands_->SetDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
  commands_->ExportDrill();
  commands_->OutlineMilling();
  ASSERT_EQ(asker_->Requests.size(), 2u);
  // The drill export hands drl and the HPGL contour export hands plt to the save question.
  EXPECT_EQ(asker_->Requests[0].Suffix, "drl");
  EXPECT_EQ(asker_->Requests[1].Suffix, "plt");
  // Neither command shows a message box.
  EXPECT_TRUE(asker_->Boxes.empty()) << asker_->Lines().join("\n").toStdString();
}

}  // namespace
}  // namespace corvane
