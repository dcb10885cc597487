/*
 * Builds a TViewMouseEvent from raw input, converting the surface pixel to a world point twice:
 * once raw and once snapped to the grid. Click keeps its default of false here.
 */
#include "edit/view_mouse_event.h"

namespace corvane {

TViewMouseEvent MakeViewMouseEvent(const TBoardView& view, TViewMouseAction action, TIntPoint surface,
                                   uint8_t button, uint8_t buttons, bool shift, bool ctrl, bool alt) {
  TViewMouseEvent e;
  e.Action = action;
  e.Button = button;
  e.Buttons = buttons;
  e.Surface = surface;
  e.World = view.DeviceToWorld(surface, false);
  e.Snapped = view.DeviceToWorld(surface, true);
  e.Shift = shift;
  e.Ctrl = ctrl;
  e.Alt = alt;
  return e;
}

}  // namespace corvane
