#include <gtest/gtest.h>

#include <limits>

#include "print/image_export.h"

namespace corvane {
namespace {

TEST(BitmapFigures, SizePixelsAndMemoryInColourAndBlackAndWhite) {
  struct Case {
    int32_t w, h;
    int dpi;
    bool bw;
    const char *size, *pixels, *memory;
    bool large;
  } cases[] = {
      {10000, 8000, 300, false, "100.0 mm x 80.0 mm", "1181 x 945", "3270 kB", false},
      {10000, 8000, 300, true, "100.0 mm x 80.0 mm", "1181 x 945", "136 kB", false},
      {1234, 567, 100, false, "12.3 mm x 5.7 mm", "49 x 22", "3 kB", false},  // rnd(1078/1024) = 1
      {1234, 567, 100, true, "12.3 mm x 5.7 mm", "49 x 22", "0 kB", false},
      // 2362 x 2362 pixels: rnd(5448.3) * 3 = 16344 kB, still below the question
      {10000, 10000, 600, false, "100.0 mm x 100.0 mm", "2362 x 2362", "16344 kB", false},
      // 3543 x 3543: rnd(12258.6) * 3 = 36777 kB asks; in black and white 1532 kB does not
      {15000, 15000, 600, false, "150.0 mm x 150.0 mm", "3543 x 3543", "36777 kB", true},
      {15000, 15000, 600, true, "150.0 mm x 150.0 mm", "3543 x 3543", "1532 kB", false},
  };
  for (const Case& c : cases) {
    const TBitmapFigures f = BitmapFigures(c.w, c.h, c.dpi, c.bw);
    EXPECT_EQ(f.Size, c.size);
    EXPECT_EQ(f.Resolution, std::to_string(c.dpi) + " dpi");
    EXPECT_EQ(f.Pixels, c.pixels);
    EXPECT_EQ(f.Memory, c.memory) << c.w << " " << c.dpi << " " << c.bw;
    EXPECT_EQ(f.Large(), c.large) << c.memory;
  }
}

TEST(BitmapFigures, LargeOnlyAboveTheThreshold) {
  TBitmapFigures f;
  f.MemoryKb = kLargeBitmapKb;
  EXPECT_FALSE(f.Large());
  f.MemoryKb = kLargeBitmapKb + 1;
  EXPECT_TRUE(f.Large());
}

TEST(BitmapFigures, SliderStepsAndFormats) {
  const int dpis[][2] = {{0, 100}, {100, 100}, {109, 100}, {110, 120}, {300, 300}, {590, 600}, {2000, 600}};
  for (const auto& d : dpis) EXPECT_EQ(SnapExportDpi(d[0]), d[1]) << d[0];
  EXPECT_EQ(PictureFormatOfFile("a/b.BMP"), TPictureFormat::Bmp);
  EXPECT_EQ(PictureFormatOfFile("b.gif"), TPictureFormat::Gif);
  EXPECT_EQ(PictureFormatOfFile("b.Jpg"), TPictureFormat::Jpg);
  EXPECT_EQ(PictureFormatOfFile("b.png"), TPictureFormat::Png);
  EXPECT_EQ(PictureFormatOfFile("b.svg"), TPictureFormat::Svg);
  EXPECT_EQ(PictureFormatOfFile("b.emf"), std::nullopt);
  EXPECT_EQ(PictureFormatOfFile("dir.png/file"), std::nullopt);
}

// What each encoder holds besides a picture of 10 x 3 pixels.
TEST(PictureMemory, TheEncodersBuffers) {
  struct Case {
    TPictureFormat format;
    bool bw;
    int64_t bytes;
  } cases[] = {
      {TPictureFormat::Bmp, false, 32 * 3},  // 30 bytes a row, in whole 32-bit words
      {TPictureFormat::Bmp, true, 4 * 3},    // 10 bits a row, one word
      {TPictureFormat::Png, false, 32 * 3 + 3},
      {TPictureFormat::Jpg, false, 32 * 3},
      {TPictureFormat::Gif, false, 6 * 30},
      {TPictureFormat::Svg, false, 0},
  };
  for (const Case& c : cases) {
    TPictureOptions options;
    options.Format = c.format;
    options.BlackWhite = c.bw;
    EXPECT_EQ(EncoderMemory(options, {10, 3}), c.bytes) << static_cast<int>(c.format) << c.bw;
  }
  // Sides far beyond the limits: the count stays at the largest 64-bit number.
  TPictureOptions gif;
  gif.Format = TPictureFormat::Gif;
  EXPECT_EQ(EncoderMemory(gif, {2147483647, 2147483647}), std::numeric_limits<int64_t>::max());
}

// A picture that fits alone but not with its 24-bit BMP file is refused
// before anything is drawn; in one bit a pixel it would be made.
TEST(PictureMemory, ABoardWhoseBitmapFileWouldNotFitIsRefused) {
  TPlatine board;
  board.Kopf.Breite = 20000;  // at 2540 dpi one pixel a world unit
  board.Kopf.Hoehe = 11107;
  TPictureOptions options;
  options.Format = TPictureFormat::Bmp;
  options.Dpi = 2540;
  const TPictureFile file = EncodeBoardPicture(board, options, StandardColourScheme(), {});
  EXPECT_EQ(file.Kind, TPictureError::Drawing);
  EXPECT_NE(file.Error.find("20000 x 11107 pixels"), std::string::npos) << file.Error;
  EXPECT_NE(file.Error.find("too large"), std::string::npos) << file.Error;
  EXPECT_TRUE(file.Bytes.empty());
  options.BlackWhite = true;
  const TPictureSize size{20000, 11107};
  EXPECT_TRUE(PictureSizeError(size, EncoderMemory(options, size)).empty());
}

}  // namespace
}  // namespace corvane
