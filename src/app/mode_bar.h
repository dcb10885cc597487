#pragma once
// The mode bar on the left of the main window: one checkable button per tool
// mode of the editor's table, in the order of its hotkey rows.
#include <QObject>
#include <optional>
#include <vector>

#include "edit/tool_mode.h"

class QActionGroup;
class QToolBar;
class QToolButton;

namespace corvane {

class MainWindow;

class ModeBar : public QObject {
  Q_OBJECT

 public:
  explicit ModeBar(MainWindow& window);

  // The bar with its buttons, added to the window's left tool bar area.
  QToolBar& Build();
  QToolButton* Button(ToolMode mode) const;
  // The mode of a button, none for any other object.
  std::optional<ToolMode> ModeOf(const QObject* object) const;
  // The button of the editor's mode is down.
  void Show(ToolMode mode);

 private:
  MainWindow& window_;
  QActionGroup* group_ = nullptr;
  std::vector<QToolButton*> buttons_;
};

}  // namespace corvane
