// Tile and row, delete outside the board, the corner commands, name and
// solder-mask reset: the editor's commands of this family.

#include "core/layers.h"
#include "edit/command_context.h"
#include "edit/command_table.h"
#include "edit/copy_commands.h"
#include "edit/selection.h"

namespace corvane {

namespace {

using Q = const TCommandQuery&;
using C = TCommandContext&;
using A = const std::string&;


// The corner of the last corner menu, while it is still there.
const TObjekt* MenuCorner(Q q) {
  // MenuElement and MenuNode are remembered from the last corner menu, and the list may have
  // changed since it was shown, so the index is checked against the list's size before use and
  // CornerValid then checks node k on that element. A null result disables every corner command
  // that asks here.
  const ElementList& list = q.List();
  if (q.MenuElement() < 0 || static_cast<std::size_t>(q.MenuElement()) >= list.size()) return nullptr;
  const TObjekt& e = list[static_cast<std::size_t>(q.MenuElement())];
  return CornerValid(e, q.MenuNode()) ? &e : nullptr;
}

// Enable rule for add-corner and the two grid commands: only that the menu's corner still exists.
bool CornerThere(Q q, A) { return MenuCorner(q) != nullptr; }

// Changes the corner menu's element (its node k) in one undo step.
template <typename Edit>
void ChangeCorner(C c, Edit edit) {
  // The indices are used as they stand; the enable rules, which go through MenuCorner, are what
  // find them in range.
  const auto index = static_cast<std::size_t>(c.MenuElement());
  // The snap uses the view's grid at the moment the command runs, so the grid commands follow the
  // current grid setting.
  const TGridSnap snap = [&c](TFloatPoint p) { return c.View().SnapToGrid(p); };
  // Modify and Commit inside one transaction make the edit a single undo step whose report drives
  // repaint and index.
  auto change = c.Begin();
  edit(change->Modify(index), static_cast<std::size_t>(c.MenuNode()), snap);
  change->Commit();
}

const TEditorCommand kCommands[] = {
    {.Name = "tile", .MenuCaption = "Tile...", .Caption = "Tile...", .Menu = TCommandMenu::Edit, .MenuOrder = 240,
     .Enabled = CommandSelected,
     .Run =
         [](C c, A) {
           // A cancelled dialog gives nullopt, and parameters TileMakesCopies rejects return
           // before Begin, so neither leaves an empty undo step.
           const std::optional<TTileParams> p = c.Host().ChooseTile();
           if (!p || !TileMakesCopies(*p)) return;
           auto change = c.Begin();
           TileSelection(change->Change(), c.Clipboard(), *p);
           change->Commit();
           c.Response().SelectionChanged = true;
         }},
    {.Name = "delete-outside", .MenuCaption = "Delete elements outside the board", .Menu = TCommandMenu::Functions,
     .MenuOrder = 700, .Enabled = CommandAlways,
     .Run =
         [](C c, A) {
           auto change = c.Begin();
           // The board's width and height come from the project's view settings, together with the
           // current layer state.
           DeleteOutsideBoard(change->Change(), c.Project().View.Breite, c.Project().View.Hoehe, c.Layers());
           change->Commit();
         }},
    {.Name = "reset-solder-mask", .MenuCaption = "Reset solder mask...", .Menu = TCommandMenu::Functions,
     .MenuOrder = 710, .Enabled = CommandAlways,
     // Asked first, not undone.
     .Run =
         [](C c, A) {
           if (!c.Host().Confirm(kResetSolderMaskQuestion, "Corvane")) return;
           // Begin(false) records no undo step, but the commit still reports the change for
           // repaint and the modified mark.
           auto change = c.Begin(false);
           ResetSolderMask(change->Change());
           change->Commit();
           // The mask only shows in the solder-mask view, so only then is everything repainted.
           if (c.SolderMaskView()) c.Response().RepaintAll = true;
           c.Host().Inform("The soldermask is resetted.", "Corvane");
         }},
    // The corner menu.
    {.Name = "remove-corner", .Caption = "Remove corner",
     .Enabled = [](Q q, A) { return MenuCorner(q) && CornerRemovable(*MenuCorner(q)); },
     .Run =
         [](C c, A) {
           ChangeCorner(c, [](TObjekt& e, std::size_t k, const TGridSnap&) {
             // Node k is erased; CornerRemovable in the enable rule decides whether this element
             // may lose a corner.
             e.Punkte.erase(e.Punkte.begin() + static_cast<std::ptrdiff_t>(k));
           });
         }},
    {.Name = "add-corner", .Caption = "Add corner", .Enabled = CornerThere,
     .Run =
         [](C c, A) {
           ChangeCorner(c, [](TObjekt& e, std::size_t k, const TGridSnap& snap) {
             // The new point goes in at k, before the menu's corner, which moves to k+1.
             e.Punkte.insert(e.Punkte.begin() + static_cast<std::ptrdiff_t>(k),
                             NewCornerBefore(e, static_cast<int>(k), snap));
           });
         }},
    {.Name = "corner-to-grid", .Caption = "Adjust corner to grid", .Enabled = CornerThere,
     .Run =
         [](C c, A) {
           // Only node k is snapped; all-corners-to-grid snaps every point and ignores k.
           ChangeCorner(c, [](TObjekt& e, std::size_t k, const TGridSnap& snap) { e.Punkte[k] = snap(e.Punkte[k]); });
         }},
    {.Name = "all-corners-to-grid", .Caption = "Adjust all corners to grid", .Enabled = CornerThere,
     .Run =
         [](C c, A) {
           ChangeCorner(c, [](TObjekt& e, std::size_t, const TGridSnap& snap) {
             for (TFloatPoint& p : e.Punkte) p = snap(p);
           });
         }},
    {.Name = "split-track", .Caption = "Split track",
     .Enabled = [](Q q, A) { return MenuCorner(q) && TrackSplittable(*MenuCorner(q), q.MenuNode()); },
     .Run =
         [](C c, A) {
           auto change = c.Begin();
           // SplitTrack gets the whole change with element, node and clearance instead of going
           // through ChangeCorner's single Modify.
           SplitTrack(change->Change(), static_cast<std::size_t>(c.MenuElement()), c.MenuNode(), c.Clearance());
           change->Commit();
         }},
    // Names are not undone.
    {.Name = "name", .Caption = "Name...", .Enabled = CommandSelected,
     .Run =
         [](C c, A) {
           // The field starts with the first selected element's name; a cancelled entry returns
           // nullopt and nothing changes.
           const std::optional<std::string> text = c.Host().EnterValue({"Name:", FirstSelectedName(c.List()), 0, 0});
           if (!text) return;
           auto change = c.Begin(false);
           // The entered text is trimmed before NameSelection uses it; Begin(false) keeps the
           // naming out of the undo history.
           NameSelection(change->Change(), TrimmedName(*text));
           change->Commit();
         }},
};

}  // namespace

// The span views the static table, which lives as long as the program.
std::span<const TEditorCommand> CopyCommands() { return kCommands; }

}  // namespace corvane
