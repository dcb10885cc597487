// The special-form dialog and the footprint wizard in the window: answered
// as a user would, their values kept between openings, what they place.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <functional>
#include <set>

#include "app/footprint_wizard_dialog.h"
#include "app/size_fields.h"
#include "app/special_form_dialog.h"
#include "core/layers.h"
#include "test_window.h"
#include "translation_file.h"

namespace corvane {
namespace {

// Finds the dialog's child of type T by its object name; a missing child is recorded as a
// non-fatal failure carrying that name, and null is returned so the test body can go on.
template <typename T>
T* Child(QWidget* dialog, const char* name) {
  T* w = dialog->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Writes the text straight into the size field's line edit, with no focus or key clicks, so the
// field reacts as to any text change; a missing field only leaves the failure from Child and types
// nothing.
void Type(QWidget* dialog, const char* field, const QString& text) {
  if (auto* f = Child<TLaySpinEdit>(dialog, field)) f->Edit()->setText(text);
}

// Runs `fill` on the next modal dialog of type D, then closes it with OK or
// Cancel. `seen` tells whether it came.
template <typename D>
void AnswerNext(bool ok, std::function<void(D&)> fill, bool& seen) {
  // Reset before the timer is armed, so a true left over from an earlier answer cannot pass the
  // next ASSERT_TRUE(seen).
  seen = false;
  // A zero-delay single shot runs when the event loop next turns, which is inside the modal
  // dialog's own loop once the following click or trigger opens it; AnswerNext must therefore be
  // called before that action. `seen` is captured by reference and must outlive the dialog.
  QTimer::singleShot(0, [ok, fill, &seen] {
    auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
    // No modal widget, or one of another type: nothing is filled or closed and `seen` stays false.
    if (!d) return;
    seen = true;
    fill(*d);
    // Accepting or rejecting ends the dialog's loop and hands control back to the code that opened
    // it.
    ok ? d->accept() : d->reject();
  });
}

class ShapeDialogsTest : public test_support::WindowTest {
 protected:
  void SetUp() override {
    OpenWindow(1);
    ShowBoardAt(0.2, 0, 0);  // the board's top left corner
  }
  // The pixels of an image that differ from its corner (the background).
  static int Drawn(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != image.pixel(0, 0);
    return n;
  }
};

TEST_F(ShapeDialogsTest, SpecialFormPlacesAPolygonThenASpiralWithTheValuesKept) {
  bool seen = false;
  // The polygon page: 4 corners, radius 10 mm, a 45 degree offset and a line width of 0.5 mm.
  AnswerNext<SpecialFormDialog>(true, [](SpecialFormDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Special forms");
    Child<QSpinBox>(&d, "SE_Ecken")->setValue(4);
    Type(&d, "SE_Radius", "10");
    Child<QDoubleSpinBox>(&d, "SE_Winkeloffset")->setValue(45);
    Type(&d, "SE_Linienbreite", "0.5");
  }, seen);
  window_->ModeButton(ToolMode::SpecialForm)->click();
  ASSERT_TRUE(seen);
  ASSERT_EQ(Editor().Mode(), ToolMode::SpecialForm);
  const TFloatPoint centre{1270, -1270};  // a grid point
  // Placed as a track of width 0.5 mm, stored as 50 in hundredths of a millimetre. The radius 10
  // mm is 1000 units, and at 45 degrees each corner sits 1000 x cos 45 = 707 units from the centre
  // on both axes; four corners give five points, with point 2 opposite point 0.
  Click(At(centre));
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].Typ, otLeiterbahn);
  EXPECT_EQ(List()[0].Wert1, 50);
  ASSERT_EQ(List()[0].Punkte.size(), 5u);
  EXPECT_EQ(List()[0].Punkte[0], (TFloatPoint{1270 + 707, -1270 + 707}));
  EXPECT_EQ(List()[0].Punkte[2], (TFloatPoint{1270 - 707, -1270 - 707}));

