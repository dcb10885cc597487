// Board tabs, the board commands, the layer buttons with the inner-layer
// controls, the ground-plane button and the project and layer information.
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

#include "app/editor_controller.h"
#include "app/layer_info_window.h"
#include "app/main_window.h"
#include "app/project_info_window.h"
#include "io/cp1252.h"
#include "messages/messages.h"
#include "render/layer_button.h"
#include "render/render_context.h"

namespace corvane {

namespace {
// Board strings are held in CP1252 and turned into UTF-8 before they become a QString.
QString BoardText(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
}  // namespace

// Trims surplus tabs from the end, renames the tabs that remain and appends any that are missing.
// For example, three tabs and two boards give one removal and two renames. The blocker keeps all
// of these changes from emitting the strip's signals, such as a tab change.
void MainWindow::RefreshTabs() {
  const QSignalBlocker block(tabs_);
  while (tabs_->count() > static_cast<int>(project_.BoardCount())) tabs_->removeTab(tabs_->count() - 1);
  for (std::size_t i = 0; i < project_.BoardCount(); ++i) {
    const QString caption = BoardText(project_.Boards()[i].TabCaption());
    if (static_cast<int>(i) < tabs_->count()) tabs_->setTabText(static_cast<int>(i), caption);
    else tabs_->addTab(caption);
  }
  if (project_.HasActiveBoard()) tabs_->setCurrentIndex(project_.ActiveIndex());
}

void MainWindow::TabClicked(int index) {
  // A negative index (no tab) or the board already shown does nothing.
  if (index < 0 || index == project_.ActiveIndex()) return;
  editing_->EndGesture();
  {
    // The view store and the board switch run while the suppression object lives, so neither is
    // recorded for undo; RefreshAll follows once it is gone.
    TUndoSuppression suppress(&undo_);
    AreaToView();
    project_.SwitchBoard(static_cast<std::size_t>(index));
  }
  RefreshAll();
}

void MainWindow::AddBoardCommand() {
  editing_->EndGesture();
  AreaToView();
  const std::string name = project_.AddNewBoard(language_);
  RefreshAll();
  // The message comes after RefreshAll, so the new tab is already shown behind the box.
  Ask(QMessageBox::Information, NewBoardAddedMessage(BoardText(name)), QMessageBox::Ok);
}

void MainWindow::CopyBoardCommand() {
  if (!project_.HasActiveBoard()) return;
  editing_->EndGesture();
  {
    TUndoSuppression suppress(&undo_);
    AreaToView();
    project_.CopyActiveBoard(language_);
  }
  RefreshAll();
}

void MainWindow::DeleteBoardCommand() {
  // The project refuses to delete its last board; the user is told why and nothing changes.
  if (!project_.CanDeleteActiveBoard()) {
    Ask(QMessageBox::Information, OnlyBoardMessage(), QMessageBox::Ok);
    return;
  }
  const QString name = BoardText(project_.ActiveBoard().Name);
  // Any answer but OK, including closing the box, leaves the board in place.
  if (Ask(QMessageBox::Question, DeleteBoardQuestion(name), QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
    return;
  editing_->EndGesture();
  AreaToView();
  project_.DeleteActiveBoard();
  RefreshAll();
}

// `move` is one of TProject's ordering methods and returns whether the order changed. The view is
// stored either way, but the window refreshes only on a change.
void MainWindow::MoveBoardCommand(bool (TProject::*move)()) {
  editing_->EndGesture();
  AreaToView();
  if ((project_.*move)()) RefreshAll();
}

void MainWindow::ShowBoardTabMenu(const QPoint& pos) {
  const int tab = tabs_->tabAt(pos);
  // A right click on a tab first shows that board, so the entries act on it.
  if (tab >= 0) TabClicked(tab);
  QMenu menu(this);
  auto add = [&menu](const QString& caption, QAction* same) {
    QAction* entry = menu.addAction(caption);
    // Each entry copies its action's enabled state as the menu opens and triggers that action, so
    // the command runs the same way as from the main menu.
    entry->setEnabled(same->isEnabled());
    QObject::connect(entry, &QAction::triggered, same, &QAction::trigger);
  };
  add(tr("Add new board..."), actions_.AddBoard);
  add(tr("Board properties"), actions_.BoardProperties);
  add(tr("Copy board"), actions_.CopyBoard);
  add(tr("Delete board"), actions_.DeleteBoard);
  menu.addSeparator();
  add(tr("Set board to right"), actions_.BoardToEnd);
  add(tr("Set board to left"), actions_.BoardToFront);
  menu.addSeparator();
  add(tr("Move board to right"), actions_.BoardRight);
  add(tr("Move board to left"), actions_.BoardLeft);
  menu.exec(tabs_->mapToGlobal(pos));
}

void MainWindow::RefreshLayerControls() {
  // Layer order, visibility and ground planes decide the board picture.
  RepaintBoard();
  // The repaint above happens even without a board, but the buttons need a layer state.
  if (!project_.HasActiveBoard()) return;
  const TLayerState state = project_.LayerState();
  const TRenderColours colours =
      MakeRenderColours(CurrentScheme(), state.AktiverLayer, settings_.Optionen.AutoMasseDunkel);
  const bool inner = project_.View.Innenlagen != 0;
  for (int layer = 1; layer <= kLayerCount; ++layer) {
    const std::size_t i = static_cast<std::size_t>(layer - 1);
    // The two inner-layer buttons show only while the board has inner layers.
    const bool shown = (layer != lyI1 && layer != lyI2) || inner;
    visibleButtons_[i]->setVisible(shown);
    activeButtons_[i]->setVisible(shown);
    visibleButtons_[i]->setIcon(
        QIcon(QPixmap::fromImage(LayerButtonPicture(layer, state.Visible(layer), colours, language_))));
    // Blocked so that setting the check state does not report a click back to the window.
    const QSignalBlocker block(activeButtons_[i]);
    activeButtons_[i]->setChecked(layer == state.AktiverLayer);
  }
  // Only layers 1 to 4 have menu actions to check.
  for (int layer = 1; layer <= 4; ++layer) {
    const std::size_t i = static_cast<std::size_t>(layer - 1);
    actions_.VisibleLayer[i]->setChecked(state.Visible(layer));
    actions_.ActiveLayer[i]->setChecked(layer == state.AktiverLayer);
  }
  const QSignalBlocker block(groundPlaneButton_);
  // The button and the menu action both show the ground plane of the active layer.
  groundPlaneButton_->setChecked(state.GroundPlaneOn(state.AktiverLayer));
  actions_.GroundPlane->setChecked(state.GroundPlaneOn(state.AktiverLayer));
}

void MainWindow::LayerVisibleClicked(int layer) {
  // The active layer cannot be hidden; ToggleLayerVisible refuses it.
  if (project_.ToggleLayerVisible(layer)) {
    // The element view layer is set only when the toggle was accepted and a board is shown.
    if (project_.HasActiveBoard()) SetViewLayer(project_.ActiveElements(), layer);
    RepaintBoard();
  }
  RefreshLayerControls();
  RefreshCommandStates();
}

void MainWindow::ActiveLayerClicked(int layer) {
  // The active layer is drawn last and may have become visible.
  if (project_.SetActiveLayer(layer)) RepaintBoard();
  RefreshLayerControls();
  RefreshCommandStates();
}

void MainWindow::GroundPlaneClicked(bool pressed) {
  project_.SetGroundPlane(pressed);
  // Pressing the ground-plane button always releases the cutout button.
  cutoutButton_->setChecked(false);
  RepaintBoard();
  RefreshLayerControls();
  RefreshCommandStates();
}

void MainWindow::GroundPlaneMenu() {
  // The menu entry toggles the plane, while the button sets it to its own pressed state.
  project_.ToggleGroundPlane();
  RepaintBoard();
  RefreshLayerControls();
  RefreshCommandStates();
}

void MainWindow::ShowProjectInfoWindow() {
  ProjectInfoWindow window(project_.Info, this);
  // The project's information is replaced and marked modified only when the dialog is accepted.
  if (window.exec() == QDialog::Accepted) {
    project_.Info = window.Info();
    project_.Modified = true;
  }
}

void MainWindow::ShowLayerInfoWindow() {
  LayerInfoWindow window(CurrentScheme(), language_, this);
  // Shown modally; its result is not used.
  window.exec();
}

}  // namespace corvane
