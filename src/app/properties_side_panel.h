#pragma once
// The main window's properties panel: the dock "P_Eigenschaften", its menu
// commands and its refresh after the editor's responses.
#include <QObject>

#include "edit/editor_types.h"

class QDockWidget;

namespace corvane {

class MainWindow;
class PropertiesPanel;

class PropertiesSidePanel : public QObject {
  Q_OBJECT

 public:
  explicit PropertiesSidePanel(MainWindow& window);

  PropertiesPanel* Panel() const { return panel_; }
  QDockWidget* Dock() const { return dock_; }
  void SetShown(bool shown);
  // After the editor's response: the panel follows selections and edits.
  void Follow(const TEditorResponse& response);

 private:
  MainWindow& window_;
  PropertiesPanel* panel_ = nullptr;
  QDockWidget* dock_ = nullptr;
};

}  // namespace corvane
