#pragma once
// The tool modes, one entry each: what the mode bar's button shows, the
// command line's name, the default hotkey, the hint and cursor before a
// gesture, whether points snap to the grid, and the tool that carries the
// mode out. The buttons come first, in the order of the mode bar (also the
// order of the hotkey list and of the hotkeys in the settings); the paste
// placement, which has no button, comes last. A new mode is one entry here
// (and its tool class).

#include <memory>
#include <span>

#include "edit/editor_types.h"
#include "edit/tool_mode.h"

namespace corvane {

class TTool;
class TToolContext;

struct TToolModeEntry {
  ToolMode Mode = ToolMode::Edit;
  // The "Photoview" button is not a mode of its own: it selects the Zoom
  // mode and shows the photo view window.
  bool ShowsPhotoView = false;
  const char* Caption = "";     // English caption of the button and the hotkey list
  const char* Name = "";        // the command line's `mode NAME`; "" for none
  const char* Button = "";      // object name of the mode bar's button; "" for none
  const char* Icon = "";        // the button's icon (resource name)
  const char* ButtonHint = "";  // English tool tip "short|long" of the button
  char Hotkey = 0;              // default letter; the first button has Escape
  THint IdleHint = THint::None; // the help line before a gesture (the tool may show others)
  TCursorKind Cursor = TCursorKind::Arrow;
  // Points snap to the grid (unless Ctrl is held) and, in the drawing modes,
  // the cross-hair follows the pointer.
  bool SnapsToGrid = false;
  bool CrossHair = false;
  std::unique_ptr<TTool> (*Make)(TToolContext& context) = nullptr;
};

// Every entry: the buttons in their order, then the modes without a button.
std::span<const TToolModeEntry> ToolModes();
// The buttons (and hotkey rows) alone, in their order.
std::span<const TToolModeEntry> ToolButtons();
// The entry of a mode (its own button's, not the photo view's).
const TToolModeEntry& ToolModeEntry(ToolMode mode);
// The entry of a command line name; nullptr for an unknown name.
const TToolModeEntry* ToolModeNamed(std::string_view name);

}  // namespace corvane
