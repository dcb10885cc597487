#pragma once
// The current tool sizes applied to the selected elements (the size fields,
// the pad-shape menu, "Through pad", the presets) and read back from them
// (the fields show the selection's common values). Only selected elements
// on shown layers take a value.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/element_list.h"
#include "core/layers.h"
#include "edit/keyboard.h"

namespace corvane {

class TEditTransaction;

// What is applied; the numbers are those the menus and fields use.
enum class TSizeKind : uint8_t {
  TrackWidth = 1,  // tracks, zones, circles (ring width about the old mid radius)
  PadOuter = 2,    // pads: outer radius, the drill limited to it
  PadDrill = 3,    // pads: drill radius, limited to the outer radius
  PadShape = 4,    // pads: shape, angle kept
  ThroughPad = 5,  // pads: on copper layers plated when on; all pads unplated when off
  SmdWidth = 7,    // SMD pads: side 0-1
  SmdHeight = 8,   // SMD pads: side 1-2
};

// The values applied: the current sizes and the "Through pad" check mark.
struct TSizeValues {
  TToolSizes Sizes;
  bool ThroughPad = false;
};

// The element's layer is shown; a through-plated pad counts while any
// copper layer is.
bool OnShownLayer(const TObjekt& e, const TLayerState& layers);
// Whether a value of the kind is applied to elements of e's type.
bool KindTakes(TSizeKind kind, const TObjekt& e);
// Gives e the value of the kind; returns whether anything changed.
bool ApplySize(TObjekt& e, TSizeKind kind, const TSizeValues& values);
// The SMD pad's side lengths as the fields show them: the corner distances
// 0-1 and 1-2, rounded.
int32_t SmdWidthOf(const TObjekt& smd);
int32_t SmdHeightOf(const TObjekt& smd);

// Whether applying the kinds would change any of the targets.
bool SizesWouldChange(const ElementList& list, const std::vector<TSizeKind>& kinds, const TSizeValues& values,
                      const TLayerState& layers);
// Applies the kinds in order to their targets inside the change. With
// touchAll every target is recorded as changed even when its value stays
// (so that the undo step taken now keeps them all for later changes of the
// same edit made without a step). Returns whether anything changed.
bool ApplySizesToSelection(TEditTransaction& change, const std::vector<TSizeKind>& kinds,
                           const TSizeValues& values, const TLayerState& layers, bool touchAll = false);

// One value over the selection: none found, one common value, or differing.
template <typename T>
struct TCommonValue {
  bool Found = false;
  bool Differing = false;
  T Value{};
  void Add(T v) {
    if (!Found) {
      Found = true;
      Value = v;
    } else if (!(v == Value)) {
      Differing = true;
    }
  }
  // The common value, when there is exactly one.
  std::optional<T> Common() const { return Found && !Differing ? std::optional<T>(Value) : std::nullopt; }
};

// The common values of the selected elements, world units (pads: diameters).
struct TSelectionValues {
  TCommonValue<int32_t> TrackWidth;  // tracks, zones (width), circles (outer - inner)
  TCommonValue<int32_t> PadOuter;    // 2 x radius, rounded
  TCommonValue<int32_t> PadDrill;
  TCommonValue<uint8_t> PadShape;
  TCommonValue<bool> ThroughPad;
  TCommonValue<int32_t> SmdWidth;
  TCommonValue<int32_t> SmdHeight;
  TCommonValue<int32_t> Clearance;  // every selected element
};
TSelectionValues SelectionValues(const ElementList& list);

}  // namespace corvane
