// The preview sheet drawn into a panel picture, and the scanned copy on the page.
#include <gtest/gtest.h>

#include "print_fixtures.h"

namespace corvane::test {
namespace {

TRgb PixelAt(const QImage& image, int x, int y) { return TRgb::FromRgb32(image.pixel(x, y) & 0xFFFFFFu); }

TEST(PrintPreviewSheet, SheetAreaGridAndTheBoardWhereTheMappingPutsIt) {
  TPageGeometry page;
  page.PageWidthMm = 210;
  page.PageHeightMm = 297;
  page.PrintableLeftMm = 5;
  page.PrintableTopMm = 5;
  page.PrintableWidthMm = 200;
  page.PrintableHeightMm = 287;
  const QSize panel(500, 700);
  const TPreviewLayout layout = PreviewLayout(page, panel);
  TPrintBoard board;
  board.W = 10000;  // 100 x 100 mm
  board.H = 10000;
  board.Elements.Add(Track({{2000, -5000}, {8000, -5000}}, 400, lyC1));
  TPrintOptions options = OnlyLayers({lyC1});
  options.OffsetX = -1000;
  options.OffsetY = 1000;
  options.InfoLine = false;

  QImage image(panel, QImage::Format_RGB32);
  const TRgb panelColour{10, 20, 30};
  image.fill(QColor(panelColour.r, panelColour.g, panelColour.b));
  {
    QPainter painter(&image);
    DrawPreviewSheet(painter, layout, page, board.Source(), options, TestSettings(), "");
  }
  const QRect& a = layout.Printable;
  EXPECT_EQ(PixelAt(image, 2, 2), panelColour);
  EXPECT_EQ(PixelAt(image, layout.Shadow.right(), layout.Shadow.bottom()), (TRgb{128, 128, 128}));
  EXPECT_EQ(PixelAt(image, layout.Sheet.left() + 1, layout.Sheet.top() + 1), kWhite);  // outside the printable area
  EXPECT_EQ(PixelAt(image, layout.GridX[0], a.bottom() - 5), (TRgb{192, 192, 192}));
  // The dotted red border: some of its pixels are red.
  int red = 0;
  for (int x = a.left(); x <= a.right(); ++x) red += PixelAt(image, x, a.top()) == kRed;
  EXPECT_GT(red, a.width() / 4);

  // The track's middle: (50 mm + 10 mm, 50 mm + 10 mm) from the printable corner.
  const double perMm = a.width() / page.PrintableWidthMm;
  EXPECT_EQ(PixelAt(image, a.left() + static_cast<int>(60 * perMm), a.top() + static_cast<int>(60 * perMm)),
            kC1Colour);
  EXPECT_EQ(PixelAt(image, a.left() + static_cast<int>(60 * perMm), a.top() + static_cast<int>(70 * perMm)), kWhite);

  // Dragged off the sheet's right edge, the board is cut at the printable area.
  DragOffset(options, QPoint(a.width() - static_cast<int>(40 * perMm), 0), layout, page);
  image.fill(QColor(panelColour.r, panelColour.g, panelColour.b));
  {
    QPainter painter(&image);
    DrawPreviewSheet(painter, layout, page, board.Source(), options, TestSettings(), "");
  }
  EXPECT_EQ(PixelAt(image, a.right() - 2, a.top() + static_cast<int>(60 * perMm)), kC1Colour);
  EXPECT_EQ(PixelAt(image, a.right() + 3, a.top() + static_cast<int>(60 * perMm)), kWhite);
  EXPECT_EQ(PixelAt(image, layout.Sheet.right() + 6, a.top() + static_cast<int>(60 * perMm)), panelColour);
}

TEST(PrintScannedCopy, DarkPixelsInTheLayerColourSwappedWhenInverted) {
  TPrintBoard board;
  board.W = 2540;  // one inch
  board.H = 2540;
  // A 2 x 2 bitmap at 2 dpi fills the board: left column dark (bit 0), right column light.
  QImage bits(2, 2, QImage::Format_Mono);
  bits.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  for (int y = 0; y < 2; ++y) {
    bits.setPixel(0, y, 0);
    bits.setPixel(1, y, 1);
  }
  TTemplateBitmaps templates;
  templates.Side1 = bits;
  TPrintSource source = board.Source();
  source.Templates = &templates;
  source.TemplateSides[0].Dpi = 2;
  TPrintOptions options = OnlyLayers({lyC1});
  options.ScannedCopy = true;

  auto print = [&](const TPrintOptions& o) {
    QImage image(254, 254, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TPrintMapping m;
    m.ScaleX = kPixelsPerUnit;
    m.ScaleY = -kPixelsPerUnit;
    PrintPage(painter, m, source, o, TestSettings());
    painter.end();
    return image;
  };
  QImage image = print(options);
  EXPECT_EQ(PixelAt(image, 60, 120), kC1Colour);
  EXPECT_EQ(PixelAt(image, 190, 120), kWhite);
  options.Invert = true;
  image = print(options);
  EXPECT_EQ(PixelAt(image, 60, 120), kWhite);
  EXPECT_EQ(PixelAt(image, 190, 120), kC1Colour);
  // Without C1 checked the side-1 copy is not printed.
  options = OnlyLayers({lyC2});
  options.ScannedCopy = true;
  image = print(options);
  EXPECT_EQ(PixelAt(image, 60, 120), kWhite);
}

}  // namespace
}  // namespace corvane::test
