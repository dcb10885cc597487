#pragma once
// JPG files of a picture through libjpeg, at falling quality when compressing
// fails.

#include <QImage>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace corvane {

// Compresses a picture at a quality (1..100) with its resolution in dpi;
// false when compressing failed.
using TJpegEncoder = std::function<bool(const QImage& image, int quality, int dpi, std::vector<uint8_t>& out)>;

// The libjpeg encoder: baseline JFIF, 8 bits per channel.
bool EncodeJpeg(const QImage& image, int quality, int dpi, std::vector<uint8_t>& out);

// Quality 100, then 90, then 80; nothing when all three fail. `encoder`
// (tests) replaces the libjpeg encoder when set.
std::optional<std::vector<uint8_t>> EncodeJpegFallingQuality(const QImage& image, int dpi,
                                                             const TJpegEncoder& encoder = {});

}  // namespace corvane
