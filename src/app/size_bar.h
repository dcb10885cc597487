#pragma once
// The current-size fields of the left tool bar with their presets, the
// pad-shape menu of the Pad tool button and "Through pad", and the clearance
// field of the status bar. The fields' rules (apply to the selection, one
// undo step per edit, remembered values) are TSizeEdit's; this part wires
// the widgets to it.
#include <QObject>
#include <memory>

#include "core/objekt.h"
#include "edit/editor_types.h"
#include "edit/size_field_states.h"
#include "edit/tool_mode.h"

class QStatusBar;
class QToolBar;

namespace corvane {

class MainWindow;
class PadShapeMenu;
class SizeFields;
class TLaySpinEdit;
class TSizeEdit;

class SizeBar : public QObject {
  Q_OBJECT

 public:
  explicit SizeBar(MainWindow& window);
  ~SizeBar() override;

  // The fields at the end of the mode bar, the shape menu on the Pad button.
  void AddSizeFields(QToolBar& bar);
  void AddClearanceField(QStatusBar& bar);
  // The widgets go before the editor: nothing reaches it from them any more.
  void Disconnect();

  // The rules of the fields, made once the editor exists.
  TSizeEdit& Edit();
  // A size-field response: applied as the editor's, then the fields refreshed.
  void ApplyResponse(const TEditorResponse& response);
  // After a selection change the fields show its common values; sizes the
  // arrow keys changed while drawing are remembered.
  void FollowSelection(const TEditorResponse& response);
  // The states of the fields anew from the project, then the fields.
  void RefreshStates();
  void Refresh();
  // Hovering a mode button highlights the fields whose values its elements take.
  void HighlightFor(ToolMode mode, bool on);

  // The clearance of new elements, world units.
  int32_t Clearance() const { return clearance_; }
  SizeFields* Fields() const { return fields_; }
  TLaySpinEdit* ClearanceField() const { return clearanceField_; }
  PadShapeMenu* ShapeMenu() const { return padShapeMenu_; }

 private:
  void ClearanceEdited();
  void ReturnFocusOnEnter(TLaySpinEdit& field);

  MainWindow& window_;
  SizeFields* fields_ = nullptr;
  TLaySpinEdit* clearanceField_ = nullptr;
  PadShapeMenu* padShapeMenu_ = nullptr;
  std::unique_ptr<TSizeEdit> edit_;
  TSizeFieldStates states_;
  int32_t clearance_ = kDefaultClearance;
  bool followingSelection_ = false;
};

}  // namespace corvane
