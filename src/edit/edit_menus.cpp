/*
 * Builds the Edit mode's context menus as trees of TMenuItem. Each entry carries its command
 * string, a caption from the command table and an enabled state that needs both a local rule and
 * TEditor::CommandEnabled. The corner menu's rules come from the element's type and corner count,
 * and the element menu adds submenus for the layers and the origin.
 */
#include "edit/edit_menus.h"

#include "core/layers.h"
#include "edit/command_table.h"
#include "edit/editor.h"

namespace corvane {

namespace {

// The context-menu caption of a command line's command ("select-name R1": "Select: ").
std::string CaptionOf(const std::string& command) {
  const TEditorCommand* c = FindEditorCommand(command).Command;
  // When the whole command line finds no command, the word before the first space is looked up
  // alone; with no space, substr keeps the whole string.
  if (!c) c = EditorCommandNamed(command.substr(0, command.find(' ')));
  // An unknown command gets an empty caption.
  return c ? c->Caption : "";
}

TMenuItem Entry(const TEditor& editor, const std::string& command, bool rule = true) {
  TMenuItem item;
  item.Command = command;
  item.Caption = CaptionOf(command);
  // A false rule disables the entry without asking the editor.
  item.Enabled = rule && editor.CommandEnabled(command);
  return item;
}

TMenuItem Submenu(const char* caption, std::vector<TMenuItem> items) {
  TMenuItem item;
  item.Caption = caption;
  item.Items = std::move(items);
  return item;
}

}  // namespace

std::vector<TMenuItem> CornerMenu(const TEditor& editor, const TObjekt& e, int node) {
  const std::size_t corners = e.Punkte.size();
  const bool track = e.Typ == otLeiterbahn;
  // A track keeps at least two corners and a zone three: a three-corner track offers removal, a
  // three-corner zone does not.
  const bool removable = track ? corners > 2 : corners > 3;
  // Splitting needs an inner node of a track: with four corners, only nodes 1 and 2 qualify.
  const bool inner = track && node > 0 && static_cast<std::size_t>(node) + 1 < corners;
  return {Entry(editor, "remove-corner", removable), Entry(editor, "add-corner"), Entry(editor, "corner-to-grid"),
          Entry(editor, "all-corners-to-grid"), Entry(editor, "split-track", inner)};
}

std::vector<TMenuItem> ElementMenu(const TEditor& editor, const std::string& selectName, bool innerLayers,
                                   bool propertiesShown) {
  TMenuItem properties = Entry(editor, "properties");
  properties.Checkable = true;
  properties.Checked = propertiesShown;
  // The command carries the name: "select-name R1".
  const std::string selectCommand = "select-name " + selectName;
  TMenuItem select = Entry(editor, selectCommand, !selectName.empty());
  select.Suffix = selectName;
  std::vector<TMenuItem> layers;
  // One entry per layer number from lyC1 to lyO, each with its own command "set-layer-N".
  for (int layer = lyC1; layer <= lyO; ++layer) {
    const bool inner = layer == lyI1 || layer == lyI2;
    const std::string command = "set-layer-" + std::to_string(layer);
    TMenuItem item;
    item.Command = command;
    item.Caption = LayerLabelEnglish(layer);
    item.Enabled = (!inner || innerLayers) && editor.CommandEnabled(command);
    layers.push_back(item);
  }
  std::vector<TMenuItem> items = {properties};
  for (const char* name : {"copy", "cut", "paste", "duplicate", "tile", "delete", "name"})
    items.push_back(Entry(editor, name));
  items.push_back(select);
  for (const char* name : {"rotate", "mirror-horizontal", "mirror-vertical", "change-board-side"})
    items.push_back(Entry(editor, name));
  // The set-layer command must be in the table; its caption names the submenu.
  items.push_back(Submenu(EditorCommandNamed("set-layer")->Caption, std::move(layers)));
  for (const char* name : {"build-group", "split-group"}) items.push_back(Entry(editor, name));
  items.push_back(Submenu("Set origin", {Entry(editor, "origin-top-left"), Entry(editor, "origin-bottom-left"),
                                         Entry(editor, "origin-click")}));
  return items;
}

}  // namespace corvane
