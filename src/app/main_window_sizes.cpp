// The current-size fields of the left tool bar with their presets, the
// pad-shape menu of the Pad tool button and "Through pad", the clearance
// field and the cutout button of the status bar, and the layer menus. The
// fields' rules (apply to the selection, one undo step per edit, remembered
// values) are TSizeEdit's; this file wires the widgets to it.
#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/pad_shape_menu.h"
#include "app/size_fields.h"
#include "app/unit_button.h"
#include "core/layers.h"
#include "core/units.h"
#include "edit/selection.h"
#include "edit/size_edit.h"

namespace corvane {

void MainWindow::BuildSizeFields(QToolBar* bar) {
  sizeFields_ = new SizeFields(bar);
  bar->addSeparator();
  bar->addWidget(sizeFields_);
  connect(sizeFields_, &SizeFields::FieldEntered, this, [this](TSizeField f) { SizeEdit().Enter(f); });
  connect(sizeFields_, &SizeFields::FieldChanged, this,
          [this](TSizeField f, double mm, bool focused) { ApplySizeResponse(SizeEdit().Change(f, mm, focused)); });
  connect(sizeFields_, &SizeFields::FieldLeft, this, [this](TSizeField f) { ApplySizeResponse(SizeEdit().Leave(f)); });
  connect(sizeFields_, &SizeFields::PresetChosen, this,
          [this](TPresetKind kind, TPresetSizes sizes) { ApplySizeResponse(SizeEdit().ChoosePreset(kind, sizes)); });
  connect(sizeFields_, &SizeFields::PresetsChanged, this,
          [this](TPresetKind kind) { WritePresets(settings_, kind, sizeFields_->Presets(kind)); });

  // The Pad tool button's arrow opens the shape menu; F12 works anywhere in the window.
  padShapeMenu_ = new PadShapeMenu(this);
  addAction(padShapeMenu_->ThroughPadAction());
  connect(padShapeMenu_, &PadShapeMenu::ShapeChosen, this,
          [this](int shape) { ApplySizeResponse(SizeEdit().ChooseShape(static_cast<uint8_t>(shape))); });
  connect(padShapeMenu_, &PadShapeMenu::ThroughPadTriggered, this, [this] { editing_->Command("through-pad"); });
  if (QToolButton* pad = ModeButton(ToolMode::Pad)) {
    pad->setMenu(padShapeMenu_);
    pad->setPopupMode(QToolButton::MenuButtonPopup);
  }
}

TSizeEdit& MainWindow::SizeEdit() {
  if (!sizeEdit_) sizeEdit_ = std::make_unique<TSizeEdit>(editing_->Editor());
  return *sizeEdit_;
}

void MainWindow::ApplySizeResponse(const TEditorResponse& response) {
  editing_->Apply(response);
  RefreshSizeFields();
}

void MainWindow::FollowSelectionInSizeFields(const TEditorResponse& r) {
  if (!editing_ || followingSelection_) return;
  followingSelection_ = true;
  if (r.SelectionChanged) {
    // Ctrl held while the selection changes takes its values as the remembered ones.
    const bool ctrl = (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0;
    editing_->Apply(SizeEdit().SelectionChanged(ctrl));
  }
  if (r.SizesChanged) SizeEdit().CurrentSizesChanged();
  followingSelection_ = false;
}

void MainWindow::RefreshSizeFields() {
  if (!sizeFields_ || !editing_) return;
  const TEditor& editor = editing_->Editor();
  sizeFields_->ShowSizes(editor.Sizes());
  sizeFields_->SetApplies(sizeFieldStates_);
  // The clearance field is shown while the active layer's ground plane is on
  // and is red while its value applies to the selection.
  clearance_ = editor.Clearance();
  const bool plane = project_.HasActiveBoard() && project_.GroundPlaneOn();
  clearanceField_->setVisible(plane);
  clearanceField_->SetApplies(sizeFieldStates_.ClearanceField);
  const bool typing = clearanceField_->Edit()->hasFocus() && Rnd(clearanceField_->GetValue() * 100.0) == clearance_;
  if (!typing) clearanceField_->SetValue(clearance_ / 100.0);
  // The shape menu, "Through pad" and the Pad tool button's glyph.
  const int shape = editor.Sizes().PadShape;
  padShapeMenu_->Show(shape, editor.ThroughPad(), editor.ThroughPadEnabled());
  if (QToolButton* pad = ModeButton(ToolMode::Pad)) {
    if (QAction* action = pad->defaultAction()) action->setIcon(PadShapeGlyph(PadGlyphIndex(shape, editor.ThroughPad())));
  }
}

bool MainWindow::CutoutDown() const { return project_.View.Sperrflaeche; }

void MainWindow::CutoutClicked() {
  // The Zone mode, with the cutout button kept down.
  editing_->SelectMode(ToolMode::Zone, true);
}

void MainWindow::ClearanceEntered() { SizeEdit().Enter(sfClearance); }

void MainWindow::ClearanceEdited() {
  ApplySizeResponse(
      SizeEdit().Change(sfClearance, clearanceField_->GetValue(), clearanceField_->Edit()->hasFocus()));
}

void MainWindow::ClearanceLeft() { ApplySizeResponse(SizeEdit().Leave(sfClearance)); }

void MainWindow::LayerMenuVisible(int layer) {
  if (project_.ToggleLayerVisible(layer, true)) RepaintBoard();
  RefreshLayerControls();
  RefreshCommandStates();
}

}  // namespace corvane
