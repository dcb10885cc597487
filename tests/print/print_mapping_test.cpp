// Scale, calibration, centring and dragging of the board on the sheet, the
// preview layout, the drill plan and the info line.
#include <gtest/gtest.h>

#include <QPicture>

#include <cmath>
#include <cstdlib>

#include "print_fixtures.h"

namespace corvane::test {
namespace {

// An A4 sheet printable all over, at 254 dpi (10 pixels per mm).
TPageGeometry Sheet() {
  // With 254 dpi, 254 / 25.4 gives 10 pixels per mm, so 210 x 297 mm becomes 2100 x 2970 pixels;
  // the centring test's 1050 and 1485 are half of these.
  TPageGeometry g;
  g.PageWidthMm = g.PrintableWidthMm = 210;
  g.PageHeightMm = g.PrintableHeightMm = 297;
  g.DpiX = g.DpiY = 254;
  g.PrintableWidthPx = 2100;
  g.PrintableHeightPx = 2970;
  return g;
}

// Device position of board point (x, y) of copy (i, j) on the printer.
QPointF OnPaper(const TPrintSource& source, const TPrintOptions& options, double x, double y, int i = 1,
                int j = 1) {
  // Applies the mapping's per-axis formula by hand, device = origin + (world - copy window origin)
  // * scale, so positions can be checked without drawing; i and j pick the copy in the grid.
  const TPrintMapping m = PrinterMapping(254, 254, options);
  const QPointF o = CopyWindowOrigin(source, options, i, j);
  return {m.Origin.x() + (x - o.x()) * m.ScaleX, m.Origin.y() + (y - o.y()) * m.ScaleY};
}

TEST(PrintCalibration, AcceptedFromPointEightToOnePointTwo) {
  struct Case {
    double fx, fy;
    bool valid;
  };
  // Both factors must lie in 0.8 to 1.2, edges included; a hundred-thousandth beyond either edge,
  // a pair outside on both axes, and NaN in one factor are all refused.
  for (const Case& c : {Case{0.8, 1.2, true}, Case{1.0, 1.0, true}, Case{0.79999, 1.0, false},
                        Case{1.0, 1.20001, false}, Case{1.3, 0.7, false}, Case{std::nan(""), 1.0, false}})
    EXPECT_EQ(ValidCalibration(c.fx, c.fy), c.valid) << c.fx << " " << c.fy;
}

TEST(PrintScale, PercentAndFactor) {
  TPrintOptions o;
  EXPECT_EQ(o.ScalePercent(), 100);
  EXPECT_DOUBLE_EQ(o.ScaleFactor(), 1.0);
  // Position 40 gives 40 * 5 = 200 percent, the factor of five the other tests use when they pass
  // percent / 5; the scale factor is the inverse, 100 / 200 = 0.5.
  ChangeScale(o, false, 40);
  EXPECT_EQ(o.ScalePercent(), 200);
  EXPECT_DOUBLE_EQ(o.ScaleFactor(), 0.5);
  ChangeScale(o, false, 1000);  // clamped to the scroll bar
  EXPECT_EQ(o.ScalePercent(), 500);
}

TEST(PrintScale, ChangingTheScaleKeepsTheBoardCornerOnPaper) {
  TPrintBoard board;
  TPrintOptions o;
  o.OffsetX = -1234;
  o.OffsetY = 567;
  const QPointF before = OnPaper(board.Source(), o, 0, 0);
  // Positions 40 and 7 give 200 and 35 percent, and the last step is the 1:1 setting; the options
  // carry from step to step, so each change starts from the offsets the previous one left, and the
  // corner must stay within half a pixel of where it began.
  for (const auto& [oneToOne, position] : {std::pair{false, 40}, std::pair{false, 7}, std::pair{true, 20}}) {
    ChangeScale(o, oneToOne, position);
    const QPointF after = OnPaper(board.Source(), o, 0, 0);
    EXPECT_NEAR(after.x(), before.x(), 0.5) << position;
    EXPECT_NEAR(after.y(), before.y(), 0.5) << position;
  }
}

// One centring setup: scale in percent, mirroring, a grid of nx by ny copies, and whether the
// board outline or only the elements set the block to centre.
struct CentreCase {
  const char* name;
  int percent;
  bool mirror;
  int nx, ny;
  bool outline;
};

class PrintCentre : public ::testing::TestWithParam<CentreCase> {};

TEST_P(PrintCentre, BlockMiddleOnTheSheetMiddle) {
  const CentreCase& c = GetParam();
  TPrintBoard board;
  board.W = 3000;
  board.H = 2000;
  // One pad off the board's middle: centred on its own without the outline.
  board.Elements.Add(RoundPad({700, -500}, 100, 0, lyC1));
  TPrintOptions o;
  ChangeScale(o, c.percent == 100, c.percent / 5);
  o.Mirror = c.mirror;
  o.TilesX = c.nx;
  o.TilesY = c.ny;
  o.TileGap = 500;
  o.Outline = c.outline;
  CentreBoard(o, board.Source(), Sheet());
  // The block's opposite corners: first and last copy.
  QPointF a, b;
  // Copies (1, 1) and (nx, ny) hold opposite corners of the block, so the midpoint of a and b is
  // its middle even when mirroring makes copy 1 the rightmost; without the outline the pad's
  // extent, 600 to 800 across and -400 to -600 down, gives the corners.
  if (c.outline) {
    a = OnPaper(board.Source(), o, 0, 0, 1, 1);
    b = OnPaper(board.Source(), o, board.W, -board.H, c.nx, c.ny);
  } else {
    a = OnPaper(board.Source(), o, 600, -400, 1, 1);
    b = OnPaper(board.Source(), o, 800, -600, c.nx, c.ny);
  }
  EXPECT_NEAR((a.x() + b.x()) / 2, 1050, 1.0);
  EXPECT_NEAR((a.y() + b.y()) / 2, 1485, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Print, PrintCentre,
                         ::testing::Values(CentreCase{"WholeBoard", 100, false, 1, 1, true},
                                           CentreCase{"WholeBoardCopiesScaled", 200, false, 2, 3, true},
                                           CentreCase{"WholeBoardMirrored", 100, true, 3, 1, true},
                                           CentreCase{"Elements", 100, false, 1, 1, false},
                                           CentreCase{"ElementsMirroredCopies", 50, true, 2, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintCentre, NothingToCentreLeavesTheOffsets) {
  TPrintBoard board;
  board.Elements.Add(RoundPad({700, -500}, 100, 0, lyC2));
  // Only C1 prints and the only pad is on C2, so there is no extent to centre on.
  TPrintOptions o = OnlyLayers({lyC1});
  o.OffsetX = -100;
  o.OffsetY = 100;
  CentreBoard(o, board.Source(), Sheet());
  EXPECT_EQ(o.OffsetX, -100);
  EXPECT_EQ(o.OffsetY, 100);
}

TEST(PrintPreview, SheetFitsThePanelAndKeepsItsProportions) {
  // The 640 x 480 panel gives a 440-pixel-high sheet, about 440 * 210 / 297 = 311 pixels across,
  // centred at x 320.
  const TPreviewLayout l = PreviewLayout(Sheet(), QSize(640, 480));
  ASSERT_FALSE(l.Sheet.isEmpty());
  EXPECT_EQ(l.Sheet.height(), 440);  // the panel less 20 pixels above and below
  EXPECT_NEAR(l.Sheet.width(), 440 * 210.0 / 297.0, 1.0);
  EXPECT_NEAR(l.Sheet.center().x(), 320, 1);
  EXPECT_EQ(l.Shadow, l.Sheet.translated(4, 4));
  EXPECT_TRUE(l.Sheet.contains(l.Printable));
  // Grid lines fall on quarters of the printable area: the second vertical one on its middle, the
  // first horizontal one a quarter of its height below the top.
  EXPECT_NEAR(l.GridX[1], l.Printable.center().x(), 1);
  EXPECT_NEAR(l.GridY[0] - l.Printable.top(), l.Printable.height() / 4.0, 1);
  // A long tick with its number every 50 mm.
  ASSERT_GE(l.HorizontalTicks.size(), 21u);
  // Ticks come every 10 mm from 0, so 21 of them reach 200 mm and index 5 is 50 mm; the unlabelled
  // tick before it is 4 pixels long against 15.
  EXPECT_TRUE(l.HorizontalTicks[5].Labelled);
  EXPECT_EQ(l.HorizontalTicks[5].Millimetres, 50);
  EXPECT_EQ(l.HorizontalTicks[5].Length, 15);
  EXPECT_EQ(l.HorizontalTicks[4].Length, 4);
}

TEST(PrintPreview, DraggingMovesTheBoardWithTheMouse) {
  const TPageGeometry page = Sheet();
  const TPreviewLayout layout = PreviewLayout(page, QSize(640, 480));
  TPrintBoard board;
  for (const bool mirror : {false, true}) {
    for (const int percent : {100, 250}) {
      TPrintOptions o;
      ChangeScale(o, percent == 100, percent / 5);
      o.Mirror = mirror;
      // The mapping is taken once, before the drag, so the test holds only if dragging works
      // through the copy's window origin and leaves the mapping unchanged.
      const TPrintMapping m = PreviewMapping(layout, page, o);
      auto corner = [&] {
        const QPointF origin = CopyWindowOrigin(board.Source(), o, 1, 1);
        return QPointF(m.Origin.x() + (0 - origin.x()) * m.ScaleX, m.Origin.y() + (0 - origin.y()) * m.ScaleY);
      };
      const QPointF before = corner();
      DragOffset(o, QPoint(37, -12), layout, page);
      const QPointF after = corner();
      EXPECT_NEAR(after.x() - before.x(), 37, 1e-6) << mirror << percent;
      EXPECT_NEAR(after.y() - before.y(), -12, 1e-6) << mirror << percent;
    }
  }
}

TEST(PrintDrillPlan, Numbers) {
  // The value is doubled before conversion: 40 gives 80 units, 0.80 mm at 100 units per mm, and
  // 62.5 gives 1.25; with the inch flag 0.8 mm is 31.496 thousandths, written 31.5.
  EXPECT_EQ(DrillPlanNumber(40, false), "0.80");
  EXPECT_EQ(DrillPlanNumber(40, true), "31.5");
  EXPECT_EQ(DrillPlanNumber(62.5, false), "1.25");
  EXPECT_EQ(DrillPlanNumber(1e12, false).size(), 10u);
}

TEST(PrintDrillPlan, CrossOnTheHoleAndTheDiameterAboveIt) {
  TPrintBoard board;
  board.Elements.Add(RoundPad({1000, -1000}, 100, 40, lyC1));
  TPrintOptions options = OnlyLayers({});
  options.Drillings = true;
  TPrintSettings settings = TestSettings();
  settings.DrillPlanColour = TRgb{255, 0, 0};
  const TPrinted p = PrintInto(board, options, settings);
  EXPECT_EQ(p.At(1000, -1000), settings.DrillPlanColour);
  // The cross runs diagonally: 20 units off along the diagonal is coloured, 20 units straight
  // right is not.
  EXPECT_EQ(p.At(1000 + 20, -1000 + 20), settings.DrillPlanColour);
  EXPECT_EQ(p.At(1000 + 20, -1000), kWhite);
  // The text stands above the hole, centred on it; nothing is printed below.
  int above = 0, left = 0, right = 0, below = 0;
  // Rows 97 to 104 around the hole's row are skipped as the cross's band; coloured pixels above
  // them count as text, split left and right of column 100.
  for (int y = 0; y < p.image.height(); ++y)
    for (int x = 0; x < p.image.width(); ++x) {
      if (TRgb::FromRgb32(p.image.pixel(x, y) & 0xFFFFFFu) != settings.DrillPlanColour) continue;
      if (y < 97) {
        ++above;
        (x < 100 ? left : right) += 1;
      } else if (y > 104) {
        ++below;
      }
    }
  EXPECT_GT(above, 10);
  EXPECT_EQ(below, 0);
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
}

TEST(PrintDrillPlan, TextFollowsACalibratedPrinterMapping) {
  // Recorded as on a printer (no raster shortcuts), then played into a picture.
  TPrintBoard board;
  board.Elements.Add(RoundPad({1000, -1000}, 100, 40, lyC1));
  TPrintOptions options = OnlyLayers({});
  options.Drillings = true;
  options.Fx = 1.2;
  options.Fy = 0.8;
  TPrintSettings settings = TestSettings();
  settings.DrillPlanColour = TRgb{255, 0, 0};
  QPicture picture;
  {
    QPainter painter(&picture);
    PrintPage(painter, PrinterMapping(254, 254, options), board.Source(), options, settings);
  }
  QImage image(300, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    picture.play(&painter);
  }
  // 10 pixels per mm times the factors: the hole at (120, 80).
  const int cx = 120, cy = 80;
  EXPECT_EQ(TRgb::FromRgb32(image.pixel(cx, cy) & 0xFFFFFFu), settings.DrillPlanColour);
  int left = 0, right = 0;
  // Only rows more than 4 pixels above the hole are scanned; left and right counts within half
  // their sum of each other show the text stays about centred over the hole under the unequal
  // stretch.
  for (int y = 0; y < cy - 4; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (TRgb::FromRgb32(image.pixel(x, y) & 0xFFFFFFu) == settings.DrillPlanColour) (x < cx ? left : right) += 1;
  EXPECT_GT(left, 5);
  EXPECT_GT(right, 5);
  EXPECT_LT(std::abs(left - right), (left + right) / 2);
}

TEST(PrintInfoLine, FrameAtTheBottomWithTextInside) {
  QImage image(600, 1200, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    DrawInfoLine(painter, image.rect(), "demo.lay [Board 1]", "01.02.2030 10:11:12");
  }
  // a = 20, pen width 1: the frame's top edge at 1200 - 20 - 1.
  EXPECT_EQ(qGray(image.pixel(300, 1179)), 0);
  EXPECT_EQ(qGray(image.pixel(300, 1170)), 255);
  int leftText = 0, rightText = 0, aboveFrame = 0;
  for (int y = 0; y < 1200; ++y)
    for (int x = 3; x < 597; ++x) {
      if (qGray(image.pixel(x, y)) > 100) continue;
      if (y < 1179) ++aboveFrame;
      else if (y > 1180 && y < 1197) (x < 300 ? leftText : rightText) += 1;
    }
  EXPECT_EQ(aboveFrame, 0);
  EXPECT_GT(leftText, 20);
  EXPECT_GT(rightText, 20);
}

TEST(PrintInfoText, FileNameWithoutFolderAndBoardName) {
  // The info text keeps only the name after the last slash and adds the board name in brackets;
  // the document title keeps the full path.
  EXPECT_EQ(PrintInfoText("/home/u/amp.lay", "Main"), "amp.lay [Main]");
  EXPECT_EQ(PrintDocumentTitle("/home/u/amp.lay"), QString("Corvane 5.0 - [/home/u/amp.lay]"));
}

}  // namespace
}  // namespace corvane::test
