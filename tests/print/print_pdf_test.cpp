// PDF output measured on paper: the page is rasterised by pdftoppm at 254 dpi
// (10 pixels per mm) and the printed track's dark run is counted.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "print_fixtures.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

// 254 / 25.4 gives 10 pixels per mm, matching the -r 254 passed to pdftoppm.
constexpr double kPixelsPerMm = 10.0;  // pdftoppm -r 254

// Gives each test its own temporary folder named after the test, cleared in SetUp before use and
// removed in TearDown, so files from an earlier run cannot leak in.
class PdfPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) /
           ("print_pdf_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // The first page in grey at 10 pixels per mm; a null image when it fails.
  QImage Rasterise(const std::string& pdf) const {
    const std::string base = Path("page");
    // With -singlefile, pdftoppm writes base.pgm with no page suffix, which is the name loaded
    // below; its error output is discarded, and a non-zero exit gives the null image the tests
    // assert against.
    const std::string command = "pdftoppm -r 254 -gray -singlefile '" + pdf + "' '" + base + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return {};
    return QImage(QString::fromStdString(base + ".pgm"));
  }
  std::string Run(const std::string& command) const {
    const std::string out = Path("out.txt");
    // Output and errors both go to out.txt in the test folder; a failed command returns an empty
    // string.
    if (std::system((command + " >'" + out + "' 2>&1").c_str()) != 0) return {};
    std::ifstream in(out);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
};

// The longest run of dark pixels along rows (horizontal) or columns.
int LongestDarkRun(const QImage& page, bool horizontal) {
  const int outer = horizontal ? page.height() : page.width();
  const int inner = horizontal ? page.width() : page.height();
  int best = 0;
  for (int a = 0; a < outer; ++a) {
    // The run restarts at each light pixel and at the start of each line, so a row of dark, dark,
    // light, dark gives 2; grey below 128 counts as dark.
    int run = 0;
    for (int b = 0; b < inner; ++b) {
      const int x = horizontal ? b : a, y = horizontal ? a : b;
      run = qGray(page.pixel(x, y)) < 128 ? run + 1 : 0;
      best = std::max(best, run);
    }
  }
  return best;
}

struct ScaleCase {
  const char* name;
  int percent;  // 100 = "1:1"
  double fx, fy;
  bool horizontal;
  double expectedMm;  // the track's length and its round caps, as the mapping scales them
};

class PdfScale : public PdfPrint, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(PdfScale, TrackMeasuresOnPaper) {
  const ScaleCase& c = GetParam();
  // A 10 mm track 0.2 mm wide: on paper 10.2 mm with its round caps at 1:1.
  TPrintBoard board;
  board.W = 5000;
  board.H = 5000;
  if (c.horizontal)
    board.Elements.Add(Track({{1000, -2000}, {2000, -2000}}, 20, lyC1));
  else
    board.Elements.Add(Track({{2000, -1000}, {2000, -2000}}, 20, lyC1));
  TPrintOptions options = OnlyLayers({lyC1});
  // -100 and 100 place the board 1 mm right and 1 mm down, at 100 units per mm, as the next test's
  // 10 and 20 mm show.
  options.OffsetX = -100;
  options.OffsetY = 100;
  // The info line is off so that its frame cannot be the longest dark run.
  options.InfoLine = false;
  ChangeScale(options, c.percent == 100, c.percent / 5);
  options.Fx = c.fx;
  options.Fy = c.fy;
  TPrintSettings settings;
  const std::string pdf = Path("track.pdf");
  const IoError e = PrintToPdf(pdf, board.Source(), options, settings, TPaper::A4, "/tmp/t.lay", QDateTime());
  ASSERT_TRUE(e.ok()) << e.Describe();
  const QImage page = Rasterise(pdf);
  ASSERT_FALSE(page.isNull()) << "pdftoppm failed";
  // 0.15 mm is 1.5 pixels of slack.
  EXPECT_NEAR(LongestDarkRun(page, c.horizontal) / kPixelsPerMm, c.expectedMm, 0.15);
  // Across the track only its width (0.2 mm times the scale) is dark.
  EXPECT_LE(LongestDarkRun(page, !c.horizontal), 5);
}

// Each expected length scales 10.2 mm: doubled at 200 percent, halved at 50, times Fx 1.1 gives
// 11.22, times Fy 0.9 gives 9.18, and Fx leaves a vertical track at 10.2.
INSTANTIATE_TEST_SUITE_P(
    Print, PdfScale,
    ::testing::Values(ScaleCase{"OneToOne", 100, 1.0, 1.0, true, 10.2},
                      ScaleCase{"TwoHundredPercent", 200, 1.0, 1.0, true, 20.4},
                      ScaleCase{"FiftyPercentVertical", 50, 1.0, 1.0, false, 5.1},
                      ScaleCase{"CalibratedX", 100, 1.1, 1.0, true, 11.22},
                      ScaleCase{"CalibratedXLeavesY", 100, 1.1, 1.0, false, 10.2},
                      ScaleCase{"CalibratedY", 100, 1.0, 0.9, false, 9.18}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PdfPrint, BoardCornerLiesAtTheOffsetFromTheSheetCorner) {
  TPrintBoard board;
  board.W = 3000;
  board.H = 2000;
  TPrintOptions options = OnlyLayers({});
  options.Outline = true;
  options.InfoLine = false;
  options.OffsetX = -1000;  // 10 mm right
  options.OffsetY = 2000;   // 20 mm down
  const std::string pdf = Path("outline.pdf");
  ASSERT_TRUE(PrintToPdf(pdf, board.Source(), options, TPrintSettings{}, TPaper::A4, "x.lay", QDateTime()).ok());
  const QImage page = Rasterise(pdf);
  ASSERT_FALSE(page.isNull());
  // The leftmost and topmost dark pixels are searched separately, so they need not be the same
  // pixel; both start from the page's far edge.
  int left = page.width(), top = page.height();
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 128) {
        left = std::min(left, x);
        top = std::min(top, y);
      }
  EXPECT_NEAR(left / kPixelsPerMm, 10.0, 0.15);
  EXPECT_NEAR(top / kPixelsPerMm, 20.0, 0.15);
  // 3000 units is 30 mm, the width of the outline's top edge.
  EXPECT_NEAR(LongestDarkRun(page, true) / kPixelsPerMm, 30.0, 0.15);
}

TEST_F(PdfPrint, TitleAndPaperSize) {
  TPrintBoard board;
  const std::string pdf = Path("letter.pdf");
  ASSERT_TRUE(PrintToPdf(pdf, board.Source(), OnlyLayers({lyC1}), TPrintSettings{}, TPaper::Letter,
                         "/home/u/boards/amp.lay", QDateTime::currentDateTime())
                  .ok());
  const std::string info = Run("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Corvane 5.0 - [/home/u/boards/amp.lay]"), std::string::npos) << info;
  // 612 x 792 points is 8.5 x 11 inches at 72 points per inch.
  EXPECT_NE(info.find("612 x 792 pts"), std::string::npos) << info;
  // The same path is written again, so this file replaces the Letter one.
  ASSERT_TRUE(PrintToPdf(pdf, board.Source(), OnlyLayers({lyC1}), TPrintSettings{}, TPaper::A4, "a.lay", QDateTime())
                  .ok());
  EXPECT_NE(Run("pdfinfo '" + pdf + "'").find("(A4)"), std::string::npos);
}

TEST_F(PdfPrint, FailureNamesTheFileAndLeavesTheOldOne) {
  TPrintBoard board;
  // A folder where the file should be: it cannot be replaced.
  const std::string blocked = Path("blocked.pdf");
  // A non-empty directory sits at the target path, so the write must fail.
  fs::create_directories(fs::path(blocked) / "inside");
  const IoError e = PrintToPdf(blocked, board.Source(), OnlyLayers({lyC1}), TPrintSettings{}, TPaper::A4, "a.lay",
                               QDateTime());
  EXPECT_EQ(e.Kind, IoErrorKind::CannotWrite);
  EXPECT_EQ(e.File, blocked);
  EXPECT_TRUE(fs::is_directory(fs::path(blocked) / "inside"));
  // No temporary file is left beside it.
  std::size_t entries = 0;
  // out.txt, Run's capture file, is not counted; the one remaining entry is blocked.pdf itself.
  for (const auto& entry : fs::directory_iterator(dir_)) entries += entry.path().filename() != "out.txt";
  EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace corvane::test
