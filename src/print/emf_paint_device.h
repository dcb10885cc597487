#pragma once
// TEmfPaintDevice: a paint device that records what a QPainter draws on it as
// an enhanced metafile. Coordinates are device pixels; the header gives the
// picture its physical size. Pens, brushes, fill rules and the clip rectangle
// become metafile objects and state records; polygons, polylines, ellipses
// and paths their figure records; images stretched bitmaps; text arrives as
// filled glyph outlines. Composition modes are not recorded.

#include <QByteArray>
#include <QPaintDevice>
#include <QRect>
#include <QSize>

#include <memory>
#include <string>

namespace corvane {

class TEmfPaintEngine;

class TEmfPaintDevice : public QPaintDevice {
 public:
  // A picture of `pixels` whose physical size is `frameHundredthsMm`
  // (0.01 mm); `description` is stored in the header.
  TEmfPaintDevice(QSize pixels, QSize frameHundredthsMm, const std::u16string& description);
  ~TEmfPaintDevice() override;
  TEmfPaintDevice(const TEmfPaintDevice&) = delete;
  TEmfPaintDevice& operator=(const TEmfPaintDevice&) = delete;

  QPaintEngine* paintEngine() const override;
  // The complete metafile; valid once the painter on this device has ended.
  QByteArray Bytes() const;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize pixels_;
  QSize frame_;
  std::unique_ptr<TEmfPaintEngine> engine_;
};

}  // namespace corvane
