/*
 * Applies tool sizes to selected elements and reads common values back. KindTakes decides which
 * element types a kind concerns. ApplySize changes one element and reports whether anything
 * changed. The selection functions use it on a copy to learn whether a change would happen, then
 * inside an edit transaction on the recorded element. SelectionValues gathers values in the world
 * units the tool sizes hold, with pads given as diameters.
 */
#include "edit/size_apply.h"

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/units.h"
#include "edit/edit_transaction.h"
#include "geom/pad_geometry.h"
#include "geom/points.h"
#include "geom/smd_geometry.h"

namespace corvane {

bool OnShownLayer(const TObjekt& e, const TLayerState& layers) {
  if (layers.Visible(e.Layer)) return true;
  // A through-plated pad stays a target while any of the four copper layers is visible, even when
  // its own layer is hidden.
  return IsThroughPad(e) &&
         (layers.Visible(lyC1) || layers.Visible(lyC2) || layers.Visible(lyI1) || layers.Visible(lyI2));
}

bool KindTakes(TSizeKind kind, const TObjekt& e) {
  switch (kind) {
    case TSizeKind::TrackWidth: return e.Typ == otLeiterbahn || e.Typ == otFlaeche || e.Typ == otKreis;
    case TSizeKind::PadOuter:
    case TSizeKind::PadDrill:
    case TSizeKind::PadShape:
    case TSizeKind::ThroughPad: return IsPad(e);
    case TSizeKind::SmdWidth:
    case TSizeKind::SmdHeight: return IsSmdPad(e);
  }
  // Reached only for a kind value outside the enumerators.
  return false;
}

int32_t SmdWidthOf(const TObjekt& smd) {
  // Without corner points the side lengths come from SmdWidth and SmdHeight; either way the result
  // is rounded to whole world units.
  return HasSmdCorners(smd) ? Rnd(Distance(smd.Punkte[0], smd.Punkte[1])) : Rnd(SmdWidth(smd));
}

int32_t SmdHeightOf(const TObjekt& smd) {
  return HasSmdCorners(smd) ? Rnd(Distance(smd.Punkte[1], smd.Punkte[2])) : Rnd(SmdHeight(smd));
}

namespace {

bool SetRadius(float& field, double radius) {
  const auto r = static_cast<float>(radius);
  // The comparison is made after narrowing to float, so a radius that only differs beyond float
  // precision counts as unchanged.
  if (field == r) return false;
  field = r;
  return true;
}

}  // namespace

bool ApplySize(TObjekt& e, TSizeKind kind, const TSizeValues& values) {
  if (!KindTakes(kind, e)) return false;
  const TToolSizes& s = values.Sizes;
  switch (kind) {
    case TSizeKind::TrackWidth: {
      if (e.Typ != otKreis) {
        if (LineWidth(e) == s.TrackWidth) return false;
        LineWidth(e) = s.TrackWidth;
        return true;
      }
      // The ring keeps its mid radius.
      const double mid = RingOuterRadius(e) - (RingOuterRadius(e) - RingInnerRadius(e)) / 2.0;
      const auto outer = static_cast<float>(mid + s.TrackWidth / 2.0);
      const auto inner = static_cast<float>(mid - s.TrackWidth / 2.0);
      if (RingOuterRadius(e) == outer && RingInnerRadius(e) == inner) return false;
      RingOuterRadius(e) = outer;
      RingInnerRadius(e) = inner;
      return true;
    }
    case TSizeKind::PadOuter:
    case TSizeKind::PadDrill: {
      bool changed = kind == TSizeKind::PadOuter ? SetRadius(PadOuterRadius(e), s.PadOuter / 2.0)
                                                 : SetRadius(PadDrillRadius(e), s.PadDrill / 2.0);
      // Example: a drill radius of 50 with an outer radius of 40 is cut to 40, so shrinking the
      // outer diameter also shrinks the drill.
      if (PadDrillRadius(e) > PadOuterRadius(e)) changed |= SetRadius(PadDrillRadius(e), PadOuterRadius(e));
      if (changed) RebuildPadPoints(e);
      return changed;
    }
    case TSizeKind::PadShape:
      if (e.Form == s.PadShape || s.PadShape < psCircular || s.PadShape > psRectangleV) return false;
      RebuildPadPoints(e, s.PadShape);
      return true;
    case TSizeKind::ThroughPad: {
      // Switching on plates only pads on copper layers; switching off clears the plating of every
      // pad.
      const uint8_t plated = values.ThroughPad && IsCopperLayer(e.Layer) ? 1 : 0;
      // Switching on leaves pads off copper as they are.
      if (values.ThroughPad && !plated) return false;
      if (e.Durchkontaktiert == plated) return false;
      e.Durchkontaktiert = plated;
      return true;
    }
    case TSizeKind::SmdWidth:
      // SMD pads without corner points are never resized by these kinds.
      if (!HasSmdCorners(e) || SmdWidthOf(e) == s.SmdWidth) return false;
      ResizeSmd(e, s.SmdWidth, -1);
      return true;
    case TSizeKind::SmdHeight:
      if (!HasSmdCorners(e) || SmdHeightOf(e) == s.SmdHeight) return false;
      ResizeSmd(e, -1, s.SmdHeight);
      return true;
  }
  return false;
}

namespace {

// A selected element on a shown layer that takes one of the kinds.
bool IsTarget(const TObjekt& e, const std::vector<TSizeKind>& kinds, const TLayerState& layers) {
  if (!e.Markiert || !OnShownLayer(e, layers)) return false;
  for (TSizeKind k : kinds)
    if (KindTakes(k, e)) return true;
  return false;
}

bool WouldChange(const TObjekt& e, const std::vector<TSizeKind>& kinds, const TSizeValues& values) {
  // The copy leaves the list untouched. The kinds are applied in order, so each sees the result of
  // the one before, just as ApplySizesToSelection applies them.
  TObjekt copy = e;
  bool changed = false;
  for (TSizeKind k : kinds) changed |= ApplySize(copy, k, values);
  return changed;
}

}  // namespace

bool SizesWouldChange(const ElementList& list, const std::vector<TSizeKind>& kinds, const TSizeValues& values,
                      const TLayerState& layers) {
  for (const TObjekt& e : list)
    if (IsTarget(e, kinds, layers) && WouldChange(e, kinds, values)) return true;
  return false;
}

bool ApplySizesToSelection(TEditTransaction& change, const std::vector<TSizeKind>& kinds,
                           const TSizeValues& values, const TLayerState& layers, bool touchAll) {
  bool changed = false;
  ElementList& list = change.List();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Without touchAll only elements that change are recorded.
    if (!IsTarget(list[i], kinds, layers) || (!touchAll && !WouldChange(list[i], kinds, values))) continue;
    TObjekt& target = change.Modify(i);
    for (TSizeKind k : kinds) changed |= ApplySize(target, k, values);
  }
  return changed;
}

