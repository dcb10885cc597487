/*
 * Encodes a picture as a JPG file through libjpeg into a memory buffer. EncodeJpeg converts the
 * picture to RGB32 and passes it, with a scratch buffer for one row, to Compress. Compress
 * installs an error handler that longjmps back to it, so that a libjpeg error ends in a false
 * result. EncodeJpegFallingQuality calls either the injected encoder or EncodeJpeg at qualities
 * 100, 90 and 80 and returns the first success.
 */
#include "print/image_jpeg.h"

// libjpeg's header needs FILE and size_t declared first.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <csetjmp>

#include <jpeglib.h>

namespace corvane {

namespace {

// Manager comes first, so the error pointer libjpeg holds can be cast back to the whole struct to
// reach Jump.
struct TJpegError {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
};

// Installed as error_exit: a fatal libjpeg error lands here, and the jump makes Compress's setjmp
// return 1.
[[noreturn]] void JumpOut(j_common_ptr info) {
  auto* error = reinterpret_cast<TJpegError*>(info->err);
  std::longjmp(error->Jump, 1);
}

// The compression proper, free of C++ objects with destructors, as libjpeg
// reports errors by jumping out of it.
bool Compress(const QImage& image, int quality, int dpi, unsigned char** buffer, unsigned long* size,
              unsigned char* row) {
  jpeg_compress_struct info;
  TJpegError error;
  info.err = jpeg_std_error(&error.Manager);
  error.Manager.error_exit = JumpOut;
  // setjmp returns 0 on this first pass and 1 after JumpOut; on the jump the compressor is
  // destroyed before failure is reported.
  if (setjmp(error.Jump) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  // libjpeg allocates the output into *buffer and sets *size; the caller frees it whether or not
  // compression succeeded.
  jpeg_mem_dest(&info, buffer, size);
  info.image_width = static_cast<JDIMENSION>(image.width());
  info.image_height = static_cast<JDIMENSION>(image.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // The quality is set after jpeg_set_defaults, which would otherwise reset it.
  jpeg_set_quality(&info, quality, TRUE);
  info.density_unit = 1;  // dots per inch
  // The density field is 16 bits wide; a dpi outside 1..65535 is written as 72.
  info.X_density = info.Y_density = static_cast<UINT16>(dpi > 0 && dpi <= 0xFFFF ? dpi : 72);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    const auto* src = reinterpret_cast<const uint32_t*>(image.constScanLine(static_cast<int>(info.next_scanline)));
    for (int x = 0; x < image.width(); ++x) {
      // An RGB32 pixel holds red, green and blue in bits 16, 8 and 0; the top byte is dropped.
      row[3 * x] = static_cast<unsigned char>(src[x] >> 16);
      row[3 * x + 1] = static_cast<unsigned char>(src[x] >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(src[x]);
    }
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

bool EncodeJpeg(const QImage& source, int quality, int dpi, std::vector<uint8_t>& out) {
  out.clear();
  if (source.isNull()) return false;
  const QImage image = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  // The scratch row is owned here because Compress must hold no object with a destructor across
  // the longjmp.
  std::vector<unsigned char> row(static_cast<std::size_t>(image.width()) * 3);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool ok = Compress(image, quality, dpi, &buffer, &size, row.data());
  // Bytes are copied only from a completed compression.
  if (ok && buffer != nullptr) out.assign(buffer, buffer + size);
  // The buffer comes from libjpeg's memory destination and is released with free; a null buffer is
  // left as is.
  std::free(buffer);
  return ok && !out.empty();
}

std::optional<std::vector<uint8_t>> EncodeJpegFallingQuality(const QImage& image, int dpi,
                                                             const TJpegEncoder& encoder) {
  std::vector<uint8_t> out;
  // Each lower quality is tried only after the one before it failed, and the output of the first
  // success is returned.
  for (const int quality : {100, 90, 80}) {
    const bool ok = encoder ? encoder(image, quality, dpi, out) : EncodeJpeg(image, quality, dpi, out);
    if (ok) return out;
  }
  return std::nullopt;
}

}  // namespace corvane
