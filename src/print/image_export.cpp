/*
 * Turns a board into the bytes of a picture file and can write them to disk. BitmapFigures
 * computes the size, pixel and memory texts of the export dialog; SnapExportDpi and
 * PictureFormatOfFile turn slider positions and file names into options. EncodeBoardPicture draws
 * SVG directly. For the other formats it first renders the board to a picture, passing
 * EncoderMemory's estimate so that rendering can refuse what would not fit, and then hands the
 * picture to the BMP, GIF, JPG or PNG encoder. ExportBoardPicture writes the bytes only when
 * encoding succeeded.
 */
#include "print/image_export.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

#include "core/units.h"
#include "io/file_bytes.h"
#include "print/bitmap_file.h"
#include "print/gif_file.h"
#include "print/image_png.h"
#include "print/svg_export.h"

namespace corvane {

namespace {

std::string OneDecimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// A result without bytes that carries only the error kind and text.
TPictureFile Failure(TPictureError kind, std::string error) {
  TPictureFile f;
  f.Kind = kind;
  f.Error = std::move(error);
  return f;
}

}  // namespace

TBitmapFigures BitmapFigures(int32_t boardWidth, int32_t boardHeight, int dpi, bool blackWhite) {
  TBitmapFigures f;
  // Dividing by 100 turns world units into millimetres, so a width of 10000 reads "100.0".
  f.Size = OneDecimal(boardWidth / 100.0) + " mm x " + OneDecimal(boardHeight / 100.0) + " mm";
  f.Resolution = std::to_string(dpi) + " dpi";
  f.PixelSize = PicturePixels(boardWidth, boardHeight, dpi);
  f.Pixels = std::to_string(f.PixelSize.Width) + " x " + std::to_string(f.PixelSize.Height);
  // Kilopixels, rounded: 1181 x 945 pixels gives Rnd(1089.9) = 1090, and 3 bytes per pixel make
  // 3270 kB; black and white takes one bit per pixel, so 1090 / 8 = 136 kB.
  const int64_t kb = Rnd(static_cast<double>(f.PixelSize.Width) * f.PixelSize.Height / 1024.0);
  f.MemoryKb = blackWhite ? kb / 8 : kb * 3;
  f.Memory = std::to_string(f.MemoryKb) + " kB";
  return f;
}

int SnapExportDpi(int dpi) {
  const int clamped = std::clamp(dpi, kExportDpiMin, kExportDpiMax);
  // Rounds to the nearest step above the minimum, with halves going up: 309 gives 100 + (209 + 10)
  // / 20 * 20 = 300, and 310 gives 320.
  return kExportDpiMin + (clamped - kExportDpiMin + kExportDpiStep / 2) / kExportDpiStep * kExportDpiStep;
}

std::optional<TPictureFormat> PictureFormatOfFile(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  const std::size_t slash = path.find_last_of("/\\");
  // The dot must lie in the last path component, so "dir.v2/file" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  std::string ext = path.substr(dot + 1);
  // Lower-casing goes through unsigned char so that negative char values are valid for tolower.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == "bmp") return TPictureFormat::Bmp;
  if (ext == "gif") return TPictureFormat::Gif;
  if (ext == "jpg" || ext == "jpeg") return TPictureFormat::Jpg;
  if (ext == "png") return TPictureFormat::Png;
  if (ext == "svg") return TPictureFormat::Svg;
  return std::nullopt;
}

int64_t EncoderMemory(const TPictureOptions& options, TPictureSize size) {
  // Sides of up to 2^31 pixels each: at most 6 * 2^62 bytes, which 64 bits
  // do not hold; the count saturates.
  const int64_t w = std::max(size.Width, 0), h = std::max(size.Height, 0);
  // Multiplies without overflow and gives INT64_MAX whenever perRow * rows would exceed it; a zero
  // row size gives 0.
  auto times = [](int64_t perRow, int64_t rows) {
    return perRow > 0 && rows > std::numeric_limits<int64_t>::max() / perRow ? std::numeric_limits<int64_t>::max()
                                                                              : perRow * rows;
  };
  // Three bytes per pixel, rounded up to whole words: w = 5 gives 15, rounded to 16 bytes per row.
  const int64_t rgbRows = times((3 * w + 3) / 4 * 4, h);  // 24-bit rows, whole 32-bit words
  switch (options.Format) {
    // One bit per pixel in 32-bit words: w = 33 gives (33 + 31) / 32 * 4 = 8 bytes per row.
    case TPictureFormat::Bmp: return options.BlackWhite ? times((w + 31) / 32 * 4, h) : rgbRows;
    case TPictureFormat::Png: return times((3 * w + 3) / 4 * 4 + 1, h);  // at most the rows, with their filter bytes
    case TPictureFormat::Jpg: return rgbRows;
    case TPictureFormat::Gif: return times(6 * w, h);  // indices, and a reduced copy in 8 and 32 bits
    case TPictureFormat::Svg: break;
  }
  return 0;
}

TPictureFile EncodeBoardPicture(TPlatine& board, const TPictureOptions& options, const TFarbschema& scheme,
                                const TRenderSettings& settings) {
  // The photo options are passed as a pointer, which is null when the layers are drawn.
  const TPhotoOptions* photo = options.Photo ? &*options.Photo : nullptr;
  if (options.Format == TPictureFormat::Svg) {
    // SVG is drawn as vectors at the chosen dpi, with no picture rendered first.
    TSvgPicture svg = BuildBoardSvg(board, options.Dpi, scheme, settings, photo);
    if (!svg.ok()) return Failure(TPictureError::Drawing, svg.Error);
    TPictureFile f;
    f.Bytes.assign(svg.Bytes.begin(), svg.Bytes.end());
    return f;
  }
  const TPictureSize size = PicturePixels(board.Kopf.Breite, board.Kopf.Hoehe, options.Dpi);
  // The encoder's memory is passed to the renderer so that its limit covers the picture and the
  // file together.
  const TBoardPicture picture =
      RenderBoardPicture(board, options.Dpi, scheme, settings, photo, EncoderMemory(options, size));
  if (!picture.ok()) return Failure(TPictureError::Drawing, picture.Error);
  TPictureFile f;
  switch (options.Format) {
    case TPictureFormat::Bmp:
      // The scheme's background colour decides which pixels become white in one-bit output.
      f.Bytes = options.BlackWhite ? EncodeBmp1(picture.Image,
                                                TRgb::FromColorRef(static_cast<uint32_t>(scheme.Farben[fsBackground])),
                                                options.Dpi)
                                   : EncodeBmp24(picture.Image, options.Dpi);
      break;
    case TPictureFormat::Gif: {
      std::string error;
      f.Bytes = GifWrite(picture.Image, error);
      // GifWrite reports failure through the error text, not through the bytes it returns.
      if (!error.empty()) return Failure(TPictureError::Encoding, error);
      break;
    }
    case TPictureFormat::Jpg: {
      // The JPG export is refused only when every quality has failed.
      auto bytes = EncodeJpegFallingQuality(picture.Image, options.Dpi, options.Jpeg);
      if (!bytes) return Failure(TPictureError::Jpeg, kJpegFailedText);
      f.Bytes = std::move(*bytes);
      break;
    }
    case TPictureFormat::Png:
      f.Bytes = EncodePng(picture.Image, options.Dpi);
      // An empty result is the PNG encoder's failure; running out of memory throws instead.
      if (f.Bytes.empty()) return Failure(TPictureError::Encoding, "the PNG encoder failed");
      break;
    case TPictureFormat::Svg:
      break;
  }
  return f;
}

TPictureFile ExportBoardPicture(TPlatine& board, const TPictureOptions& options, const TFarbschema& scheme,
                                const TRenderSettings& settings, const std::string& path) {
  TPictureFile f = EncodeBoardPicture(board, options, scheme, settings);
  if (!f.ok()) return f;
  const IoError written = WriteFileReplacing(path, std::span<const uint8_t>(f.Bytes));
  // On a write failure the encoded bytes are dropped and only the error is returned.
  if (!written.ok()) return Failure(TPictureError::Writing, written.Describe());
  return f;
}

}  // namespace corvane
