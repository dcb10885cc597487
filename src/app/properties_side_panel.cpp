#include "app/properties_side_panel.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QToolButton>

#include "app/dock_scroll_area.h"
#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/pad_shape_menu.h"
#include "app/properties_panel.h"
#include "app/size_bar.h"
#include "app/size_fields.h"
#include "app/unit_button.h"
#include "edit/editor.h"

namespace corvane {

PropertiesSidePanel::PropertiesSidePanel(MainWindow& window) : QObject(&window), window_(window) {
  EditorController& editing = window.Editing();
  panel_ = new PropertiesPanel(
      editing,
      [&window] {
        const TOptionSettings& o = window.Settings().Optionen;
        TPropertiesSettings s;
        s.Unit = window.View().Unit();
        s.ImaxCu = o.Imax_CU;
        s.ImaxDt = o.Imax_DT;
        s.SchrifthoeheBegrenzen = o.SchrifthoeheBegrenzen;
        return s;
      },
      &window);
  dock_ = new QDockWidget(PropertiesPanel::tr("Properties"), &window);
  dock_->setObjectName(QStringLiteral("P_Eigenschaften"));
  // Shown and hidden by its command only, so the panel knows when to fill.
  dock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  // Scrolled where the window is shorter than the page: showing it never grows the window.
  dock_->setWidget(new DockScrollArea(panel_, dock_));
  window.addDockWidget(Qt::RightDockWidgetArea, dock_);
  dock_->hide();

  QAction* show = window.Action("show-properties");
  connect(show, &QAction::triggered, this, [this](bool on) { SetShown(on); });
  window.SetCommandAvailable(show);
  // "Board -> Properties": the panel, which shows the board while nothing is selected.
  QAction* board = window.Action("board-properties");
  connect(board, &QAction::triggered, this, [this] {
    SetShown(true);
    dock_->raise();
  });
  window.SetCommandAvailable(board);

  connect(panel_, &PropertiesPanel::ImaxSettingsRequested, this, [this] {
    window_.ShowOptionsDialog(opImax);
    panel_->Refresh();
  });
  // The pad page's shape and preset buttons open the menus of the tool bar.
  connect(panel_, &PropertiesPanel::ShapeMenuRequested, this, [this](QToolButton* button) {
    window_.Sizes().ShapeMenu()->exec(button->mapToGlobal(QPoint(0, button->height())));
  });
  connect(panel_, &PropertiesPanel::PresetMenuRequested, this, [this](int kind, QToolButton* button) {
    const auto k = static_cast<TPresetKind>(kind);
    SizeFields* fields = window_.Sizes().Fields();
    fields->UpdatePresetMenu(k);
    fields->PresetMenu(k)->exec(button->mapToGlobal(QPoint(0, button->height())));
  });
  connect(window.Units(), &UnitButton::UnitChanged, panel_, [this] { panel_->Refresh(); });
  // The element menu's "Properties" shows or hides the panel.
  connect(&editing, &EditorController::PropertiesRequested, this, &PropertiesSidePanel::SetShown);
  connect(panel_, &PropertiesPanel::BoardChanged, this, [this](int outside) {
    // The board's size, name or inner layers changed: area, tabs, title, layer controls.
    window_.BoardHeaderChanged();
    if (outside > 0) window_.SayElementsOutside(static_cast<std::size_t>(outside));
  });
}

void PropertiesSidePanel::SetShown(bool shown) {
  dock_->setVisible(shown);
  window_.Action("show-properties")->setChecked(shown);
  window_.MutableSettings().Optionen.Eigenschaften = shown;
  panel_->SetShown(shown);
}

void PropertiesSidePanel::Follow(const TEditorResponse& r) {
  if (!panel_->Shown()) return;
  const TEditor& editor = window_.Editing().Editor();
  // After selection changes and edits; while a track is drawn its length
  // follows the rubber band.
  if (r.ElementsChanged || r.SelectionChanged || r.LayersChanged || r.OriginChanged ||
      (r.FeedbackChanged && editor.TrackBeingDrawn()))
    panel_->Refresh();
}

}  // namespace corvane
