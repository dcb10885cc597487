/*
 * Draws the tools' transient feedback over a copy of the board image and computes the device
 * rectangle it touches, which the caller copies back to erase it. DrawFeedback handles the kinds
 * in a fixed order: ghosts, highlighted elements, rectangles, dots, circles, lines, frame, snap
 * markers, cross-hair and measure. It sets the pen and brush for each kind, restores the mapping
 * after the ghosts and restores only the pen mode at the end. FeedbackDeviceRect repeats the same
 * geometry for each kind, grown by two pixels, so the two functions must change together.
 */
#include "render/feedback.h"

#include <algorithm>
#include <cmath>

#include "core/units.h"
#include "geom/element_bounds.h"
#include "render/draw_element.h"

namespace corvane {

namespace {

constexpr TRgb kFrameRed{255, 0, 0};
constexpr TRgb kGhostBlack{0, 0, 0};
constexpr TRgb kMarkerWhite{255, 255, 255};
constexpr TRgb kCrossHairYellow{255, 255, 0};

// Rounds a world point to whole world units.
TIntPoint Whole(TFloatPoint p) { return {Rnd(p.x), Rnd(p.y)}; }

// The mapping that draws world points displaced by `offset`.
TDeviceMapping Displaced(TDeviceMapping m, TFloatPoint offset) {
  // Moves the device origin by offset times zoom, so each world point appears where point plus
  // offset would. The x shift is reversed in a mirrored view; for example, offset (10,0) at zoom 2
  // shifts by 20 pixels, or by -20 when mirrored.
  m.left += (m.mirrored ? -1.0 : 1.0) * offset.x * m.zoom;
  m.top -= offset.y * m.zoom;
  return m;
}

double MarkerHalf(const TDeviceMapping& m) {
  // Half size in world units: 100, or the span of 5 pixels when that is larger. At zoom 0.02 this
  // is 5 / 0.02 = 250; a non-positive zoom counts as 1.
  return std::max<double>(kMarkerHalfSize, kMarkerMinHalfPixels / (m.zoom > 0 ? m.zoom : 1.0));
}

QRect DeviceBox(const TDeviceMapping& m, double x1, double y1, double x2, double y2) {
  const double ax = m.DeviceX(x1), bx = m.DeviceX(x2), ay = m.DeviceY(y1), by = m.DeviceY(y2);
  // Pixels are clamped to plus or minus 1e6 to keep far-off points within int; +1 on right and
  // bottom includes the last pixel.
  const auto clampPx = [](double v) { return static_cast<int>(std::clamp(std::floor(v), -1.0e6, 1.0e6)); };
  return QRect(QPoint(clampPx(std::min(ax, bx)), clampPx(std::min(ay, by))),
               QPoint(clampPx(std::max(ax, bx)) + 1, clampPx(std::max(ay, by)) + 1));
}

}  // namespace

void DrawFeedback(TCanvas& canvas, const TFeedback& f, const TRenderContext& ctx) {
  const TDeviceMapping mapping = canvas.Mapping();
  const TPenMode mode = canvas.PenMode();
  if (!f.Ghost.empty() || !f.OwnGhost.empty()) {
    // The ghost context sets DragPreview, which makes DrawZone skip hatching and DrawTrackLine
    // skip inner lines; the mapping is restored before anything else is drawn.
    TRenderContext ghost = ctx;
    ghost.DragPreview = true;
    ghost.DragColour = kGhostBlack;
    canvas.SetMapping(Displaced(mapping, f.GhostOffset));
    for (const TObjekt* e : f.Ghost) DrawElementInColour(*e, canvas, ghost, kGhostBlack);
    for (const TObjekt& e : f.OwnGhost) DrawElementInColour(e, canvas, ghost, kGhostBlack);
    canvas.SetMapping(mapping);
  }
  for (const TObjekt* e : f.Highlighted) {
    // A copy with Markiert set, so it draws as selected while the list's element keeps its own
    // state.
    TObjekt shown = *e;
    shown.Markiert = 1;
    DrawElement(shown, canvas, ctx);
  }
  for (const TFeedbackRect& rect : f.Rects) {
    const TIntPoint a = Whole(rect.A), b = Whole(rect.B);
    canvas.SetPenMode(rect.Mode);
    canvas.SetPenStyle(TPenStyle::Clear);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColour(rect.Colour);
    const TIntPoint corners[] = {a, {b.x, a.y}, b, {a.x, b.y}};
    canvas.Polygon(std::span<const TIntPoint>(corners));
  }
  for (const TFeedbackDot& dot : f.Dots) {
    // Half the diameter, or half of MinPixels in world units, whichever is larger: diameter 40 at
    // zoom 0.05 gives max(20, 2.5 / 0.05 = 50) = 50.
    const double r = std::max(dot.Diameter / 2.0, dot.MinPixels / 2.0 / (mapping.zoom > 0 ? mapping.zoom : 1.0));
    canvas.SetPenMode(dot.Mode);
    canvas.SetPenStyle(TPenStyle::Clear);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColour(dot.Colour);
    canvas.Ellipse({Rnd(dot.Centre.x - r), Rnd(dot.Centre.y - r), Rnd(dot.Centre.x + r), Rnd(dot.Centre.y + r)});
  }
  // Circles, lines, frame and markers are outlines only, so the brush stays clear from here on.
  canvas.SetBrushStyle(TBrushStyle::Clear);
  for (const TFeedbackCircle& c : f.Circles) {
    canvas.SetPenMode(c.Mode);
    canvas.SetPenColour(c.Colour);
    canvas.SetPenWidth(c.Width);
    canvas.SetPenStyle(TPenStyle::Solid);
    canvas.Ellipse({Rnd(c.Centre.x - c.Radius), Rnd(c.Centre.y - c.Radius), Rnd(c.Centre.x + c.Radius),
                    Rnd(c.Centre.y + c.Radius)});
  }
  for (const TFeedbackLine& line : f.Lines) {
    if (line.Points.empty()) continue;
    canvas.SetPenMode(line.Mode);
    canvas.SetPenColour(line.Colour);
    // Non-solid styles such as Dot are forced to the one-pixel width.
    canvas.SetPenWidth(line.Style == TPenStyle::Solid ? line.Width : 0);
    canvas.SetPenStyle(line.Style);
    canvas.Polyline(std::span<const TFloatPoint>(line.Points));
  }
  canvas.SetPenStyle(TPenStyle::Solid);
  if (f.Frame) {
    const TIntPoint a = Whole(f.Frame->first), b = Whole(f.Frame->second);
    // A fifth corner repeating the first closes the outline as a polyline.
    const TIntPoint corners[] = {a, {b.x, a.y}, b, {a.x, b.y}, a};
    canvas.SetPenMode(TPenMode::NotXor);
    canvas.SetPenColour(kFrameRed);
    canvas.SetPenWidth(0);
    canvas.SetPenStyle(TPenStyle::Dot);
    canvas.Polyline(std::span<const TIntPoint>(corners));
    canvas.SetPenStyle(TPenStyle::Solid);
  }
  if (!f.Markers.empty()) {
    const double half = MarkerHalf(mapping);
    canvas.SetPenMode(TPenMode::Xor);
    canvas.SetPenColour(kMarkerWhite);
    canvas.SetPenWidth(0);
    for (const TFloatPoint& p : f.Markers) {
      const TIntPoint a{Rnd(p.x - half), Rnd(p.y - half)}, b{Rnd(p.x + half), Rnd(p.y + half)};
      const TIntPoint corners[] = {a, {b.x, a.y}, b, {a.x, b.y}, a};
      canvas.Polyline(std::span<const TIntPoint>(corners));
    }
  }
  if (f.CrossHair) {
    // The cross-hair spans the clip in device pixels; +1 reaches the last column and row, since
    // QRect's right() and bottom() are inclusive.
    const QRect clip = canvas.ClipDevice();
    const TIntPoint c = mapping.ToDevice(f.CrossHair->x, f.CrossHair->y);
    canvas.SetPenMode(TPenMode::Xor);
    canvas.SetPenColour(kCrossHairYellow);
    canvas.SetPenWidth(0);
    canvas.DeviceLine(QPoint(clip.left(), c.y), QPoint(clip.right() + 1, c.y));
    canvas.DeviceLine(QPoint(c.x, clip.top()), QPoint(c.x, clip.bottom() + 1));
  }
  if (f.MeasureCross) DrawMeasureCross(canvas, *f.MeasureCross);
  if (f.Measure) DrawMeasure(canvas, *f.Measure);
  // Only the pen mode is restored; style, colour, width and brush stay as the last kind left them.
  canvas.SetPenMode(mode);
}

QRect FeedbackDeviceRect(const TFeedback& f, const TDeviceMapping& m, const TLayerState& layers, QSize size) {
  const QRect view(QPoint(0, 0), size);
  QRect r;
  // The cross-hair crosses the whole view, so the whole view is returned.
  if (f.CrossHair) return view;
  // One device pixel in world units; every kind grows by two of them. At zoom 0.5 a pixel is 2
  // world units, so the growth is 4.
  const double pixel = m.zoom > 0 ? 1.0 / m.zoom : 1.0;
  auto add = [&](const TIntRect& world, double grow) {
    r |= DeviceBox(m, world.left - grow, world.top - grow, world.right + grow, world.bottom + grow);
  };
  if (!f.Ghost.empty() || !f.OwnGhost.empty()) {
    const TDeviceMapping shifted = Displaced(m, f.GhostOffset);
    auto addGhost = [&](const TObjekt& e) {
      const TIntRect b = ElementBounds(e, layers);
      // Ghost bounds go through the same displaced mapping that DrawFeedback uses.
      r |= DeviceBox(shifted, b.left - 2 * pixel, b.top - 2 * pixel, b.right + 2 * pixel, b.bottom + 2 * pixel);
    };
    for (const TObjekt* e : f.Ghost) addGhost(*e);
    for (const TObjekt& e : f.OwnGhost) addGhost(e);
  }
  for (const TFeedbackLine& line : f.Lines)
    for (const TFloatPoint& p : line.Points) add({Rnd(p.x), Rnd(p.y), Rnd(p.x), Rnd(p.y)}, line.Width / 2.0 + 2 * pixel);
  for (const TFeedbackDot& dot : f.Dots) {
    const double r = std::max(dot.Diameter / 2.0, dot.MinPixels / 2.0 * pixel);
    add({Rnd(dot.Centre.x), Rnd(dot.Centre.y), Rnd(dot.Centre.x), Rnd(dot.Centre.y)}, r + 2 * pixel);
  }
  for (const TFeedbackCircle& c : f.Circles)
    add({Rnd(c.Centre.x), Rnd(c.Centre.y), Rnd(c.Centre.x), Rnd(c.Centre.y)}, c.Radius + c.Width / 2.0 + 2 * pixel);
  for (const TFeedbackRect& rect : f.Rects) {
    const TIntPoint a = Whole(rect.A), b = Whole(rect.B);
    add(NormaliseRect({a.x, a.y, b.x, b.y}), 2 * pixel);
  }
  for (const TObjekt* e : f.Highlighted) add(ElementBounds(*e, layers), 2 * pixel);
  if (f.Frame) {
    const TIntPoint a = Whole(f.Frame->first), b = Whole(f.Frame->second);
    add(NormaliseRect({a.x, a.y, b.x, b.y}), 2 * pixel);
  }
  const double half = MarkerHalf(m) + 2 * pixel;
  for (const TFloatPoint& p : f.Markers) add({Rnd(p.x), Rnd(p.y), Rnd(p.x), Rnd(p.y)}, half);
  if (f.MeasureCross) r |= MeasureCrossDeviceRect(*f.MeasureCross, m);
  if (f.Measure) r |= MeasureDeviceRect(*f.Measure, m);
  // Clipped to the view so the copy back stays within the board image.
  return r.intersected(view);
}

}  // namespace corvane
