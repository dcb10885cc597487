#pragma once
// The Measure mode's feedback: the short cross at the pointer, and while a
// measurement runs the overlay (red line from the anchor to the pointer, blue
// sector of the angle with the horizontal, white cross at the anchor, yellow
// dotted legs) and the information box with dX, dY, distance and angle. The
// box's texts are worked out without drawing; its labels come translated
// from the editor.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

#include "core/float_point.h"
#include "geom/device_mapping.h"
#include "render/canvas.h"
#include "render/unit_mode.h"

namespace corvane {

inline constexpr int kMeasureBoxWidth = 100;
inline constexpr int kMeasureBoxHeight = 62;
// Distance of the box from the pointer, pixels.
inline constexpr int kMeasureBoxGap = 20;
// Half the arms of the crosses, and the shortest leg and sector radius, pixels.
inline constexpr int kMeasureCrossPixels = 30;
inline constexpr TRgb kMeasureBoxBackground{255, 255, 225};

// Line order of the box.
enum TMeasureLine : int { mlDx = 0, mlDy = 1, mlDistance = 2, mlAngle = 3 };

// The values of the box for the vector from `anchor` to `cursor` (world
// units): dX, dY (shown positive downwards), distance, angle with the
// horizontal. Millimetres: whole world units / 100 in general format with 4
// significant digits and " mm"; mil: round(value / 2.54) and " mil"; the
// angle in degrees with 3 significant digits and " °".
std::array<QString, 4> MeasureValues(TFloatPoint anchor, TFloatPoint cursor, TUnitMode unit);

struct TFeedbackMeasure {
  TFloatPoint Anchor{};
  TFloatPoint Cursor{};
  // Two world corners of the visible area: the box stays inside it.
  TFloatPoint VisibleA{};
  TFloatPoint VisibleB{};
  std::array<QString, 4> Labels;  // "dX:", "dY:", "Distance:", "Angle:" translated
  std::array<QString, 4> Values;  // MeasureValues
  friend bool operator==(const TFeedbackMeasure&, const TFeedbackMeasure&) = default;
};

// Top-left device pixel of the box: kMeasureBoxGap pixels from the pointer on
// the side facing away from the anchor, in each axis on the other side where
// it would leave `visible`.
QPoint MeasureBoxTopLeft(QPoint anchor, QPoint pointer, const QRect& visible);

// The box as it is shown: kMeasureBoxWidth x kMeasureBoxHeight pixels.
QImage MeasureBoxImage(const TFeedbackMeasure& m);

// The filled sector at the anchor between the horizontal and the line, as a
// polygon of world points (anchor first), for a view of `zoom` pixels per
// world unit; empty when the angle is within 0.001 rad of 0 or 90 degrees.
std::vector<TFloatPoint> MeasureSector(TFloatPoint anchor, TFloatPoint cursor, double zoom);

// Draws the short xor cross at a world point.
void DrawMeasureCross(TCanvas& canvas, TFloatPoint at);
// Draws the overlay and the box.
void DrawMeasure(TCanvas& canvas, const TFeedbackMeasure& m);

// Device rectangles the two draw on (right and bottom exclusive).
QRect MeasureCrossDeviceRect(TFloatPoint at, const TDeviceMapping& mapping);
QRect MeasureDeviceRect(const TFeedbackMeasure& m, const TDeviceMapping& mapping);

}  // namespace corvane
