/*
 * Makes the track element that corner drawing starts from: the current track width, the layer
 * NewLayer returns, the context's clearance and the first corner as its only point.
 */
#include "edit/tool_track.h"

#include "edit/tool_context.h"
#include "geom/element_create.h"

namespace corvane {

TObjekt TTrackTool::NewElement(TFloatPoint first) const {
  TObjekt t = CreateTrack(context_.Sizes().TrackWidth, static_cast<uint8_t>(NewLayer()));
  t.Freistanz = context_.Clearance();
  t.Punkte = {first};
  return t;
}

}  // namespace corvane
