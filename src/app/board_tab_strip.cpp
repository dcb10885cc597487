/*
 * Keeps a bottom tab bar in step with the project's boards and runs the board commands. Each
 * command first ends the editor's current gesture and stores the view of the shown board, then
 * changes the project and calls RefreshAll. Switching and copying run under undo suppression. The
 * tabs' context menu forwards to the window's actions of the same commands.
 */
#include "app/board_tab_strip.h"

#include <QMenu>
#include <QSignalBlocker>
#include <QTabBar>

#include "app/main_window.h"
#include "core/project.h"
#include "io/cp1252.h"
#include "messages/messages.h"

namespace corvane {

namespace {
// Board names are held as CP-1252 bytes and are converted to UTF-8 only for display.
QString BoardText(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
}  // namespace

// The tab bar is parented to the widget passed in, while this object is parented to the window.
BoardTabStrip::BoardTabStrip(MainWindow& window, QWidget* parent) : QObject(&window), window_(window) {
  tabs_ = new QTabBar(parent);
  tabs_->setObjectName(QStringLiteral("BoardTabs"));
  tabs_->setShape(QTabBar::RoundedSouth);
  tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
  tabs_->setExpanding(false);
  connect(tabs_, &QTabBar::tabBarClicked, this, &BoardTabStrip::TabClicked);
  connect(tabs_, &QWidget::customContextMenuRequested, this, &BoardTabStrip::ShowMenu);
}

void BoardTabStrip::Refresh() {
  const TProject& project = window_.Project();
  // Signals are blocked while tabs are removed, renamed, added and selected, so nothing reacts to
  // these in-between states.
  const QSignalBlocker block(tabs_);
  while (tabs_->count() > static_cast<int>(project.BoardCount())) tabs_->removeTab(tabs_->count() - 1);
  for (std::size_t i = 0; i < project.BoardCount(); ++i) {
    const QString caption = BoardText(project.Boards()[i].TabCaption());
    if (static_cast<int>(i) < tabs_->count()) tabs_->setTabText(static_cast<int>(i), caption);
    else tabs_->addTab(caption);
  }
  if (project.HasActiveBoard()) tabs_->setCurrentIndex(project.ActiveIndex());
}

void BoardTabStrip::TabClicked(int index) {
  TProject& project = window_.Project();
  // Index -1 comes from a click outside any tab; that click and a click on the shown board are
  // ignored.
  if (index < 0 || index == project.ActiveIndex()) return;
  window_.EndEditorGesture();
  {
    // The old board's view is stored before the switch, and both steps run while the suppression
    // object lives, so they record no undo step. RefreshAll runs after the suppression ends.
    TUndoSuppression suppress(&window_.Undo());
    window_.StoreView();
    project.SwitchBoard(static_cast<std::size_t>(index));
  }
  window_.RefreshAll();
}

void BoardTabStrip::AddBoard() {
  window_.EndEditorGesture();
  window_.StoreView();
  const std::string name = window_.Project().AddNewBoard(window_.Language());
  window_.RefreshAll();
  // The message shows the name the project gave the new board.
  window_.ShowMessage(QMessageBox::Information, NewBoardAddedMessage(BoardText(name)));
}

void BoardTabStrip::CopyBoard() {
  TProject& project = window_.Project();
  if (!project.HasActiveBoard()) return;
  window_.EndEditorGesture();
  {
    TUndoSuppression suppress(&window_.Undo());
    window_.StoreView();
    project.CopyActiveBoard(window_.Language());
  }
  window_.RefreshAll();
}

void BoardTabStrip::DeleteBoard() {
  TProject& project = window_.Project();
  if (!project.CanDeleteActiveBoard()) {
    window_.ShowMessage(QMessageBox::Information, OnlyBoardMessage());
    return;
  }
  // The name is read before deleting, because the active board is gone afterwards.
  const QString name = BoardText(project.ActiveBoard().Name);
  if (window_.ShowMessage(QMessageBox::Question, DeleteBoardQuestion(name), QMessageBox::Ok | QMessageBox::Cancel) !=
      QMessageBox::Ok)
    return;
  window_.EndEditorGesture();
  window_.StoreView();
  project.DeleteActiveBoard();
  window_.RefreshAll();
}

void BoardTabStrip::MoveBoard(bool (TProject::*move)()) {
  window_.EndEditorGesture();
  window_.StoreView();
  // The window refreshes only when the project reports that the board moved.
  if ((window_.Project().*move)()) window_.RefreshAll();
}

void BoardTabStrip::ShowMenu(const QPoint& pos) {
  const int tab = tabs_->tabAt(pos);
  // A right-clicked tab first becomes the shown board, so the menu's commands act on it.
  if (tab >= 0) TabClicked(tab);
  QMenu menu(&window_);
  auto add = [this, &menu](const char* caption, const char* command) {
    QAction* same = window_.Action(command);
    QAction* entry = menu.addAction(MainWindow::tr(caption));
    // Each entry copies the enabled state of the window action of the same command and triggers
    // that action, so both run the same code. The captions are marked for translation in the
    // MainWindow context and translated with MainWindow::tr.
    entry->setEnabled(same->isEnabled());
    QObject::connect(entry, &QAction::triggered, same, &QAction::trigger);
  };
  add(QT_TRANSLATE_NOOP("corvane::MainWindow", "Add new board..."), "add-board");
  add(QT_TRANSLATE_NOOP("corvane::MainWindow", "Board properties"), "board-properties");
  add(QT_TRANSLATE_NOOP("corvane::MainWindow", "Copy board"), "copy-board");
  add(QT_TRANSLATE_NOOP("corvane::MainWindow", "Delete board"), "delete-board");
  menu.addSeparator();
  add(QT_TRANSLATE_NOOP("corvane::MainWindow", "Set board to right"), "board-to-end");
  add(QT_TRANSLATE_NOOP("corvane::MainWindow", "Set board to left"), "board-to-front");
  menu.addSeparator();
  add(QT_TRANSLATE_NOOP("corvane::MainWindow", "Move board to right"), "board-right");
  add(QT_TRANSLATE_NOOP("corvane::MainWindow", "Move board to left"), "board-left");
  menu.exec(tabs_->mapToGlobal(pos));
}

}  // namespace corvane
