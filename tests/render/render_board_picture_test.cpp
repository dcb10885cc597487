/*
 * Checks the whole-board picture: how a board size in world units and a resolution become pixels,
 * the pixel and memory limits checked before anything is drawn, how layers and the selection
 * appear in the picture, and the layer order and drill holes of the macro preview. World units are
 * 0.01 mm, so 2540 of them make an inch.
 */
#include <gtest/gtest.h>

#include "paint_fixtures.h"
#include "render/board_picture.h"
#include "render/macro_preview.h"

namespace corvane {
namespace {

using namespace test;

// Pixels are rounded to the nearest: 10000 units are 100 mm, which at 300 dpi is 1181.1 pixels,
// and 8000 units give 944.9, hence 945.
TEST(BoardPicture, PixelsFromResolution) {
  struct Case {
    int32_t w, h;
    double dpi;
    TPictureSize size;
  } cases[] = {
      {10000, 8000, 300, {1181, 945}},  // 100 x 80 mm
      {16000, 10000, 600, {3780, 2362}},
      {5000, 4000, 100, {197, 157}},
  };
  for (const Case& c : cases) EXPECT_EQ(PicturePixels(c.w, c.h, c.dpi), c.size) << c.w << " " << c.dpi;
}

TEST(BoardPicture, DrawsTheVisibleLayersUnselectedAndKeepsTheSelection) {
  TPlatine board;
  board.Kopf.Breite = 2540;  // 25.4 mm: 100 pixels at 100 dpi
  board.Kopf.Hoehe = 1270;
  board.Kopf.AktiverLayer = lyC1;
  board.Kopf.MasseAn[lyC1 - 1] = 1;
  board.Kopf.Sichtbar[lyS1 - 1] = 0;
  // The C1 track at y -600 is 200 wide, so it covers rows 19.7 to 27.6, and its clearance of 100
  // cuts the plane to row 31.5. The S1 track runs down column 50.
  TObjekt& track = board.Elemente.Add(Track({{200, -600}, {2300, -600}}, 200, lyC1));
  track.Markiert = 1;
  track.Freistanz = 100;
  board.Elemente.Add(Track({{1270, -100}, {1270, -1200}}, 200, lyS1));
  const TBoardPicture picture = RenderBoardPicture(board, 100, StandardColourScheme(), TRenderSettings{});
  ASSERT_TRUE(picture.ok()) << picture.Error;
  ASSERT_EQ(picture.Image.size(), QSize(100, 50));
  // 100 dots an inch over 0.0254 m is 3937.
  EXPECT_EQ(picture.Image.dotsPerMeterX(), 3937) << "100 dpi";
  EXPECT_EQ(picture.Image.dotsPerMeterY(), 3937);
  EXPECT_EQ(Pixel(picture.Image, 30, 23), kC1) << "unselected colour";
  EXPECT_EQ(Pixel(picture.Image, 30, 29), kBackground) << "clearance in the plane";
  EXPECT_EQ(Pixel(picture.Image, 30, 40), kC1Plane);
  EXPECT_EQ(Pixel(picture.Image, 50, 40), kC1Plane) << "S1 is hidden";
  // Drawing the track unselected must not clear its own selection flag.
  EXPECT_EQ(track.Markiert, 1);
}

TEST(BoardPicture, RefusesEmptyAndHugePictures) {
  TPlatine board;
  board.Kopf.Breite = 10;
  board.Kopf.Hoehe = 10;
  // Ten units at 100 dpi round to zero pixels. Ten million units at 600 dpi pass the limit each
  // way before any image is made.
  EXPECT_FALSE(RenderBoardPicture(board, 100, StandardColourScheme(), {}).ok()) << "0 x 0 pixels";
  board.Kopf.Breite = board.Kopf.Hoehe = 10000000;
  const TBoardPicture huge = RenderBoardPicture(board, 600, StandardColourScheme(), {});
  EXPECT_FALSE(huge.ok());
  EXPECT_NE(huge.Error.find("too large"), std::string::npos) << huge.Error;
  EXPECT_TRUE(huge.Image.isNull());
  EXPECT_FALSE(RenderBoardPicture(board, -3, StandardColourScheme(), {}).ok());
}

TEST(BoardPicture, MemoryOfThePictureItsMasksAndItsFile) {
  // 4 bytes a pixel, and a bit a pixel twice, in rows of 64-bit words.
  EXPECT_EQ(PictureMemory({64, 64}), 16384 + 512 + 512);
  // Going by the expected sum: 100 x 10 pixels at four bytes each, then one mask with two words
  // for each of its 10 rows, then the other with one word for each of its 100 columns. The second
  // argument adds the file's bytes.
  EXPECT_EQ(PictureMemory({100, 10}), 4000 + 8 * 2 * 10 + 8 * 1 * 100);
  EXPECT_EQ(PictureMemory({100, 10}, 3000), 4960 + 3000);
}

// Around each limit: pixels each way, in all, and memory with the file
// (20000 x 11106 pixels with their 24-bit rows take just under 1.5 GiB).
TEST(BoardPicture, SizesAreBoundedByPixelsAndByMemory) {
  struct Case {
    TPictureSize size;
    int64_t encoder;
    bool allowed;
  } cases[] = {
      {{1, 1}, 0, true},
      {{0, 10}, 0, false},
      {{10, 0}, 0, false},
      {{32767, 100}, 0, true},
      {{32768, 100}, 0, false},
      {{100, 32767}, 0, true},
      {{100, 32768}, 0, false},
      {{16384, 16384}, 0, true},
      {{16384, 16385}, 0, false},
      {{20000, 11106}, int64_t{60000} * 11106, true},
      {{20000, 11107}, int64_t{60000} * 11107, false},
      {{20000, 11107}, 0, true},
      {{20000, 11107}, -5, true},
      {{2147483647, 2147483647}, 0, false},  // the memory beyond 64 bits
  };
  for (const Case& c : cases) {
    const std::string error = PictureSizeError(c.size, c.encoder);
    EXPECT_EQ(error.empty(), c.allowed) << c.size.Width << " x " << c.size.Height << ": " << error;
    // Empty sizes have their own message, checked below, so only refused non-empty sizes must name
    // the pixels and the memory.
    if (c.allowed || c.size.Width < 1 || c.size.Height < 1) continue;
    const std::string pixels = std::to_string(c.size.Width) + " x " + std::to_string(c.size.Height) + " pixels";
    EXPECT_NE(error.find(pixels), std::string::npos) << error;
    EXPECT_NE(error.find("MB of memory is too large"), std::string::npos) << error;
  }
  EXPECT_NE(PictureSizeError({0, 10}).find("would be empty"), std::string::npos);
}

TEST(BoardPicture, RefusesAPictureWhoseFileWouldNotFitBeforeDrawingIt) {
  TPlatine board;
  board.Kopf.Breite = 20000;  // at 2540 dpi one pixel a world unit
  board.Kopf.Hoehe = 11107;
  // 20000 x 11107 passes the pixel limits but fails the memory limit with 60000 bytes a row for
  // the file, so the image is never allocated.
  const TBoardPicture picture =
      RenderBoardPicture(board, 2540, StandardColourScheme(), {}, nullptr, int64_t{60000} * 11107);
  EXPECT_FALSE(picture.ok());
  EXPECT_NE(picture.Error.find("20000 x 11107 pixels"), std::string::npos) << picture.Error;
  EXPECT_TRUE(picture.Image.isNull());
}

TEST(MacroPreview, LayerOrderFollowsTheSideSwapAndHolesAreDrawn) {
  ElementList macro;
  macro.Add(Track({{200, -50}, {200, -350}}, 60, lyC2));
  macro.Add(Track({{50, -200}, {350, -200}}, 60, lyC1));
  macro.Add(RoundPad({100, -100}, 40, 15, lyC1));
  TRenderContext ctx = Context(lyC1);
  ctx.Visible.fill(0);  // the board's visibility does not matter to the preview
  for (bool swap : {false, true}) {
    const TPainted pic = PaintWith(400, 400, 1.0, [&](TCanvas& canvas) {
      canvas.FillRect({0, 0, 400, -400}, kBackground);
      DrawMacroList(canvas, macro, ctx, 1.0, swap);
    });
    // The two tracks cross at (200, -200). Without the swap C1 is drawn over C2, and with the swap
    // C2 is drawn over C1.
    EXPECT_EQ(pic.At(200.5, -200.5), swap ? kC2 : kC1) << swap;
    EXPECT_EQ(pic.At(130, -100), kC1);
    // The pad's copper still covers x 130, while its drill hole at the centre shows the
    // background.
    EXPECT_EQ(pic.At(100, -100), kBackground) << "drill hole";
  }
}

}  // namespace
}  // namespace corvane
