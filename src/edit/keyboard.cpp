/*
 * Maps a key, its modifiers and the tool state to one TKeyAction value. Fixed keys are handled in
 * a switch, and letters fall through to the hotkey table, which picks a tool button. Arrow keys
 * either change the current tool sizes or move the selection. Delete combines deleting the
 * selection with removing the last drawn corner. Nothing here touches the board or the window; the
 * caller carries out the returned action.
 */
#include "edit/keyboard.h"

#include "core/layers.h"
#include "edit/tool_modes.h"

namespace corvane {

namespace {

TKeyAction Make(TKeyActionKind kind) {
  TKeyAction a;
  a.Kind = kind;
  return a;
}

TKeyAction SwitchTo(ToolMode mode, bool photoView = false) {
  TKeyAction a = Make(TKeyActionKind::SwitchMode);
  a.Mode = mode;
  a.ShowPhotoView = photoView;
  return a;
}

TKeyAction LayerAction(TKeyActionKind kind, int layer) {
  TKeyAction a = Make(kind);
  a.Layer = layer;
  return a;
}

// x and y steps of an arrow key: Right and Up count positive.
struct Arrow {
  int dx = 0;
  int dy = 0;
};

Arrow ArrowOf(TKey key) {
  switch (key) {
    case TKey::Left: return {-1, 0};
    case TKey::Right: return {1, 0};
    case TKey::Up: return {0, 1};
    case TKey::Down: return {0, -1};
    default: return {};
  }
}

// The sizes after an arrow key in a size-changing mode, or false when the
// change would leave the limits (the key is then ignored).
bool ChangedSizes(ToolMode mode, Arrow arrow, int32_t step, TToolSizes& sizes) {
  // Sums are taken in 64 bits so adding a step cannot overflow int32 before the limit check.
  const auto within = [](int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; };
  // In the Track mode every arrow changes the width: Right and Up widen it, Left and Down narrow
  // it.
  const int64_t along = static_cast<int64_t>(arrow.dx + arrow.dy) * step;  // one of dx, dy is 0
  switch (mode) {
    case ToolMode::Track: {
      const int64_t w = sizes.TrackWidth + along;
      if (!within(w, 0, kMaxTrackWidth)) return false;
      sizes.TrackWidth = static_cast<int32_t>(w);
      return true;
    }
    case ToolMode::Pad: {
      // Left and Right change the drill, Up and Down the outer diameter; e.g. drill 60 with outer
      // 65 refuses Ctrl+Right, since drill 70 would exceed outer.
      const int64_t drill = sizes.PadDrill + static_cast<int64_t>(arrow.dx) * step;
      const int64_t outer = sizes.PadOuter + static_cast<int64_t>(arrow.dy) * step;
      if (drill < 0 || drill > outer || outer > kMaxPadOuter) return false;
      sizes.PadDrill = static_cast<int32_t>(drill);
      sizes.PadOuter = static_cast<int32_t>(outer);
      return true;
    }
    case ToolMode::SmdPad: {
      const int64_t w = sizes.SmdWidth + static_cast<int64_t>(arrow.dx) * step;
      const int64_t h = sizes.SmdHeight + static_cast<int64_t>(arrow.dy) * step;
      if (!within(w, 0, kMaxSmdSide) || !within(h, 0, kMaxSmdSide)) return false;
      sizes.SmdWidth = static_cast<int32_t>(w);
      sizes.SmdHeight = static_cast<int32_t>(h);
      return true;
    }
    default: return false;
  }
}

bool ChangesSizes(const TKeyContext& c) {
  return (c.Mode == ToolMode::Track && c.Drawing) || c.Mode == ToolMode::Pad || c.Mode == ToolMode::SmdPad;
}

TKeyAction ArrowAction(Arrow arrow, bool ctrl, const TKeyContext& c) {
  if (ChangesSizes(c)) {
    TKeyAction a = Make(TKeyActionKind::ChangeSizes);
    a.Sizes = c.Sizes;
    // A refused change gives Ignored, not NotHandled, so the key is still taken.
    if (!ChangedSizes(c.Mode, arrow, ctrl ? kCtrlSizeStep : 1, a.Sizes)) return Make(TKeyActionKind::Ignored);
    return a;
  }
  // Without a selection there is nothing to move and no undo step to take.
  if (!c.AnySelected) return Make(TKeyActionKind::Ignored);
  // Ctrl moves by one world unit, otherwise by the grid step; with grid 127, Down gives Dy = -127.
  const double step = ctrl ? 1.0 : c.Grid;
  TKeyAction a = Make(TKeyActionKind::MoveSelection);
  a.Dx = arrow.dx * step;
  a.Dy = arrow.dy * step;
  return a;
}

TKeyAction DeleteAction(const TKeyContext& c) {
  TKeyAction a = Make(TKeyActionKind::Delete);
  // Deleting is not available in the Connections mode; with nothing selected
  // it would only take an empty undo step.
  a.DeleteSelection = c.AnySelected && c.Mode != ToolMode::Connections;
  // A corner is removed only while at least two are drawn.
  a.RemoveLastCorner = DrawsCorners(c.Mode) && c.Drawing && c.DrawnCorners >= 2;
  if (!a.DeleteSelection && !a.RemoveLastCorner) return Make(TKeyActionKind::Ignored);
  return a;
}

}  // namespace

TKeyAction DrawingAreaKeyAction(TKey key, TModifiers modifiers, const TKeyContext& context,
                                const THotkeys& hotkeys) {
  // A default TKeyAction is NotHandled.
  if (modifiers.Alt) return {};
  const TKeyContext& c = context;
  switch (key) {
    case TKey::Space: {
      if (!DrawsCorners(c.Mode) || !c.Drawing) return {};
      TKeyAction a = Make(TKeyActionKind::NextBendMode);
      // An out-of-range BendMode counts as 0; the modes cycle 0, 1, 2, 3, 4, 0.
      const int current = c.BendMode >= 0 && c.BendMode < kBendModeCount ? c.BendMode : 0;
      a.BendMode = (current + 1) % kBendModeCount;
      return a;
    }
    case TKey::Left:
    case TKey::Right:
    case TKey::Up:
    case TKey::Down: return ArrowAction(ArrowOf(key), modifiers.Ctrl, c);
    case TKey::Delete: return DeleteAction(c);
    case TKey::Digit0: return Make(TKeyActionKind::SetOriginAtMouse);
    case TKey::F1: return LayerAction(TKeyActionKind::SetActiveLayer, lyC1);
    case TKey::F2: return LayerAction(TKeyActionKind::SetActiveLayer, lyS1);
    case TKey::F3: return LayerAction(TKeyActionKind::SetActiveLayer, lyC2);
    case TKey::F4: return LayerAction(TKeyActionKind::SetActiveLayer, lyS2);
    case TKey::F5: return LayerAction(TKeyActionKind::ToggleLayerVisible, lyC1);
    case TKey::F6: return LayerAction(TKeyActionKind::ToggleLayerVisible, lyS1);
    case TKey::F7: return LayerAction(TKeyActionKind::ToggleLayerVisible, lyC2);
    case TKey::F8: return LayerAction(TKeyActionKind::ToggleLayerVisible, lyS2);
    case TKey::F12:
      // F12 is taken even when the command is disabled, as Ignored.
      return Make(c.ThroughPadEnabled ? TKeyActionKind::ThroughPad : TKeyActionKind::Ignored);
    // Ctrl+Escape is left to the menu shortcuts.
    case TKey::Escape: return modifiers.Ctrl ? TKeyAction{} : SwitchTo(ToolMode::Edit);
    default: break;
  }
  const char letter = KeyLetter(key);
  // Letters with Ctrl, and keys neither in the switch nor letters, are left to others.
  if (letter == 0 || modifiers.Ctrl) return {};
  const int row = hotkeys.RowOfLetter(letter);
  // A letter that no row uses is not handled.
  if (row < 0) return {};
  const TToolModeEntry& button = ToolButtons()[static_cast<std::size_t>(row)];
  return SwitchTo(button.Mode, button.ShowsPhotoView);
}

}  // namespace corvane
