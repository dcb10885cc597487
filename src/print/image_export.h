#pragma once
// Export of the current board as a picture: the figures of the export
// dialog, and the board drawn as BMP, GIF, JPG, PNG or SVG file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/board.h"
#include "io/colour_scheme.h"
#include "print/image_jpeg.h"
#include "render/board_picture.h"
#include "render/photo_view.h"
#include "render/render_context.h"

namespace corvane {

// The resolution slider of the export dialog.
inline constexpr int kExportDpiMin = 100;
inline constexpr int kExportDpiMax = 600;
inline constexpr int kExportDpiStep = 20;
inline constexpr int kExportDpiDefault = 300;
// Above this memory figure the export asks before it goes on.
inline constexpr int64_t kLargeBitmapKb = 25000;

// What the export dialog shows for a board of W x H world units.
struct TBitmapFigures {
  std::string Size;        // "100.0 mm x 80.0 mm"
  std::string Resolution;  // "300 dpi"
  std::string Pixels;      // "1181 x 945"
  std::string Memory;      // "3270 kB"
  TPictureSize PixelSize;
  int64_t MemoryKb = 0;  // rnd(w*h/1024)*3 in colour, rnd(w*h/1024) div 8 in black and white
  bool Large() const { return MemoryKb > kLargeBitmapKb; }
};
TBitmapFigures BitmapFigures(int32_t boardWidth, int32_t boardHeight, int dpi, bool blackWhite);

// A slider position: the dpi kept within 100..600 on the 20-dpi steps.
int SnapExportDpi(int dpi);

enum class TPictureFormat { Bmp, Gif, Jpg, Png, Svg };
// By the file's extension (any case); nothing for other files.
std::optional<TPictureFormat> PictureFormatOfFile(const std::string& path);

struct TPictureOptions {
  TPictureFormat Format = TPictureFormat::Bmp;
  int Dpi = kExportDpiDefault;
  bool BlackWhite = false;  // BMP only: one bit per pixel
  // The photo view of this side instead of the layers (side 2 mirrored).
  std::optional<TPhotoOptions> Photo;
  // Replaces the libjpeg encoder (tests).
  TJpegEncoder Jpeg;
};

// The bytes the encoder of the chosen format holds at once besides a
// picture of `size`: the whole file of a BMP; as much for a PNG or JPG file,
// which board pictures never come near; a GIF file's indices and the reduced
// copy one of many colours is made from. SVG files are drawn without a picture: none.
int64_t EncoderMemory(const TPictureOptions& options, TPictureSize size);

// The English text of a JPG export that failed at every quality.
inline constexpr const char* kJpegFailedText = "Error creating JPG-file. Please try another resolution (dpi).";

enum class TPictureError { None, Drawing, Jpeg, Encoding, Writing };

struct TPictureFile {
  std::vector<uint8_t> Bytes;
  TPictureError Kind = TPictureError::None;
  std::string Error;  // plain English; for Writing it names the file
  bool ok() const { return Kind == TPictureError::None; }
};

// The board's file contents in the chosen format. Black-and-white BMP: the
// colour picture with every pixel of the scheme's background colour white and
// every other pixel black. A picture whose memory with its file
// (EncoderMemory) is beyond the limits is refused (Drawing); std::bad_alloc
// when the memory runs out all the same.
TPictureFile EncodeBoardPicture(TPlatine& board, const TPictureOptions& options, const TFarbschema& scheme,
                                const TRenderSettings& settings);

// Encodes and writes the file completely or not at all (an existing file is
// replaced only by a complete new one).
TPictureFile ExportBoardPicture(TPlatine& board, const TPictureOptions& options, const TFarbschema& scheme,
                                const TRenderSettings& settings, const std::string& path);

}  // namespace corvane
