/*
 * Turns a board into a raster picture. PicturePixels derives the pixel size from the resolution,
 * and PictureSizeError checks that size against the side, pixel and memory limits through
 * PictureMemory. RenderBoardPicture checks its inputs, allocates and whitens the image, clears the
 * selection flags, paints the scene through a canvas with the picture mapping, then sets the flags
 * again. The error string doubles as the success flag, so each step returns early once it is set.
 */
#include "render/board_picture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/units.h"
#include "render/canvas.h"
#include "render/paint_board.h"

namespace corvane {

// 2540 world units of 0.01 mm make an inch, so at 300 dpi a board 16000 units wide gives
// rnd(1889.76) = 1890 pixels.
TPictureSize PicturePixels(int32_t boardWidth, int32_t boardHeight, double dpi) {
  return {Rnd(dpi * boardWidth / 2540.0), Rnd(dpi * boardHeight / 2540.0)};
}

int64_t PictureMemory(TPictureSize size, int64_t encoderBytes) {
  // In 128 bits, so that sides far beyond the limits give a sum too (the
  // largest 64-bit number at most).
  const __int128 w = std::max(size.Width, 0), h = std::max(size.Height, 0);
  // Negative sides count as 0; the picture takes 4 bytes a pixel.
  const __int128 pixels = 4 * w * h;
  // One bit a pixel in rows of 64-bit words, once along the rows and once along the columns.
  const __int128 masks = 8 * ((w + 63) / 64 * h + (h + 63) / 64 * w);
  const __int128 sum = pixels + masks + std::max<int64_t>(encoderBytes, 0);
  return sum > std::numeric_limits<int64_t>::max() ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(sum);
}

namespace {

// Whole megabytes (2^20 bytes), rounded up.
std::string Megabytes(int64_t bytes) {
  // The low 20 bits add one megabyte when any are set, so 1048577 bytes give "2 MB".
  return std::to_string((bytes >> 20) + ((bytes & ((int64_t{1} << 20) - 1)) != 0)) + " MB";
}

}  // namespace

std::string PictureSizeError(TPictureSize size, int64_t encoderBytes) {
  const std::string pixels = std::to_string(size.Width) + " x " + std::to_string(size.Height) + " pixels";
  if (size.Width < 1 || size.Height < 1)
    return "a picture of " + pixels + " would be empty; choose a higher resolution";
  const int64_t memory = PictureMemory(size, encoderBytes);
  // The product is taken in 64 bits, because 32767 x 32767 overflows int32.
  if (size.Width > kMaxPictureSide || size.Height > kMaxPictureSide ||
      int64_t{size.Width} * size.Height > kMaxPicturePixels || memory > kMaxPictureMemory)
    return "a picture of " + pixels + " taking " + Megabytes(memory) + " of memory is too large (at most " +
           std::to_string(kMaxPictureSide) + " pixels each way, " + std::to_string(kMaxPicturePixels) +
           " in all and " + Megabytes(kMaxPictureMemory) + "); choose a lower resolution";
  return {};
}

TBoardPicture RenderBoardPicture(TPlatine& board, double dpi, const TFarbschema& scheme,
                                 const TRenderSettings& settings, const TPhotoOptions* photo, int64_t encoderBytes) {
  TBoardPicture out;
  const int32_t W = board.Kopf.Breite, H = board.Kopf.Hoehe;
  // The negated test also refuses NaN, which fails every comparison.
  if (!(std::isfinite(dpi) && dpi > 0)) {
    out.Error = "the resolution must be a positive number of dpi";
    return out;
  }
  if (W < 1 || H < 1) {
    out.Error = "the board has no area";
    return out;
  }
  const TPictureSize size = PicturePixels(W, H, dpi);
  out.Error = PictureSizeError(size, encoderBytes);
  if (!out.ok()) return out;
  // RGB32 is a format the canvas accepts for raster operations and its span painter.
  out.Image = QImage(size.Width, size.Height, QImage::Format_RGB32);
  if (out.Image.isNull()) {
    out.Error = "not enough memory for a picture of " + std::to_string(size.Width) + " x " +
                std::to_string(size.Height) + " pixels";
    return out;
  }
  out.Image.fill(Qt::white);
  // For 300 dpi, 300 / 0.0254 = 11811.02 rounds to 11811; the clamp keeps extreme resolutions
  // within int.
  const int perMetre = static_cast<int>(std::clamp(std::round(dpi / 0.0254), 1.0, 2147483647.0));
  out.Image.setDotsPerMeterX(perMetre);
  out.Image.setDotsPerMeterY(perMetre);

  // Drawn unselected; the selection comes back afterwards.
  std::vector<TObjekt*> selected;
  // Pointers to the selected elements are kept so that they can be marked again after painting.
  for (TObjekt& e : board.Elemente)
    if (e.Markiert) {
      selected.push_back(&e);
      e.Markiert = 0;
    }

  // For 1890 pixels over 16000 units, 118.125 rounds to 118, giving a zoom of 0.118.
  const double zoom = Rnd(static_cast<double>(size.Width) / W * 1000.0) / 1000.0;
  TRenderContext ctx = ScreenContext(board.Kopf, scheme, settings, zoom);
  ctx.Screen = false;
  TBoardScene scene;
  scene.Elements = &board.Elemente;
  scene.Breite = W;
  scene.Hoehe = H;
  const bool mirrored = photo != nullptr && photo->Side == 2;
  if (photo != nullptr) {
    ctx.PhotoView = true;
    ctx.PhotoMirrored = mirrored;
    scene.PhotoView = [&](TCanvas& canvas) { DrawPhotoBoard(canvas, board.Elemente, W, H, ctx, *photo); };
  }
  {
    // The canvas is destroyed before the painter at the end of this scope, and its destructor
    // paints any held lines first. Both are gone before the flags are set again and the image is
    // returned.
    QPainter painter(&out.Image);
    TCanvas canvas(painter);
    canvas.SetMapping(PictureMapping(W, H, size.Width, size.Height, mirrored));
    PaintBoard(canvas, scene, ctx);
  }
  // Every element that was selected is marked with 1.
  for (TObjekt* e : selected) e->Markiert = 1;
  return out;
}

}  // namespace corvane
