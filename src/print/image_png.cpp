#include "print/image_png.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace corvane {

std::vector<uint8_t> EncodePng(const QImage& source, int dpi, int level) {
  QImage image = source;
  const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(perMetre);
  image.setDotsPerMeterY(perMetre);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  QImageWriter writer(&buffer, "png");
  // Qt takes the compression on a scale of 0..100 and hands zlib
  // compression * 9 / 91: the smallest value for each level.
  writer.setCompression((std::clamp(level, 0, 9) * 91 + 8) / 9);
  if (!writer.write(image)) return {};
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace corvane
