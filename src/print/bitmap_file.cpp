/*
 * Encodes a QImage as the bytes of a BMP file in memory, either 24-bit colour or 1-bit black and
 * white. Both encoders first convert the picture to RGB32. PutHeaders then writes the 14-byte file
 * header and the 40-byte info header, sized for the encoder's padded row length. Each encoder then
 * fills a zeroed pixel block, bottom row first. The 1-bit encoder appends its two colour-table
 * entries between the headers and the pixels, and PutHeaders has already counted that table in the
 * pixel offset.
 */
#include "print/bitmap_file.h"

#include <cmath>

namespace corvane {

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFFu);
  Put16(out, v >> 16);
}

// File header and info header; `tableSize` bytes of colour table follow.
void PutHeaders(std::vector<uint8_t>& out, const QImage& image, uint16_t bits, uint32_t rowBytes, uint32_t tableSize,
                int dpi) {
  // Pixels start after both headers and the table: 14 + 40 + 8 = 62 for the 1-bit file, 54 for the
  // 24-bit one.
  const uint32_t offset = kFileHeaderSize + kInfoHeaderSize + tableSize;
  const uint32_t imageSize = rowBytes * static_cast<uint32_t>(image.height());
  out.reserve(offset + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + imageSize);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<uint32_t>(image.width()));
  Put32(out, static_cast<uint32_t>(image.height()));  // positive: bottom-up rows
  Put16(out, 1);
  Put16(out, bits);
  Put32(out, 0);  // uncompressed
  Put32(out, imageSize);
  // Pixels per metre, rounded: 96 dpi gives 96 / 0.0254 = 3779.5, which becomes 3780.
  const uint32_t perMetre = static_cast<uint32_t>(std::lround(dpi / 0.0254));
  Put32(out, perMetre);
  Put32(out, perMetre);
  // Colours used: 2 for the 1-bit table, 0 for 24 bits, which have no table.
  Put32(out, bits == 1 ? 2 : 0);
  Put32(out, 0);
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const QImage& source, int dpi) {
  const QImage image = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  const uint32_t w = static_cast<uint32_t>(image.width());
  // Each row is padded to a multiple of four bytes: a width of 5 needs 15 bytes, stored as 16.
  const uint32_t rowBytes = (w * 3 + 3) & ~3u;
  std::vector<uint8_t> out;
  PutHeaders(out, image, 24, rowBytes, 0, dpi);
  const std::size_t start = out.size();
  out.resize(start + std::size_t{rowBytes} * static_cast<std::size_t>(image.height()), 0);
  uint8_t* dst = out.data() + start;
  // The last image row is written first, to match the positive height in the header.
  for (int y = image.height() - 1; y >= 0; --y, dst += rowBytes) {
    const auto* src = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    for (uint32_t x = 0; x < w; ++x) {
      const uint32_t p = src[x];
      // An RGB32 pixel holds blue in its low byte, so the shifts store blue, green, red, the order
      // the file uses.
      dst[3 * x] = static_cast<uint8_t>(p);
      dst[3 * x + 1] = static_cast<uint8_t>(p >> 8);
      dst[3 * x + 2] = static_cast<uint8_t>(p >> 16);
    }
  }
  return out;
}

std::vector<uint8_t> EncodeBmp1(const QImage& source, TRgb white, int dpi) {
  const QImage image = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  const uint32_t w = static_cast<uint32_t>(image.width());
  // One bit per pixel, rounded up to whole 32-bit words: a width of 33 needs 64 bits, which is 8
  // bytes.
  const uint32_t rowBytes = ((w + 31) / 32) * 4;
  std::vector<uint8_t> out;
  PutHeaders(out, image, 1, rowBytes, 8, dpi);
  Put32(out, 0x00000000u);  // index 0: black
  Put32(out, 0x00FFFFFFu);  // index 1: white
  const std::size_t start = out.size();
  out.resize(start + std::size_t{rowBytes} * static_cast<std::size_t>(image.height()), 0);
  uint8_t* dst = out.data() + start;
  const uint32_t paper = white.Rgb32();
  for (int y = image.height() - 1; y >= 0; --y, dst += rowBytes) {
    const auto* src = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    // The block is zeroed, so every pixel starts as index 0, black. Only a pixel whose low 24 bits
    // equal `paper` sets its bit, and the top bit is the leftmost pixel: x = 9 sets mask 0x40 in
    // byte 1.
    for (uint32_t x = 0; x < w; ++x)
      if ((src[x] & 0xFFFFFFu) == paper) dst[x >> 3] |= static_cast<uint8_t>(0x80u >> (x & 7));
  }
  return out;
}

}  // namespace corvane
