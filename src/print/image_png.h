#pragma once
// PNG files of a picture, with the resolution stored and a fast compression.

#include <QImage>

#include <cstdint>
#include <vector>

namespace corvane {

// The zlib level (1..9) of exported PNG files: board pictures are large
// plain areas, which level 1 already packs well, at a fraction of the time of
// the higher levels.
inline constexpr int kPngZlibLevel = 1;

// The PNG file of a picture with `dpi` in its pHYs chunk, compressed at
// zlib level `level`; empty on failure, std::bad_alloc without the memory
// for the file. The picture is copied only when it does not carry `dpi`.
std::vector<uint8_t> EncodePng(const QImage& image, int dpi, int level = kPngZlibLevel);

}  // namespace corvane
