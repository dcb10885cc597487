/*
 * Round-trips pictures through GifWrite and the board GIF export, then decodes the bytes with
 * giflib to check the version, the size and order of the global colour table, and every pixel.
 * ReadGif feeds the vector to giflib through ReadFromVector, keeping the read position in a pair
 * passed as user data. It maps each raster index back through the table into a QImage, which
 * DifferentPixels compares with the source.
 */
#include <gtest/gtest.h>

#include <gif_lib.h>

#include <QImage>

#include <cstring>

#include "image_fixtures.h"
#include "print/gif_file.h"
#include "print/image_export.h"

namespace corvane {
namespace {

using namespace test;

// Left empty (TableSize 0, null Image) when decoding fails, the global table is missing or the
// file holds other than one image.
struct TReadGif {
  std::string Version;  // "87a" / "89a"
  int TableSize = 0;
  std::vector<TRgb> Table;
  QImage Image;  // the pixels through the table
};

// giflib input callback: copies up to n bytes from the stored offset and advances it, returning
// fewer near the end and 0 once the vector is used up.
int ReadFromVector(GifFileType* gif, GifByteType* bytes, int n) {
  auto* source = static_cast<std::pair<const std::vector<uint8_t>*, std::size_t>*>(gif->UserData);
  const std::size_t left = source->first->size() - source->second;
  const std::size_t take = std::min<std::size_t>(left, static_cast<std::size_t>(n));
  std::memcpy(bytes, source->first->data() + source->second, take);
  source->second += take;
  return static_cast<int>(take);
}

// Reads the file back with giflib's decoder.
TReadGif ReadGif(const std::vector<uint8_t>& bytes) {
  TReadGif out;
  if (bytes.size() < 6) return out;
  // Bytes 3 to 5 of the GIF header follow the three signature bytes and carry the version.
  out.Version.assign(bytes.begin() + 3, bytes.begin() + 6);
  std::pair<const std::vector<uint8_t>*, std::size_t> source{&bytes, 0};
  int error = 0;
  GifFileType* gif = DGifOpen(&source, ReadFromVector, &error);
  if (gif == nullptr) return out;
  if (DGifSlurp(gif) == GIF_OK && gif->SColorMap != nullptr && gif->ImageCount == 1) {
    out.TableSize = gif->SColorMap->ColorCount;
    for (int i = 0; i < out.TableSize; ++i) {
      const GifColorType c = gif->SColorMap->Colors[i];
      out.Table.push_back({c.Red, c.Green, c.Blue});
    }
    const SavedImage& s = gif->SavedImages[0];
    out.Image = QImage(s.ImageDesc.Width, s.ImageDesc.Height, QImage::Format_RGB32);
    for (int y = 0; y < s.ImageDesc.Height; ++y)
      for (int x = 0; x < s.ImageDesc.Width; ++x) {
        // at() throws for an index beyond the table, so such an index fails the test instead of
        // reading past the vector.
        const TRgb c = out.Table.at(s.RasterBits[y * s.ImageDesc.Width + x]);
        out.Image.setPixel(x, y, qRgb(c.r, c.g, c.b));
      }
  }
  DGifCloseFile(gif, &error);
  return out;
}

// A picture of `colours` colours, each a vertical stripe, the first met in scan order first.
QImage Stripes(int colours, int width) {
  QImage image(width, 3, QImage::Format_RGB32);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < 3; ++y) {
      // Column x takes colour x % colours, e.g. with 3 colours the columns run 0, 1, 2, 0, 1, ...;
      // red carries the index and green stays 0 below 256, as the table checks expect.
      const int i = x % colours;
      image.setPixel(x, y, qRgb(i % 256, (i / 256) * 7, 100));
    }
  return image;
}

TEST(GifFile, TableSizesAndScanOrder) {
  struct Case {
    int colours, table;
  } cases[] = {{1, 2}, {2, 2}, {3, 16}, {5, 16}, {16, 16}, {17, 256}, {255, 256}, {256, 256}};
  for (const Case& c : cases) {
    const QImage image = Stripes(c.colours, 300);
    std::string error;
    const TReadGif read = ReadGif(GifWrite(image, error));
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(read.Version, "87a");
    EXPECT_EQ(read.TableSize, c.table) << c.colours << " colours";
    ASSERT_FALSE(read.Image.isNull());
    EXPECT_EQ(DifferentPixels(read.Image, image), 0) << c.colours;
    for (int i = 0; i < c.colours; ++i) EXPECT_EQ(read.Table[i], (TRgb{uint8_t(i % 256), 0, 100})) << i;
    for (int i = c.colours; i < c.table; ++i) EXPECT_EQ(read.Table[i], (TRgb{})) << "padding " << i;
  }
}

TEST(GifFile, MoreThan256ColoursAreReducedToAValidTable) {
  QImage image(600, 4, QImage::Format_RGB32);
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y) image.setPixel(x, y, qRgb(x * 255 / 599, (x * 7) % 256, (x * 13 + y) % 256));
  std::string error;
  const TReadGif read = ReadGif(GifWrite(image, error));
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(read.TableSize, 256);
  EXPECT_EQ(read.Image.size(), image.size());
  // Each colour is the nearest of the cube: no channel far off.
  EXPECT_EQ(DifferentPixels(read.Image, image, 26), 0);
}

TEST(GifExport, BoardInFiveColoursHasASixteenEntryTable) {
  NeedGuiApplication();
  TPlatine board = SmallBoard();
  TPictureOptions options;
  options.Format = TPictureFormat::Gif;
  options.Dpi = 100;
  const TBoardPicture picture = RenderBoardPicture(board, 100, StandardColourScheme(), {});
  ASSERT_EQ(GifPalette(picture.Image).Colours.size(), 5u) << "plane, track, clearance, pad, S1";
  const TPictureFile gif = EncodeBoardPicture(board, options, StandardColourScheme(), {});
  ASSERT_TRUE(gif.ok()) << gif.Error;
  const TReadGif read = ReadGif(gif.Bytes);
  EXPECT_EQ(read.TableSize, 16);
  // The top left pixel lies in the plane and colours enter the table in scan order, so the plane
  // colour leads.
  EXPECT_EQ(read.Table[0], kC1Plane) << "the top left pixel comes first";
  EXPECT_EQ(DifferentPixels(read.Image, picture.Image), 0);
}

}  // namespace
}  // namespace corvane
