/*
 * Checks the JPEG and PNG exports. The JPEG path retries at falling quality through an encoder
 * that tests can replace, and must leave an existing file alone when every attempt fails. The PNG
 * path must store the resolution in a pHYs chunk and decode to the rendered bitmap pixel for
 * pixel.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "image_fixtures.h"
#include "print/image_export.h"
#include "print/image_jpeg.h"
#include "print/image_png.h"

namespace corvane {
namespace {

using namespace test;

TEST(JpegExport, QualityFallsFromHundredToEighty) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(qRgb(200, 10, 10));
  for (const int succeedsAt : {100, 90, 80}) {
    std::vector<int> tried;
    // The real encoder runs only at the quality where this case succeeds; tried records every
    // quality attempted.
    const auto encoder = [&](const QImage& i, int quality, int dpi, std::vector<uint8_t>& out) {
      tried.push_back(quality);
      return quality == succeedsAt && EncodeJpeg(i, quality, dpi, out);
    };
    const auto bytes = EncodeJpegFallingQuality(image, 300, encoder);
    ASSERT_TRUE(bytes.has_value()) << succeedsAt;
    EXPECT_EQ(tried.back(), succeedsAt);
    EXPECT_EQ(tried.front(), 100);
    EXPECT_EQ(DecodeImage(*bytes, "JPG").size(), image.size());
  }
}

TEST(JpegExport, FailingAtEveryQualityEndsWithTheMessageAndKeepsTheOldFile) {
  NeedGuiApplication();
  TPlatine board = SmallBoard();
  const std::string path = (std::filesystem::path(testing::TempDir()) / "jpeg_fails.jpg").string();
  TPictureOptions options;
  options.Format = TPictureFormat::Jpg;
  options.Dpi = 100;
  ASSERT_TRUE(ExportBoardPicture(board, options, StandardColourScheme(), {}, path).ok());
  const auto before = std::filesystem::file_size(path);
  std::vector<int> tried;
  options.Jpeg = [&](const QImage&, int quality, int, std::vector<uint8_t>&) {
    tried.push_back(quality);
    return false;
  };
  // A wider board makes the replacement picture differ from the one on disk, whose size must stay
  // unchanged.
  board.Kopf.Breite = 5080;  // another picture size
  const TPictureFile failed = ExportBoardPicture(board, options, StandardColourScheme(), {}, path);
  EXPECT_EQ(failed.Kind, TPictureError::Jpeg);
  EXPECT_EQ(failed.Error, "Error creating JPG-file. Please try another resolution (dpi).");
  EXPECT_EQ(tried, (std::vector<int>{100, 90, 80}));
  EXPECT_EQ(std::filesystem::file_size(path), before);
}

TEST(JpegExport, RealEncoderKeepsTheBoardColoursAndResolution) {
  NeedGuiApplication();
  TPlatine board = SmallBoard();
  TPictureOptions options;
  options.Format = TPictureFormat::Jpg;
  options.Dpi = 200;
  const TPictureFile jpg = EncodeBoardPicture(board, options, StandardColourScheme(), {});
  ASSERT_TRUE(jpg.ok()) << jpg.Error;
  const QImage read = QImage::fromData(jpg.Bytes.data(), static_cast<int>(jpg.Bytes.size()), "JPG");
  // 2540 x 1270 world units at 200 dpi give 200 x 100 pixels.
  ASSERT_EQ(read.size(), QSize(200, 100));
  // Dots per metre times 0.0254 is the dpi; 0.5 covers rounding to whole dots per metre.
  EXPECT_NEAR(read.dotsPerMeterX() * 0.0254, 200, 0.5);
  const QRgb plane = read.pixel(60, 85);  // inside the C1 plane, away from edges
  EXPECT_NEAR(qBlue(plane), kC1Plane.b, 12);
  EXPECT_NEAR(qRed(plane), kC1Plane.r, 12);
}

// The pixels-per-metre of the pHYs chunk, -1 without one.
int64_t PhysPerMetre(const std::vector<uint8_t>& png) {
  // Chunks start after the 8-byte PNG signature; each has a 4-byte big-endian length, a 4-byte
  // type, the data and a 4-byte CRC, hence the step of 12 plus length.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    // The first byte is widened before the shift by 24 so a set top bit cannot overflow a signed
    // int.
    const uint32_t length = (uint32_t{png[at]} << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
    const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           png.begin() + static_cast<std::ptrdiff_t>(at + 8));
    // pHYs data holds x and y pixels per unit, 4 bytes each, then a unit byte at data offset 8
    // where 1 means metre.
    if (type == "pHYs" && length == 9 && png[at + 16] == 1)
      return (int64_t{png[at + 8]} << 24) | (png[at + 9] << 16) | (png[at + 10] << 8) | png[at + 11];
    at += 12 + length;
  }
  return -1;
}

TEST(PngExport, StoresTheResolutionAndTheExactPixels) {
  NeedGuiApplication();
  TPlatine board = SmallBoard();
  for (const int dpi : {100, 300, 600}) {
    TPictureOptions options;
    options.Format = TPictureFormat::Png;
    options.Dpi = dpi;
    const TPictureFile png = EncodeBoardPicture(board, options, StandardColourScheme(), {});
    ASSERT_TRUE(png.ok()) << png.Error;
    // Pixels per metre is dpi / 0.0254 rounded, e.g. 300 dpi gives 11811.
    EXPECT_EQ(PhysPerMetre(png.Bytes), std::lround(dpi / 0.0254)) << dpi;
    const std::size_t raw = std::size_t{3} * PicturePixels(2540, 1270, dpi).Width * PicturePixels(2540, 1270, dpi).Height;
    // Under a tenth of the raw 24-bit bytes: at 100 dpi 3 x 100 x 50 = 15000, so under 1500.
    EXPECT_LT(png.Bytes.size() * 10, raw) << "compressed";
    const TBoardPicture picture = RenderBoardPicture(board, dpi, StandardColourScheme(), {});
    EXPECT_EQ(DifferentPixels(DecodeImage(png.Bytes, "PNG"), picture.Image), 0) << dpi;
  }
}

}  // namespace
}  // namespace corvane
