#pragma once
// The board tabs under the drawing area and the board commands: switching,
// adding, copying, deleting and moving boards, and the tabs' context menu.
#include <QObject>

class QPoint;
class QTabBar;
class QWidget;

namespace corvane {

class MainWindow;
class TProject;

class BoardTabStrip : public QObject {
  Q_OBJECT

 public:
  BoardTabStrip(MainWindow& window, QWidget* parent);

  QTabBar* Bar() const { return tabs_; }
  // One tab per board, the shown board's current.
  void Refresh();
  void AddBoard();
  void CopyBoard();
  void DeleteBoard();
  // One of the project's board moves.
  void MoveBoard(bool (TProject::*move)());

 private:
  void TabClicked(int index);
  void ShowMenu(const QPoint& pos);

  MainWindow& window_;
  QTabBar* tabs_ = nullptr;
};

}  // namespace corvane
