#pragma once
// Small boards printed into RGB32 pictures for the pixel tests of the printed
// page: one picture pixel per 10 world units (0.1 mm), the printable area's
// corner at pixel (0, 0), offsets (0, 0) unless a test sets them.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <ostream>
#include <vector>

#include "core/element_list.h"
#include "core/objekt.h"
#include "geom/element_create.h"
#include "print/print_page.h"
#include "render/colour.h"

namespace corvane {

inline void PrintTo(const TRgb& c, std::ostream* os) {
  *os << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}

}  // namespace corvane

namespace corvane::test {

inline constexpr double kPixelsPerUnit = 0.1;

// Print colours distinct from white, black and each other.
inline constexpr TRgb kC1Colour{0, 0, 255};
inline constexpr TRgb kC2Colour{0, 160, 0};
inline constexpr TRgb kMaskColour{200, 100, 0};

struct TPrintBoard {
  ElementList Elements;
  int32_t W = 2000;
  int32_t H = 2000;
  std::array<uint8_t, kLayerCount> MasseAn{};

  TPrintSource Source() const {
    TPrintSource s;
    s.Elements = &Elements;
    s.Breite = W;
    s.Hoehe = H;
    s.MasseAn = MasseAn;
    return s;
  }
};

inline TPrintSettings TestSettings() {
  TPrintSettings s;
  s.LayerColours[lyC1 - 1] = kC1Colour;
  s.LayerColours[lyC2 - 1] = kC2Colour;
  s.Mask1Colour = kMaskColour;
  return s;
}

// Only these layers checked, offsets (0, 0).
inline TPrintOptions OnlyLayers(std::initializer_list<int> layers) {
  TPrintOptions o;
  o.Layers.fill(false);
  for (int l : layers) o.Layers[l - 1] = true;
  o.OffsetX = 0;
  o.OffsetY = 0;
  return o;
}

struct TPrinted {
  QImage image;
  TPrintMapping mapping;
  // The pixel holding world point (x, y) of the first copy.
  TRgb At(double x, double y) const { return AtCopy(x, y, QPointF(0, 0)); }
  TRgb AtCopy(double x, double y, QPointF windowOrigin) const {
    const int px = static_cast<int>(std::floor(mapping.Origin.x() + (x - windowOrigin.x()) * mapping.ScaleX));
    const int py = static_cast<int>(std::floor(mapping.Origin.y() + (y - windowOrigin.y()) * mapping.ScaleY));
    EXPECT_TRUE(image.valid(px, py)) << "world point (" << x << ", " << y << ") is off the picture";
    return image.valid(px, py) ? TRgb::FromRgb32(image.pixel(px, py) & 0xFFFFFFu) : TRgb{};
  }
};

// PrintPage into a white picture of w x h world units at 0.1 mm per pixel.
inline TPrinted PrintInto(const TPrintBoard& board, const TPrintOptions& options,
                          const TPrintSettings& settings, int32_t w, int32_t h) {
  TPrinted out;
  out.mapping.ScaleX = options.Mirror ? -kPixelsPerUnit : kPixelsPerUnit;
  out.mapping.ScaleY = -kPixelsPerUnit;
  out.image = QImage(static_cast<int>(std::ceil(w * kPixelsPerUnit)), static_cast<int>(std::ceil(h * kPixelsPerUnit)),
                     QImage::Format_RGB32);
  out.image.fill(Qt::white);
  QPainter painter(&out.image);
  PrintPage(painter, out.mapping, board.Source(), options, settings);
  return out;
}

inline TPrinted PrintInto(const TPrintBoard& board, const TPrintOptions& options,
                          const TPrintSettings& settings = TestSettings()) {
  return PrintInto(board, options, settings, board.W, board.H);
}

inline TObjekt Track(std::vector<TFloatPoint> points, int32_t width, uint8_t layer, int32_t clearance = 0) {
  TObjekt t = CreateTrack(width, layer);
  t.Punkte = std::move(points);
  t.Freistanz = clearance;
  return t;
}

inline TObjekt RoundPad(TFloatPoint centre, double outer, double drill, uint8_t layer) {
  TObjekt p = CreatePad(centre, layer, psCircular, drill, outer);
  p.Freistanz = 0;
  return p;
}

}  // namespace corvane::test
