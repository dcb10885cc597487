/*
 * Draws design-rule violation markers as white, diagonally hatched polygons and computes the world
 * and device areas they cover. DrawDrcMarker saves the canvas's pen and brush settings and the
 * painter's brush origin, draws, and then restores them all. It draws the outlines when any has
 * three or more points, and otherwise the rectangle. The two bounds functions always count both
 * the rectangle and every outline point, whichever was drawn.
 */
#include "render/drc_markers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace corvane {

namespace {

constexpr TRgb kMarkerWhite{255, 255, 255};
constexpr int kHatchPeriod = 8;  // pixels of the hatch pattern

int Modulo(double v, int m) {
  // Folds a device coordinate into 0..m-1 even when it is negative: -3 gives ((-3 % 8) + 8) % 8 =
  // 5, where plain % would give -3.
  const int i = TCanvas::DeviceCoordinate(v);
  return ((i % m) + m) % m;
}

}  // namespace

void DrawDrcMarker(TCanvas& canvas, const TIntRect& marker, const std::vector<TDrcMarkerOutline>& outlines) {
  const TRgb penColour = canvas.PenColour();
  const int32_t penWidth = canvas.PenWidth();
  const TPenStyle penStyle = canvas.PenStyle();
  const TPenMode penMode = canvas.PenMode();
  const TRgb brushColour = canvas.BrushColour();
  const TBrushStyle brushStyle = canvas.BrushStyle();
  QPainter& painter = canvas.Painter();
  const QPointF brushOrigin = painter.brushOrigin();

  const TDeviceMapping& m = canvas.Mapping();
  // The surface's corner is the device point of the world origin (top-left of the board).
  painter.setBrushOrigin(QPoint(Modulo(m.left, kHatchPeriod), Modulo(m.top, kHatchPeriod)));
  canvas.SetPenColour(kMarkerWhite);
  // Width 0 is the one-pixel pen.
  canvas.SetPenWidth(0);
  canvas.SetPenStyle(TPenStyle::Solid);
  canvas.SetPenMode(TPenMode::Copy);
  canvas.SetBrushColour(kMarkerWhite);
  canvas.SetBrushStyle(TBrushStyle::DiagonalHatch);

  bool drawn = false;
  for (const TDrcMarkerOutline& outline : outlines) {
    // Outlines of fewer than three points cannot form a polygon and are skipped; if none is drawn,
    // the rectangle is filled instead.
    if (outline.size() < 3) continue;
    canvas.Polygon(outline);
    drawn = true;
  }
  if (!drawn) {
    // Normalised so the four corners run in order whatever order the marker's corners came in.
    const TIntRect r = NormaliseRect(marker);
    const std::array<TIntPoint, 4> corners{TIntPoint{r.left, r.top}, TIntPoint{r.right, r.top},
                                           TIntPoint{r.right, r.bottom}, TIntPoint{r.left, r.bottom}};
    canvas.Polygon(corners);
  }

  canvas.SetPenColour(penColour);
  canvas.SetPenWidth(penWidth);
  canvas.SetPenStyle(penStyle);
  canvas.SetPenMode(penMode);
  canvas.SetBrushColour(brushColour);
  canvas.SetBrushStyle(brushStyle);
  painter.setBrushOrigin(brushOrigin);
}

TIntRect DrcMarkerBounds(const TIntRect& marker, const std::vector<TDrcMarkerOutline>& outlines) {
  // Starts from the rectangle, so the result includes it even when outlines were drawn instead;
  // the points can only widen it.
  TIntRect r = NormaliseRect(marker);
  for (const TDrcMarkerOutline& outline : outlines)
    for (const TIntPoint& p : outline) {
      r.left = std::min(r.left, p.x);
      r.right = std::max(r.right, p.x);
      r.top = std::min(r.top, p.y);
      r.bottom = std::max(r.bottom, p.y);
    }
  return r;
}

QRect DrcMarkerDeviceRect(const TDeviceMapping& mapping, const TIntRect& marker,
                          const std::vector<TDrcMarkerOutline>& outlines) {
  const TIntRect r = DrcMarkerBounds(marker, outlines);
  const double x0 = mapping.DeviceX(r.left), x1 = mapping.DeviceX(r.right);
  const double y0 = mapping.DeviceY(r.top), y1 = mapping.DeviceY(r.bottom);
  // Min and max take the touched pixel range whatever the mapping's direction per axis, floor and
  // ceil widen it to whole pixels, and one extra pixel is added on each side.
  const int l = TCanvas::DeviceCoordinate(std::floor(std::min(x0, x1))) - 1;
  const int rt = TCanvas::DeviceCoordinate(std::ceil(std::max(x0, x1))) + 1;
  const int t = TCanvas::DeviceCoordinate(std::floor(std::min(y0, y1))) - 1;
  const int b = TCanvas::DeviceCoordinate(std::ceil(std::max(y0, y1))) + 1;
  return QRect(QPoint(l, t), QPoint(rt, b));
}

}  // namespace corvane