TSelectionValues SelectionValues(const ElementList& list) {
  TSelectionValues v;
  for (const TObjekt& e : list) {
    if (!e.Markiert) continue;
    v.Clearance.Add(e.Freistanz);
    if (e.Typ == otLeiterbahn || e.Typ == otFlaeche) v.TrackWidth.Add(LineWidth(e));
    // A circle contributes its ring width, the outer minus the inner radius rounded. For example,
    // 65 and 35 give 30, which matches the width TrackWidth applies.
    if (e.Typ == otKreis) v.TrackWidth.Add(Rnd(RingOuterRadius(e) - RingInnerRadius(e)));
    if (IsPad(e)) {
      // Radii are doubled to diameters, the unit of the pad size fields; for example, radius 40.4
      // gives 81.
      v.PadOuter.Add(Rnd(2.0 * PadOuterRadius(e)));
      v.PadDrill.Add(Rnd(2.0 * PadDrillRadius(e)));
      v.PadShape.Add(e.Form);
      v.ThroughPad.Add(e.Durchkontaktiert != 0);
    }
    if (IsSmdPad(e)) {
      v.SmdWidth.Add(SmdWidthOf(e));
      v.SmdHeight.Add(SmdHeightOf(e));
    }
  }
  return v;
}

}  // namespace corvane
