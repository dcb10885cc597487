// The main window's properties panel: the dock "P_Eigenschaften", its menu
// commands and its refresh after the editor's responses.
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/pad_shape_menu.h"
#include "app/properties_panel.h"
#include "app/size_fields.h"
#include "app/unit_button.h"
#include "edit/editor.h"

namespace corvane {

void MainWindow::BuildPropertiesPanel() {
  propertiesPanel_ = new PropertiesPanel(
      *editing_,
      [this] {
        TPropertiesSettings s;
        s.Unit = view_.Unit();
        s.ImaxCu = settings_.Optionen.Imax_CU;
        s.ImaxDt = settings_.Optionen.Imax_DT;
        s.SchrifthoeheBegrenzen = settings_.Optionen.SchrifthoeheBegrenzen;
        return s;
      },
      this);
  propertiesDock_ = new QDockWidget(PropertiesPanel::tr("Properties"), this);
  propertiesDock_->setObjectName(QStringLiteral("P_Eigenschaften"));
  // Shown and hidden by its command only, so the panel knows when to fill.
  propertiesDock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  propertiesDock_->setWidget(propertiesPanel_);
  addDockWidget(Qt::RightDockWidgetArea, propertiesDock_);
  propertiesDock_->hide();

  actions_.ShowProperties->setCheckable(true);
  connect(actions_.ShowProperties, &QAction::triggered, this, [this](bool on) { SetPropertiesPanelShown(on); });
  availableCommands_.push_back(actions_.ShowProperties);
  // "Board -> Properties": the panel, which shows the board while nothing is selected.
  connect(actions_.BoardProperties, &QAction::triggered, this, [this] {
    SetPropertiesPanelShown(true);
    propertiesDock_->raise();
  });
  availableCommands_.push_back(actions_.BoardProperties);

  connect(propertiesPanel_, &PropertiesPanel::ImaxSettingsRequested, this, [this] {
    ShowOptionsDialog(opImax);
    propertiesPanel_->Refresh();
  });
  // The pad page's shape and preset buttons open the menus of the tool bar.
  connect(propertiesPanel_, &PropertiesPanel::ShapeMenuRequested, this, [this](QToolButton* button) {
    padShapeMenu_->exec(button->mapToGlobal(QPoint(0, button->height())));
  });
  connect(propertiesPanel_, &PropertiesPanel::PresetMenuRequested, this, [this](int kind, QToolButton* button) {
    const auto k = static_cast<TPresetKind>(kind);
    sizeFields_->UpdatePresetMenu(k);
    sizeFields_->PresetMenu(k)->exec(button->mapToGlobal(QPoint(0, button->height())));
  });
  connect(unitButton_, &UnitButton::UnitChanged, propertiesPanel_, [this] { propertiesPanel_->Refresh(); });
  // The element menu's "Properties" shows or hides the panel.
  connect(editing_, &EditorController::PropertiesRequested, this, &MainWindow::SetPropertiesPanelShown);
  connect(propertiesPanel_, &PropertiesPanel::BoardChanged, this, [this](int outside) {
    // The board's size, name or inner layers changed: area, tabs, title, layer controls.
    ViewToArea();
    UpdateTitle();
    RefreshTabs();
    RefreshLayerControls();
    if (outside > 0) SayElementsOutside(static_cast<std::size_t>(outside));
  });
}

void MainWindow::SayElementsOutside(std::size_t count) {
  helpLine_->setText(
      PropertiesPanel::tr("%1 element(s) now lie wholly outside the board; saving the project removes them.")
          .arg(count));
}

void MainWindow::SetPropertiesPanelShown(bool shown) {
  propertiesDock_->setVisible(shown);
  actions_.ShowProperties->setChecked(shown);
  settings_.Optionen.Eigenschaften = shown;
  propertiesPanel_->SetShown(shown);
}

void MainWindow::RefreshPropertiesPanel(const TEditorResponse& r) {
  if (!propertiesPanel_ || !propertiesPanel_->Shown()) return;
  const TEditor& editor = editing_->Editor();
  // After selection changes and edits; while a track is drawn its length
  // follows the rubber band.
  if (r.ElementsChanged || r.SelectionChanged || r.LayersChanged || r.OriginChanged ||
      (r.FeedbackChanged && editor.TrackBeingDrawn()))
    propertiesPanel_->Refresh();
}

}  // namespace corvane
