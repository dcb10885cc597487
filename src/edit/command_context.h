#pragma once
// What an editor command may read (TCommandQuery: its enable rule) and use
// (TCommandContext: its run). Commands reach the editor only through these:
// the board through a transaction, selection changes through
// ChangeSelection, their results through the response.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/clipboard.h"
#include "core/project.h"
#include "edit/edit_transaction.h"
#include "edit/editor_host.h"
#include "edit/editor_types.h"
#include "edit/keyboard.h"
#include "edit/tool_mode.h"
#include "geom/element_index.h"
#include "render/board_view.h"

namespace corvane {

class TEditor;

class TCommandQuery {
 public:
  explicit TCommandQuery(const TEditor& editor) : editor_(editor) {}

  const TProject& Project() const;
  // The active board (enable rules are asked only while there is one).
  const TPlatine& Board() const;
  const ElementList& List() const;
  bool AnySelected() const;
  TLayerState Layers() const;
  ToolMode Mode() const;
  bool TrackBeingDrawn() const;
  const TZwischenablage& Clipboard() const;
  const TBoardView& View() const;
  bool ThroughPadEnabled() const;
  // The element and node the corner menu was last opened for (-1: none).
  long MenuElement() const;
  int MenuNode() const;

 private:
  const TEditor& editor_;
};

class TCommandContext : public TCommandQuery {
 public:
  explicit TCommandContext(TEditor& editor);

  using TCommandQuery::Board;
  using TCommandQuery::Clipboard;
  using TCommandQuery::List;
  using TCommandQuery::Project;
  using TCommandQuery::View;
  TProject& Project();
  ElementList& List();
  TBoardView& View();
  TZwischenablage& Clipboard();
  TEditorHost& Host();
  TElementIndex& Index();
  // What the command did beyond its transactions (copied, view, origin, ...).
  TEditorResponse& Response();
  // One change of the active board; without recordUndo no undo step.
  std::unique_ptr<TEditTransaction> Begin(bool recordUndo = true);
  // Changes the selection flags of the list (not an undo step); the elements
  // whose selection changed are repainted.
  void ChangeSelection(const std::function<void(ElementList&)>& change);
  // Leaves the current mode for `mode` as its tool button would (a temporary
  // Zoom mode is forgotten); the photo view's request goes with it unless
  // kept. Without `reenter` a mode that is current already is not entered again.
  void SwitchMode(ToolMode mode, bool keepPhotoView = true, bool reenter = true);
  // The view was zoomed or scrolled: everything is drawn again.
  void ViewChanged();
  void EraseFeedback();
  // The board came back from the undo history: the gesture, the feedback,
  // the index and the live markers go; everything is drawn again.
  void HistoryRestored();
  // The current sizes or the through-pad mark changed: the mode's feedback follows.
  void ToolInputsChanged();
  // Runs another command of the table (a command that ends in another).
  void Run(const std::string& name);

  TToolSizes& Sizes();
  int32_t Clearance() const;
  double RotationAngle() const;
  bool& ThroughPad();
  bool PropertiesShown() const;
  bool SolderMaskView() const;
  // The surface point of the last right click ("Set to click-position").
  TIntPoint LastRightClick() const;

 private:
  TEditor& editor_;
};

}  // namespace corvane
