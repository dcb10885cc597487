#pragma once
// Which size fields of the main window show and change values of the
// selection, derived in one place from the project. The window refreshes
// them after every change of the element list or the selection. (Whether a
// command is enabled is its own rule in the command table.)

#include "core/project.h"

namespace corvane {

struct TSizeFieldStates {
  bool TrackWidthField = false;  // a selected track, zone or circle on a visible layer
  bool PadFields = false;        // outer and drill: a selected pad on a visible layer
  bool SmdFields = false;        // width and height: a selected SMD pad on a visible layer
  // A selected element on a visible layer that is not a keep-out, while the
  // ground plane of the active layer is on.
  bool ClearanceField = false;

  friend bool operator==(const TSizeFieldStates&, const TSizeFieldStates&) = default;
};

// The states for the active board of `project` (its selection, layer
// visibility and ground planes); all off without an active board.
TSizeFieldStates ComputeSizeFieldStates(const TProject& project);

}  // namespace corvane
