#pragma once
// The main window's design rule check panel: the dock "P_DRC" with DrcPanel,
// its command (menu entry and tool button TB_DRC), the markers over the
// drawing area, its settings and its binding to the shown board.
#include <QObject>

class QDockWidget;

namespace corvane {

class DrcPanel;
class MainWindow;

class DrcSidePanel : public QObject {
  Q_OBJECT

 public:
  explicit DrcSidePanel(MainWindow& window);

  DrcPanel* Panel() const { return panel_; }
  QDockWidget* Dock() const { return dock_; }
  void SetShown(bool shown);
  // The panel's list is cleared and takes the unit (another board or project).
  void Bind();
  // The rules from and to the settings.
  void ApplySettings();
  void CollectSettings();

 private:
  MainWindow& window_;
  DrcPanel* panel_ = nullptr;
  QDockWidget* dock_ = nullptr;
};

}  // namespace corvane
