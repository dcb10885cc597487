#pragma once
// GifWrite: a picture as a single-image GIF87a file, LZW-compressed, with a
// global colour table.

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "render/colour.h"

namespace corvane {

// The colour table of a picture: its distinct colours in the order a
// row-by-row scan (top to bottom, left to right) first meets them, and each
// pixel's index into it. A picture of more than 256 colours is first reduced
// to a fixed palette of at most 256 colours (Qt's colour cube, no dithering);
// board drawings use only a few solid colours and never need this.
struct TGifPalette {
  std::vector<TRgb> Colours;
  std::vector<uint8_t> Indices;  // width x height, row by row
};
TGifPalette GifPalette(const QImage& image);

// The number of table entries written for `colours` distinct colours:
// 1 and 2 give 2 (a single colour gets a black second entry), 3 to 16 give 16,
// 17 to 256 give 256. Padding entries are black.
int GifTableSize(int colours);

// The whole file; an error text (empty on success) when the encoder fails.
std::vector<uint8_t> GifWrite(const QImage& image, std::string& error);

}  // namespace corvane
