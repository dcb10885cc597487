// The current-size fields of the left tool bar, the clearance field and the
// cutout button of the status bar, and the layer menus.
#include <QAction>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/size_fields.h"
#include "app/unit_button.h"
#include "core/layers.h"
#include "edit/selection.h"

namespace corvane {

void MainWindow::BuildSizeFields(QToolBar* bar) {
  sizeFields_ = new SizeFields(bar);
  bar->addSeparator();
  bar->addWidget(sizeFields_);
  connect(sizeFields_, &SizeFields::SizesEdited, this, &MainWindow::SizeFieldsEdited);
  connect(sizeFields_, &SizeFields::PresetsChanged, this,
          [this](TPresetKind kind) { WritePresets(settings_, kind, sizeFields_->Presets(kind)); });
}

void MainWindow::SizeFieldsEdited(const TToolSizes& sizes) {
  // The values for new elements; applying them to the selection belongs to
  // the properties panel.
  editing_->Editor().Sizes() = sizes;
}

void MainWindow::RefreshSizeFields() {
  if (!sizeFields_) return;
  if (!states_.Selected) sizeFields_->ShowSizes(ToolSizes());
  sizeFields_->SetApplies(states_);
  // The clearance field is shown while the active layer's ground plane is on
  // and is red while its value applies to the selection.
  const bool plane = project_.HasActiveBoard() && project_.GroundPlaneOn();
  clearanceField_->setVisible(plane);
  clearanceField_->SetApplies(states_.ClearanceField);
}

bool MainWindow::CutoutDown() const { return project_.View.Sperrflaeche; }

void MainWindow::CutoutClicked() {
  // The Zone mode, with the cutout button kept down.
  editing_->SelectMode(ToolMode::Zone, true);
}

void MainWindow::ClearanceEdited() {
  clearance_ = Rnd(clearanceField_->GetValue() * 100.0);
  editing_->Editor().Clearance() = clearance_;
  if (!project_.HasActiveBoard() || !AnySelected(project_.ActiveElements())) return;
  // The selected elements take the clearance, in one undo step.
  const int32_t clearance = clearance_;
  editing_->Change([clearance](TEditTransaction& change) {
    for (std::size_t i = 0; i < change.List().size(); ++i)
      if (change.List()[i].Markiert) change.Modify(i).Freistanz = clearance;
  });
}

void MainWindow::LayerMenuVisible(int layer) {
  if (project_.ToggleLayerVisible(layer, true)) RepaintBoard();
  RefreshLayerControls();
  RefreshCommandStates();
}

}  // namespace corvane
