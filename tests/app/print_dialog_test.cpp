// The print dialog: its defaults and settings, the sub-dialogs, scale, drag
// and centre on the preview, the clipboard picture, printing into a PDF and
// the commands of the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/options_dialog_colours.h"
#include "app/print_commands.h"
#include "app/print_dialog.h"
#include "app/print_preview.h"
#include "app/print_sub_dialogs.h"
#include "app/size_fields.h"
#include "geom/element_create.h"
#include "test_window.h"

namespace corvane {
namespace {

using test_support::FakeAsker;

// 100 world units per millimetre, as in the mm comments.
constexpr int32_t kW = 10000;  // 100 mm
constexpr int32_t kH = 5000;   // 50 mm

// Fixture without a main window: the dialog is built over a print source that points at the
// fixture's own element list.
class PrintDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // A symmetric track on C1 from (20, 10) mm to (60, 10) mm.
    TObjekt track = CreateTrack(100, lyC1);
    // y grows negative downwards: the track lies 10 mm below the top edge, from 20 to 60 mm, and
    // is 1 mm wide.
    track.Punkte = {{2000, -1000}, {6000, -1000}};
    elements_.Add(track);
    // The source keeps a pointer to elements_. dialog_ is declared after it, so it is destroyed
    // first and never outlives the list.
    source_.Elements = &elements_;
    source_.Breite = kW;
    source_.Hoehe = kH;
    source_.InfoText = "board.lay [Board 1]";
    MakeDialog(TPrintSettings{});
  }
  void MakeDialog(const TPrintSettings& settings) {
    // Each call replaces the dialog. The fixed size makes the preview's layout the same in every
    // run, which the pixel-based drag test depends on. The last Prepare argument selects mil
    // units, as the unit test below shows.
    dialog_ = std::make_unique<PrintDialog>(settings, asker_, asker_, folder_.path());
    dialog_->resize(1000, 700);
    dialog_->Prepare(source_, "/projects/board.lay", false);
  }
  // Runs every sub-dialog through `fill` and accepts it.
  template <typename Dialog>
  void AcceptWith(std::function<void(Dialog&)> fill) {
    // Dialogs of any other type are rejected without being touched. The matching one is filled and
    // accepted, so the runner returns Accepted.
    dialog_->SetDialogRunner([fill](QDialog& d) {
      auto* sub = dynamic_cast<Dialog*>(&d);
      if (sub == nullptr) return int(QDialog::Rejected);
      fill(*sub);
      sub->accept();
      return sub->result();
    });
  }
  // The printable width in mm × 100 is the world width across the printable area. Divided by its
  // width in preview pixels, it gives units per pixel at 100 %, and ScaleFactor then scales that:
  // it is 0.5 at 200 %, which halves the figure.
  double PreviewUnitsPerPixel() const {
    const TPreviewLayout& l = dialog_->Preview()->Layout();
    return dialog_->Page().PrintableWidthMm * 100.0 / l.Printable.width() * dialog_->Options().ScaleFactor();
  }

  QTemporaryDir folder_;
  FakeAsker asker_;  // the messages, the file question and the colour picker
  ElementList elements_;
  TPrintSource source_;
  std::unique_ptr<PrintDialog> dialog_;
};

TEST_F(PrintDialogTest, StartsWithEveryLayerAtTrueScaleAndOffersPdf) {
  PrintDialog& d = *dialog_;
  // Layers are numbered from 1, so the caption of layer n is captions[n − 1].
  for (int layer = 1; layer <= kLayerCount; ++layer) EXPECT_TRUE(d.LayerBox(layer)->isChecked()) << layer;
  const char* const captions[] = {"C1", "S1", "C2", "S2", "I1", "I2", "O"};
  for (int layer = 1; layer <= kLayerCount; ++layer) EXPECT_EQ(d.LayerBox(layer)->text(), captions[layer - 1]);
  for (QCheckBox* off : {d.Mask1Box(), d.Mask2Box(), d.DrillingsBox(), d.MirrorBox(), d.TargetsBox(),
                         d.OutlineBox(), d.ScannedCopyBox(), d.InvertBox()})
    EXPECT_FALSE(off->isChecked()) << off->text().toStdString();
  EXPECT_TRUE(d.GridBox()->isChecked());
  EXPECT_TRUE(d.InfoLineBox()->isChecked());
  EXPECT_TRUE(d.OneToOneButton()->isChecked());
  EXPECT_FALSE(d.ScaleBar()->isEnabled());
  EXPECT_EQ(d.ScaleBar()->value(), 20);
  EXPECT_EQ(d.ScaleLabel()->text(), "100 %");
  // The default offsets put the board's corner 1 mm right of and 1 mm below the printable area's
  // corner, which the PDF test relies on.
  EXPECT_EQ(d.Options().OffsetX, -100);
  EXPECT_EQ(d.Options().OffsetY, 100);
  // "Print to PDF" is always the last printer; the caption names the chosen one.
  QComboBox* printers = d.PrinterChoice();
  ASSERT_GE(printers->count(), 1);
  EXPECT_EQ(printers->itemText(printers->count() - 1), "Print to PDF");
  EXPECT_EQ(d.windowTitle(), printers->currentText());
  // Choosing the last entry switches the printer's output to PDF and the caption to its name.
  printers->setCurrentIndex(printers->count() - 1);
  EXPECT_TRUE(d.PdfChosen());
  EXPECT_EQ(d.windowTitle(), "Print to PDF");
  EXPECT_EQ(d.Printer().outputFormat(), QPrinter::PdfFormat);
}

