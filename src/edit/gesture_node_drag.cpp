/*
 * Drags one node of a list element: a corner of a track or zone, or an end of an arc (otKreis).
 * Arm only records the element, node and anchor in the interaction state. Start opens the edit
 * transaction and turns a virtual node into a real corner. MoveArcEnd calls it on every move, and
 * MoveCorner calls it on the first move whose point or snap differs from the last shown one.
 * Corner moves show only a rubber band until Finish writes the corner and commits, or cancels when
 * nothing changed. Arc angles are written into the transaction on every move. Finish, Cancel and
 * Abandon all clear the feedback and Reset the shared state.
 */
#include "edit/gesture_node_drag.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "core/element_fields.h"
#include "core/units.h"
#include "edit/tool_context.h"
#include "edit/snapping.h"
#include "geom/element_bounds.h"
#include "geom/hit_test.h"

namespace corvane {

namespace {

constexpr TRgb kRayRed{255, 0, 0};
constexpr TRgb kBandBlack{0, 0, 0};

// The angle of p around the centre in whole degrees, counter-clockwise from
// +x, in [0, 360); a multiple of `step`.
int AngleAround(TFloatPoint centre, TFloatPoint p, int step) {
  // atan2 gives the angle in radians in (-pi, pi]; it is converted to degrees and, for step > 1,
  // brought to a multiple of step.
  const double a = std::atan2(static_cast<double>(p.y) - centre.y, static_cast<double>(p.x) - centre.x);
  int deg = Rnd(a * 180.0 / std::numbers::pi);
  if (step > 1) deg = step * Rnd(static_cast<double>(deg) / step);
  // C++ % keeps the sign of the dividend, so a negative angle stays negative here and is lifted by
  // 360, e.g. -105 becomes 255; 360 itself becomes 0.
  deg %= 360;
  return deg < 0 ? deg + 360 : deg;
}

}  // namespace

void TNodeDrag::Arm(long index, int node) {
  armed_ = true;
  index_ = index;
  node_ = node;
  const TObjekt& e = context_.List()[static_cast<std::size_t>(index)];
  arc_ = e.Typ == otKreis;
  TInteractionState& s = context_.MutableState();
  s.NodeDrag = true;
  s.NodeElement = index;
  s.NodeIndex = node;
  // Marks that no transaction is open yet; Start clears it.
  s.SnapshotPending = true;
  s.Moving = false;
  s.VirtualNodeInserted = false;
  if (arc_) {
    // An arc is anchored at its centre, since its ends are moved by angle.
    s.AnchorPoint = {e.X, e.Y};
  } else {
    // Virtual nodes are numbered from kVirtualNodeBase by segment and are anchored at the
    // segment's midpoint; real corners at the corner itself.
    s.AnchorPoint = node >= kVirtualNodeBase ? SegmentMidpoint(e, node - kVirtualNodeBase)
                                             : e.Punkte[static_cast<std::size_t>(node)];
  }
  s.CursorPoint = s.AnchorPoint;
}

void TNodeDrag::Start() {
  change_ = context_.Begin();
  TInteractionState& s = context_.MutableState();
  s.SnapshotPending = false;
  if (node_ >= kVirtualNodeBase) {
    const int segment = node_ - kVirtualNodeBase;
    std::vector<TFloatPoint>& points = change_->Modify(static_cast<std::size_t>(index_)).Punkte;
    // The midpoint of segment k becomes a corner between corners k and k+1, e.g. segment 2 gives a
    // new corner at index 3; node_ then addresses it like a real corner.
    points.insert(points.begin() + segment + 1, s.AnchorPoint);
    node_ = segment + 1;
    s.NodeIndex = node_;
    s.VirtualNodeInserted = true;
  }
}

void TNodeDrag::Move(const TViewMouseEvent& e) {
  if (!armed_) return;
  if (arc_)
    MoveArcEnd(e);
  else
    MoveCorner(e);
}

void TNodeDrag::MoveCorner(const TViewMouseEvent& e) {
  TInteractionState& s = context_.MutableState();
  // The corner moves from its anchor by whole grid steps (exactly with Ctrl), not onto the raw
  // pointer.
  const TFloatPoint d = GridStepDisplacement(s.AnchorPoint, e.World, context_.View().Grid(), e.Ctrl);
  TFloatPoint q{s.AnchorPoint.x + d.x, s.AnchorPoint.y + d.y};
  const TObjekt& el = context_.List()[static_cast<std::size_t>(index_)];
  // Angle locking needs the transaction to be open, when node_ indexes a real corner of the
  // element.
  if (change_ && e.Shift) {
    const std::vector<TFloatPoint>& p = el.Punkte;
    const long n = static_cast<long>(p.size());
    std::optional<TFloatPoint> previous, next;
    // Zone corners wrap around, so corner 0 of a 4-corner zone has neighbours 3 and 1; a track end
    // has only one neighbour.
    if (el.Typ == otFlaeche && n > 1) {
      previous = p[static_cast<std::size_t>((node_ + n - 1) % n)];
      next = p[static_cast<std::size_t>((node_ + 1) % n)];
    } else {
      if (node_ > 0) previous = p[static_cast<std::size_t>(node_ - 1)];
      if (node_ < n - 1) next = p[static_cast<std::size_t>(node_ + 1)];
    }
    q = AngleLock(q, previous, next);
  }
  const bool snapped = e.Shift && ObjectSnap(context_.List(), context_.Layers(), q, index_, false);
  context_.SetCoordinates({q, false, std::nullopt});
  // Returns before Start while neither the point nor the snap state changed, so a click without a
  // real move opens no transaction.
  if (q == s.CursorPoint && snapped == s.SnapMarkerOn) return;
  if (!change_) Start();
  s.SnapMarkerOn = snapped;
  s.CursorPoint = q;
  ShowCornerBand(q);
}

void TNodeDrag::ShowCornerBand(TFloatPoint q) {
  const TObjekt& el = context_.List()[static_cast<std::size_t>(index_)];
  const std::vector<TFloatPoint>& p = el.Punkte;
  const long n = static_cast<long>(p.size());
  TFeedbackLine band;
  band.Width = LineWidth(el);
  band.Colour = kBandBlack;
  band.Mode = TPenMode::NotXor;
  const bool zone = el.Typ == otFlaeche;
  // The band runs previous corner, cursor, next corner, wrapping for zones; at a track end only
  // one neighbour is drawn.
  if (node_ > 0 || (zone && n > 1)) band.Points.push_back(p[static_cast<std::size_t>((node_ + n - 1) % n)]);
  band.Points.push_back(q);
  if (node_ < n - 1 || (zone && n > 1)) band.Points.push_back(p[static_cast<std::size_t>((node_ + 1) % n)]);
  TFeedback& f = context_.MutableFeedback();
  f.Lines = {band};
  f.Markers.clear();
  // The snap marker sits on the cursor point only while snapped.
  if (context_.State().SnapMarkerOn) f.Markers.push_back(q);
  context_.FeedbackChanged();
}

void TNodeDrag::MoveArcEnd(const TViewMouseEvent& e) {
  if (!change_) Start();
  const TObjekt& el = context_.List()[static_cast<std::size_t>(index_)];
  const int angle = AngleAround({el.X, el.Y}, e.World, e.Ctrl ? 1 : 15);
  // Node 0 is the arc's start angle, any other node its stop angle.
  const int current = node_ == 0 ? ArcStart(el) : ArcStop(el);
  if (angle != current) {
    TObjekt& arc = change_->Modify(static_cast<std::size_t>(index_));
    const TLayerState layers = context_.Layers();
    // The bounds before and after the angle change both go to Repaint, so the old and the new arc
    // are redrawn.
    context_.Response().Repaint.push_back(ElementBounds(arc, layers));
    (node_ == 0 ? ArcStart(arc) : ArcStop(arc)) = angle;
    context_.Response().Repaint.push_back(ElementBounds(arc, layers));
    ShowArcRays();
  }
  context_.SetCoordinates({e.World, false, std::make_pair(static_cast<int>(ArcStart(el)), static_cast<int>(ArcStop(el)))});
}

void TNodeDrag::ShowArcRays() {
  const TObjekt& el = context_.List()[static_cast<std::size_t>(index_)];
  // Shows two red XOR rays from the centre to the arc's ends at mid radius.
  const auto [start, end] = ArcEndsAtMidRadius(el);
  const TFloatPoint centre{el.X, el.Y};
  TFeedback& f = context_.MutableFeedback();
  f.Lines = {TFeedbackLine{{centre, start}, 0, kRayRed, TPenMode::Xor},
             TFeedbackLine{{centre, end}, 0, kRayRed, TPenMode::Xor}};
  context_.FeedbackChanged();
}

void TNodeDrag::ClearFeedback() {
  TFeedback& f = context_.MutableFeedback();
  if (!f.Lines.empty() || !f.Markers.empty()) context_.FeedbackChanged();
  f.Lines.clear();
  f.Markers.clear();
}

void TNodeDrag::Finish() {
  if (!armed_) return;
  ClearFeedback();
  if (change_) {
    TInteractionState& s = context_.MutableState();
    bool unchanged = false;
    // Arc angles were already stored while dragging, so an arc drag always commits once the
    // transaction is open.
    if (!arc_) {
      const TObjekt& before = context_.List()[static_cast<std::size_t>(index_)];
      const bool sameCorner = before.Punkte[static_cast<std::size_t>(node_)] == s.CursorPoint;
      // A corner inserted from a virtual node and dropped back on its midpoint is cancelled, which
      // also takes the inserted corner out again.
      if (s.VirtualNodeInserted && s.CursorPoint == s.AnchorPoint) {
        unchanged = true;  // the inserted corner goes again
      } else if (sameCorner && !s.VirtualNodeInserted) {
        unchanged = true;
      } else {
        // The corner is written only now; during the drag only the band showed it.
        change_->Modify(static_cast<std::size_t>(index_)).Punkte[static_cast<std::size_t>(node_)] = s.CursorPoint;
      }
    }
    if (unchanged)
      change_->Cancel();
    else
      change_->Commit();
    change_.reset();
  }
  Reset();
}

void TNodeDrag::Cancel() {
  if (!armed_) return;
  ClearFeedback();
  if (change_) change_->Cancel();
  change_.reset();
  Reset();
}

void TNodeDrag::Abandon() {
  if (!armed_) return;
  ClearFeedback();
  // The list was replaced, so the transaction is let go without putting the element back.
  if (change_) change_->Abandon();
  change_.reset();
  Reset();
}

void TNodeDrag::Reset() {
  // index_, node_ and arc_ keep their values, but Arm sets them again before any use.
  armed_ = false;
  TInteractionState& s = context_.MutableState();
  s.NodeDrag = false;
  s.NodeElement = -1;
  s.NodeIndex = -1;
  s.SnapshotPending = false;
  s.VirtualNodeInserted = false;
  s.SnapMarkerOn = false;
}

}  // namespace corvane
