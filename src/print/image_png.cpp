#include "print/image_png.h"

#include <QIODevice>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <new>

namespace corvane {

namespace {

// The encoder's output appended to a vector, without a second copy of the
// file. A failed allocation ends the writing; the encoder reports it after
// the image writer (and the PNG library under it) has returned.
class TVectorDevice : public QIODevice {
 public:
  explicit TVectorDevice(std::vector<uint8_t>& out) : out_(out) {}
  bool OutOfMemory() const { return outOfMemory_; }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    try {
      out_.insert(out_.end(), data, data + size);
    } catch (const std::bad_alloc&) {
      outOfMemory_ = true;
      return -1;
    }
    return size;
  }

 private:
  std::vector<uint8_t>& out_;
  bool outOfMemory_ = false;
};

}  // namespace

std::vector<uint8_t> EncodePng(const QImage& source, int dpi, int level) {
  // The pHYs chunk takes the resolution from the image; an image that
  // carries it already (a board picture) is written without a copy.
  const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
  QImage copy;
  if (source.dotsPerMeterX() != perMetre || source.dotsPerMeterY() != perMetre) {
    copy = source;
    copy.setDotsPerMeterX(perMetre);
    copy.setDotsPerMeterY(perMetre);
  }
  const QImage& image = copy.isNull() ? source : copy;
  std::vector<uint8_t> bytes;
  TVectorDevice device(bytes);
  if (!device.open(QIODevice::WriteOnly)) return {};
  QImageWriter writer(&device, "png");
  // Qt takes the compression on a scale of 0..100 and hands zlib
  // compression * 9 / 91: the smallest value for each level.
  writer.setCompression((std::clamp(level, 0, 9) * 91 + 8) / 9);
  const bool written = writer.write(image);
  if (device.OutOfMemory()) throw std::bad_alloc();
  if (!written) return {};
  return bytes;
}

}  // namespace corvane