  // Opened again: the polygon's values are kept; the spiral page chosen.
  Click(At(centre), Qt::RightButton);
  // The right click ended the special-form mode, so the next button click opens the dialog again.
  ASSERT_EQ(Editor().Mode(), ToolMode::Edit);
  AnswerNext<SpecialFormDialog>(true, [](SpecialFormDialog& d) {
    EXPECT_EQ(Child<QSpinBox>(&d, "SE_Ecken")->value(), 4);
    EXPECT_EQ(Child<TLaySpinEdit>(&d, "SE_Radius")->GetValue(), 10.0);
    // Index 1 is the spiral page; OK then places a spiral instead of a polygon.
    Child<QTabWidget>(&d, "PageControl")->setCurrentIndex(1);
    Child<QDoubleSpinBox>(&d, "SE_Spirale_Umdrehungen")->setValue(2.5);
  }, seen);
  window_->ModeButton(ToolMode::SpecialForm)->click();
  ASSERT_TRUE(seen);
  Click(At({1905, -2540}));
  // The spiral arrives as ten circle elements after the polygon, all sharing one non-zero group
  // id, so they are handled as one group.
  ASSERT_EQ(List().size(), 11u);
  for (std::size_t i = 1; i < 11; ++i) EXPECT_EQ(List()[i].Typ, otKreis);
  EXPECT_NE(List()[1].LastGroupId(), 0);
  EXPECT_EQ(List()[1].LastGroupId(), List()[10].LastGroupId());

