#include "edit/tool_zone.h"

#include "edit/tool_context.h"
#include "geom/element_create.h"

namespace corvane {

int TZoneTool::NewLayer() const {
  const int layer = TCornerTool::NewLayer();
  if (!context_.CutoutDown()) return layer;
  if (layer == lyS1) return lyC1;
  if (layer == lyS2) return lyC2;
  return layer;
}

TObjekt TZoneTool::NewElement(TFloatPoint first) const {
  TObjekt z = CreateZone(context_.Sizes().TrackWidth, static_cast<uint8_t>(NewLayer()));
  z.Freistanz = context_.Clearance();
  z.Sperrflaeche = context_.CutoutDown() ? 1 : 0;
  z.Geschlossen = 0;  // open while it is drawn
  z.Punkte = {first};
  return z;
}

void TZoneTool::RightWhileDrawing() {
  // The zone closes back to its first corner.
  TInteractionState& s = context_.MutableState();
  s.CursorPoint = s.FirstVertex;
  Finish();
}

}  // namespace corvane
