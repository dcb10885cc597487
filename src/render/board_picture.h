#pragma once
// A board drawn into a picture of a given resolution, as the bitmap export
// and `corvane-cli render` make it: all visible layers as the drawing area
// shows them, without grid and selection.

#include <QImage>

#include <cstdint>
#include <string>

#include "core/board.h"
#include "io/colour_scheme.h"
#include "render/photo_view.h"
#include "render/render_context.h"

namespace corvane {

// Pictures stay within these limits; larger ones are refused with an error:
// pixels each way and in all, and the memory the picture and its file take
// at once (PictureMemory), so that the largest picture is made within 2 GB.
inline constexpr int32_t kMaxPictureSide = 32767;
inline constexpr int64_t kMaxPicturePixels = int64_t{1} << 28;
inline constexpr int64_t kMaxPictureMemory = int64_t{3} << 29;  // 1.5 GiB

struct TPictureSize {
  int32_t Width = 0;
  int32_t Height = 0;
  friend bool operator==(const TPictureSize&, const TPictureSize&) = default;
};

// rnd(dpi * W / 2540) x rnd(dpi * H / 2540) for a board of W x H world units.
TPictureSize PicturePixels(int32_t boardWidth, int32_t boardHeight, double dpi);

// The bytes a picture of `size` takes at once while it is drawn and encoded:
// its pixels (4 bytes each; the photo view draws into the same picture), the
// two one-bit masks its rubber bands are painted through (TSpanRaster::Hold),
// and `encoderBytes` for the file encoded from it.
int64_t PictureMemory(TPictureSize size, int64_t encoderBytes = 0);

// Why no picture of `size` is made: none when it has no pixels, or too large
// in pixels or in memory (the message names both); empty when it may be made.
std::string PictureSizeError(TPictureSize size, int64_t encoderBytes = 0);

struct TBoardPicture {
  QImage Image;
  std::string Error;  // empty when the picture was made
  bool ok() const { return Error.empty(); }
};

// The whole repaint of the board at its stored view state (active layer,
// visibility, ground planes) into a picture of PicturePixels: the isotropic
// mapping of the board onto the picture, the zoom for pixel-sized details
// set to rnd(w / W * 1000) / 1000, no grid, selected elements drawn
// unselected (their selection is kept).
// With `photo`, the photo repaint of that side instead (side 2 mirrored).
// The picture carries the resolution (dots per metre). Refused as
// PictureSizeError says, counting `encoderBytes` for the file made from it.
TBoardPicture RenderBoardPicture(TPlatine& board, double dpi, const TFarbschema& scheme,
                                 const TRenderSettings& settings, const TPhotoOptions* photo = nullptr,
                                 int64_t encoderBytes = 0);

}  // namespace corvane
