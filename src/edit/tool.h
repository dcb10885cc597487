#pragma once
// TTool: one tool mode of the editor. Each mode is its own small class; the
// editor creates the one of the current mode (MakeTool) and hands it the
// input. Handlers default to "nothing to do".

#include <memory>

#include "edit/editor_types.h"
#include "edit/keyboard.h"
#include "edit/view_mouse_event.h"

namespace corvane {

class TToolContext;

class TTool {
 public:
  explicit TTool(TToolContext& context) : context_(context) {}
  virtual ~TTool() = default;
  TTool(const TTool&) = delete;
  TTool& operator=(const TTool&) = delete;

  // The mode's entry actions, after the common ones of every mode.
  virtual void Enter() {}
  // Ends a running gesture cleanly (mode change, board switch, Escape).
  virtual void Leave() {}
  virtual void Mouse(const TViewMouseEvent& event) { (void)event; }
  // A key while this mode is current; true when the mode took it.
  virtual bool Key(TKey key, TModifiers modifiers) {
    (void)key;
    (void)modifiers;
    return false;
  }
  // A gesture runs (a frame, a move, a track being drawn).
  virtual bool Busy() const { return false; }
  // The corners of the track or zone being drawn; -1 while none is drawn.
  virtual int DrawnCorners() const { return -1; }
  // The list index of the track or zone being drawn; -1 while none is drawn.
  virtual long DrawnElement() const { return -1; }
  // Delete while drawing: removes the last corner of the track or zone.
  virtual void RemoveLastCorner() {}
  // The bend mode or the current sizes changed (keys, size fields): the
  // mode's feedback follows.
  virtual void InputsChanged() {}
  // Elements were added to, removed from or reordered in the list by a
  // change (not undo or a board switch, which end the gesture with Leave):
  // the mode drops or finds again what it points at.
  virtual void ListChanged() {}
  // A command is about to change the board: a gesture of the held button
  // (a frame, a move, a corner drag) ends without its change, so that
  // nothing of it outlives the elements it points at. What the mode draws
  // between clicks (a track, a zone, a pending text) goes on.
  virtual void CancelGesture() {}
  // The board the tool worked on was replaced behind the editor's back: the
  // tool lets go of everything without touching any list.
  virtual void Abandon() { Leave(); }
  virtual THint Hint() const = 0;
  virtual TCursorKind Cursor() const { return TCursorKind::Arrow; }

 protected:
  TToolContext& context_;
};

// The tool of a mode.
std::unique_ptr<TTool> MakeTool(ToolMode mode, TToolContext& context);

}  // namespace corvane
