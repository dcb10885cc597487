#include "edit/commands_transform.h"

#include "core/units.h"
#include "geom/element_bounds.h"
#include "geom/element_region.h"
#include "geom/transforms.h"

namespace corvane {

namespace {

// Whole world units by which a region may stand out of ElementBounds where
// its curves are divided into polygons.
constexpr int32_t kRegionSlack = 2;

}  // namespace

std::optional<TIntRect> SelectedRegionBox(const ElementList& list) {
  // ElementBounds hold the region and cost far less: an element whose bounds
  // already lie inside the box found so far cannot widen it.
  const TLayerState noGroundPlane;
  std::optional<TIntRect> box;
  for (const TObjekt& e : list) {
    if (!e.Markiert) continue;
    if (box && RectContainsRect(*box, GrowRect(ElementBounds(e, noGroundPlane), kRegionSlack))) continue;
    const Area region = ElementRegion(e);
    if (region.IsEmpty()) continue;
    box = box ? UnionRect(*box, region.Bounds()) : region.Bounds();
  }
  return box;
}

std::optional<TIntPoint> SelectionPivot(const ElementList& list) {
  const std::optional<TIntRect> box = SelectedRegionBox(list);
  if (!box) return std::nullopt;
  const double left = box->left, right = box->right, low = box->top, high = box->bottom;
  return TIntPoint{Rnd(left + (right - left) / 2), Rnd(high - (high - low) / 2)};
}

namespace {

template <class Transform>
bool TransformSelection(TEditTransaction& change, Transform transform) {
  const std::optional<TIntPoint> pivot = SelectionPivot(change.List());
  if (!pivot) return false;
  bool any = false;
  for (std::size_t i = 0; i < change.List().size(); ++i) {
    if (!change.List()[i].Markiert) continue;
    transform(change.Modify(i), *pivot);
    any = true;
  }
  return any;
}

}  // namespace

bool RotateSelection(TEditTransaction& change, double degrees) {
  return TransformSelection(change, [degrees](TObjekt& e, TIntPoint pivot) {
    RotateElement(e, {static_cast<float>(pivot.x), static_cast<float>(pivot.y)}, degrees);
  });
}

bool MirrorSelection(TEditTransaction& change, TMirrorAxis axis) {
  return TransformSelection(change, [axis](TObjekt& e, TIntPoint pivot) {
    if (axis == TMirrorAxis::Horizontal)
      MirrorElementX(e, pivot.x);
    else
      MirrorElementY(e, pivot.y);
  });
}

}  // namespace corvane
