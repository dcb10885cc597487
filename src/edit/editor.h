#pragma once
// TEditor: the interaction of the drawing area without a window. It owns the
// tool mode and the interaction state, takes mouse events, keys and commands
// and answers with what happened (TEditorResponse): areas to repaint,
// changes of the list, the selection or the view, the feedback to draw, the
// cursor, the help-line hint and the coordinate read-out. Every change of the
// board goes through an edit transaction (Begin), whose report lands in the
// response. The window and the command line drive the same editor.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/clipboard.h"
#include "core/project.h"
#include "core/undo.h"
#include "edit/edit_transaction.h"
#include "edit/editor_host.h"
#include "edit/editor_types.h"
#include "edit/hotkeys.h"
#include "edit/keyboard.h"
#include "edit/live_drc.h"
#include "edit/pick_element.h"
#include "edit/tool_context.h"
#include "edit/tool_mode.h"
#include "edit/view_mouse_event.h"
#include "render/board_view.h"
#include "geom/element_index.h"
#include "geom/text_strokes.h"
#include "render/feedback.h"

namespace corvane {

class TTool;

class TEditor : private TChangeListener {
 public:
  TEditor(TProject& project, TBoardView& view, TUndoControl& undo, TZwischenablage& clipboard,
          const THotkeys& hotkeys, TEditorHost& host);
  ~TEditor() override;
  TEditor(const TEditor&) = delete;
  TEditor& operator=(const TEditor&) = delete;

  // --- input ---
  TEditorResponse Mouse(const TViewMouseEvent& event);
  // A key of the drawing area (the keyboard handler's keys); keys go to a
  // running gesture first.
  TEditorResponse Key(TKey key, TModifiers modifiers);
  // Whether the last Key was taken (by the running gesture or the keyboard
  // handler); a key not taken is left to the menu shortcuts.
  bool KeyTaken() const { return lastKeyAction_ != TKeyActionKind::NotHandled; }
  // Space pressed and released: the temporary Zoom mode.
  TEditorResponse SpaceDown();
  TEditorResponse SpaceUp();
  // Chooses a mode as its tool button does; `cutout` is the cutout button
  // (Zone mode drawing keep-out areas).
  TEditorResponse SelectMode(ToolMode mode, bool cutout = false);
  // A command of the table by name, with its argument ("rotate",
  // "set-layer 3"; edit/command_table.h); it runs when enabled. `handled`
  // tells whether the name is known.
  TEditorResponse Command(const std::string& name, bool* handled = nullptr);
  // Whether a command is enabled now (menus, context menus).
  bool CommandEnabled(const std::string& name) const;
  // Ends a running gesture cleanly: before a board switch, opening or closing
  // a project, a dialog.
  TEditorResponse EndGesture();
  // The view was scrolled or zoomed by the window: the feedback is drawn again.
  TEditorResponse ViewMoved();
  // Automatic scrolling while the left button is held near an edge of the
  // visible part: the window calls Tick on a timer while AutoScrollWanted.
  bool AutoScrollWanted() const;
  TEditorResponse AutoScrollTick();
  // The pointer left the drawing area.
  void PointerLeft();
  // The active board, its list or its view were replaced behind the editor's
  // back (board switch, file opened, undo of another kind): state that
  // points into the list is dropped.
  void BoardReplaced();

  // --- what the window shows ---
  ToolMode Mode() const { return state_.Mode; }
  const TInteractionState& State() const { return state_; }
  const TFeedback& Feedback() const { return feedback_; }
  TCursorKind Cursor() const;
  THint Hint() const;
  const TCoordinateDisplay& Coordinates() const { return coordinates_; }
  bool CutoutDown() const { return project_.View.Sperrflaeche; }
  // The solder-mask view is on (Solder mask mode, kept by the temporary Zoom).
  bool SolderMaskView() const { return solderView_; }
  // The last hotkey asked for the photo view (the "Photoview" row).
  bool PhotoViewRequested() const { return showPhotoView_; }
  bool Busy() const;
  // A track is being drawn (undo and redo are refused meanwhile).
  bool TrackBeingDrawn() const;
  // The list index of the track or zone being drawn, -1 when none is.
  long DrawnElement() const;

