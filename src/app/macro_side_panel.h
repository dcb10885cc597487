#pragma once
// The macro side panel of the main window: shown and hidden by
// "Show Macro-Library", the tool-bar button and its own hide button; macros
// dragged from it onto the drawing area; "Save as macro..."; its width,
// preview height, shown state and selected macro come from and go to the
// settings.
#include <QObject>

class QDockWidget;
class QEvent;

namespace corvane {

class MacroPanelWidget;
class MainWindow;

class MacroSidePanel : public QObject {
  Q_OBJECT

 public:
  explicit MacroSidePanel(MainWindow& window);

  MacroPanelWidget* Panel() const { return panel_; }
  void SetShown(bool shown);
  // Splash timer steps: the panel shown as at the last shutdown, its size,
  // then the macro tree read from the macro root.
  void Restore();
  void RestoreSize();
  void ReadTree();
  void CollectSettings();
  // A macro dragged from the panel over the drawing area; true when taken.
  bool DragEvent(QEvent* event);
  // "Save as macro..." and the panel's "Add macro": the selection (or, after
  // a question, the whole board) into a macro file chosen in the save dialog.
  void SaveAsMacro();

 private:
  MainWindow& window_;
  MacroPanelWidget* panel_ = nullptr;
  QDockWidget* dock_ = nullptr;
};

}  // namespace corvane
