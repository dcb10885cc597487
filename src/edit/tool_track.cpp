#include "edit/tool_track.h"

#include "edit/editor.h"
#include "geom/element_create.h"

namespace corvane {

TObjekt TTrackTool::NewElement(TFloatPoint first) const {
  TObjekt t = CreateTrack(editor_.Sizes().TrackWidth, static_cast<uint8_t>(NewLayer()));
  t.Freistanz = editor_.Clearance();
  t.Punkte = {first};
  return t;
}

}  // namespace corvane
