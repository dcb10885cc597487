// Special forms and the footprint wizard: the editor's commands of this family.

#include "edit/command_context.h"
#include "edit/command_table.h"
#include "edit/shape_commands.h"

namespace corvane {

namespace {

using C = TCommandContext&;
using A = const std::string&;

// Both leave the current mode as its tool button would.
const TEditorCommand kCommands[] = {
    {.Name = "special-form", .Enabled = CommandAlways,
     .Run = [](C c, A) { c.SwitchMode(ToolMode::SpecialForm, false); }},
    {.Name = "footprint-wizard", .MenuCaption = "Footprint-Wizard...", .Enabled = CommandAlways,
     .Run =
         [](C c, A) {
           c.SwitchMode(ToolMode::Edit, false, false);
           const bool place = FootprintWizardToClipboard(c.Host(), c.Clipboard(), c.Layers().AktiverLayer);
           c.Response().SelectionChanged = true;  // "Paste" follows the clipboard
           if (place) c.Run("paste");
         }},
};

}  // namespace

std::span<const TEditorCommand> ShapeCommands() { return kCommands; }

}  // namespace corvane
