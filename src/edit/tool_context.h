#pragma once
// TToolContext: what the tool of a mode may use. It reads the board, the view
// and the current values, changes the board through a transaction, picks and
// snaps, draws feedback and reports what happened into the response of the
// current input. A command chosen from a context menu is queued and runs
// after the mouse event that chose it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/clipboard.h"
#include "core/project.h"
#include "edit/edit_transaction.h"
#include "edit/editor_host.h"
#include "edit/editor_types.h"
#include "edit/keyboard.h"
#include "edit/text_params.h"
#include "geom/element_index.h"
#include "geom/text_strokes.h"
#include "render/board_view.h"
#include "render/feedback.h"

namespace corvane {

class TEditor;

class TToolContext {
 public:
  explicit TToolContext(TEditor& editor) : editor_(editor) {}
  TToolContext(const TToolContext&) = delete;
  TToolContext& operator=(const TToolContext&) = delete;

  // --- reading ---
  // The editor as menus and dialogs read it (enable rules, captions).
  const TEditor& Editor() const { return editor_; }
  bool HasBoard() const;
  TProject& Project();
  ElementList& List();
  TLayerState Layers() const;
  TBoardView& View();
  TEditorHost& Host();
  TZwischenablage& Clipboard();
  TElementIndex& Index();
  const TEditorOptions& Options() const;
  const TToolSizes& Sizes() const;
  int32_t Clearance() const;
  const TInteractionState& State() const;
  const TFeedback& Feedback() const;
  ToolMode Mode() const;
  bool CutoutDown() const;
  bool PropertiesShown() const;
  bool ThroughPad() const;
  int32_t RouteWidth() const;
  int32_t RouteDistance() const;
  // PickElement on the active board at a world point.
  long Pick(TFloatPoint world, bool copperOnly);

  // --- changing ---
  // Begins a change of the active board (TEditor::Begin).
  std::unique_ptr<TEditTransaction> Begin(bool recordUndo = true);
  // The commits of this input are checked for elements left wholly outside the board.
  void CheckOutsideBoard();
  // Moves the selection by (dx, dy) as one change.
  void MoveSelection(double dx, double dy);
  TInteractionState& MutableState();
  TFeedback& MutableFeedback();
  // The feedback changed (erase and draw it again); remove every kind of it.
  void FeedbackChanged();
  void EraseFeedback();
  // Selection flags of the list, to repaint the elements whose selection
  // changed afterwards (SelectionChangedFrom).
  std::vector<uint8_t> SelectionFlags() const;
  void SelectionChangedFrom(const std::vector<uint8_t>& before);
  void SelectionChanged();
  // The response the current input builds up (areas, status).
  TEditorResponse& Response();
  void SetCoordinates(const TCoordinateDisplay& c);
  // The view was zoomed or scrolled by the tool.
  void ViewChanged();
  // Switches to a mode from inside the tool (after a gesture).
  void SwitchMode(ToolMode mode);
  // The surface point of the last right click and the node the corner menu
  // was opened for.
  void RememberRightClick(TIntPoint surface);
  void SetMenuNode(long element, int node);
  // A command chosen from a context menu: it runs after this mouse event.
  void QueueCommand(const std::string& name);
  void SetRouteStatus(std::string status, const std::optional<TIntRect>& window = std::nullopt);
  // The numbering counter of texts and the text dialog's last values.
  int32_t TextCounter() const;
  void SetTextCounter(int32_t n);
  TTextDialogParams& LastTextParams();
  using TTextGenerator = bool (*)(TObjekt& text, const TTextEditorState& editor);
  TTextGenerator TextGenerator() const;
  using TConnectionHover = std::function<std::optional<std::pair<long, long>>(TFloatPoint world)>;
  const TConnectionHover& ConnectionHover() const;

 private:
  TEditor& editor_;
};

}  // namespace corvane
