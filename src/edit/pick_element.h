#pragma once
// PickElement: which element of the board a mouse point designates. Already
// selected elements win; then the layers are tried from the one drawn on top
// downwards, with the rules that let pads win over what lies under or over
// them and anything win over keep-out areas.

#include <array>
#include <cstdint>

#include "core/element_list.h"
#include "core/float_point.h"
#include "core/layers.h"
#include "geom/element_index.h"

namespace corvane {

struct TPickContext {
  const ElementList& List;
  TLayerState Layers;          // visibility, ground planes, active layer
  double Zoom = 0.1;           // pixels per world unit (hit tolerances)
  bool VirtualNodes = true;    // option VirtuelleKnoten: segment midpoints are nodes
  TElementIndex* Index = nullptr;  // finds the candidates; without it every element is tried
};

// The layers in the order they are tried, for an active layer: the reverse
// of the drawing order, so the layer drawn on top comes first.
std::array<uint8_t, kLayerCount> PickLayerOrder(int activeLayer);

// Index of the element under the world point (rounded to whole units), or
// -1. With copperOnly the selected elements get no precedence, only copper
// layers are tried and keep-out areas never count.
long PickElement(const TPickContext& context, TFloatPoint world, bool copperOnly);

// Whether the element is a selected, ungrouped track, zone or circle with one
// of its nodes at the point (corner drag, the corner-move cursor).
int NodeOfSelected(const TObjekt& e, TFloatPoint world, double zoom, bool virtualNodes, const TLayerState& layers);

}  // namespace corvane
