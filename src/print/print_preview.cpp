// The preview sheet of the print dialog and the clipboard picture of one board.

#include <QColor>
#include <QFont>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "core/units.h"
#include "print/print_page.h"
#include "render/board_picture.h"

namespace corvane {

namespace {

constexpr int kPanelMargin = 20;
constexpr int kShadowOffset = 4;
constexpr int kRulerThickness = 16;
constexpr int kShortTick = 4;
constexpr int kLongTick = 15;
constexpr int kTickStepMm = 10;
constexpr int kLabelStepMm = 50;
constexpr int kRulerFontPixels = 11;
constexpr int kClipboardDpi = 300;

// Ticks run from 0 mm in steps of 10 mm while within the length. With start 20 and 0.5 mm per
// pixel, 0 mm lands at 20 and 50 mm at 120, both long and labelled, while 10 mm lands at 40 as a
// short tick. The negated tests also give no ticks for a NaN scale or length.
std::vector<TSheetRulerTick> RulerTicks(int start, double lengthMm, double mmPerPixel) {
  std::vector<TSheetRulerTick> ticks;
  if (!(mmPerPixel > 0) || !(lengthMm > 0)) return ticks;
  for (int mm = 0; mm <= lengthMm; mm += kTickStepMm) {
    const bool labelled = mm % kLabelStepMm == 0;
    ticks.push_back({start + Rnd(mm / mmPerPixel), labelled ? kLongTick : kShortTick, mm, labelled});
  }
  return ticks;
}

void DrawRulers(QPainter& painter, const TPreviewLayout& layout) {
  QFont font("Arial");
  font.setPixelSize(kRulerFontPixels);
  painter.setFont(font);
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  const QRect& h = layout.HorizontalRuler;
  for (const TSheetRulerTick& t : layout.HorizontalTicks) {
    // The tick grows up from the ruler's bottom edge; the +1 gives a line of exactly Length
    // pixels, because both end points are drawn.
    painter.drawLine(t.Position, h.bottom(), t.Position, h.bottom() - t.Length + 1);
    if (t.Labelled) painter.drawText(QPoint(t.Position + 2, h.bottom() - kShortTick - 1), QString::number(t.Millimetres));
  }
  const QRect& v = layout.VerticalRuler;
  for (const TSheetRulerTick& t : layout.VerticalTicks) {
    painter.drawLine(v.right(), t.Position, v.right() - t.Length + 1, t.Position);
    if (t.Labelled) {
      painter.save();
      // Rotated by -90 the text reads upwards; starting it at minus its advance makes the label
      // end 2 px below its tick, as horizontal labels start 2 px after theirs.
      painter.translate(v.right() - kShortTick - 1, t.Position + 2);
      painter.rotate(-90);
      painter.drawText(QPoint(-QFontMetrics(font).horizontalAdvance(QString::number(t.Millimetres)), 0),
                       QString::number(t.Millimetres));
      painter.restore();
    }
  }
}

}  // namespace

TPreviewLayout PreviewLayout(const TPageGeometry& page, QSize panel) {
  TPreviewLayout l;
  const int usableW = panel.width() - 2 * kPanelMargin, usableH = panel.height() - 2 * kPanelMargin;
  if (usableW < 1 || usableH < 1 || !(page.PageWidthMm > 0) || !(page.PageHeightMm > 0)) return l;
  // The larger mm-per-pixel ratio belongs to the side that limits the fit. A panel of 440 x 640
  // leaves 400 x 600, and an A4 sheet of 210 x 297 mm gives max(0.495, 0.525) = 0.525, so the
  // sheet is 400 x 566 px at (20, 37).
  l.MmPerPixel = std::max(page.PageHeightMm / usableH, page.PageWidthMm / usableW);
  const double s = l.MmPerPixel;
  const int w = std::max(1, Rnd(page.PageWidthMm / s)), h = std::max(1, Rnd(page.PageHeightMm / s));
  l.Sheet = QRect((panel.width() - w) / 2, (panel.height() - h) / 2, w, h);
  l.Shadow = l.Sheet.translated(kShadowOffset, kShadowOffset);
  l.Printable = QRect(l.Sheet.left() + Rnd(page.PrintableLeftMm / s), l.Sheet.top() + Rnd(page.PrintableTopMm / s),
                      std::max(1, Rnd(page.PrintableWidthMm / s)), std::max(1, Rnd(page.PrintableHeightMm / s)));
  l.HorizontalRuler = QRect(l.Sheet.left(), l.Sheet.top() - kRulerThickness - 2, w, kRulerThickness);
  l.VerticalRuler = QRect(l.Sheet.left() - kRulerThickness - 2, l.Sheet.top(), kRulerThickness, h);
  l.HorizontalTicks = RulerTicks(l.Sheet.left(), page.PageWidthMm, s);
  l.VerticalTicks = RulerTicks(l.Sheet.top(), page.PageHeightMm, s);
  for (int k = 1; k <= 3; ++k) {
    // There are three guide lines at the quarters of the printable area; a width of 400 px puts
    // them 100, 200 and 300 px in from its left edge.
    l.GridX[k - 1] = l.Printable.left() + Rnd(k * l.Printable.width() / 4.0);
    l.GridY[k - 1] = l.Printable.top() + Rnd(k * l.Printable.height() / 4.0);
  }
  return l;
}

TPrintMapping PreviewMapping(const TPreviewLayout& layout, const TPageGeometry& page, const TPrintOptions& options) {
  TPrintMapping m;
  m.Origin = QPointF(layout.Printable.topLeft());
  m.Clip = layout.Printable;
  // The printable width in world units (100 per mm) is multiplied by the option's scale factor,
  // and the pixel width is divided by that. For example, 200 mm at factor 1 over 380 px gives
  // 0.019 px per unit. A zero width gives scale 0 instead of a division by zero. Y is always
  // negated, and Mirror negates x as well.
  const double worldWide = page.PrintableWidthMm * 100.0 * options.ScaleFactor();
  const double scale = worldWide > 0 ? layout.Printable.width() / worldWide : 0;
  m.ScaleX = options.Mirror ? -scale : scale;
  m.ScaleY = -scale;
  return m;
}

void DrawPreviewSheet(QPainter& painter, const TPreviewLayout& layout, const TPageGeometry& page,
                      const TPrintSource& source, const TPrintOptions& options, const TPrintSettings& settings,
                      const QString& dateTime) {
  if (layout.Sheet.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The shadow is painted first, so the white sheet covers all of it except a 4 px band on the
  // right and bottom.
  painter.fillRect(layout.Shadow, QColor(128, 128, 128));
  painter.fillRect(layout.Sheet, Qt::white);
  if (options.Grid) {
    painter.setPen(QPen(QColor(192, 192, 192), 0));
    const QRect& a = layout.Printable;
    for (int x : layout.GridX) painter.drawLine(x, a.top(), x, a.bottom());
    for (int y : layout.GridY) painter.drawLine(a.left(), y, a.right(), y);
  }
  if (options.InfoLine) DrawInfoLine(painter, layout.Printable, QString::fromStdString(source.InfoText), dateTime);
  painter.restore();

  // The board is drawn between the sheet's background and the overlays, so it covers the grid and
  // stays under the frame and rulers.
  PrintPage(painter, PreviewMapping(layout, page, options), source, options, settings);

  painter.save();
  // Clipping is off, so no clip left on the painter cuts away the rulers, which lie outside the
  // sheet.
  painter.setClipping(false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::red, 0, Qt::DotLine));
  // Shrinking by one pixel keeps the 1-pixel outline inside the printable rectangle, since
  // drawRect covers width + 1 pixels.
  painter.drawRect(layout.Printable.adjusted(0, 0, -1, -1));
  DrawRulers(painter, layout);
  painter.restore();
}

QImage PreviewBitmap(const TPrintSource& source, const TPrintOptions& options, const TPrintSettings& settings) {
  const int32_t W = source.Breite, H = source.Hoehe;
  if (W < 1 || H < 1) return {};
  const TPictureSize size = PicturePixels(W, H, kClipboardDpi);
  // The pixel count is checked as a 64-bit product so two large sides cannot overflow int; any
  // rejected size gives a null image, as does a failed allocation.
  if (size.Width < 2 || size.Height < 2 || size.Width > kMaxPictureSide || size.Height > kMaxPictureSide ||
      int64_t{size.Width} * size.Height > kMaxPicturePixels)
    return {};
  QImage image(size.Width, size.Height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  image.fill(Qt::white);
  TPrintOptions one = options;
  one.OffsetX = 0;
  one.OffsetY = 0;
  // Raster pictures take an isotropic mapping: the width decides.
  const double scale = (size.Width - 1) / static_cast<double>(W);
  // Width - 1 over the board width maps the last world unit onto the last pixel column; for
  // example, Width 1181 and W 10000 give 1180 / 10000 = 0.118 px per unit.
  TPrintMapping m;
  m.ScaleX = options.Mirror ? -scale : scale;
  m.ScaleY = -scale;
  {
    // The painter ends with this block, so all drawing is finished before the image is converted.
    QPainter painter(&image);
    PrintPage(painter, m, source, one, settings);
  }
  return image.convertToFormat(QImage::Format_RGB888);
}

}  // namespace corvane