  // --- settings and current values ---
  TEditorOptions& Options() { return options_; }
  TToolSizes& Sizes() { return sizes_; }
  const TToolSizes& Sizes() const { return sizes_; }
  int32_t& Clearance() { return clearance_; }
  int32_t Clearance() const { return clearance_; }
  // The autorouter's track width and distance (world units; 0.4 mm and 0.2 mm
  // at the start) and its status text, reported to the host on each change
  // with the search window being tried (world units), if any.
  int32_t& RouteWidth() { return routeWidth_; }
  int32_t& RouteDistance() { return routeDistance_; }
  const std::string& RouteStatus() const { return routeStatus_; }
  // The check mark "Through pad": new pads on copper layers are through-plated.
  bool& ThroughPad() { return throughPad_; }
  bool ThroughPad() const { return throughPad_; }
  // "Through pad" is enabled: nothing selected, or a selected pad on a copper layer.
  bool ThroughPadEnabled() const;
  // The current sizes changed from outside the editor (size fields, presets):
  // the feedback of the current mode follows.
  TEditorResponse SizesEdited();
  // The angle Rotate turns the selection by (degrees, clockwise on screen) and
  // the user angle of the angle menu's last entry (settings "RotWinkel" and
  // "UserRotWinkel", stored in tenths of a degree).
  double RotationAngle() const { return rotationAngle_; }
  void SetRotationAngle(double degrees) { rotationAngle_ = degrees; }
  double UserRotationAngle() const { return userRotationAngle_; }
  void SetUserRotationAngle(double degrees) { userRotationAngle_ = degrees; }
  // The check while drawing ("DRCLive", off at the start): after every
  // committed edit the rules run for the elements it touched; their
  // violations are the live markers until the next edit. Undo, redo and a
  // board change clear them, a mode change keeps them. The responses repaint
  // the areas of markers that came or went.
  TEditorResponse SetLiveDrc(bool on);
  bool LiveDrcOn() const { return liveDrc_.On(); }
  void SetDrcRules(const TDrcRules& rules) { liveDrc_.SetRules(rules); }
  const TDrcRules& DrcRules() const { return liveDrc_.Rules(); }
  const std::vector<TDrcViolation>& LiveViolations() const { return liveDrc_.Violations(); }

  // --- the board and the values the window and the command line reach ---
  TProject& Project() { return project_; }
  bool HasBoard() const { return project_.HasActiveBoard(); }
  ElementList& List() { return project_.ActiveElements(); }
  TBoardView& View() { return view_; }
  TElementIndex& Index() { return index_; }
  TLayerState Layers() const { return project_.LayerState(); }
  // The feedback the window adds to (a macro dragged over the drawing area).
  TFeedback& MutableFeedback() { return feedback_; }
  // The bend mode of the next track corner (0..4).
  void SetBendMode(int mode) { state_.BendMode = mode; }
  // Begins a change of the active board (undo step, modified mark, repaint
  // of the changed areas, index, command states: all from its report).
  // Without recordUndo the change records no undo step (a command the
  // program does not undo), but everything else happens as usual.
  std::unique_ptr<TEditTransaction> Begin(bool recordUndo = true);
  // Runs `edit` inside one transaction, commits it and returns what it did:
  // changes made by the window (size fields, a dropped macro) take the same
  // repaint path as the editor's own.
  TEditorResponse Change(const std::function<void(TEditTransaction&)>& edit, bool recordUndo = true);
  // PickElement on the active board at a world point.
  long Pick(TFloatPoint world, bool copperOnly);
  // The rubber-band connection under a world point: the indices of the two
  // pads it joins. The Track mode highlights them before its first click.
  // The router sets the classification; while none is set nothing is
  // highlighted.
  using TConnectionHover = std::function<std::optional<std::pair<long, long>>(TFloatPoint world)>;
  void SetConnectionHover(TConnectionHover hover) { connectionHover_ = std::move(hover); }
  // Selection flags of the list, to repaint the elements whose selection
  // changed afterwards (SelectionChangedFrom).
  std::vector<uint8_t> SelectionFlags() const;
  void SelectionChangedFrom(const std::vector<uint8_t>& before);
  // The same by the elements' ids, for changes that add or remove elements.
  std::vector<ObjRef> SelectedIds() const;
  void SelectionChangedFromIds(std::vector<ObjRef> before);
  // Whether the properties panel is shown (the window tells).
  bool PropertiesShown() const { return propertiesShown_; }
  void SetPropertiesShown(bool on) { propertiesShown_ = on; }
  // The numbering counter of texts ("Start at:").
  int32_t TextCounter() const { return textCounter_; }
  void SetTextCounter(int32_t n) { textCounter_ = n; }
  // Makes the strokes of a new text (GenerateTextStrokes); false when none
  // resulted. Tests put in one that fails.
  using TTextGenerator = bool (*)(TObjekt& text, const TTextEditorState& editor);
  TTextGenerator& TextGenerator() { return textGenerator_; }
  // Applies a view change made outside a tool (the check panel's zoom).
  void ViewChangedByTool() {
    response_.ViewChanged = true;
    response_.RepaintAll = true;
  }

