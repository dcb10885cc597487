/*
 * Works out which editor commands are enabled from the project and whether the clipboard holds
 * elements. Without an active board, only Paste and ThroughPad are set. Otherwise one pass over
 * the board's elements collects selection facts, and the flags follow from those, from the undo,
 * redo and zoom histories, and from the board count.
 */
#include "edit/command_states.h"

#include "core/element_ops.h"
#include "edit/size_apply.h"

namespace corvane {

namespace {

// Only pads count. A rat line counts only if its partner is still in the list.
bool HasLiveConnection(const TObjekt& e, const ElementList& list) {
  if (!IsAnyPad(e)) return false;
  for (ObjRef partner : e.Luftlinien)
    if (list.Contains(partner)) return true;
  return false;
}

}  // namespace

TCommandStates ComputeCommandStates(const TProject& project, bool clipboardHasElements) {
  TCommandStates c;
  c.Paste = clipboardHasElements;
  c.ThroughPad = true;
  if (!project.HasActiveBoard()) return c;

  const TPlatine& board = project.ActiveBoard();
  const ElementList& list = board.Elemente;
  const TLayerState layers = project.LayerState();
  const bool groundPlane = layers.GroundPlaneOn(layers.AktiverLayer);

  int selected = 0;
  int32_t firstGroup = 0;
  bool oneGroup = true;  // all selected share one outermost group id other than 0
  bool selectedCopperPad = false;
  for (const TObjekt& e : list) {
    // Checked for every element, selected or not. The check stops running once one connection has
    // been found.
    if (!c.RemoveConnections && HasLiveConnection(e, list)) c.RemoveConnections = true;
    if (!e.Markiert) continue;
    if (selected == 0) firstGroup = e.LastGroupId();
    // Example: selected group ids 5,5 keep oneGroup true; 5,7 or 5,0 clear it. An element with id
    // 0 always clears it.
    if (e.LastGroupId() == 0 || e.LastGroupId() != firstGroup) oneGroup = false;
    ++selected;
    if (!e.Gruppen.empty()) c.SplitGroup = true;
    if (IsPad(e) && IsCopperLayer(e.Layer)) selectedCopperPad = true;
    // SplitGroup and the copper-pad flag count every selected element, but the size and clearance
    // fields count only elements on a shown layer.
    if (!OnShownLayer(e, layers)) continue;
    if (KindTakes(TSizeKind::TrackWidth, e)) c.TrackWidthField = true;
    if (KindTakes(TSizeKind::PadOuter, e)) c.PadFields = true;
    if (KindTakes(TSizeKind::SmdWidth, e)) c.SmdFields = true;
    if (!e.Sperrflaeche && groundPlane) c.ClearanceField = true;
  }

  c.Selected = selected > 0;
  c.Copy = c.Cut = c.Delete = c.Duplicate = c.Tile = c.Rotate = c.Selected;
  c.MirrorHorizontal = c.MirrorVertical = c.SnapToGrid = c.ChangeBoardSide = c.Selected;
  c.SetToLayer = c.Name = c.ZoomSelection = c.Selected;
  // Needs two or more selected elements that are not already one group. Example: two members of
  // group 5 alone leave both off.
  c.BuildGroup = c.AlignElements = selected >= 2 && !oneGroup;
  // With nothing selected the mark is always enabled. With a selection it is enabled only if at
  // least one selected pad is on a copper layer.
  c.ThroughPad = !c.Selected || selectedCopperPad;

  c.Undo = !board.Undo.empty();
  c.Redo = !board.Redo.empty();
  c.ZoomPrevious = !board.ZoomHistory.empty();
  c.ZoomObjects = c.SelectAll = !list.empty();

  const bool severalBoards = project.BoardCount() > 1;
  c.DeleteBoard = c.MoveBoardToEnd = c.MoveBoardToFront = c.MoveBoardRight = c.MoveBoardLeft = severalBoards;
  return c;
}

}  // namespace corvane
