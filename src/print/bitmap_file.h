#pragma once
// Windows bitmap files (BMP) of a picture: 24 bits per pixel in colour, or one
// bit per pixel in black and white.

#include <QImage>

#include <cstdint>
#include <vector>

#include "render/colour.h"

namespace corvane {

// The file of an RGB32 picture, 24 bits per pixel, rows bottom-up, with the
// resolution `dpi` stored as pixels per metre.
std::vector<uint8_t> EncodeBmp24(const QImage& image, int dpi);

// The black-and-white file, one bit per pixel with the two-entry table
// black, white: pixels of the colour `white` become white (index 1), every
// other pixel black. The export passes the scheme's background colour, so
// that everything drawn (elements, ground plane) is black on white paper.
std::vector<uint8_t> EncodeBmp1(const QImage& image, TRgb white, int dpi);

}  // namespace corvane
