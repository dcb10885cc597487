/*
 * Snaps each selected unit to the grid by one displacement shared by all its members. An ungrouped
 * element uses its own reference point (GridReference). A grouped unit uses the centre of its
 * first pad in list order, or the first member's first corner or position when it has no pad. A
 * unit without a reference, or one that is already on the grid, stays untouched.
 */
#include "edit/commands_grid.h"

#include <vector>

#include "core/units.h"
#include "edit/commands_groups.h"
#include "geom/element_points.h"
#include "geom/transforms.h"

namespace corvane {

namespace {

bool HasCorners(const TObjekt& e) { return e.Typ == otLeiterbahn || e.Typ == otFlaeche; }

// The reference of a group without pads: first corner or position.
TFloatPoint UnitMemberReference(const TObjekt& e) {
  // A corner-based element with no points falls back to its position.
  if (HasCorners(e) && !e.Punkte.empty()) return e.Punkte.front();
  return {e.X, e.Y};
}

std::optional<TFloatPoint> UnitDisplacement(const ElementList& list, const std::vector<std::size_t>& unit,
                                            const TGridSnap& snap) {
  const TObjekt& first = list[unit.front()];
  // Group id 0 marks an ungrouped unit, which is a single element.
  if (first.LastGroupId() == 0) {
    const std::optional<TFloatPoint> ref = GridReference(first);
    if (!ref) return std::nullopt;
    const TFloatPoint s = snap(*ref);
    return TFloatPoint{s.x - ref->x, s.y - ref->y};
  }
  for (std::size_t i : unit)
    if (IsAnyPad(list[i])) {
      const TFloatPoint ref = ElementCentre(list[i]);
      const TFloatPoint s = snap(ref);
      return TFloatPoint{s.x - ref.x, s.y - ref.y};
    }
  const TFloatPoint ref = UnitMemberReference(first);
  const TFloatPoint s = snap(ref);
  // Only this fallback rounds the move; the pad and single-element cases keep the snap's exact
  // difference.
  return TFloatPoint{static_cast<float>(Rnd(s.x - ref.x)), static_cast<float>(Rnd(s.y - ref.y))};
}

}  // namespace

std::optional<TFloatPoint> GridReference(const TObjekt& e) {
  switch (e.Typ) {
    case otLoetauge:
    case otSmdPad: return ElementCentre(e);
    case otLeiterbahn:
    case otFlaeche:
      // A track or area with no points has no reference and is never snapped.
      if (e.Punkte.empty()) return std::nullopt;
      return e.Punkte.front();
    case otText:
      // A text with no strokes has no reference either, although it has a position.
      if (e.Striche.empty()) return std::nullopt;
      return TFloatPoint{e.X, e.Y};
    case otKreis:
    case otFontText: return TFloatPoint{e.X, e.Y};
    // Any other element type is left where it is.
    default: return std::nullopt;
  }
}

bool SnapSelectionToGrid(TEditTransaction& change, const TGridSnap& snap) {
  bool moved = false;
  for (const std::vector<std::size_t>& unit : SelectedUnits(change.List())) {
    const std::optional<TFloatPoint> d = UnitDisplacement(change.List(), unit, snap);
    // No reference or no move: the unit is skipped and not modified.
    if (!d || (d->x == 0 && d->y == 0)) continue;
    for (std::size_t i : unit) MoveElement(change.Modify(i), d->x, d->y);
    moved = true;
  }
  return moved;
}

}  // namespace corvane
