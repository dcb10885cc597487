#include "edit/edit_menus.h"

#include "core/layers.h"
#include "edit/editor.h"

namespace corvane {

namespace {

TMenuItem Entry(const TEditor& editor, const char* command, const char* caption, bool rule = true) {
  TMenuItem item;
  item.Command = command;
  item.Caption = caption;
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
  const bool removable = track ? corners > 2 : corners > 3;
  const bool inner = track && node > 0 && static_cast<std::size_t>(node) + 1 < corners;
  return {Entry(editor, "remove-corner", "Remove corner", removable), Entry(editor, "add-corner", "Add corner"),
          Entry(editor, "corner-to-grid", "Adjust corner to grid"),
          Entry(editor, "all-corners-to-grid", "Adjust all corners to grid"),
          Entry(editor, "split-track", "Split track", inner)};
}

std::vector<TMenuItem> ElementMenu(const TEditor& editor, const std::string& selectName, bool innerLayers,
                                   bool propertiesShown) {
  TMenuItem properties = Entry(editor, "properties", "Properties");
  properties.Checkable = true;
  properties.Checked = propertiesShown;
  // The command carries the name: "select-name R1".
  const std::string selectCommand = "select-name " + selectName;
  TMenuItem select = Entry(editor, selectCommand.c_str(), "Select: ", !selectName.empty());
  select.Suffix = selectName;
  std::vector<TMenuItem> layers;
  for (int layer = lyC1; layer <= lyO; ++layer) {
    const bool inner = layer == lyI1 || layer == lyI2;
    const std::string command = "set-layer-" + std::to_string(layer);
    TMenuItem item;
    item.Command = command;
    item.Caption = LayerLabelEnglish(layer);
    item.Enabled = (!inner || innerLayers) && editor.CommandEnabled(command);
    layers.push_back(item);
  }
  return {properties,
          Entry(editor, "copy", "Copy"),
          Entry(editor, "cut", "Cut"),
          Entry(editor, "paste", "Paste"),
          Entry(editor, "duplicate", "Duplicate"),
          Entry(editor, "tile", "Tile..."),
          Entry(editor, "delete", "Delete"),
          Entry(editor, "name", "Name..."),
          select,
          Entry(editor, "rotate", "Rotate"),
          Entry(editor, "mirror-horizontal", "Mirror horizontal"),
          Entry(editor, "mirror-vertical", "Mirror vertical"),
          Entry(editor, "change-board-side", "Change board side"),
          Submenu("Set to layer", std::move(layers)),
          Entry(editor, "build-group", "Build group"),
          Entry(editor, "split-group", "Split group"),
          Submenu("Set origin", {Entry(editor, "origin-top-left", "Set to top/left"),
                                 Entry(editor, "origin-bottom-left", "Set to bottom/left"),
                                 Entry(editor, "origin-click", "Set to click-position")})};
}

}  // namespace corvane
