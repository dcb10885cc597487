// The scale, the calibration and the mappings of the printed page, and the
// rules that move the board on the sheet (drag, scale change, "Centre").

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/element_ops.h"
#include "core/units.h"
#include "geom/element_bounds.h"
#include "print/print_page.h"

namespace corvane {

double TPrintOptions::ScaleFactor() const {
  if (OneToOne) return 1.0;
  return 20.0 / std::clamp(ScalePosition, kScalePositionMin, kScalePositionMax);
}

int TPrintOptions::ScalePercent() const {
  return OneToOne ? 100 : 5 * std::clamp(ScalePosition, kScalePositionMin, kScalePositionMax);
}

bool ValidCalibration(double fx, double fy) {
  auto ok = [](double f) { return f >= kCalibrationMin && f <= kCalibrationMax; };
  return ok(fx) && ok(fy);
}

void ChangeScale(TPrintOptions& options, bool oneToOne, int position) {
  const double oldR = options.ScaleFactor();
  options.OneToOne = oneToOne;
  options.ScalePosition = std::clamp(position, kScalePositionMin, kScalePositionMax);
  const double k = options.ScaleFactor() / oldR;
  options.OffsetX *= k;
  options.OffsetY *= k;
}

TPrintMapping PrinterMapping(double dpiX, double dpiY, const TPrintOptions& options) {
  const double r = options.ScaleFactor();
  // Calibration outside its range would come from a damaged caller: print at 1.
  const double fx = ValidCalibration(options.Fx, 1) ? options.Fx : 1.0;
  const double fy = ValidCalibration(1, options.Fy) ? options.Fy : 1.0;
  const double viewX = Rnd(10.0 * dpiX / 25.4), viewY = -Rnd(10.0 * dpiY / 25.4);
  double windowX = Rnd(1000.0 * r / fx);
  const double windowY = Rnd(1000.0 * r / fy);
  if (options.Mirror) windowX = -windowX;
  TPrintMapping m;
  m.Origin = QPointF(0, 0);
  m.ScaleX = windowX != 0 ? viewX / windowX : 0;
  m.ScaleY = windowY != 0 ? viewY / windowY : 0;
  return m;
}

QPointF CopyWindowOrigin(const TPrintSource& source, const TPrintOptions& options, int i, int j) {
  const double W = source.Breite, H = source.Hoehe, gap = options.TileGap;
  const int nx = std::clamp(options.TilesX, 1, kTilesMax);
  const double x0 = options.Mirror ? W * nx + (nx - 1) * gap - options.OffsetX : options.OffsetX;
  return {x0 - (W + gap) * (i - 1), options.OffsetY + (H + gap) * (j - 1)};
}

void DragOffset(TPrintOptions& options, QPoint delta, const TPreviewLayout& layout, const TPageGeometry& page) {
  const int previewWidth = layout.Printable.width();
  if (previewWidth <= 0) return;
  const double perPixel = page.PrintableWidthMm * 100.0 / previewWidth * options.ScaleFactor();
  // The offset is the board's corner relative to the area's: right is
  // negative x, down is positive y.
  options.OffsetX -= delta.x() * perPixel;
  options.OffsetY += delta.y() * perPixel;
}

void CentreBoard(TPrintOptions& options, const TPrintSource& source, const TPageGeometry& page) {
  const double W = source.Breite, H = source.Hoehe, gap = options.TileGap;
  const int nx = std::clamp(options.TilesX, 1, kTilesMax), ny = std::clamp(options.TilesY, 1, kTilesMax);
  // The block in the board's own frame: left, right, bottom and top (y up).
  double left = 0, right = W, bottom = -H, top = 0;
  if (!options.Outline && !options.Targets) {
    if (source.Elements == nullptr) return;
    TLayerState state;
    state.MasseAn = source.MasseAn;
    std::optional<TIntRect> box;
    for (const TObjekt& e : *source.Elements) {
      bool checked = false;
      for (int layer = 1; layer <= kLayerCount && !checked; ++layer)
        checked = options.LayerChecked(layer) && OnLayer(e, layer);
      if (!checked) continue;
      const TIntRect b = ElementBounds(e, state);
      box = box ? UnionRect(*box, b) : b;
    }
    if (!box) return;
    left = box->left;
    right = box->right;
    bottom = box->top;  // normalised: top holds the smaller y
    top = box->bottom;
  }
  // Mirrored, the board's x runs from right to left on the sheet.
  if (options.Mirror) {
    const double l = W - right, r = W - left;
    left = l;
    right = r;
  }
  const double r = options.ScaleFactor();
  const double halfWidth = page.PrintableWidthMm * 50.0 * r, halfHeight = page.PrintableHeightMm * 50.0 * r;
  options.OffsetX = (left + right + (nx - 1) * (W + gap)) / 2.0 - halfWidth;
  options.OffsetY = halfHeight - ((ny - 1) * (H + gap) - top - bottom) / 2.0;
}

}  // namespace corvane
