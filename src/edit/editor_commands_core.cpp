// Undo and redo, the clipboard, delete, select all, the zooms, repaint,
// properties, through pad and the origin: the editor's core commands.

#include <optional>
#include <vector>

#include "core/element_ops.h"
#include "core/undo.h"
#include "edit/command_context.h"
#include "edit/command_table.h"
#include "edit/selection.h"
#include "edit/size_apply.h"
#include "geom/element_bounds.h"

namespace corvane {

namespace {

using Q = const TCommandQuery&;
using C = TCommandContext&;
using A = const std::string&;

// Enable rule of select-all and zoom-objects: any element in the active list.
bool HasElements(Q q, A) { return !q.List().empty(); }
// Cut and Delete leave the Connections mode's selection alone.
bool SelectedOutsideConnections(Q q, A) { return q.AnySelected() && q.Mode() != ToolMode::Connections; }

// Whether a track is being drawn is passed to Undo and Redo; HistoryRestored runs only when a step
// was actually undone or redone.
void UndoOrRedo(C c, bool undo) {
  const bool done = undo ? Undo(c.Project(), c.TrackBeingDrawn()) : Redo(c.Project(), c.TrackBeingDrawn());
  if (done) c.HistoryRestored();
}

// Copied is set only when something was copied, while SelectionChanged is set either way.
void CopyToClipboard(C c, A) {
  if (c.AnySelected()) {
    CopySelection(c.List(), c.Clipboard());
    c.Response().Copied = true;
  }
  c.Response().SelectionChanged = true;
}

// The clipboard's ghost follows the pointer until a click places it.
void PlaceClipboard(C c) {
  // The selection is cleared in one ChangeSelection before Placement mode shows the clipboard's
  // ghost.
  c.ChangeSelection([](ElementList& list) { DeselectAll(list); });
  c.SwitchMode(ToolMode::Placement);
}

void CutOrDelete(C c, bool cut) {
  // In Connections mode cut only copies the selection and delete only flags it; no transaction
  // begins, so nothing changes and no undo step is made.
  if (c.Mode() == ToolMode::Connections) {
    if (cut) CopySelection(c.List(), c.Clipboard());
    c.Response().SelectionChanged = true;
    return;
  }
  // Cut and delete each run in one transaction, so one undo step removes or restores all selected
  // elements.
  auto change = c.Begin();
  if (cut)
    CutSelection(change->Change(), c.Clipboard());
  else
    DeleteSelection(change->Change());
  change->Commit();
  c.Response().SelectionChanged = true;
}

// Zooms to the bounds of all objects or of the selection; the history keeps
// the view before, unless nothing changed.
void ZoomTo(C c, bool objects) {
  // Zoom-objects takes the bounds of the whole list under the current layer state, zoom-selection
  // those of the selection; nullopt returns before the history is touched.
  const std::optional<TIntRect> bounds = objects ? ListBounds(c.List(), c.Layers()) : SelectionBounds(c.List());
  if (!bounds) return;
  TBoardView& view = c.View();
  // The current view is pushed so zoom-previous can return to it; when the zoom changes nothing,
  // that entry is removed again, so a history of two entries grows to three and falls back to two.
  view.PushZoomHistory();
  const bool zoomed = objects ? view.ZoomAllObjects(*bounds) : view.ZoomSelection(*bounds);
  if (zoomed) {
    c.ViewChanged();
  } else {
    // Nothing changed: the pushed entry would only repeat the current view.
    std::vector<TZoomEntry> history = view.ZoomHistory();
    // Removes the last entry, the one pushed above.
    history.pop_back();
    view.SetZoomHistory(std::move(history));
  }
}

// Shared by the three origin commands: after the move the view counts as changed and OriginChanged
// tells the window the origin moved.
void MoveOrigin(C c, void (*move)(C)) {
  move(c);
  c.ViewChanged();
  c.Response().OriginChanged = true;
}

// KeepsGesture is set on the entries that leave the board as it is: copy, properties, the zooms,
// repaint and the origins.
const TEditorCommand kCommands[] = {
    {.Name = "undo", .MenuCaption = "&Undo", .Menu = TCommandMenu::Edit, .MenuOrder = 100, .Shortcut = "Ctrl+Z",
     .Enabled = [](Q q, A) { return !q.Board().Undo.empty() && !q.TrackBeingDrawn(); },
     .Run = [](C c, A) { UndoOrRedo(c, true); }},
    {.Name = "redo", .MenuCaption = "&Redo", .Menu = TCommandMenu::Edit, .MenuOrder = 110, .Shortcut = "Ctrl+Y",
     .Enabled = [](Q q, A) { return !q.Board().Redo.empty() && !q.TrackBeingDrawn(); },
     .Run = [](C c, A) { UndoOrRedo(c, false); }},
    {.Name = "copy", .MenuCaption = "C&opy", .Caption = "Copy", .Menu = TCommandMenu::Edit, .MenuOrder = 200,
     .Shortcut = "Ctrl+C", .Enabled = CommandSelected, .Run = CopyToClipboard, .KeepsGesture = true},
    {.Name = "cut", .MenuCaption = "&Cut", .Caption = "Cut", .Menu = TCommandMenu::Edit, .MenuOrder = 210,
     .Shortcut = "Ctrl+X", .Enabled = SelectedOutsideConnections, .Run = [](C c, A) { CutOrDelete(c, true); }},
    {.Name = "paste", .MenuCaption = "&Paste", .Caption = "Paste", .Menu = TCommandMenu::Edit, .MenuOrder = 220,
     .Shortcut = "Ctrl+V", .Enabled = [](Q q, A) { return !q.Clipboard().empty(); },
     .Run = [](C c, A) { PlaceClipboard(c); }},
    {.Name = "duplicate", .MenuCaption = "D&uplicate", .Caption = "Duplicate", .Menu = TCommandMenu::Edit,
     .MenuOrder = 230, .Shortcut = "Ctrl+D", .Enabled = CommandSelected,
     .Run =
         [](C c, A) {
           // Duplicate goes through the clipboard: the selection is copied into it, then placed as
           // paste does.
           CopySelection(c.List(), c.Clipboard());
           PlaceClipboard(c);
         }},
    {.Name = "delete", .MenuCaption = "&Delete [Del]", .Caption = "Delete", .Menu = TCommandMenu::Edit,
     .MenuOrder = 250, .Enabled = SelectedOutsideConnections, .Run = [](C c, A) { CutOrDelete(c, false); }},
    {.Name = "select-all", .MenuCaption = "Select &all", .Menu = TCommandMenu::Edit, .MenuOrder = 300,
     .Shortcut = "Ctrl+A", .Enabled = HasElements,
     .Run = [](C c, A) { c.ChangeSelection([&c](ElementList& list) { SelectAllVisible(list, c.Layers()); }); }},
    {.Name = "through-pad", .Enabled = [](Q q, A) { return q.ThroughPadEnabled(); },
     // The check mark toggles and the selected pads follow it in one undo step.
     .Run =
         [](C c, A) {
           // The toggle comes before Begin so ApplySizesToSelection applies the new value; only
           // the ThroughPad kind is applied, in one undo step.
           c.ThroughPad() = !c.ThroughPad();
           auto change = c.Begin();
           ApplySizesToSelection(*change, {TSizeKind::ThroughPad}, TSizeValues{c.Sizes(), c.ThroughPad()},
                                 c.Layers());
           change->Commit();
           // SizesChanged and ToolInputsChanged let the size fields and the current tool follow
           // the new check mark.
           c.Response().SizesChanged = true;
           c.ToolInputsChanged();
         }},
    {.Name = "properties", .Caption = "Properties", .Enabled = CommandAlways,
     .Run = [](C c, A) { c.Host().ShowProperties(!c.PropertiesShown()); }, .KeepsGesture = true},
    {.Name = "zoom-board", .MenuCaption = "Zoom &board", .Enabled = CommandAlways,
     .Run =
         [](C c, A) {
           // Unlike ZoomTo, zoom-board keeps the pushed entry even when the view does not change.
           c.View().PushZoomHistory();
           c.View().ZoomBoard();
           c.ViewChanged();
         },
     .KeepsGesture = true},
    {.Name = "zoom-objects", .MenuCaption = "Zoom &objects", .Enabled = HasElements,
     .Run = [](C c, A) { ZoomTo(c, true); }, .KeepsGesture = true},
    {.Name = "zoom-selection", .MenuCaption = "Zoom &selection", .Enabled = CommandSelected,
     .Run = [](C c, A) { ZoomTo(c, false); }, .KeepsGesture = true},
    {.Name = "zoom-previous", .MenuCaption = "Zoom previous",
     .Enabled = [](Q q, A) { return !q.View().ZoomHistory().empty(); },
     .Run =
         [](C c, A) {
           // ViewChanged is set only when ZoomPrevious reports that it restored a view.
           if (c.View().ZoomPrevious()) c.ViewChanged();
         },
     .KeepsGesture = true},
    {.Name = "repaint", .MenuCaption = "&Repaint", .Enabled = CommandAlways,
     .Run = [](C c, A) { c.Response().RepaintAll = true; }, .KeepsGesture = true},
    {.Name = "origin-top-left", .Caption = "Set to top/left", .Enabled = CommandAlways,
     .Run = [](C c, A) { MoveOrigin(c, [](C m) { m.View().ResetOriginTopLeft(); }); }, .KeepsGesture = true},
    {.Name = "origin-bottom-left", .Caption = "Set to bottom/left", .Enabled = CommandAlways,
     .Run = [](C c, A) { MoveOrigin(c, [](C m) { m.View().SetOriginBottomLeft(); }); }, .KeepsGesture = true},
    {.Name = "origin-click", .Caption = "Set to click-position", .Enabled = CommandAlways,
     .Run = [](C c, A) { MoveOrigin(c, [](C m) { m.View().SetOriginAtClick(m.LastRightClick(), false); }); },
     .KeepsGesture = true},
};

}  // namespace

std::span<const TEditorCommand> CoreCommands() { return kCommands; }

}  // namespace corvane
