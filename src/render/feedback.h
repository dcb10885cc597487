#pragma once
// TFeedback: the live feedback of the tools (selection frame, ghosts of
// elements being moved or placed, rubber bands, snap markers, cross-hair) as
// data. It is drawn over a copy of the board image with raster operations
// and removed by copying the board image again; it never enters the element
// list or the board image.

#include <QRect>
#include <QSize>

#include <optional>
#include <utility>
#include <vector>

#include "core/objekt.h"
#include "geom/device_mapping.h"
#include "geom/int_point.h"
#include "render/canvas.h"
#include "render/colour.h"
#include "render/feedback_measure.h"
#include "render/render_context.h"

namespace corvane {

// A line through world points: rubber bands, node rubber bands, arc rays.
struct TFeedbackLine {
  std::vector<TFloatPoint> Points;
  int32_t Width = 0;  // world units; 0 = one pixel
  TRgb Colour{};
  TPenMode Mode = TPenMode::NotXor;
  TPenStyle Style = TPenStyle::Solid;  // Dot: one-pixel dotted (connection rubber line)
  friend bool operator==(const TFeedbackLine&, const TFeedbackLine&) = default;
};

// A filled round dot: the cursor mark of the drawing modes (a dot of the
// track width, at least MinPixels across).
struct TFeedbackDot {
  TFloatPoint Centre{};
  int32_t Diameter = 0;  // world units
  int MinPixels = 5;
  TRgb Colour{};
  TPenMode Mode = TPenMode::NotXor;
  friend bool operator==(const TFeedbackDot&, const TFeedbackDot&) = default;
};

// A circle outline of a pen width: the rubber circle of the Circle mode.
struct TFeedbackCircle {
  TFloatPoint Centre{};
  double Radius = 0;     // world units, to the middle of the pen
  int32_t Width = 0;     // world units; 0 = one pixel
  TRgb Colour{};
  TPenMode Mode = TPenMode::Xor;
  friend bool operator==(const TFeedbackCircle&, const TFeedbackCircle&) = default;
};

// An axis-parallel filled rectangle without outline: the SMD-pad ghost.
struct TFeedbackRect {
  TFloatPoint A{};
  TFloatPoint B{};
  TRgb Colour{};
  TPenMode Mode = TPenMode::NotXor;
  friend bool operator==(const TFeedbackRect&, const TFeedbackRect&) = default;
};

struct TFeedback {
  // Selection or zoom frame between two world corners: dotted red, not-xor.
  std::optional<std::pair<TFloatPoint, TFloatPoint>> Frame;
  // Elements of the shown list drawn displaced by GhostOffset in not-xor
  // black (a moved selection).
  std::vector<const TObjekt*> Ghost;
  // Ghost elements of their own (an element about to be placed), drawn the same way.
  std::vector<TObjekt> OwnGhost;
  TFloatPoint GhostOffset{};
  std::vector<TFeedbackLine> Lines;
  std::vector<TFeedbackDot> Dots;
  std::vector<TFeedbackCircle> Circles;
  std::vector<TFeedbackRect> Rects;
  // Elements of the shown list drawn as if selected, over the board image:
  // the hovered pads of the Connections mode, the hovered element of the
  // Solder-mask mode. The list itself keeps its selection.
  std::vector<const TObjekt*> Highlighted;
  // Snap markers: xor white squares of half size 100 world units, at least 5 pixels.
  std::vector<TFloatPoint> Markers;
  // One-pixel xor yellow lines through the point across the whole view.
  std::optional<TFloatPoint> CrossHair;
  // The Measure mode's short white cross at the pointer, and its overlay and
  // information box while a measurement runs.
  std::optional<TFloatPoint> MeasureCross;
  std::optional<TFeedbackMeasure> Measure;

  bool Empty() const {
    return !Frame && Ghost.empty() && OwnGhost.empty() && Lines.empty() && Dots.empty() && Circles.empty() &&
           Rects.empty() && Highlighted.empty() && Markers.empty() && !CrossHair && !MeasureCross && !Measure;
  }
  void Clear() { *this = TFeedback{}; }
};

inline constexpr int32_t kMarkerHalfSize = 100;
inline constexpr int kMarkerMinHalfPixels = 5;

// Draws the feedback on a canvas whose mapping is that of the board image
// (the visible part) and whose target is a copy of it.
void DrawFeedback(TCanvas& canvas, const TFeedback& feedback, const TRenderContext& ctx);

// The device rectangle of a view of `size` pixels the feedback draws on:
// what must be copied from the board image again to remove it.
QRect FeedbackDeviceRect(const TFeedback& feedback, const TDeviceMapping& mapping, const TLayerState& layers,
                         QSize size);

}  // namespace corvane
