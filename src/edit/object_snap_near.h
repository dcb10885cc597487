#pragma once
// ObjectSnap through the spatial element index: the same result as the scan
// of the whole list (edit/snapping.h), but only the elements whose bounds
// come near the point are looked at, so that a rubber band on a large board
// follows the pointer without touching every element on every move.

#include <cstdint>
#include <vector>

#include "core/element_list.h"
#include "core/float_point.h"
#include "core/layers.h"
#include "geom/element_index.h"

namespace corvane {

// The elements whose snap points may lie outside their bounds, which the
// index cannot find by place: arcs (their centre) and tracks or zones of a
// single corner (no bounds). Found by one pass over the list and kept while
// the list keeps its revision; an element changed in place into one of them
// (a full circle made an arc) is seen after Reset.
class TSnapOutsiders {
 public:
  void Reset() { list_ = nullptr; }
  const std::vector<long>& Of(const ElementList& list);

 private:
  const ElementList* list_ = nullptr;
  uint64_t revision_ = 0;
  std::vector<long> at_;
};

// As ObjectSnap (list order, a corner of a track or zone moves the point and
// the scan goes on from there, a circle's or pad's point ends it; `exclude`,
// hidden layers and with skipSelected the selected elements are skipped).
bool ObjectSnapNear(TElementIndex& index, TSnapOutsiders& outsiders, const ElementList& list,
                    const TLayerState& layers, TFloatPoint& point, long exclude, bool skipSelected);

}  // namespace corvane
