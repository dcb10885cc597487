#pragma once
// The names of the whole-selection commands (rotate, mirror, align, snap to
// grid, groups, layers, select by name) as menus and scripts give them, with
// their arguments.

#include <optional>
#include <string>

#include "edit/commands_align.h"

namespace corvane {

enum class TTransformKind {
  Rotate,
  MirrorHorizontal,
  MirrorVertical,
  Align,
  SnapToGrid,
  BuildGroup,
  SplitGroup,
  ChangeBoardSide,
  SetLayer,
  SelectName,
};

struct TTransformCommand {
  TTransformKind Kind = TTransformKind::Rotate;
  TAlign Align = TAlign::Top;  // Align
  int Layer = 0;               // SetLayer: 1..7
  std::string Name;            // SelectName: not empty
};

// "rotate", "mirror-h", "mirror-v", "align-top" .. "align-vcentre",
// "snap-to-grid", "group", "ungroup", "change-side", "set-layer L",
// "select-name NAME" (the rest of the line after one blank); the element
// menu's names "mirror-horizontal", "mirror-vertical", "build-group",
// "split-group", "change-board-side" and "set-layer-L" as well. None for any
// other name or a malformed argument.
std::optional<TTransformCommand> ParseTransformCommand(const std::string& name);

}  // namespace corvane
