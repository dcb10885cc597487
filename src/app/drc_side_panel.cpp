#include "app/drc_side_panel.h"

#include <QAction>
#include <QDockWidget>

#include "app/dock_scroll_area.h"
#include "app/drawing_area.h"
#include "app/drc_panel.h"
#include "app/drc_settings.h"
#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/unit_button.h"
#include "render/drc_markers.h"

namespace corvane {

DrcSidePanel::DrcSidePanel(MainWindow& window) : QObject(&window), window_(window) {
  EditorController& editing = window.Editing();
  DrawingArea& area = *window.Surface();
  panel_ = new DrcPanel(editing, area, [&window]() -> const TFarbschema& { return window.Scheme(); }, &window);
  dock_ = new QDockWidget(DrcPanel::tr("Design rule check"), &window);
  dock_->setObjectName(QStringLiteral("P_DRC"));
  // Shown and hidden by its command and its own hide button only.
  dock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  // Scrolled where the window is shorter than the panel: showing it never grows the window.
  dock_->setWidget(new DockScrollArea(panel_, dock_));
  window.addDockWidget(Qt::RightDockWidgetArea, dock_);
  dock_->hide();

  QAction* show = window.Action("show-drc");
  connect(show, &QAction::triggered, this, [this](bool on) { SetShown(on); });
  window.SetCommandAvailable(show);
  connect(panel_, &DrcPanel::HideRequested, this, [this] { SetShown(false); });
  // The check while drawing follows the panel's rules.
  connect(panel_, &DrcPanel::RulesChanged, this,
          [this] { window_.Editing().Editor().SetDrcRules(panel_->Rules()); });
  connect(window.Units(), &UnitButton::UnitChanged, panel_, [this](TUnitMode unit) { panel_->SetUnit(unit); });
  // The selected violations are drawn last over the elements on every repaint.
  area.AddDrcMarkerPainter([this](TCanvas& canvas) { panel_->DrawMarkers(canvas); });
  // So are the violations the check while drawing found at the last edit.
  area.AddDrcMarkerPainter([this](TCanvas& canvas) {
    for (const TDrcViolation& v : window_.Editing().Editor().LiveViolations())
      DrawDrcMarker(canvas, v.Marker, v.Outlines);
  });
}

void DrcSidePanel::SetShown(bool shown) {
  const bool toggled = dock_->isHidden() == shown;
  dock_->setVisible(shown);
  window_.Action("show-drc")->setChecked(shown);
  window_.MutableSettings().Optionen.DRC = shown;
  panel_->SetShown(shown);
  // Toggling binds the panel anew; showing it again as it is keeps its list.
  if (toggled) Bind();
  else if (shown) panel_->SetUnit(window_.View().Unit());
}

void DrcSidePanel::Bind() {
  panel_->SetUnit(window_.View().Unit());
  panel_->Bind();
}

void DrcSidePanel::ApplySettings() {
  panel_->SetRules(ReadDrcSettings(window_.Settings()));
  window_.Editing().Editor().SetDrcRules(panel_->Rules());
}

void DrcSidePanel::CollectSettings() {
  window_.MutableSettings().Optionen.DRC = !dock_->isHidden();
  WriteDrcSettings(window_.MutableSettings(), panel_->Rules());
}

}  // namespace corvane
