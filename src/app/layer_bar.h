#pragma once
// The layer controls of the main window: the status bar's "visible" and
// "active" rows with the layer information button, the ground-plane and
// cutout buttons, and the Options menu's layer entries for C1, S1, C2, S2.
#include <QObject>
#include <array>

#include "core/layers.h"

class QAction;
class QMenu;
class QRadioButton;
class QStatusBar;
class QToolButton;

namespace corvane {

class MainWindow;

class LayerBar : public QObject {
  Q_OBJECT

 public:
  explicit LayerBar(MainWindow& window);

  // The layer rows with their information button.
  void AddLayerPanel(QStatusBar& bar);
  // "GND" and "Cutout".
  void AddPlaneButtons(QStatusBar& bar);
  // The entries of "&Visible layers" and "&Active layer".
  void FillLayerMenus(QMenu& visible, QMenu& active);

  // The buttons and menu checks follow the shown board's layer state.
  void Refresh();
  // "&GroundPlane" of the Options menu.
  void ToggleGroundPlane();

  QToolButton* VisibleButton(int layer) const { return visibleButtons_.at(static_cast<std::size_t>(layer - 1)); }
  QRadioButton* ActiveButton(int layer) const { return activeButtons_.at(static_cast<std::size_t>(layer - 1)); }
  QToolButton* GroundPlaneButton() const { return groundPlaneButton_; }
  QToolButton* CutoutButton() const { return cutoutButton_; }
  QAction* VisibleMenuEntry(int layer) const { return visibleEntries_.at(static_cast<std::size_t>(layer - 1)); }
  QAction* ActiveMenuEntry(int layer) const { return activeEntries_.at(static_cast<std::size_t>(layer - 1)); }

 private:
  void VisibleClicked(int layer);
  void ActiveClicked(int layer);
  void MenuVisibleClicked(int layer);
  void GroundPlaneClicked(bool pressed);
  void ShowLayerInfo();
  void Changed();

  MainWindow& window_;
  std::array<QToolButton*, kLayerCount> visibleButtons_{};
  std::array<QRadioButton*, kLayerCount> activeButtons_{};
  std::array<QAction*, 4> visibleEntries_{};
  std::array<QAction*, 4> activeEntries_{};
  QToolButton* groundPlaneButton_ = nullptr;
  QToolButton* cutoutButton_ = nullptr;
};

}  // namespace corvane
