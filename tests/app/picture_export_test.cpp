// The picture export of the main window: the dialog's figures, the large-bitmap
// question, the written file, the JPG message and the translations.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <deque>
#include <memory>

#include "app/bitmap_export_dialog.h"
#include "app/board_display.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "app/picture_export_commands.h"
#include "geom/element_create.h"
#include "io/colour_scheme.h"
#include "messages/messages.h"
#include "render/board_picture.h"
#include "test_window.h"
#include "translation_file.h"

namespace corvane {
namespace {

using test_support::HasAccelerator;
using test_support::ReadSourceTsFile;
using test_support::TsEntry;

// Fixture with the main window created but not opened. HasFatalFailure stops SetUp if an assertion
// inside CreateWindow failed, and the export commands object is found as a child of the window.
class PictureExportTest : public test_support::WindowTest {
 protected:
  void SetUp() override {
    CreateWindow();
    ASSERT_FALSE(HasFatalFailure());
    commands_ = window_->findChild<PictureExportCommands*>();
    ASSERT_NE(commands_, nullptr);
  }
  // A board of w x h world units with a C1 track across, selected.
  void MakeBoard(int32_t w, int32_t h) {
    TProject& p = window_->Project();
    p.View.Breite = w;
    p.View.Hoehe = h;
    TObjekt track = CreateTrack(200, lyC1);
    track.Punkte = {{200, -h / 2.0f}, {w - 200.0f, -h / 2.0f}};
    track.Markiert = 1;
    p.ActiveElements().Add(std::move(track));
    window_->RefreshAll();
  }
  // Accepts the dialog at this resolution, counting the runs.
  void AcceptAt(int dpi) {
    // Replaces the modal run of the resolution dialog. It sets the slider to dpi and reports
    // Accepted, and it counts the runs so a test can see the dialog being shown again.
    commands_->SetDialogRunner([this, dpi](QDialog& d) {
      ++dialogRuns_;
      static_cast<BitmapExportDialog&>(d).ResolutionSlider()->setValue(dpi);
      return int(QDialog::Accepted);
    });
  }

  PictureExportCommands* commands_ = nullptr;
  int dialogRuns_ = 0;
};

TEST_F(PictureExportTest, DialogFiguresFollowSliderAndFormat) {
  BitmapExportDialog& d = commands_->Dialog();
  // 10000 × 8000 units is 100 × 80 mm. At 300 dpi that gives 100 / 25.4 × 300 ≈ 1181 and 80 / 25.4
  // × 300 ≈ 945 pixels. At 3 bytes per pixel, 1181 × 945 × 3 / 1024 ≈ 3270 kB.
  d.Load(TPictureFormat::Bmp, 10000, 8000, 300);
  EXPECT_EQ(d.windowTitle(), "Bitmap export (all visible layers)");
  EXPECT_EQ(d.SizeValue()->text(), "100.0 mm x 80.0 mm");
  EXPECT_EQ(d.ResolutionValue()->text(), "300 dpi");
  EXPECT_EQ(d.PixelsValue()->text(), "1181 x 945");
  EXPECT_EQ(d.MemoryValue()->text(), "3270 kB");
  // Black and white needs one bit per pixel: 1181 × 945 / 8 / 1024 ≈ 136 kB.
  d.BlackWhiteButton()->click();
  EXPECT_EQ(d.MemoryValue()->text(), "136 kB");
  // A value between two slider steps is read as the step 320.
  d.ResolutionSlider()->setValue(310);  // between two steps
  EXPECT_EQ(d.Dpi(), 320);
  EXPECT_EQ(d.ResolutionValue()->text(), "320 dpi");
  // Loading GIF disables black and white, so the memory figure returns to the coloured 3270 kB.
  d.Load(TPictureFormat::Gif, 10000, 8000, 300);
  EXPECT_EQ(d.windowTitle(), "GIF-Export");
  EXPECT_FALSE(d.BlackWhiteButton()->isEnabled()) << "GIF is always coloured";
  EXPECT_FALSE(d.BlackWhite());
  EXPECT_EQ(d.MemoryValue()->text(), "3270 kB");
  d.Load(TPictureFormat::Jpg, 10000, 8000, 300);
  EXPECT_EQ(d.windowTitle(), "JPG-Export");
}

TEST_F(PictureExportTest, BitmapIsWrittenWithTheSelectionKeptAndTheSettingStored) {
  // 2540 × 1270 units is 1 × 0.5 inch, which at 100 dpi is the 100 × 50 pixels checked below.
  MakeBoard(2540, 1270);
  asker_->Files = {folder_.path() + "/board"};  // the extension is added
  AcceptAt(100);
  window_->Action("export-bmp")->trigger();
  ASSERT_EQ(asker_->Requests.size(), 1u);
  const QString filter = asker_->Requests[0].Filter;
  EXPECT_TRUE(filter.contains("Bitmaps (*.bmp)")) << filter.toStdString();
  const QImage written(folder_.path() + "/board.bmp");
  ASSERT_EQ(written.size(), QSize(100, 50));
  EXPECT_EQ(window_->Project().ActiveElements().begin()->Markiert, 1);
  EXPECT_EQ(window_->Settings().Optionen.ExportBitmapDPI, 100);
  EXPECT_EQ(commands_->LastFolder(), QFileInfo(folder_.path()).absoluteFilePath());
  EXPECT_TRUE(asker_->Boxes.empty()) << asker_->Lines().join('\n').toStdString();
  // The same picture as the board drawn unselected.
  TPlatine& board = window_->Project().ActiveBoard();
  board.Elemente.begin()->Markiert = 0;
  const TBoardPicture expected = RenderBoardPicture(board, 100, window_->Scheme(), {});
  // The loaded file is converted to RGB32 before it is compared with the rendered image.
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), expected.Image);
}