TEST_F(PrintDialogTest, SettingsComeInAtCreationAndGoBackWithTheSwitchesAndColours) {
  TPrintSettings stored;
  stored.Gitter = false;
  stored.LayerColours[lyS2 - 1] = TRgb{1, 2, 3};
  stored.LS_SMD = -25;
  MakeDialog(stored);
  EXPECT_FALSE(dialog_->GridBox()->isChecked());
  EXPECT_FALSE(dialog_->Options().Grid);

  // A custom colour from an earlier run is offered to the picker; the new
  // choice is kept for the next run.
  const QString customFile = folder_.path() + "/" + kCustomColoursFile;
  ASSERT_TRUE(SaveCustomColours(customFile, {QColor(10, 20, 30)}));
  asker_.Colour = QColor(200, 100, 50);
  asker_.CustomColoursAfter = {QColor(10, 20, 30), QColor(200, 100, 50)};
  dialog_->LayerColourField(lyC2)->click();
  ASSERT_EQ(asker_.CustomColoursGiven.size(), 1u);
  EXPECT_EQ(asker_.CustomColoursGiven[0], QColor(10, 20, 30));
  const std::vector<QColor> kept = LoadCustomColours(customFile);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1], QColor(200, 100, 50));
  dialog_->InfoLineBox()->setChecked(false);

  // Only the C2 colour and the info line differ from the stored settings; Gitter = false and
  // LS_SMD = −25 pass through unchanged.
  TPrintSettings expected = stored;
  expected.LayerColours[lyC2 - 1] = TRgb{200, 100, 50};
  expected.Infozeile = false;
  EXPECT_EQ(dialog_->Settings(), expected);
  // Through the settings file's section and back.
  TSettings file;
  WritePrintSettings(file, dialog_->Settings());
  EXPECT_EQ(ReadPrintSettings(file), expected);
}

TEST_F(PrintDialogTest, CancelledColourChoiceKeepsTheColour) {
  // No colour from the picker stands for a cancelled choice.
  asker_.Colour.reset();
  const TRgb before = dialog_->Settings().Mask1Colour;
  dialog_->findChild<QPushButton*>("P_LS1")->click();
  EXPECT_EQ(dialog_->Settings().Mask1Colour, before);
}

TEST_F(PrintDialogTest, CalibrationOutsideTheRangeIsRefusedAndTheDialogStaysOpen) {
  const struct {
    const char* x;
    const char* y;
    bool accepted;
    double fx, fy;
  } cases[] = {{"1.3", "1", false, 1, 1},     {"1", "0.79", false, 1, 1}, {"abc", "1", false, 1, 1},
               {"", "1", false, 1, 1},        {"1.2", "0.8", true, 1.2, 0.8}, {"1,05", "0.95", true, 1.05, 0.95}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.x) + " / " + c.y);
    // Both factors are reset in each case, so a refused input must leave exactly 1.
    dialog_->MutableOptions().Fx = 1;
    dialog_->MutableOptions().Fy = 1;
    asker_.Boxes.clear();
    bool stayedOpen = false;
    // The dialog is shown first so that isVisible tells whether accept() closed it: refused input
    // keeps it open. It is then hidden and its result returned.
    dialog_->SetDialogRunner([&](QDialog& d) {
      auto& calibration = dynamic_cast<CalibrationDialog&>(d);
      calibration.show();
      calibration.FieldX()->setText(c.x);
      calibration.FieldY()->setText(c.y);
      calibration.accept();
      stayedOpen = calibration.isVisible();
      calibration.hide();
      return calibration.result();
    });
    dialog_->EditCalibration();
    EXPECT_EQ(stayedOpen, !c.accepted);
    EXPECT_DOUBLE_EQ(dialog_->Options().Fx, c.fx);
    EXPECT_DOUBLE_EQ(dialog_->Options().Fy, c.fy);
    if (c.accepted) {
      EXPECT_TRUE(asker_.Boxes.empty());
    } else {
      ASSERT_EQ(asker_.Boxes.size(), 1u);
      EXPECT_EQ(asker_.Boxes[0].Caption, "Corvane");
      EXPECT_EQ(asker_.Boxes[0].Text, "Please enter values from 0.8 to 1.2");
    }
  }
}

