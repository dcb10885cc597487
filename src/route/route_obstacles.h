#pragma once
// The obstacle area of a route in the router's working space: world
// coordinates scaled by 0.2 with y flipped (one unit = 5 world units, y grows
// downwards like the grid's j).

#include <cstdint>
#include <vector>

#include "core/element_list.h"
#include "core/layers.h"
#include "core/objekt.h"
#include "geom/area.h"
#include "geom/device_mapping.h"
#include "geom/int_point.h"

namespace corvane {

// World to working space.
TDeviceMapping RouteWorkingMapping();

// The element's region in the working space, round pad shapes 1, 4 and 7
// taken as the octagons 2, 5 and 8. Spokes are included where they show.
Area RouteRegion(const TObjekt& e, const TLayerState& state);

// A union of areas with a bucket index over their boxes, so that a query
// looks only at the parts near it.
class TObstacleArea {
 public:
  void Add(Area part);
  // Removes `cut` from every part it may touch.
  void Subtract(const Area& cut);
  // Builds the index; Add and Subtract must not follow.
  void Finish();

  bool Empty() const { return parts_.empty(); }
  // The closed rectangle shares a point with the area.
  bool TouchesRect(const TIntRect& r) const;
  // The area and the given one share a point.
  bool Intersects(const Area& a) const;

 private:
  template <typename Pred>
  bool AnyNear(const TIntRect& box, Pred pred) const;

  std::vector<Area> parts_;
  TIntRect box_;
  int32_t bucket_ = 64;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::vector<uint32_t>> buckets_;
  mutable std::vector<uint32_t> seen_;
  mutable uint32_t stamp_ = 0;
};

// O: the regions of every element on the active layer that is not a keep-out
// element, the drill squares (half-size = drill radius) of every other pad
// except a and b, minus the connected regions ra and rb.
TObstacleArea BuildObstacles(const ElementList& list, int activeLayer, const TLayerState& state, ObjRef a,
                             ObjRef b, const Area& ra, const Area& rb);

// The union of RouteRegion of the listed elements that lie on the active layer.
Area ConnectedRegion(const ElementList& list, const std::vector<ObjRef>& connected, int activeLayer,
                     const TLayerState& state);

}  // namespace corvane