 private:
  // The commands and the tools reach the editor through these.
  friend class TCommandQuery;
  friend class TCommandContext;
  friend class TToolContext;

  void SetCoordinates(const TCoordinateDisplay& c);
  // Removes every kind of feedback from the screen.
  void EraseFeedback();
  // Moves every selected element by (dx, dy) as one change (arrow keys, the
  // end of a move gesture).
  void MoveSelection(double dx, double dy);
  void SetRouteStatus(std::string status, const std::optional<TIntRect>& window = std::nullopt) {
    routeStatus_ = std::move(status);
    host_.RouteStatusChanged(routeStatus_, window);
  }
  // The commands chosen from a context menu during the last mouse event run after it.
  void RunQueuedCommands(TEditorResponse& response);

  void BoardChanged(const TBoardChangeReport& report) override;
  TEditorResponse Finish();
  // Before a command changes the board: the gesture of a held button ends.
  void CancelHeldGesture();
  // Feedback that points at elements no longer in the list is dropped.
  void DropStaleFeedback();
  // The candidates that lie wholly outside the board go into the response.
  void CountOutside();
  // The live markers go, their areas are repainted, pending checks dropped.
  void DropLiveMarkers();
  TViewMouseEvent Confine(const TViewMouseEvent& e) const;
  void UpdateCoordinates(const TViewMouseEvent& e);
  // Runs a command of the table without asking its enable rule; false for an unknown name.
  bool RunCommand(const std::string& name);
  TKeyContext KeyContext() const;
  void EnterMode(ToolMode mode, bool cutout);

  TProject& project_;
  TBoardView& view_;
  TUndoControl& undo_;
  TZwischenablage& clipboard_;
  const THotkeys& hotkeys_;
  TEditorHost& host_;
  TEditorOptions options_;
  TToolSizes sizes_;
  int32_t clearance_ = kDefaultClearance;
  int32_t routeWidth_ = 40;
  int32_t routeDistance_ = 20;
  std::string routeStatus_ = "Ready";
  TInteractionState state_;
  TFeedback feedback_;
  TCoordinateDisplay coordinates_;
  TElementIndex index_;
  std::unique_ptr<TTool> tool_;
  TEditorResponse response_;
  TUndoControl noUndo_;
  bool spaceZoom_ = false;  // the Zoom mode is the temporary one of Space
  bool solderView_ = false;
  bool showPhotoView_ = false;
  bool rememberedCutout_ = false;
  bool throughPad_ = false;
  double rotationAngle_ = 45.0;
  double userRotationAngle_ = 22.5;
  TKeyActionKind lastKeyAction_ = TKeyActionKind::NotHandled;
  std::optional<TViewMouseEvent> lastEvent_;
  TIntPoint lastRightClick_{};
  long menuElement_ = -1;
  int menuNode_ = -1;
  bool propertiesShown_ = false;
  int32_t textCounter_ = 0;
  TTextDialogParams lastTextParams_;
  TTextGenerator textGenerator_ = GenerateTextStrokes;
  // Middle-button panning: viewport point and scroll positions at the press.
  bool panning_ = false;
  TIntPoint panStart_{};
  int32_t panH_ = 0;
  int32_t panV_ = 0;
  TConnectionHover connectionHover_;
  // What the tools may use, and the commands they chose from context menus.
  TToolContext toolContext_{*this};
  std::vector<std::string> queuedCommands_;
  // The last pointer position in viewport pixels (automatic scrolling).
  std::optional<TIntPoint> lastViewport_;
  // The check while drawing and the elements committed edits touched since
  // the last response: the check runs once per response that committed.
  TLiveDrc liveDrc_;
  std::vector<ObjRef> liveTouched_;
  bool liveEdited_ = false;
  // While a command or a change from outside runs, the elements its commits
  // changed or added: those left wholly outside the board are counted.
  bool checkOutside_ = false;
  std::vector<ObjRef> outsideCandidates_;
};

}  // namespace corvane
