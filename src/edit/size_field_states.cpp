/*
 * Turns on each field state as soon as any selected element on a shown layer takes that field's
 * size kind, scanning the active board once.
 */
#include "edit/size_field_states.h"

#include "edit/size_apply.h"

namespace corvane {

TSizeFieldStates ComputeSizeFieldStates(const TProject& project) {
  TSizeFieldStates c;
  if (!project.HasActiveBoard()) return c;
  const TLayerState layers = project.LayerState();
  // Only the active layer's ground plane counts, whichever layer the selected elements lie on.
  const bool groundPlane = layers.GroundPlaneOn(layers.AktiverLayer);
  for (const TObjekt& e : project.ActiveBoard().Elemente) {
    if (!e.Markiert || !OnShownLayer(e, layers)) continue;
    if (KindTakes(TSizeKind::TrackWidth, e)) c.TrackWidthField = true;
    if (KindTakes(TSizeKind::PadOuter, e)) c.PadFields = true;
    if (KindTakes(TSizeKind::SmdWidth, e)) c.SmdFields = true;
    if (!e.Sperrflaeche && groundPlane) c.ClearanceField = true;
  }
  return c;
}

}  // namespace corvane
