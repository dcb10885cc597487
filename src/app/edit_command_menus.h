#pragma once
// The drop-down menus of the editing commands: the rotation angle menu of
// the Rotate button ("WinkelPopup") and the align menu ("AusrichtenPopup"),
// and the enable states of the align and "Set to layer" entries.
#include <QObject>

class QMenu;

namespace corvane {

class MainWindow;

class EditCommandMenus : public QObject {
  Q_OBJECT

 public:
  explicit EditCommandMenus(MainWindow& window);

  QMenu* AngleMenu() const { return angleMenu_; }
  QMenu* AlignMenu() const { return alignMenu_; }
  // The align menu under its tool bar button.
  void PopUpAlignMenu();
  // The entries follow the editor's command rules.
  void Refresh();
  // The editor's rotation angles from the settings.
  void ApplyRotationAngles();

 private:
  void RefreshAngleMenu();
  void SetRotationAngle(double degrees);
  void ChooseUserRotationAngle();

  MainWindow& window_;
  QMenu* angleMenu_ = nullptr;
  QMenu* alignMenu_ = nullptr;
};

}  // namespace corvane
