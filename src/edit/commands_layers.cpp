/*
 * Moves selected elements between layers, changing each one only through the transaction's Modify
 * and only when its layer or keep-out flag would actually change. Strokes of a text are always
 * given the same layer as their parent.
 */
#include "edit/commands_layers.h"

#include "core/layers.h"

namespace corvane {

namespace {

// Sets the layer (and, off copper, clears the keep-out flag) of the element
// and of a text's strokes.
void PutOnLayer(TObjekt& e, uint8_t layer) {
  e.Layer = layer;
  // Keep-out is cleared on every layer that is not copper, and is left as it is on copper.
  if (!IsCopperLayer(layer)) e.Sperrflaeche = 0;
  // Recursion reaches strokes nested at any depth.
  for (TObjekt& stroke : e.Striche) PutOnLayer(stroke, layer);
}

// Without the keep-out test, an element already on a non-copper target would keep its flag set.
bool NeedsChange(const TObjekt& e, uint8_t layer) {
  return e.Layer != layer || (!IsCopperLayer(layer) && e.Sperrflaeche != 0);
}

}  // namespace

bool ChangeBoardSide(TEditTransaction& change) {
  bool any = false;
  for (std::size_t i = 0; i < change.List().size(); ++i) {
    const TObjekt& e = change.List()[i];
    if (!e.Markiert) continue;
    const int other = OtherSideLayer(e.Layer);
    // A layer without a counterpart maps to itself and is skipped, so it counts as no change.
    if (other == e.Layer) continue;
    TObjekt& m = change.Modify(i);
    m.Layer = static_cast<uint8_t>(other);
    for (TObjekt& stroke : m.Striche) stroke.Layer = m.Layer;
    any = true;
  }
  return any;
}

bool SetSelectionLayer(TEditTransaction& change, int layer) {
  if (!IsValidLayer(layer)) return false;
  const auto target = static_cast<uint8_t>(layer);
  bool any = false;
  for (std::size_t i = 0; i < change.List().size(); ++i) {
    const TObjekt& e = change.List()[i];
    if (!e.Markiert || !NeedsChange(e, target)) continue;
    PutOnLayer(change.Modify(i), target);
    any = true;
  }
  return any;
}

}  // namespace corvane