TEST_F(PictureExportTest, LargeBitmapAsksAndCancelReturnsToTheDialog) {
  MakeBoard(30000, 30000);  // 300 mm square: 7087 x 7087 pixels at 600 dpi, 147138 kB
  // The first question is cancelled, which leads back to the dialog (the second run); the second
  // is confirmed. No file name is queued, so the export stops at the file question, yet the chosen
  // dpi is already stored.
  asker_->Answers = {QMessageBox::Cancel, QMessageBox::Ok};  // no file name: it stops there
  AcceptAt(600);
  window_->Action("export-gif")->trigger();
  EXPECT_EQ(dialogRuns_, 2);
  ASSERT_EQ(asker_->Lines().size(), 2);
  EXPECT_EQ(asker_->Lines()[0],
            "Corvane: You are about to create a large bitmap.\rBetter make sure that your work is saved.\r\r"
            "Continue ?");
  EXPECT_EQ(window_->Settings().Optionen.ExportBitmapDPI, 600);

  dialogRuns_ = 0;
  asker_->Boxes.clear();
  // At 100 dpi, 300 mm is about 1181 pixels each way, too small for the question.
  AcceptAt(100);  // 1181 x 1181 pixels: no question
  window_->Action("export-jpg")->trigger();
  EXPECT_EQ(dialogRuns_, 1);
  EXPECT_TRUE(asker_->Boxes.empty());
}

TEST_F(PictureExportTest, FailedJpgShowsTheMessageAndWritesNothing) {
  MakeBoard(2540, 1270);
  const QString path = folder_.path() + "/board.jpg";
  asker_->Files = {path};
  AcceptAt(100);
  // An encoder that always fails. The message appears, no file is written, and the last folder
  // stays empty, so the folder is only remembered after a successful export.
  commands_->SetJpegEncoder([](const QImage&, int, int, std::vector<uint8_t>&) { return false; });
  window_->Action("export-jpg")->trigger();
  EXPECT_EQ(asker_->Lines(), QStringList{"Corvane: Error creating JPG-file. Please try another resolution (dpi)."});
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(commands_->LastFolder().isEmpty());
}

TEST_F(PictureExportTest, PngAndSvgEntriesWriteTheirFormats) {
  MakeBoard(2540, 1270);
  AcceptAt(200);
  const QString png = folder_.path() + "/board.png", svgPath = folder_.path() + "/board.svg";
  // The file answers are used in order, the PNG path first and the SVG path second. 1 × 0.5 inch
  // at 200 dpi gives 200 × 100 pixels.
  asker_->Files = {png, svgPath};
  window_->Action("export-png")->trigger();
  EXPECT_EQ(QImage(png).size(), QSize(200, 100));
  dialogRuns_ = 0;
  window_->Action("export-svg")->trigger();
  EXPECT_EQ(dialogRuns_, 0) << "SVG has no resolution dialog";
  QFile svg(svgPath);
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  // The track lies on C1, so the SVG has a group with that id.
  EXPECT_TRUE(svg.readAll().contains("<g id=\"C1\">"));
}

TEST_F(PictureExportTest, OpenPhotoViewIsExported) {
  MakeBoard(2540, 1270);
  // The window is shown before the photo view is switched on, and the export then draws that view.
  window_->show();
  window_->Display()->ShowPhotoView();
  ASSERT_TRUE(window_->Display()->PhotoViewOn());
  const QString path = folder_.path() + "/photo.bmp";
  asker_->Files = {path};
  AcceptAt(100);
  window_->Action("export-bmp")->trigger();
  const QImage written = QImage(path).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(written.size(), QSize(100, 50));
  // Pixel (50, 5) lies near the top, away from the track at mid-height, so it shows the board
  // material. The mask drops the alpha byte.
  EXPECT_EQ(written.pixel(50, 5) & 0xFFFFFFu, kPhotoBoard.Rgb32()) << "board material";
}

class PictureTranslationFile : public ::testing::TestWithParam<const char*> {};

// For each entry in each translation file: it is finished and non-empty, has an accelerator
// exactly when its source does, and has as many '|' filter separators and '\r' line breaks as its
// source.
TEST_P(PictureTranslationFile, IsCompleteWithAcceleratorsAndFilterParts) {
  QString problem;
  const std::vector<TsEntry> entries = ReadSourceTsFile(GetParam(), problem);
  ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  EXPECT_FALSE(entries.empty());
  for (const TsEntry& e : entries) {
    EXPECT_FALSE(e.Unfinished) << e.Source;
    EXPECT_FALSE(e.Translation.empty()) << e.Source;
    EXPECT_EQ(HasAccelerator(e.Source), HasAccelerator(e.Translation)) << e.Source;
    EXPECT_EQ(std::count(e.Source.begin(), e.Source.end(), '|'),
              std::count(e.Translation.begin(), e.Translation.end(), '|'))
        << e.Source;
    EXPECT_EQ(std::count(e.Source.begin(), e.Source.end(), '\r'),
              std::count(e.Translation.begin(), e.Translation.end(), '\r'))
        << e.Source;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PictureTranslationFile,
                         ::testing::Values("corvane_picture_de.ts", "corvane_picture_fr.ts"));

TEST(PictureTranslations, GermanDialogCaption) {
  InstallLanguage(0);
  BitmapExportDialog d;
  d.Load(TPictureFormat::Bmp, 1000, 1000, 300);
  EXPECT_EQ(d.windowTitle(), "Bitmap-Export (alle sichtbaren Layer)");
  EXPECT_EQ(d.ColouredButton()->text(), "&Farbig");
  // Switches back to language index 1, which the other tests' expected texts rely on.
  InstallLanguage(1);
}

}  // namespace
}  // namespace corvane
