// The main window's design rule check panel: the dock "P_DRC" with DrcPanel,
// its command (menu entry and tool button TB_DRC), the markers over the
// drawing area, its settings and its binding to the shown board.
#include <QAction>
#include <QDockWidget>

#include "app/drawing_area.h"
#include "app/drc_panel.h"
#include "app/drc_settings.h"
#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/unit_button.h"
#include "render/drc_markers.h"

namespace corvane {

void MainWindow::BuildDrcPanel() {
  drcPanel_ = new DrcPanel(*editing_, *drawingArea_, [this]() -> const TFarbschema& { return Scheme(); }, this);
  drcDock_ = new QDockWidget(DrcPanel::tr("Design rule check"), this);
  drcDock_->setObjectName(QStringLiteral("P_DRC"));
  // Shown and hidden by its command and its own hide button only.
  drcDock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  drcDock_->setWidget(drcPanel_);
  addDockWidget(Qt::RightDockWidgetArea, drcDock_);
  drcDock_->hide();

  actions_.ShowDrc->setCheckable(true);
  connect(actions_.ShowDrc, &QAction::triggered, this, [this](bool on) { SetDrcPanelShown(on); });
  availableCommands_.push_back(actions_.ShowDrc);
  connect(drcPanel_, &DrcPanel::HideRequested, this, [this] { SetDrcPanelShown(false); });
  // The check while drawing follows the panel's rules.
  connect(drcPanel_, &DrcPanel::RulesChanged, this, [this] { editing_->Editor().SetDrcRules(drcPanel_->Rules()); });
  connect(unitButton_, &UnitButton::UnitChanged, drcPanel_, [this](TUnitMode unit) { drcPanel_->SetUnit(unit); });
  // The selected violations are drawn last over the elements on every repaint.
  drawingArea_->AddDrcMarkerPainter([this](TCanvas& canvas) { drcPanel_->DrawMarkers(canvas); });
  // So are the violations the check while drawing found at the last edit.
  drawingArea_->AddDrcMarkerPainter([this](TCanvas& canvas) {
    for (const TDrcViolation& v : editing_->Editor().LiveViolations()) DrawDrcMarker(canvas, v.Marker, v.Outlines);
  });
  // Shown at start as it was at the last shutdown, with the other side panels.
  connect(&splashTimer_, &QTimer::timeout, this, [this] { SetDrcPanelShown(settings_.Optionen.DRC); });
}

void MainWindow::SetDrcPanelShown(bool shown) {
  const bool toggled = drcDock_->isHidden() == shown;
  drcDock_->setVisible(shown);
  actions_.ShowDrc->setChecked(shown);
  settings_.Optionen.DRC = shown;
  drcPanel_->SetShown(shown);
  // Toggling binds the panel anew; showing it again as it is keeps its list.
  if (toggled) BindDrcPanel();
  else if (shown) drcPanel_->SetUnit(view_.Unit());
}

void MainWindow::BindDrcPanel() {
  if (!drcPanel_) return;
  drcPanel_->SetUnit(view_.Unit());
  drcPanel_->Bind();
}

void MainWindow::ApplyDrcSettings() {
  drcPanel_->SetRules(ReadDrcSettings(settings_));
  editing_->Editor().SetDrcRules(drcPanel_->Rules());
}

void MainWindow::CollectDrcSettings() {
  settings_.Optionen.DRC = !drcDock_->isHidden();
  WriteDrcSettings(settings_, drcPanel_->Rules());
}

}  // namespace corvane
