/*
 * Draws a circle as a ring by dragging from its centre. Mouse keeps dragging_ and pointer_ and
 * writes the anchor (the centre) and the cursor point into the shared interaction state. Show
 * turns these into XOR feedback, either a rubber circle while dragging or a dot at the pointer
 * otherwise. A left release calls Create, which commits the ring as one change. Leave clears both
 * fields and the feedback before the base class leaves.
 */
#include "edit/tool_circle.h"

#include <algorithm>
#include <cmath>

#include "core/units.h"
#include "edit/tool_context.h"
#include "geom/element_create.h"

namespace corvane {

namespace {

constexpr TRgb kRubberWhite{255, 255, 255};

// The larger axis distance between the centre and the pointer.
float AxisRadius(TFloatPoint centre, TFloatPoint p) {
  // Example: centre (0,0) and pointer (30,-40) give 40, so the circle grows along the axis that
  // the pointer moved furthest.
  return std::max(std::fabs(p.x - centre.x), std::fabs(p.y - centre.y));
}

}  // namespace

void TCircleTool::Mouse(const TViewMouseEvent& raw) {
  TViewMouseEvent e = raw;
  // A left double-click counts as a press, so the second click of a fast pair still starts or
  // continues a drag.
  if (e.Action == TViewMouseAction::DoubleClick && e.Button == vbLeft) e.Action = TViewMouseAction::Press;
  TModeTool::Mouse(e);  // the cross-hair
  // Holding Ctrl uses the unsnapped world point.
  const TFloatPoint p = e.Ctrl ? e.World : e.Snapped;
  TInteractionState& s = context_.MutableState();
  switch (e.Action) {
    case TViewMouseAction::Move:
      pointer_ = p;
      if (dragging_) s.CursorPoint = p;
      Show();
      break;
    case TViewMouseAction::Press:
      if (e.Button == vbLeft && !dragging_) {
        dragging_ = true;
        s.AnchorPoint = s.CursorPoint = p;
        s.OperationInProgress = true;
        pointer_ = p;
        Show();
      } else if (e.Button == vbRight && !dragging_) {
        context_.SwitchMode(ToolMode::Edit);
      }
      break;
    case TViewMouseAction::Release:
      if (e.Button == vbLeft && dragging_) {
        dragging_ = false;
        s.OperationInProgress = false;
        s.CursorPoint = p;
        // Show runs after the reset and dragging_ is false, so this draws neither circle nor dot
        // until the pointer moves.
        pointer_.reset();  // the cursor mark comes back with the next move
        Show();
        Create(p);
      }
      break;
    default: break;
  }
}

void TCircleTool::Create(TFloatPoint edge) {
  const TFloatPoint centre = context_.State().AnchorPoint;
  const float r = AxisRadius(centre, edge);
  // Radii at or below the minimum create nothing, and no transaction is begun.
  if (r <= kMinCircleRadius) return;
  const int32_t w = context_.Sizes().TrackWidth;
  // The dragged radius is the centreline of a ring one track width wide. Example: r = 40 and w =
  // 10 give outer 45 and inner 35. w / 2 is integer division.
  const double outer = Rnd(r + w / 2);
  const double inner = Rnd(r + w / 2 - w);
  auto change = context_.Begin();
  TObjekt c = CreateCircle(centre, outer, inner, static_cast<uint8_t>(context_.Layers().AktiverLayer),
                           context_.Sizes().PadShape);
  c.Freistanz = context_.Clearance();
  change->Append(std::make_unique<TObjekt>(std::move(c)));
  change->Commit();
}

void TCircleTool::Show() {
  TFeedback& f = context_.MutableFeedback();
  std::vector<TFeedbackDot> dots;
  std::vector<TFeedbackCircle> circles;
  const int32_t w = context_.Sizes().TrackWidth;
  if (dragging_) {
    const TFloatPoint centre = context_.State().AnchorPoint;
    TFeedbackCircle c;
    c.Centre = centre;
    // The rubber circle shows the outer edge, using the same half width as Create, but in floating
    // point.
    c.Radius = AxisRadius(centre, context_.State().CursorPoint) + w / 2.0;
    c.Width = w;
    c.Colour = kRubberWhite;
    c.Mode = TPenMode::Xor;
    circles.push_back(c);
  } else if (pointer_) {
    // The cursor mark: a dot of the track width.
    TFeedbackDot dot;
    dot.Centre = *pointer_;
    dot.Diameter = w;
    dot.Colour = kRubberWhite;
    dot.Mode = TPenMode::Xor;
    dots.push_back(dot);
  }
  // FeedbackChanged is signalled only when the dots or circles differ from what is shown.
  if (f.Dots == dots && f.Circles == circles) return;
  f.Dots = std::move(dots);
  f.Circles = std::move(circles);
  context_.FeedbackChanged();
}

void TCircleTool::InputsChanged() { Show(); }

void TCircleTool::Leave() {
  dragging_ = false;
  pointer_.reset();
  // Show runs after the flags are cleared, so it publishes empty lists and removes any rubber
  // circle or dot.
  context_.MutableState().OperationInProgress = false;
  Show();
  TModeTool::Leave();
}

}  // namespace corvane