TEST_F(PrintDialogTest, CalibrationShowsTheFactorsWithUpToFiveDecimals) {
  CalibrationDialog d;
  d.Load(1.123456, 0.9);
  // Rounded to five decimals (1.123456 gives 1.12346), with no trailing zeros added (0.9).
  EXPECT_EQ(d.FieldX()->text(), "1.12346");
  EXPECT_EQ(d.FieldY()->text(), "0.9");
}

TEST_F(PrintDialogTest, TileDialogSetsTheCopiesAndRedrawsThePreview) {
  QApplication::processEvents();
  const QImage before = dialog_->Preview()->grab().toImage();
  AcceptWith<PrintTilingDialog>([](PrintTilingDialog& d) {
    EXPECT_EQ(d.CountX()->value(), 1);
    EXPECT_EQ(d.CountX()->maximum(), 20);
    d.CountX()->setValue(3);
    d.CountY()->setValue(2);
    // 5.04 mm keeps one decimal, 5.0 mm, which is stored as 500 units.
    d.Distance()->SetValue(5.04);  // one decimal is kept
  });
  dialog_->EditTiles();
  EXPECT_EQ(dialog_->Options().TilesX, 3);
  EXPECT_EQ(dialog_->Options().TilesY, 2);
  EXPECT_EQ(dialog_->Options().TileGap, 500);
  EXPECT_NE(dialog_->Preview()->grab().toImage(), before);
}

TEST_F(PrintDialogTest, OptionsDialogEnablesFieldsByTheirBoxesAndStoresWorldUnits) {
  AcceptWith<PrintOptionsDialog>([](PrintOptionsDialog& d) {
    EXPECT_DOUBLE_EQ(d.PadsField()->GetValue(), 0.30);
    EXPECT_DOUBLE_EQ(d.SmdField()->GetValue(), 0.10);
    EXPECT_DOUBLE_EQ(d.TextHeightField()->GetValue(), 1.0);
    EXPECT_TRUE(d.SmdField()->isEnabled());
    // Unchecking the SMD box disables only the SMD field; the pads field stays editable.
    d.SmdBox()->setChecked(false);
    EXPECT_FALSE(d.SmdField()->isEnabled());
    EXPECT_TRUE(d.PadsField()->isEnabled());
    d.PadsField()->SetValue(0.55);
    // 0.55 mm is stored as 55 units. 20 mm is limited to 9.99 mm, stored as 999, and 2.5 mm as
    // 250.
    d.OthersField()->SetValue(20);  // beyond 9.99 mm
    d.TextHeightField()->SetValue(2.5);
  });
  dialog_->EditOptions();
  EXPECT_FALSE(dialog_->Options().MaskSmdPads);
  EXPECT_TRUE(dialog_->Options().MaskPads);
  EXPECT_EQ(dialog_->Settings().LS_LA, 55);
  EXPECT_EQ(dialog_->Settings().LS_Sonstige, 999);
  EXPECT_EQ(dialog_->Settings().BP_Height, 250);

  // A cancelled dialog changes nothing.
  dialog_->SetDialogRunner([](QDialog& d) {
    // The field is changed but the dialog is rejected, so the stored value must stay 55.
    if (auto* o = dynamic_cast<PrintOptionsDialog*>(&d)) o->PadsField()->SetValue(1);
    return int(QDialog::Rejected);
  });
  dialog_->EditOptions();
  EXPECT_EQ(dialog_->Settings().LS_LA, 55);
}

