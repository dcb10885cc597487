/*
 * Moves selected units so they line up within the selection. Every element's region box is
 * measured once, and their union is the reference box. Each unit's box is the union of its
 * members' boxes. Displacement then gives one move for the whole unit. Only units that actually
 * move are changed through the transaction.
 */
#include "edit/commands_align.h"

#include <vector>

#include "core/units.h"
#include "edit/commands_groups.h"
#include "geom/element_region.h"
#include "geom/transforms.h"

namespace corvane {

namespace {

// Displacement of a unit with box u inside the selection's box r.
TFloatPoint Displacement(TAlign align, const TIntRect& r, const TIntRect& u) {
  // The sum is taken in double so two large coordinates cannot overflow int32_t.
  const auto centre = [](int32_t a, int32_t b) { return (static_cast<double>(a) + b) / 2; };
  switch (align) {
    // The top is the largest y, which in these rectangles is `bottom`.
    case TAlign::Top: return {0, static_cast<float>(r.bottom - u.bottom)};
    case TAlign::Bottom: return {0, static_cast<float>(r.top - u.top)};
    case TAlign::Left: return {static_cast<float>(r.left - u.left), 0};
    case TAlign::Right: return {static_cast<float>(r.right - u.right), 0};
    case TAlign::HorizontalCentre:
      // Example: r spans 0..10 (centre 5) and u spans 2..5 (centre 3.5). The difference 1.5 goes
      // through Rnd, so the move is whole.
      return {static_cast<float>(Rnd(centre(r.left, r.right) - centre(u.left, u.right))), 0};
    case TAlign::VerticalCentre:
      return {0, static_cast<float>(Rnd(centre(r.top, r.bottom) - centre(u.top, u.bottom)))};
  }
  return {};
}

}  // namespace

bool AlignSelection(TEditTransaction& change, TAlign align) {
  const ElementList& list = change.List();
  const std::vector<std::vector<std::size_t>> units = SelectedUnits(list);
  // The region box of every selected element, and their union.
  std::vector<std::optional<TIntRect>> boxes(list.size());
  std::optional<TIntRect> all;
  for (const std::vector<std::size_t>& unit : units)
    for (std::size_t i : unit) {
      const Area region = ElementRegion(list[i]);
      if (region.IsEmpty()) continue;
      boxes[i] = region.Bounds();
      all = all ? UnionRect(*all, *boxes[i]) : *boxes[i];
    }
  // No selected element has a region, so there is nothing to align against.
  if (!all) return false;
  bool moved = false;
  for (const std::vector<std::size_t>& unit : units) {
    std::optional<TIntRect> box;
    for (std::size_t i : unit)
      if (boxes[i]) box = box ? UnionRect(*box, *boxes[i]) : *boxes[i];
    // A unit whose members all have empty regions stays where it is.
    if (!box) continue;
    const TFloatPoint d = Displacement(align, *all, *box);
    // Skipping zero moves keeps elements that already line up out of Modify.
    if (d.x == 0 && d.y == 0) continue;
    for (std::size_t i : unit) MoveElement(change.Modify(i), d.x, d.y);
    moved = true;
  }
  return moved;
}

}  // namespace corvane
