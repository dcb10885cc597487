/*
 * Builds the layer controls of the main window's status bar and Options menu and keeps them in
 * step with the project's layer state. Clicks go to the project through MainWindow
 * (ToggleLayerVisible, SetActiveLayer, SetGroundPlane), repaint the board where the change needs
 * it, and then run Changed. Changed refreshes the buttons and menu checks from the state and lets
 * the window update its command states. Layer numbers run from 1 to kLayerCount in the status bar;
 * the menus hold only layers 1 to 4.
 */
#include "app/layer_bar.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>

#include "app/control_hint.h"
#include "app/editor_controller.h"
#include "app/layer_info_window.h"
#include "app/main_window.h"
#include "core/project.h"
#include "render/layer_button.h"
#include "render/render_context.h"

namespace corvane {

namespace {
// Translates in the MainWindow context, the same context the QT_TRANSLATE_NOOP hint tables below
// are marked with.
QString Text(const char* source) { return MainWindow::tr(source); }
}  // namespace

LayerBar::LayerBar(MainWindow& window) : QObject(&window), window_(window) {}

void LayerBar::AddLayerPanel(QStatusBar& bar) {
  // A "visible" row of picture buttons and an "active" row of radio buttons,
  // the I1 and I2 controls only with "Multilayer".
  auto* panel = new QWidget(&bar);
  panel->setObjectName(QStringLiteral("LayerPanel"));
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(2, 0, 2, 0);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(0);
  grid->addWidget(new QLabel(Text("visible"), panel), 0, 0);
  grid->addWidget(new QLabel(Text("active"), panel), 1, 0);
  // Indexed by layer - 1; the strings are only marked for extraction here and translated through
  // Text when each hint is set.
  static const char* const visibleHints[kLayerCount] = {
      QT_TRANSLATE_NOOP("corvane::MainWindow", "|Show/hide layer C1"),
      QT_TRANSLATE_NOOP("corvane::MainWindow", "|Show/hide layer S1"),
      QT_TRANSLATE_NOOP("corvane::MainWindow", "|Show/hide layer C2"),
      QT_TRANSLATE_NOOP("corvane::MainWindow", "|Show/hide layer S2"),
      QT_TRANSLATE_NOOP("corvane::MainWindow", "|Show/hide layer I1 (multilayer)"),
      QT_TRANSLATE_NOOP("corvane::MainWindow", "|Show/hide layer I2 (multilayer)"),
      QT_TRANSLATE_NOOP("corvane::MainWindow", "|Show/hide layer O (PCB-Outline)")};
  static const char* const activeHints[kLayerCount] = {
      QT_TRANSLATE_NOOP("corvane::MainWindow", "|Select ACTIVE layer C1"),
      QT_TRANSLATE_NOOP("corvane::MainWindow", "|Select ACTIVE layer S1"),
      QT_TRANSLATE_NOOP("corvane::MainWindow", "|Select ACTIVE layer C2"),
      QT_TRANSLATE_NOOP("corvane::MainWindow", "|Select ACTIVE layer S2"),
      QT_TRANSLATE_NOOP("corvane::MainWindow", "|Select ACTIVE layer I1 (multilayer)"),
      QT_TRANSLATE_NOOP("corvane::MainWindow", "|Select ACTIVE layer I2 (multilayer)"),
      QT_TRANSLATE_NOOP("corvane::MainWindow", "|Select ACTIVE layer O (PCB-Outline)")};
  // Panel order: C1, S1, C2, S2, I1, I2, O.
  auto* radios = new QButtonGroup(panel);
  // The button id is the layer number, and exclusivity lets only one active radio be checked at a
  // time.
  radios->setExclusive(true);
  for (int layer = 1; layer <= kLayerCount; ++layer) {
    const std::size_t i = static_cast<std::size_t>(layer - 1);
    auto* visible = new QToolButton(panel);
    visible->setObjectName(QStringLiteral("LayerVisible%1").arg(layer));
    visible->setIconSize(QSize(16, 16));
    visible->setAutoRaise(true);
    SetControlHint(visible, Text(visibleHints[i]));
    // The layer is captured by value, so each button reports its own number to the handler.
    connect(visible, &QToolButton::clicked, this, [this, layer] { VisibleClicked(layer); });
    auto* active = new QRadioButton(panel);
    active->setObjectName(QStringLiteral("LayerActive%1").arg(layer));
    SetControlHint(active, Text(activeHints[i]));
    radios->addButton(active, layer);
    connect(active, &QRadioButton::clicked, this, [this, layer] { ActiveClicked(layer); });
    grid->addWidget(visible, 0, layer, Qt::AlignCenter);
    grid->addWidget(active, 1, layer, Qt::AlignCenter);
    visibleButtons_[i] = visible;
    activeButtons_[i] = active;
  }
  auto* info = new QToolButton(panel);
  info->setText(QStringLiteral("?"));
  info->setObjectName(QStringLiteral("LayerInfoButton"));
  SetControlHint(info, Text("LayerInfo|Show the layer-colors and their meaning"));
  connect(info, &QToolButton::clicked, this, &LayerBar::ShowLayerInfo);
  // The information button spans both rows in the column after the last layer.
  grid->addWidget(info, 0, kLayerCount + 1, 2, 1);
  bar.addWidget(panel);
}

void LayerBar::AddPlaneButtons(QStatusBar& bar) {
  groundPlaneButton_ = new QToolButton(&bar);
  groundPlaneButton_->setObjectName(QStringLiteral("GroundPlaneButton"));
  groundPlaneButton_->setText(Text("GND"));
  groundPlaneButton_->setCheckable(true);
  SetControlHint(groundPlaneButton_, Text("Enable/disable ground plane"));
  connect(groundPlaneButton_, &QToolButton::clicked, this, &LayerBar::GroundPlaneClicked);
  bar.addWidget(groundPlaneButton_);

  // Zones drawn while this is down only cut the ground plane: the Zone mode,
  // with the button kept down.
  cutoutButton_ = new QToolButton(&bar);
  cutoutButton_->setObjectName(QStringLiteral("SB_Sperrflaeche"));
  cutoutButton_->setText(Text("Cutout"));
  cutoutButton_->setCheckable(true);
  SetControlHint(cutoutButton_, Text("Cutout|Generate cutout-areas in the ground plane"));
  // Every click calls SelectMode(Zone, true), whatever check state the button has just taken;
  // GroundPlaneClicked lifts it again.
  connect(cutoutButton_, &QToolButton::clicked, this,
          [this] { window_.Editing().SelectMode(ToolMode::Zone, true); });
  bar.addWidget(cutoutButton_);
}

void LayerBar::FillLayerMenus(QMenu& visibleMenu, QMenu& activeMenu) {
  // Owned by the LayerBar; it makes the menu's active entries exclusive, like the radio row.
  auto* activeGroup = new QActionGroup(this);
  activeGroup->setExclusive(true);
  // Only the first four layers get menu entries; I1, I2 and O appear only in the status bar panel.
  const char* const layerNames[4] = {"C1", "S1", "C2", "S2"};
  for (int layer = 1; layer <= 4; ++layer) {
    const QString name = QLatin1String(layerNames[layer - 1]);
    QAction* visible = visibleMenu.addAction(name);
    visible->setCheckable(true);
    connect(visible, &QAction::triggered, this, [this, layer] { MenuVisibleClicked(layer); });
    QAction* active = activeMenu.addAction(name);
    active->setCheckable(true);
    activeGroup->addAction(active);
    connect(active, &QAction::triggered, this, [this, layer] { ActiveClicked(layer); });
    visibleEntries_[static_cast<std::size_t>(layer - 1)] = visible;
    activeEntries_[static_cast<std::size_t>(layer - 1)] = active;
  }
}

void LayerBar::Refresh() {
  // Layer order, visibility and ground planes decide the board picture.
  window_.RepaintBoard();
  const TProject& project = window_.Project();
  // The board is repainted before this return, but without an active board the controls keep their
  // last state.
  if (!project.HasActiveBoard()) return;
  const TLayerState state = project.LayerState();
  const TRenderColours colours =
      MakeRenderColours(window_.Scheme(), state.AktiverLayer, window_.Settings().Optionen.AutoMasseDunkel);
  // Any nonzero Innenlagen shows the I1 and I2 controls; every other layer's controls are always
  // shown.
  const bool inner = project.View.Innenlagen != 0;
  for (int layer = 1; layer <= kLayerCount; ++layer) {
    const std::size_t i = static_cast<std::size_t>(layer - 1);
    const bool shown = (layer != lyI1 && layer != lyI2) || inner;
    visibleButtons_[i]->setVisible(shown);
    activeButtons_[i]->setVisible(shown);
    visibleButtons_[i]->setIcon(
        QIcon(QPixmap::fromImage(LayerButtonPicture(layer, state.Visible(layer), colours))));
    // The blocker lives for one loop pass, so each radio's signals are blocked only while Refresh
    // sets its check.
    const QSignalBlocker block(activeButtons_[i]);
    activeButtons_[i]->setChecked(layer == state.AktiverLayer);
  }
  for (int layer = 1; layer <= 4; ++layer) {
    const std::size_t i = static_cast<std::size_t>(layer - 1);
    // QAction::setChecked emits toggled, not triggered, so these checks do not reach the menu
    // handlers.
    visibleEntries_[i]->setChecked(state.Visible(layer));
    activeEntries_[i]->setChecked(layer == state.AktiverLayer);
  }
  // This blocker covers the rest of Refresh. Both the button and the "ground-plane" action show
  // the ground plane of the active layer.
  const QSignalBlocker block(groundPlaneButton_);
  groundPlaneButton_->setChecked(state.GroundPlaneOn(state.AktiverLayer));
  window_.Action("ground-plane")->setChecked(state.GroundPlaneOn(state.AktiverLayer));
}

void LayerBar::Changed() {
  Refresh();
  // Runs after every click handler, whether or not the project reported a change.
  window_.RefreshCommandStates();
}

void LayerBar::VisibleClicked(int layer) {
  // The active layer cannot be hidden; ToggleLayerVisible refuses it.
  TProject& project = window_.Project();
  // Only an accepted toggle updates the view layer of the active elements and repaints; the
  // controls refresh in either case.
  if (project.ToggleLayerVisible(layer)) {
    if (project.HasActiveBoard()) SetViewLayer(project.ActiveElements(), layer);
    window_.RepaintBoard();
  }
  Changed();
}

void LayerBar::MenuVisibleClicked(int layer) {
  // The menu path passes true to ToggleLayerVisible and does not call SetViewLayer, unlike the
  // status bar button.
  if (window_.Project().ToggleLayerVisible(layer, true)) window_.RepaintBoard();
  Changed();
}

void LayerBar::ActiveClicked(int layer) {
  // The active layer is drawn last and may have become visible.
  if (window_.Project().SetActiveLayer(layer)) window_.RepaintBoard();
  Changed();
}

void LayerBar::GroundPlaneClicked(bool pressed) {
  window_.Project().SetGroundPlane(pressed);
  // Pressing or releasing GND always lifts the Cutout button.
  cutoutButton_->setChecked(false);
  window_.RepaintBoard();
  Changed();
}

void LayerBar::ToggleGroundPlane() {
  window_.Project().ToggleGroundPlane();
  window_.RepaintBoard();
  Changed();
}

void LayerBar::ShowLayerInfo() {
  // Modal and local: exec blocks until OK, and the window is destroyed when the method returns.
  LayerInfoWindow info(window_.Scheme(), &window_);
  info.exec();
}

}  // namespace corvane
