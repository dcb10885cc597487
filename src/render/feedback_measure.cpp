/*
 * Builds and draws the Measure mode's overlay and information box in device pixels derived from
 * the canvas mapping. MeasureValues turns the anchor-to-pointer vector into the four texts. The
 * box is rendered to its own image with a font shrunk until labels and values fit, and is placed
 * by MeasureBoxTopLeft away from the anchor and inside the visible area. MeasureSector and BoxRect
 * serve both drawing and the device-rectangle functions, so both see the same shapes for the same
 * mapping.
 */
#include "render/feedback_measure.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/units.h"
#include "render/number_format.h"

namespace corvane {

namespace {

constexpr TRgb kLineRed{255, 0, 0};
constexpr TRgb kSectorBlue{0, 0, 255};
constexpr TRgb kLegYellow{255, 255, 0};
constexpr TRgb kCrossWhite{255, 255, 255};
// Text colours of the box lines: dX and dY black, distance red, angle blue.
constexpr TRgb kLineColours[4] = {{0, 0, 0}, {0, 0, 0}, {255, 0, 0}, {0, 0, 255}};
// Tops of the four text lines, 14 pixels apart, so the last one ends at 58 within the 62-pixel
// box.
constexpr int kLineTops[4] = {2, 16, 30, 44};
constexpr int kLineHeight = 14;
constexpr int kLabelLeft = 2;
constexpr int kValueRightMargin = 4;
constexpr int kLabelGap = 3;
constexpr int kSmallestTextPixels = 7;
// Angles this close to 0 or 90 degrees show no sector.
constexpr double kNoSectorAngle = 0.001;

QString LengthText(double world, TUnitMode unit) {
  // World units here are hundredths of a millimetre: 1234 becomes 12.34 mm, and 254 becomes
  // round(254 / 2.54) = 100 mil.
  if (unit == umMil) return QString::number(Rnd(world / 2.54)) + QStringLiteral(" mil");
  return QString::fromStdString(FormatGeneral(Rnd(world) / 100.0, 4)) + QStringLiteral(" mm");
}

QPoint Device(const TDeviceMapping& m, TFloatPoint p) {
  return {TCanvas::DeviceCoordinate(m.DeviceX(p.x)), TCanvas::DeviceCoordinate(m.DeviceY(p.y))};
}

QRect VisibleDevice(const TFeedbackMeasure& m, const TDeviceMapping& mapping) {
  const QPoint a = Device(mapping, m.VisibleA), b = Device(mapping, m.VisibleB);
  // Subtracting one makes right and bottom inclusive, as QRect expects from two corner points.
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

QRect BoxRect(const TFeedbackMeasure& m, const TDeviceMapping& mapping) {
  // Anchor and pointer are converted to device pixels, so the box is placed in screen terms.
  const QPoint topLeft = MeasureBoxTopLeft(Device(mapping, m.Anchor), Device(mapping, m.Cursor), VisibleDevice(m, mapping));
  return QRect(topLeft, QSize(kMeasureBoxWidth, kMeasureBoxHeight));
}

QRect CrossRect(QPoint c) {
  // A square of 2 * 30 + 1 = 61 pixels centred on c.
  return QRect(c - QPoint(kMeasureCrossPixels, kMeasureCrossPixels),
               QSize(2 * kMeasureCrossPixels + 1, 2 * kMeasureCrossPixels + 1));
}

// Start of the box in one axis: after the pointer when `after`, else before it.
int Place(int pointer, int size, bool after, int low, int high) {
  // `behind` starts 20 pixels past the pointer and `before` ends 20 pixels short of it. If the
  // preferred side crosses the limit, the other side is used unchecked. For example, with pointer
  // 900, size 100 and high 959, behind ends at 1019, so the box starts at 780.
  const int behind = pointer + kMeasureBoxGap, before = pointer - kMeasureBoxGap - size;
  if (after) return behind + size - 1 > high ? before : behind;
  return before < low ? behind : before;
}

// The box's font: 11 pixels high, smaller where a label and its value would
// not fit side by side.
QFont BoxFont(const TFeedbackMeasure& m) {
  QFont font;
  font.setStyleStrategy(QFont::NoAntialias);
  // Sizes from 11 downwards are tried, and 7 is accepted without a fit test.
  for (int pixels = 11;; --pixels) {
    font.setPixelSize(pixels);
    if (pixels <= kSmallestTextPixels) return font;
    const QFontMetrics metrics(font);
    bool fits = true;
    for (std::size_t i = 0; i < m.Labels.size(); ++i)
      fits = fits && kLabelLeft + metrics.horizontalAdvance(m.Labels[i]) + kLabelGap +
                             metrics.horizontalAdvance(m.Values[i]) <=
                         kMeasureBoxWidth - kValueRightMargin;
    if (fits) return font;
  }
}

}  // namespace

std::array<QString, 4> MeasureValues(TFloatPoint anchor, TFloatPoint cursor, TUnitMode unit) {
  // The differences are taken in double so large coordinates keep their precision.
  const double dx = static_cast<double>(cursor.x) - anchor.x;
  const double dy = static_cast<double>(cursor.y) - anchor.y;
  const double distance = std::hypot(dx, dy);
  // Using |dx| / distance gives 0..90 degrees in any quadrant, min keeps the acos argument at most
  // 1, and a distance under 0.001 means angle 0. For example, dx 3 and dy 4 give acos(0.6), about
  // 53.1 degrees.
  const double angle = distance < 0.001 ? 0.0 : std::acos(std::min(1.0, std::fabs(dx) / distance)) * 180.0 / std::numbers::pi;
  return {LengthText(dx, unit), LengthText(-dy, unit), LengthText(distance, unit),
          QString::fromStdString(FormatGeneral(angle, 3)) + QStringLiteral(" \u00b0")};
}

QPoint MeasureBoxTopLeft(QPoint anchor, QPoint pointer, const QRect& visible) {
  // In each axis the box prefers the side of the pointer facing away from the anchor; at equal
  // coordinates it goes after.
  return {Place(pointer.x(), kMeasureBoxWidth, pointer.x() >= anchor.x(), visible.left(), visible.right()),
          Place(pointer.y(), kMeasureBoxHeight, pointer.y() >= anchor.y(), visible.top(), visible.bottom())};
}

QImage MeasureBoxImage(const TFeedbackMeasure& m) {
  // Rendered into its own RGB image on the background colour, without antialiasing, for copying as
  // one block.
  QImage box(kMeasureBoxWidth, kMeasureBoxHeight, QImage::Format_RGB32);
  box.fill(QColor(kMeasureBoxBackground.r, kMeasureBoxBackground.g, kMeasureBoxBackground.b));
  QPainter painter(&box);
  painter.setFont(BoxFont(m));
  for (int i = 0; i < 4; ++i) {
    painter.setPen(QColor(kLineColours[i].r, kLineColours[i].g, kLineColours[i].b));
    painter.drawText(QRect(kLabelLeft, kLineTops[i], kMeasureBoxWidth - kLabelLeft, kLineHeight),
                     Qt::AlignLeft | Qt::AlignTop, m.Labels[i]);
    painter.drawText(QRect(0, kLineTops[i], kMeasureBoxWidth - kValueRightMargin, kLineHeight),
                     Qt::AlignRight | Qt::AlignTop, m.Values[i]);
  }
  return box;
}

std::vector<TFloatPoint> MeasureSector(TFloatPoint anchor, TFloatPoint cursor, double zoom) {
  const double dx = static_cast<double>(cursor.x) - anchor.x;
  const double dy = static_cast<double>(cursor.y) - anchor.y;
  if (std::hypot(dx, dy) < 0.001) return {};
  // Angle of the absolute vector, 0..pi/2; sx and sy below turn the sector toward the cursor's
  // quadrant.
  const double angle = std::atan2(std::fabs(dy), std::fabs(dx));
  if (angle < kNoSectorAngle || angle > std::numbers::pi / 2 - kNoSectorAngle) return {};
  // Radius in world units: at least 30 pixels, else a third of |dx|. At zoom 0.1 with dx 1200 this
  // is max(300, 400) = 400.
  const double radius = std::max(kMeasureCrossPixels / (zoom > 0 ? zoom : 1.0), std::fabs(dx) / 3);
  const double sx = dx < 0 ? -1.0 : 1.0, sy = dy < 0 ? -1.0 : 1.0;
  // Steps of at most 2 degrees keep the arc within a tenth of a pixel of a circle of 500 pixels.
  const int steps = std::max(2, static_cast<int>(std::ceil(angle / (std::numbers::pi / 90))));
  std::vector<TFloatPoint> points;
  points.reserve(static_cast<std::size_t>(steps) + 2);
  points.push_back(anchor);
  for (int k = 0; k <= steps; ++k) {
    const double t = angle * k / steps;
    points.push_back({static_cast<float>(anchor.x + sx * radius * std::cos(t)),
                      static_cast<float>(anchor.y + sy * radius * std::sin(t))});
  }
  return points;
}

void DrawMeasureCross(TCanvas& canvas, TFloatPoint at) {
  // Positioned in device pixels, so the cross keeps its 61-pixel size at any zoom.
  const QPoint c = Device(canvas.Mapping(), at);
  canvas.SetPenMode(TPenMode::Xor);
  canvas.SetPenStyle(TPenStyle::Solid);
  canvas.SetPenColour(kCrossWhite);
  canvas.SetPenWidth(0);
  canvas.DeviceLine(c - QPoint(kMeasureCrossPixels, 0), c + QPoint(kMeasureCrossPixels, 0));
  canvas.DeviceLine(c - QPoint(0, kMeasureCrossPixels), c + QPoint(0, kMeasureCrossPixels));
}

void DrawMeasure(TCanvas& canvas, const TFeedbackMeasure& m) {
  const TDeviceMapping& mapping = canvas.Mapping();
  const std::vector<TFloatPoint> sector = MeasureSector(m.Anchor, m.Cursor, mapping.zoom);
  if (!sector.empty()) {
    canvas.SetPenMode(TPenMode::Xor);
    canvas.SetPenStyle(TPenStyle::Clear);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColour(kSectorBlue);
    canvas.Polygon(std::span<const TFloatPoint>(sector));
  }
  canvas.SetBrushStyle(TBrushStyle::Clear);
  canvas.SetPenMode(TPenMode::Xor);
  canvas.SetPenWidth(0);
  canvas.SetPenStyle(TPenStyle::Solid);
  canvas.SetPenColour(kLineRed);
  const TFloatPoint line[] = {m.Anchor, m.Cursor};
  canvas.Polyline(std::span<const TFloatPoint>(line));
  // The legs of the right triangle, each only when longer than the cross.
  const TFloatPoint corner{m.Cursor.x, m.Anchor.y};
  canvas.SetPenStyle(TPenStyle::Dot);
  canvas.SetPenColour(kLegYellow);
  // Legs of 30 pixels or less on screen are skipped; the corner takes the cursor's x and the
  // anchor's y.
  if (std::fabs(static_cast<double>(m.Cursor.x) - m.Anchor.x) * mapping.zoom > kMeasureCrossPixels) {
    const TFloatPoint leg[] = {m.Anchor, corner};
    canvas.Polyline(std::span<const TFloatPoint>(leg));
  }
  if (std::fabs(static_cast<double>(m.Cursor.y) - m.Anchor.y) * mapping.zoom > kMeasureCrossPixels) {
    const TFloatPoint leg[] = {corner, m.Cursor};
    canvas.Polyline(std::span<const TFloatPoint>(leg));
  }
  DrawMeasureCross(canvas, m.Anchor);
  // The box is copied over everything; the plain fill also leaves the
  // painter in copy mode for the image.
  const QRect box = BoxRect(m, mapping);
  canvas.DeviceFillRect(box, kMeasureBoxBackground);
  canvas.Painter().drawImage(box.topLeft(), MeasureBoxImage(m));
  // Only the pen style is reset; mode, colour and brush stay as set here.
  canvas.SetPenStyle(TPenStyle::Solid);
}

QRect MeasureCrossDeviceRect(TFloatPoint at, const TDeviceMapping& mapping) {
  // One pixel of margin around the 61-pixel cross.
  return CrossRect(Device(mapping, at)).adjusted(-1, -1, 1, 1);
}

QRect MeasureDeviceRect(const TFeedbackMeasure& m, const TDeviceMapping& mapping) {
  const QPoint a = Device(mapping, m.Anchor), c = Device(mapping, m.Cursor);
  QRect r = QRect(QPoint(std::min(a.x(), c.x()), std::min(a.y(), c.y())),
                  QPoint(std::max(a.x(), c.x()), std::max(a.y(), c.y())));
  r |= CrossRect(a);
  const std::vector<TFloatPoint> sector = MeasureSector(m.Anchor, m.Cursor, mapping.zoom);
  for (const TFloatPoint& p : sector) r |= QRect(Device(mapping, p), QSize(1, 1));
  // The line, anchor cross and sector points are grown by two pixels; the box is added afterwards
  // at its exact size.
  r = r.adjusted(-2, -2, 2, 2);
  return r | BoxRect(m, mapping);
}

}  // namespace corvane
