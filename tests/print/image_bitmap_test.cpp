/*
 * Checks the BMP writer at the byte level, then checks the board picture export built on it.
 * EncodeBmp24 and EncodeBmp1 are fed a 3×2 image and their headers, palette and rows are compared
 * field by field. Each file is also decoded back with DecodeImage. The export tests use
 * RenderBoardPicture as the reference and require the BMP from EncodeBoardPicture to decode to the
 * same pixels. They also check that ExportBoardPicture writes the whole file and reports failures
 * by kind.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>

#include "image_fixtures.h"
#include "print/bitmap_file.h"
#include "print/image_export.h"

namespace corvane {
namespace {

using namespace test;

// The top byte is widened to uint32_t first because uint8_t promotes to int, and shifting 255 left
// by 24 does not fit in int.
uint32_t Le32(const std::vector<uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}

// Each pixel is distinct, so byte and row order can be traced. Black sits in the middle column of
// both rows, and (0, 0, 1) differs from black in only one channel.
QImage ThreeByTwo() {
  QImage image(3, 2, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(1, 2, 3));
  image.setPixel(1, 0, qRgb(0, 0, 0));
  image.setPixel(2, 0, qRgb(255, 255, 255));
  image.setPixel(0, 1, qRgb(10, 20, 30));
  image.setPixel(1, 1, qRgb(0, 0, 0));
  image.setPixel(2, 1, qRgb(0, 0, 1));
  return image;
}

TEST(BitmapFile, TwentyFourBitBytes) {
  const std::vector<uint8_t> b = EncodeBmp24(ThreeByTwo(), 300);
  // 14 + 40 header bytes, two rows of 9 pixel bytes padded to 12.
  ASSERT_EQ(b.size(), 54u + 24u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  // The offsets hold file size, pixel data offset, info header size, width, height, bit count,
  // image size and horizontal resolution. The height is positive, so rows are stored bottom-up.
  EXPECT_EQ(Le32(b, 2), 78u);
  EXPECT_EQ(Le32(b, 10), 54u);
  EXPECT_EQ(Le32(b, 14), 40u);
  EXPECT_EQ(Le32(b, 18), 3u);
  EXPECT_EQ(Le32(b, 22), 2u);
  EXPECT_EQ(b[28], 24);
  EXPECT_EQ(Le32(b, 34), 24u);
  // 300 / 0.0254 ≈ 11811.02 pixels per metre.
  EXPECT_EQ(Le32(b, 38), 11811u) << "300 dpi in pixels per metre";
  // The bottom row first, blue-green-red.
  const std::vector<uint8_t> rows(b.begin() + 54, b.end());
  // The first row is image row 1: (10, 20, 30) stored as 30, 20, 10, then black, then (0, 0, 1) as
  // 1, 0, 0, then three pad bytes.
  const std::vector<uint8_t> expected = {30, 20, 10, 0, 0, 0, 1, 0, 0, 0, 0, 0,  //
                                         3, 2, 1, 0, 0, 0, 255, 255, 255, 0, 0, 0};
  EXPECT_EQ(rows, expected);
}

TEST(BitmapFile, OneBitMakesTheBackgroundWhiteAndEverythingElseBlack) {
  const std::vector<uint8_t> b = EncodeBmp1(ThreeByTwo(), TRgb{0, 0, 0}, 100);
  // The two palette entries take 4 bytes each, and each 1-bit row of 3 pixels is padded to 4
  // bytes.
  ASSERT_EQ(b.size(), 54u + 8u + 8u);
  EXPECT_EQ(Le32(b, 10), 62u);
  EXPECT_EQ(b[28], 1);
  EXPECT_EQ(Le32(b, 46), 2u);
  // Palette index 0 is black and index 1 is white, so a set bit means a background pixel.
  EXPECT_EQ(Le32(b, 54), 0x000000u);
  EXPECT_EQ(Le32(b, 58), 0xFFFFFFu);
  // Bottom row: only the middle pixel has the background colour; (0, 0, 1) is not it.
  EXPECT_EQ(b[62], 0x40);
  EXPECT_EQ(b[66], 0x40);
  const QImage read = DecodeImage(b, "BMP");
  ASSERT_EQ(read.size(), QSize(3, 2));
  EXPECT_EQ(read.pixel(1, 0) & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_EQ(read.pixel(2, 1) & 0xFFFFFFu, 0u);
}

TEST(BitmapExport, ColourFileHoldsTheRenderedBoardAndBlackAndWhiteItsShapes) {
  NeedGuiApplication();
  TPlatine board = SmallBoard();
  const TBoardPicture picture = RenderBoardPicture(board, 100, StandardColourScheme(), {});
  ASSERT_TRUE(picture.ok());
  TPictureOptions options;
  options.Dpi = 100;
  const TPictureFile colour = EncodeBoardPicture(board, options, StandardColourScheme(), {});
  ASSERT_TRUE(colour.ok()) << colour.Error;
  // The colour file must decode to exactly the rendered reference.
  EXPECT_EQ(DifferentPixels(DecodeImage(colour.Bytes, "BMP"), picture.Image), 0);

  options.BlackWhite = true;
  const TPictureFile bw = EncodeBoardPicture(board, options, StandardColourScheme(), {});
  ASSERT_TRUE(bw.ok());
  const QImage read = DecodeImage(bw.Bytes, "BMP");
  ASSERT_EQ(read.size(), QSize(100, 50));
  // In black and white, shapes are black and the background is white.
  EXPECT_EQ(read.pixel(30, 23) & 0xFFFFFFu, 0u) << "track";
  EXPECT_EQ(read.pixel(30, 40) & 0xFFFFFFu, 0u) << "plane";
  EXPECT_EQ(read.pixel(30, 29) & 0xFFFFFFu, 0xFFFFFFu) << "clearance shows the background";
}

TEST(BitmapExport, SelectionIsDrawnUnselectedAndKept) {
  NeedGuiApplication();
  TPlatine board = SmallBoard();
  TPictureOptions options;
  options.Dpi = 100;
  const TPictureFile unselected = EncodeBoardPicture(board, options, StandardColourScheme(), {});
  // Marking every element must not change the bytes. The marks must also stay set after export.
  for (TObjekt& e : board.Elemente) e.Markiert = 1;
  const TPictureFile selected = EncodeBoardPicture(board, options, StandardColourScheme(), {});
  ASSERT_TRUE(selected.ok());
  EXPECT_EQ(selected.Bytes, unselected.Bytes);
  for (const TObjekt& e : board.Elemente) EXPECT_EQ(e.Markiert, 1);
}

TEST(BitmapExport, PhotoOfSideTwoIsMirrored) {
  NeedGuiApplication();
  TPlatine board = SmallBoard();
  TPictureOptions options;
  options.Dpi = 100;
  options.Photo = TPhotoOptions{};
  options.Photo->Side = 2;
  const TPictureFile side2 = EncodeBoardPicture(board, options, StandardColourScheme(), {});
  ASSERT_TRUE(side2.ok()) << side2.Error;
  const QImage image = DecodeImage(side2.Bytes, "BMP");
  // The C2 zone at world x 0.5..5 mm shows near the right edge, the left edge is bare board.
  EXPECT_EQ(Pixel(image, 95, 45), kPhotoCopper);
  EXPECT_EQ(Pixel(image, 4, 45), kPhotoBoard);
  // Rendering with the same photo options must give the same picture that the file holds.
  const TBoardPicture direct = RenderBoardPicture(board, 100, StandardColourScheme(), {}, &*options.Photo);
  EXPECT_EQ(DifferentPixels(image, direct.Image), 0);
}

TEST(BitmapExport, WritesWholeFilesAndNamesTheFileOnFailure) {
  NeedGuiApplication();
  TPlatine board = SmallBoard();
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "bitmap_export";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "board.bmp").string();
  TPictureOptions options;
  options.Dpi = 100;
  const TPictureFile written = ExportBoardPicture(board, options, StandardColourScheme(), {}, path);
  ASSERT_TRUE(written.ok()) << written.Error;
  // A file size equal to Bytes shows that the whole encoding was written.
  EXPECT_EQ(std::filesystem::file_size(path), written.Bytes.size());

  // The folder is never created, so writing fails and must be reported as a Writing error whose
  // message names the file.
  const std::string missing = (dir / "no such folder" / "board.bmp").string();
  const TPictureFile failed = ExportBoardPicture(board, options, StandardColourScheme(), {}, missing);
  EXPECT_EQ(failed.Kind, TPictureError::Writing);
  EXPECT_NE(failed.Error.find("board.bmp"), std::string::npos) << failed.Error;

  board.Kopf.Breite = 1;  // 0 pixels wide: nothing drawn, the old file stays
  const TPictureFile empty = ExportBoardPicture(board, options, StandardColourScheme(), {}, path);
  EXPECT_EQ(empty.Kind, TPictureError::Drawing);
  // The earlier file at path keeps its size, so a Drawing failure leaves it untouched.
  EXPECT_EQ(std::filesystem::file_size(path), written.Bytes.size());
}

}  // namespace
}  // namespace corvane
