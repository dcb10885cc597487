#include "print/image_png.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include <cmath>

namespace corvane {

std::vector<uint8_t> EncodePng(const QImage& source, int dpi, int compression) {
  QImage image = source;
  const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(perMetre);
  image.setDotsPerMeterY(perMetre);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  QImageWriter writer(&buffer, "png");
  writer.setCompression(compression);
  if (!writer.write(image)) return {};
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace corvane
