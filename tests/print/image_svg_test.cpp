/*
 * Checks BuildBoardSvg: a millimetre size with a pixel viewBox, one named group per visible layer
 * in drawing order, and rasterised pictures nearly matching RenderBoardPicture. It also checks an
 * unchanged selection, a single group for the photo view, and refusal of boards without area or
 * with a negative dpi. Rasterise hands the SVG to the external rsvg-convert tool through temporary
 * files. PixelsWithoutMatchNearby tolerates edges moved by one pixel.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "image_fixtures.h"
#include "print/image_export.h"
#include "print/svg_export.h"

namespace corvane {
namespace {

using namespace test;

// The SVG rasterised by rsvg-convert at the bitmap's pixel size.
QImage Rasterise(const QByteArray& svg, const QSize& size, const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "svg_export";
  std::filesystem::create_directories(dir);
  // The paths are single-quoted in the command so spaces in the temporary folder do not split
  // them.
  const std::string in = (dir / (name + ".svg")).string(), out = (dir / (name + ".png")).string();
  std::ofstream(in, std::ios::binary).write(svg.constData(), svg.size());
  // Removing an earlier output keeps a stale PNG from being read if this conversion fails.
  std::filesystem::remove(out);
  const std::string command = "rsvg-convert -b black -w " + std::to_string(size.width()) + " -h " +
                              std::to_string(size.height()) + " -o '" + out + "' '" + in + "'";
  // A failing command, including a missing rsvg-convert, yields a null image that the callers'
  // size or null checks report.
  if (std::system(command.c_str()) != 0) return {};
  return QImage(QString::fromStdString(out)).convertToFormat(QImage::Format_RGB32);
}

// Pixels of `a` whose colour `b` has neither at the same place nor at one of
// the 8 neighbours: the rasterisers may place a shape's edge one pixel apart.
int64_t PixelsWithoutMatchNearby(const QImage& a, const QImage& b) {
  int64_t n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx)
          found = b.valid(x + dx, y + dy) && (b.pixel(x + dx, y + dy) & 0xFFFFFFu) == (a.pixel(x, y) & 0xFFFFFFu);
      if (!found) ++n;
    }
  return n;
}

TEST(SvgExport, MillimetreSizeViewBoxAndOneGroupPerVisibleLayer) {
  NeedGuiApplication();
  TPlatine board = SmallBoard();
  board.Kopf.Sichtbar[lyS2 - 1] = 0;
  const TSvgPicture svg = BuildBoardSvg(board, 100, StandardColourScheme(), {});
  ASSERT_TRUE(svg.ok()) << svg.Error;
  const QString text = QString::fromUtf8(svg.Bytes);
  // 2540 x 1270 world units are 25.4 x 12.7 mm, and at 100 dpi the viewBox spans 100 x 50 pixels.
  EXPECT_TRUE(text.contains(R"(width="25.4mm" height="12.7mm" viewBox="0 0 100 50")")) << text.left(300).toStdString();
  QStringList groups;
  const QRegularExpression id(R"re(<g id="(\w+)">)re");
  for (auto it = id.globalMatch(text); it.hasNext();) groups << it.next().captured(1);
  // C1 active: I1, I2, C2, C1, S2 (hidden), S1, O.
  EXPECT_EQ(groups.join(' ').toStdString(), "Board I1 I2 C2 C1 S1 O Holes Connections");
}

TEST(SvgExport, RasterisedAgreesWithTheBitmap) {
  NeedGuiApplication();
  TPlatine board = SmallBoard();
  board.Elemente.Add(RoundPad({600, -300}, 120, 40, lyC2, psSquare));
  for (const int dpi : {100, 300}) {
    const TBoardPicture picture = RenderBoardPicture(board, dpi, StandardColourScheme(), {});
    ASSERT_TRUE(picture.ok());
    const TSvgPicture svg = BuildBoardSvg(board, dpi, StandardColourScheme(), {});
    ASSERT_TRUE(svg.ok()) << svg.Error;
    const QImage raster = Rasterise(svg.Bytes, picture.Image.size(), "board" + std::to_string(dpi));
    ASSERT_EQ(raster.size(), picture.Image.size()) << "rsvg-convert failed";
    const int64_t all = int64_t{raster.width()} * raster.height();
    const int64_t differ = PixelsWithoutMatchNearby(raster, picture.Image);
    // At most 1 % of pixels may lack a nearby match and under 5 % may differ in place, e.g. at 100
    // dpi, of 5000 pixels at most 50 and under 250.
    EXPECT_LE(differ * 100, all) << differ << " of " << all << " pixels differ at " << dpi << " dpi";
    EXPECT_LT(DifferentPixels(raster, picture.Image) * 20, all) << "edges only";
  }
}

TEST(SvgExport, SelectionKeptAndPhotoIsOneGroup) {
  NeedGuiApplication();
  TPlatine board = SmallBoard();
  board.Elemente.begin()->Markiert = 1;
  const TSvgPicture plain = BuildBoardSvg(board, 100, StandardColourScheme(), {});
  // Building the SVG must leave the element's selection mark set.
  EXPECT_EQ(board.Elemente.begin()->Markiert, 1);
  board.Elemente.begin()->Markiert = 0;
  EXPECT_EQ(BuildBoardSvg(board, 100, StandardColourScheme(), {}).Bytes, plain.Bytes)
      << "selected elements are drawn unselected";
  TPhotoOptions photo;
  photo.Side = 2;
  const TSvgPicture svg = BuildBoardSvg(board, 100, StandardColourScheme(), {}, &photo);
  ASSERT_TRUE(svg.ok());
  EXPECT_EQ(QString::fromUtf8(svg.Bytes).count("<g id="), 1);
  const QImage raster = Rasterise(svg.Bytes, QSize(100, 50), "photo");
  ASSERT_FALSE(raster.isNull());
  EXPECT_EQ(Pixel(raster, 95, 45), kPhotoCopper) << "the C2 zone seen from below";
}

TEST(SvgExport, RefusesBoardsWithoutArea) {
  NeedGuiApplication();
  TPlatine board = SmallBoard();
  board.Kopf.Hoehe = 0;
  // Zero height, then a negative dpi, must each be refused.
  EXPECT_FALSE(BuildBoardSvg(board, 100, StandardColourScheme(), {}).ok());
  board.Kopf.Hoehe = 1270;
  EXPECT_FALSE(BuildBoardSvg(board, -1, StandardColourScheme(), {}).ok());
}

}  // namespace
}  // namespace corvane