  // Cancel places nothing and leaves the mode.
  Click(At(centre), Qt::RightButton);
  // An empty fill with Cancel: the test only needs the dialog to appear and be rejected.
  AnswerNext<SpecialFormDialog>(false, [](SpecialFormDialog&) {}, seen);
  window_->ModeButton(ToolMode::SpecialForm)->click();
  ASSERT_TRUE(seen);
  EXPECT_EQ(Editor().Mode(), ToolMode::Edit);
  // In Edit mode the click selects instead of placing, so the list stays at 11.
  Click(At({635, -2540}));
  EXPECT_EQ(List().size(), 11u);
}

TEST_F(ShapeDialogsTest, WizardFieldsFollowTheTypeAndItsFootprintIsPlaced) {
  bool seen = false;
  int previewBefore = 0, previewAfter = 0;
  AnswerNext<FootprintWizardDialog>(true, [&](FootprintWizardDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Footprint-Wizard");
    auto* total = Child<QLabel>(&d, "L_Total");
    // The default type is a SIP of 8 pins, for which the Y spacing field is disabled.
    EXPECT_EQ(total->text(), "Total: 8");  // SIP of 8 from the defaults
    EXPECT_FALSE(Child<TLaySpinEdit>(&d, "SE_Y")->isEnabled());
    previewBefore = Drawn(Child<QLabel>(&d, "PB_Vorschau")->pixmap());
    // Type index 2 needs both spacings and a row count, so SE_X and SE_VAnz become enabled;
    // B_Default then loads that type's defaults, 32 pads in all.
    Child<QComboBox>(&d, "CB_Typ")->setCurrentIndex(2);
    EXPECT_TRUE(Child<TLaySpinEdit>(&d, "SE_X")->isEnabled());
    EXPECT_TRUE(Child<QSpinBox>(&d, "SE_VAnz")->isEnabled());
    Child<QPushButton>(&d, "B_Default")->click();
    EXPECT_EQ(total->text(), "Total: 32");
    // Switching to SMD pads enables the SMD size field and disables the through-hole pad width.
    Child<QToolButton>(&d, "SB_SMD")->click();
    EXPECT_TRUE(Child<TLaySpinEdit>(&d, "SE_SMDX")->isEnabled());
    EXPECT_FALSE(Child<TLaySpinEdit>(&d, "SE_XPad")->isEnabled());
    previewAfter = Drawn(Child<QLabel>(&d, "PB_Vorschau")->pixmap());
  }, seen);
  window_->Action("footprint-wizard")->trigger();
  ASSERT_TRUE(seen);
  EXPECT_GT(previewBefore, 0);
  EXPECT_GT(previewAfter, 0);
  EXPECT_NE(previewBefore, previewAfter);
  // OK puts the footprint on the clipboard and enters Placement mode; the click then places every
  // one of its 32 pads.
  ASSERT_EQ(Editor().Mode(), ToolMode::Placement);
  ASSERT_EQ(window_->Clipboard().size(), 32u);
  Click(At({1300, -1500}));
  ASSERT_EQ(List().size(), 32u);
  int turned = 0;
  for (const TObjekt& e : List()) {
    EXPECT_EQ(e.Typ, otSmdPad);
    // A pad whose first two points share x is drawn upright; half of the 32, that is 16, are
    // turned.
    turned += e.Punkte[0].x == e.Punkte[1].x;
  }
  EXPECT_EQ(turned, 16);

  // Cancel: the wizard shows the same values and the clipboard holds its footprint.
  AnswerNext<FootprintWizardDialog>(false, [](FootprintWizardDialog& d) {
    EXPECT_EQ(Child<QComboBox>(&d, "CB_Typ")->currentIndex(), 2);
    // With index 2 kept from the last opening, 2 rows give 20 pads in total.
    Child<QSpinBox>(&d, "SE_VAnz")->setValue(2);
    EXPECT_EQ(Child<QLabel>(&d, "L_Total")->text(), "Total: 20");
  }, seen);
  window_->Action("footprint-wizard")->trigger();
  ASSERT_TRUE(seen);
  // Cancel places nothing and leaves Edit mode, yet the clipboard now holds the 20 pads of the
  // edited values while the board keeps its 32.
  EXPECT_EQ(Editor().Mode(), ToolMode::Edit);
  EXPECT_EQ(window_->Clipboard().size(), 20u);
  EXPECT_EQ(List().size(), 32u);
}

// The preview's background is the first colour of the scheme (0x00BBGGRR).
TEST(FootprintWizardPreview, TakesTheBackgroundOfTheColourScheme) {
  FootprintWizardDialog wizard;
  TFarbschema scheme = StandardColourScheme();
  // 0x00204080 read as 0x00BBGGRR gives blue 0x20, green 0x40 and red 0x80, hence qRgb(0x80, 0x40,
  // 0x20) in the preview's top-left pixel.
  scheme.Farben[0] = 0x00204080;
  wizard.SetScheme(scheme);
  const QImage image = Child<QLabel>(&wizard, "PB_Vorschau")->pixmap().toImage();
  EXPECT_EQ(image.pixel(0, 0), qRgb(0x80, 0x40, 0x20));
}

class ShapesTranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(ShapesTranslationFile, IsCompleteAndKeepsItsPlaceholders) {
  QString problem;
  const auto entries =
      test_support::ReadTsFile(QStringLiteral(CORVANE_SOURCE_DIR "/translations/") + GetParam(), problem);
  ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  // The lower bound catches a file that loads but has lost most of its messages.
  ASSERT_GT(entries.size(), 20u);
  // Each entry must belong to one of the two dialogs; any other context is printed.
  for (const test_support::TsEntry& e : entries)
    EXPECT_TRUE(e.Context == "corvane::SpecialFormDialog" || e.Context == "corvane::FootprintWizardDialog")
        << e.Context;
  // TsEntryFaults lists every fault it finds, so an empty list means none.
  EXPECT_EQ(test_support::TsEntryFaults(entries), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, ShapesTranslationFile,
                         ::testing::Values("corvane_shapes_de.ts", "corvane_shapes_fr.ts"));

TEST(ShapeDialogsLanguage, BothDialogsSpeakTheLanguageOfTheLanguageFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Language 2 gives the French texts, as the expected titles show; WriteSettingsOnClose off keeps
  // the closing window from writing settings into the folder.
  TMainWindowOptions options = test_support::WindowOptionsIn(folder, 2);
  options.WriteSettingsOnClose = false;
  MainWindow window(options, std::make_unique<test_support::FakeAsker>());
  window.SetSkipCloseQuestion(true);
  // Both dialogs take the window as parent and are built after it, so they see the language the
  // window installed.
  SpecialFormDialog special(&window);
  EXPECT_EQ(special.windowTitle(), QString::fromUtf8("Formes spéciales"));
  FootprintWizardDialog wizard(&window);
  EXPECT_EQ(wizard.windowTitle(), QString::fromUtf8("Assistant d'empreintes"));
  // The French form puts a space before the colon.
  EXPECT_EQ(Child<QLabel>(&wizard, "L_Total")->text(), "Total : 8");
}

}  // namespace
}  // namespace corvane
