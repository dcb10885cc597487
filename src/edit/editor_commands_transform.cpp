// Rotate, mirror, align, snap to grid, groups, board side, layer and
// selection by name: the editor's commands of this family.

#include "core/layers.h"
#include "edit/command_context.h"
#include "edit/command_table.h"
#include "edit/commands_align.h"
#include "edit/commands_grid.h"
#include "edit/commands_groups.h"
#include "edit/commands_layers.h"
#include "edit/commands_transform.h"

namespace corvane {

namespace {

using Q = const TCommandQuery&;
using C = TCommandContext&;
using A = const std::string&;

// Two or more selected that are not all of one outermost group.
bool SeveralUnits(Q q, A) {
  // Counts the selection by outermost groups. Three elements of one group form one unit, so
  // grouping and aligning stay disabled; two loose elements enable them.
  const TSelectionGroups d = DescribeSelectionGroups(q.List());
  return d.Selected >= 2 && !d.OneUnit;
}

// Runs `edit` on the selection as one change.
template <typename Edit>
void Change(C c, Edit edit) {
  // Everything the edit does goes into one transaction, so it is undone in one step. Commit is
  // called only after the edit returns.
  auto change = c.Begin();
  edit(*change);
  change->Commit();
}

// The edge is a template argument, so each align entry gets its own plain function that matches
// the table's Run signature.
template <TAlign Align>
void AlignRun(C c, A) {
  Change(c, [](TEditTransaction& t) { AlignSelection(t, Align); });
}

// Each entry pairs a command name with its menu placement, shortcut, enabling test and action;
// Aliases are further names for the same entry.
const TEditorCommand kCommands[] = {
    {.Name = "rotate", .MenuCaption = "&Rotate", .Caption = "Rotate", .Menu = TCommandMenu::Functions,
     .MenuOrder = 100, .Shortcut = "Ctrl+R", .Enabled = CommandSelected,
     .Run = [](C c, A) { Change(c, [&c](TEditTransaction& t) { RotateSelection(t, c.RotationAngle()); }); }},
    {.Name = "mirror-h", .MenuCaption = "Mirror &horizontal", .Caption = "Mirror horizontal",
     .Menu = TCommandMenu::Functions, .MenuOrder = 200, .Shortcut = "Ctrl+H", .Enabled = CommandSelected,
     .Run = [](C c, A) { Change(c, [](TEditTransaction& t) { MirrorSelection(t, TMirrorAxis::Horizontal); }); },
     .Aliases = {"mirror-horizontal"}},
    {.Name = "mirror-v", .MenuCaption = "Mirror &vertical", .Caption = "Mirror vertical",
     .Menu = TCommandMenu::Functions, .MenuOrder = 210, .Shortcut = "Ctrl+T", .Enabled = CommandSelected,
     .Run = [](C c, A) { Change(c, [](TEditTransaction& t) { MirrorSelection(t, TMirrorAxis::Vertical); }); },
     .Aliases = {"mirror-vertical"}},
    {.Name = "group", .MenuCaption = "Build &group", .Caption = "Build group", .Menu = TCommandMenu::Functions,
     .MenuOrder = 300, .Shortcut = "Ctrl+G", .Enabled = SeveralUnits,
     .Run = [](C c, A) { Change(c, [](TEditTransaction& t) { BuildGroup(t); }); }, .Aliases = {"build-group"}},
    {.Name = "ungroup", .MenuCaption = "Split gro&up", .Caption = "Split group", .Menu = TCommandMenu::Functions,
     .MenuOrder = 310, .Shortcut = "Ctrl+U",
     .Enabled = [](Q q, A) { return DescribeSelectionGroups(q.List()).AnyGrouped; },
     .Run = [](C c, A) { Change(c, [](TEditTransaction& t) { SplitGroup(t); }); }, .Aliases = {"split-group"}},
    {.Name = "change-side", .MenuCaption = "Change board side", .Caption = "Change board side",
     .Menu = TCommandMenu::Functions, .MenuOrder = 400, .Shortcut = "Ctrl+W", .Enabled = CommandSelected,
     .Run = [](C c, A) { Change(c, [](TEditTransaction& t) { ChangeBoardSide(t); }); },
     .Aliases = {"change-board-side"}},
    // The main menu and the element menu show it as a submenu of the layers.
    {.Name = "set-layer", .MenuCaption = "Set to layer", .Caption = "Set to layer", .Menu = TCommandMenu::Functions,
     .MenuOrder = 410, .Argument = TCommandArgument::Layer, .ArgumentName = "L",
     .Enabled =
         [](Q q, A layer) {
           // The argument's first character is read as a digit, so "3" gives layer 3. Inner layers
           // are refused while the project's view has no inner layers.
           const int l = layer[0] - '0';
           if ((l == lyI1 || l == lyI2) && q.Project().View.Innenlagen == 0) return false;
           // Any other layer is enabled as soon as something is selected.
           return q.AnySelected();
         },
     .Run = [](C c, A layer) { Change(c, [&](TEditTransaction& t) { SetSelectionLayer(t, layer[0] - '0'); }); },
     .Aliases = {"set-layer-"}},
    {.Name = "snap-to-grid", .MenuCaption = "&Adjust to grid", .Menu = TCommandMenu::Functions, .MenuOrder = 500,
     .Enabled = CommandSelected,
     .Run =
         [](C c, A) {
           // Each point of the selection passes through the view's grid snap; c is captured by
           // reference because the snap runs during this call.
           Change(c, [&c](TEditTransaction& t) {
             SnapSelectionToGrid(t, [&c](TFloatPoint p) { return c.View().SnapToGrid(p); });
           });
         }},
    // The align menu of the tool bar.
    {.Name = "align-top", .Enabled = SeveralUnits, .Run = AlignRun<TAlign::Top>},
    {.Name = "align-bottom", .Enabled = SeveralUnits, .Run = AlignRun<TAlign::Bottom>},
    {.Name = "align-left", .Enabled = SeveralUnits, .Run = AlignRun<TAlign::Left>},
    {.Name = "align-right", .Enabled = SeveralUnits, .Run = AlignRun<TAlign::Right>},
    {.Name = "align-hcentre", .Enabled = SeveralUnits, .Run = AlignRun<TAlign::HorizontalCentre>},
    {.Name = "align-vcentre", .Enabled = SeveralUnits, .Run = AlignRun<TAlign::VerticalCentre>},
    // The element menu's "Select: NAME".
    {.Name = "select-name", .Caption = "Select: ", .Argument = TCommandArgument::Text, .ArgumentName = "NAME",
     .Enabled = [](Q q, A) { return !q.List().empty(); },
     .Run = [](C c, A name) { c.ChangeSelection([&name](ElementList& list) { SelectByName(list, name); }); }},
};

}  // namespace

// The span refers to the static table, so it stays valid for the whole run of the program.
std::span<const TEditorCommand> TransformCommands() { return kCommands; }

}  // namespace corvane