TEST_F(PrintDialogTest, OptionFieldsShowTheCurrentUnit) {
  dialog_->Prepare(source_, "/projects/board.lay", true);
  AcceptWith<PrintOptionsDialog>([](PrintOptionsDialog& d) {
    EXPECT_TRUE(d.PadsField()->MIL());
    EXPECT_TRUE(d.TextHeightField()->MIL());
    // The field shows mil, yet GetValue still answers in mm: 10 units is 0.1 mm, about 3.9 mil.
    EXPECT_NEAR(d.SmdField()->GetValue(), 0.10, 0.001);  // 3.9 mil
  });
  dialog_->EditOptions();
  EXPECT_EQ(dialog_->Settings().LS_SMD, 10);
}

TEST_F(PrintDialogTest, ScaleChangeMultipliesTheOffsets) {
  dialog_->MutableOptions().OffsetX = -400;
  dialog_->MutableOptions().OffsetY = 300;
  // Scale position 20 is 100 %, with the factor r = 1, so the offsets do not change yet.
  dialog_->ScaleButton()->setChecked(true);  // position 20: r = 1
  EXPECT_TRUE(dialog_->ScaleBar()->isEnabled());
  EXPECT_DOUBLE_EQ(dialog_->Options().OffsetX, -400);
  // Offsets are the 1:1 offsets times r: at 200 % (r = 0.5) −400 becomes −200 and 300 becomes 150.
  // At 50 % (r = 2) they become −800 and 600, computed from the 1:1 values and not from the 200 %
  // ones.
  dialog_->ScaleBar()->setValue(40);  // 200 %: r = 0.5
  EXPECT_EQ(dialog_->ScaleLabel()->text(), "200 %");
  EXPECT_FALSE(dialog_->Options().OneToOne);
  EXPECT_DOUBLE_EQ(dialog_->Options().OffsetX, -200);
  EXPECT_DOUBLE_EQ(dialog_->Options().OffsetY, 150);
  dialog_->ScaleBar()->setValue(10);  // 50 %: r = 2
  EXPECT_DOUBLE_EQ(dialog_->Options().OffsetX, -800);
  EXPECT_DOUBLE_EQ(dialog_->Options().OffsetY, 600);
  dialog_->OneToOneButton()->setChecked(true);
  EXPECT_DOUBLE_EQ(dialog_->Options().OffsetX, -400);
  EXPECT_DOUBLE_EQ(dialog_->Options().OffsetY, 300);
  EXPECT_FALSE(dialog_->ScaleBar()->isEnabled());
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
  // The global position is mapped from the widget, and sendEvent delivers the event at once, so
  // the effect can be checked on the next line.
  QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST_F(PrintDialogTest, DraggingMovesTheBoardWithTheMouse) {
  // Shown and processed, so the preview has a real layout to press in.
  dialog_->show();
  QApplication::processEvents();
  PrintPreview* preview = dialog_->Preview();
  for (int position : {20, 40}) {
    SCOPED_TRACE(position);
    dialog_->ScaleButton()->setChecked(true);
    dialog_->ScaleBar()->setValue(position);
    const double perPixel = PreviewUnitsPerPixel();
    const double ox = dialog_->Options().OffsetX, oy = dialog_->Options().OffsetY;
    const QPoint from = preview->Layout().Printable.center();
    // The press and two moves add up to 10 pixels right and 5 down. Moving the board right lowers
    // OffsetX, and moving it down raises OffsetY, each by pixels × units per pixel, which is half
    // as much at 200 %.
    SendMouse(preview, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(preview, QEvent::MouseMove, from + QPoint(6, 2), Qt::NoButton, Qt::LeftButton);
    SendMouse(preview, QEvent::MouseMove, from + QPoint(10, 5), Qt::NoButton, Qt::LeftButton);
    SendMouse(preview, QEvent::MouseButtonRelease, from + QPoint(10, 5), Qt::LeftButton, Qt::NoButton);
    // Right and down on the sheet: the board's corner moves right and down.
    EXPECT_NEAR(dialog_->Options().OffsetX, ox - 10 * perPixel, 1e-6);
    EXPECT_NEAR(dialog_->Options().OffsetY, oy + 5 * perPixel, 1e-6);
    // A move without the button only moves the ruler markers.
    SendMouse(preview, QEvent::MouseMove, from + QPoint(30, 30), Qt::NoButton, Qt::NoButton);
    EXPECT_NEAR(dialog_->Options().OffsetX, ox - 10 * perPixel, 1e-6);
    ASSERT_TRUE(preview->Marker().has_value());
    EXPECT_EQ(*preview->Marker(), from + QPoint(30, 30));
  }
}

// Centring sets OffsetX to the block's middle x minus half the printable width in units (mm × 50),
// times r. OffsetY is half the printable height minus the middle's depth.
TEST_F(PrintDialogTest, CentrePutsTheMiddleOfTheBlockOnTheMiddleOfThePrintableArea) {
  const TPageGeometry& page = dialog_->Page();
  const double r = 1;
  // The elements' bounds: the track's middle is (4000, -1000).
  dialog_->Button("B_Zentrieren")->click();
  // Without the outline the block is the elements' bounds: the track's middle is 4000 units across
  // and 1000 down.
  EXPECT_NEAR(dialog_->Options().OffsetX, 4000 - page.PrintableWidthMm * 50 * r, 1e-6);
  EXPECT_NEAR(dialog_->Options().OffsetY, page.PrintableHeightMm * 50 * r - 1000, 1e-6);
  // With the board outline: the block of two boards side by side, 5 mm apart.
  dialog_->OutlineBox()->setChecked(true);
  dialog_->MutableOptions().TilesX = 2;
  dialog_->MutableOptions().TileGap = 500;
  dialog_->Button("B_Zentrieren")->click();
  // With the outline the block is two 10000-unit boards and a 500-unit gap, 20500 wide, with its
  // middle at 10250; its middle depth is kH / 2 = 2500.
  EXPECT_NEAR(dialog_->Options().OffsetX, (2 * kW + 500) / 2.0 - page.PrintableWidthMm * 50 * r, 1e-6);
  EXPECT_NEAR(dialog_->Options().OffsetY, page.PrintableHeightMm * 50 * r - kH / 2.0, 1e-6);
}

TEST_F(PrintDialogTest, ClipboardGetsA300DpiPictureOfOneBoard) {
  QApplication::clipboard()->clear();
  dialog_->Button("B_Clipboard")->click();
  const QImage picture = QApplication::clipboard()->image();
  // 100 mm x 50 mm at 300 dpi.
  EXPECT_EQ(picture.size(), QSize(1181, 591));
  ASSERT_EQ(asker_.Boxes.size(), 1u);
  EXPECT_EQ(asker_.Boxes[0].Caption, "Corvane");
  EXPECT_EQ(asker_.Boxes[0].Text, "The bitmap of the preview has been copied to the clipboard.");
  // The track (20..60 mm at 10 mm from the top) is on it in C1's colour, black.
  const int y = static_cast<int>(std::lround(10 / 25.4 * 300));
  EXPECT_EQ(picture.pixelColor(static_cast<int>(std::lround(40 / 25.4 * 300)), y), QColor(Qt::black));
  // 70 mm is past the track's end at 60 mm plus the 0.5 mm cap, so it is background.
  EXPECT_EQ(picture.pixelColor(static_cast<int>(std::lround(70 / 25.4 * 300)), y), QColor(Qt::white));
}

// The dark pixels' extent along one row of a picture.
std::pair<int, int> DarkSpan(const QImage& image, int y) {
  // Pixels with a grey value below 128 count as dark. The result is (−1, −1) when the row has
  // none.
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (qGray(image.pixel(x, y)) >= 128) continue;
    if (first < 0) first = x;
    last = x;
  }
  return {first, last};
}

TEST_F(PrintDialogTest, PrintToPdfWritesThePageAtTrueScale) {
  QComboBox* printers = dialog_->PrinterChoice();
  printers->setCurrentIndex(printers->count() - 1);
  ASSERT_TRUE(dialog_->PdfChosen());
  dialog_->InfoLineBox()->setChecked(false);
  asker_.Files = {folder_.path() + "/board"};  // the suffix is added
  dialog_->Button("B_Drucken")->click();
  const QString pdf = folder_.path() + "/board.pdf";
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.read(5), "%PDF-");
  EXPECT_GT(file.size(), 500);
  file.close();
  EXPECT_TRUE(asker_.Boxes.empty());

  // Cancelling the file question prints nothing.
  asker_.Files = {QString()};
  // An empty file name stands for a cancelled file question, and PrintJob then reports false.
  EXPECT_FALSE(dialog_->PrintJob());

  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
  // The checks below need pdfinfo and pdftoppm from the poppler tools, so the test is skipped
  // without them.
  if (pdftoppm.isEmpty() || pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils are not installed";
  QProcess info;
  info.start(pdfinfo, {pdf});
  ASSERT_TRUE(info.waitForFinished(30000));
  const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(infoText.contains("Pages:           1")) << infoText.toStdString();
  EXPECT_TRUE(infoText.contains("Corvane 5.0 - [/projects/board.lay]")) << infoText.toStdString();

  // At 254 dpi one pixel is 0.1 mm: the 40 mm track lies 1 mm + 20 mm right
  // and 1 mm + 10 mm down from the printable area's corner.
  QProcess render;
  // At 254 dpi ten pixels are one millimetre. The 1 mm comes from the default offsets of −100 and
  // 100.
  render.start(pdftoppm, {"-r", "254", "-png", "-singlefile", pdf, folder_.path() + "/page"});
  ASSERT_TRUE(render.waitForFinished(60000));
  const QImage page(folder_.path() + "/page.png");
  ASSERT_FALSE(page.isNull());
  const TPageGeometry& g = dialog_->Page();
  const int row = static_cast<int>(std::lround((g.PrintableTopMm + 11) * 10));
  const auto [first, last] = DarkSpan(page, row);
  const double left = (g.PrintableLeftMm + 21) * 10, right = (g.PrintableLeftMm + 61) * 10;
  // Round caps of 1 mm width reach 0.5 mm beyond the ends.
  EXPECT_NEAR(first, left - 5, 2);
  EXPECT_NEAR(last, right + 5, 2);
  EXPECT_EQ(DarkSpan(page, row - 20).first, -1);  // 2 mm above: white
}

// The commands of the main window.
class PrintCommandsTest : public test_support::WindowTest {};

// While the dialog is shown the window is in Edit mode and the source's elements are set. After
// closing they are released again, and the settings go back into the window's settings.
TEST_F(PrintCommandsTest, PrintOpensTheKeptDialogForTheShownBoardAndStoresItsSettings) {
  OpenWindow();
  auto* commands = window_->findChild<PrintCommands*>();
  ASSERT_NE(commands, nullptr);
  window_->SetMode(ToolMode::Track);
  std::vector<PrintDialog*> shown;
  std::string info;
  ToolMode modeWhileShown = ToolMode::Track;
  commands->SetDialogRunner([&](QDialog& d) {
    auto* print = dynamic_cast<PrintDialog*>(&d);
    if (print == nullptr) return int(QDialog::Rejected);
    shown.push_back(print);
    info = print->Source().InfoText;
    modeWhileShown = window_->Mode();
    EXPECT_NE(print->Source().Elements, nullptr);
    EXPECT_EQ(print->windowTitle(), print->PrinterChoice()->currentText());
    print->MutableOptions().Fx = 1.1;
    print->GridBox()->setChecked(false);
    return int(QDialog::Accepted);
  });
  window_->Action("print")->trigger();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(modeWhileShown, ToolMode::Edit);
  EXPECT_EQ(info, " [" + window_->Project().ActiveBoard().Name + "]");
  EXPECT_EQ(shown[0]->Source().Elements, nullptr);  // released after closing
  EXPECT_FALSE(ReadPrintSettings(window_->Settings()).Gitter);

  // The same dialog again, its options kept.
  window_->Action("print")->trigger();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], shown[0]);
  EXPECT_DOUBLE_EQ(shown[1]->Options().Fx, 1.1);
}

TEST_F(PrintCommandsTest, PrinterSetupShowsThePageSetupOfTheDialogsPrinter) {
  OpenWindow();
  auto* commands = window_->findChild<PrintCommands*>();
  ASSERT_NE(commands, nullptr);
  int pageSetups = 0, printSetups = 0;
  commands->SetDialogRunner([&](QDialog& d) {
    if (dynamic_cast<QPageSetupDialog*>(&d) != nullptr) ++pageSetups;
    if (dynamic_cast<QPrintDialog*>(&d) != nullptr) ++printSetups;
    return int(QDialog::Rejected);
  });
  // Which dialog appears depends on the dialog's current printer: the PDF printer gets a
  // QPrintDialog, any other printer a QPageSetupDialog. Rejecting it leaves printing enabled.
  window_->Action("printer-setup")->trigger();
  // The system's printers get the page set-up, the PDF printer the print dialog.
  const bool pdf = commands->Dialog().PdfChosen();
  EXPECT_EQ(pageSetups, pdf ? 0 : 1);
  EXPECT_EQ(printSetups, pdf ? 1 : 0);
  EXPECT_TRUE(window_->Action("print")->isEnabled());
}

}  // namespace
}  // namespace corvane
