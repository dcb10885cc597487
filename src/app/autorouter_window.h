#pragma once
// "Autorouter": the small always-on-top window of the Autoroute mode with the
// track width and clearance of the router and its status line, and "Route
// all" with its layers, vias and via size. Escape closes
// it (the main window then returns to Edit); F1 asks for its help topic.

#include <QWidget>

#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace corvane {

class TLaySpinEdit;

class AutorouterWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AutorouterWindow(QWidget* parent = nullptr);

  TLaySpinEdit* WidthField() const { return width_; }
  TLaySpinEdit* DistanceField() const { return distance_; }
  // Width and distance in world units (0.01 mm).
  int32_t Width() const;
  int32_t Distance() const;
  // Route all: both copper layers (else the active one), new vias allowed,
  // the via's diameter and drill in world units.
  bool BothLayers() const;
  bool Vias() const;
  int32_t ViaOuter() const;
  int32_t ViaDrill() const;
  QCheckBox* BothLayersBox() const { return bothLayers_; }
  QCheckBox* ViasBox() const { return vias_; }
  TLaySpinEdit* ViaOuterField() const { return viaOuter_; }
  TLaySpinEdit* ViaDrillField() const { return viaDrill_; }
  QPushButton* RouteAllButton() const { return routeAll_; }
  // The fields' unit.
  void SetMil(bool on);
  // Route all's status "N of M connections routed", translated; nothing for
  // any other status.
  static std::optional<QString> RoutedText(const std::string& status);
  // The status line: a blank and the (English) status text, translated.
  void SetStatus(const std::string& status);
  QString StatusText() const;

 signals:
  // The user closed the window (Escape or its close button).
  void Closed();
  void HelpRequested();
  // Width or distance changed.
  void ParametersChanged();
  // The "Route all" button was pressed (after the editor's command ran).
  void RouteAllRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TLaySpinEdit* width_ = nullptr;
  TLaySpinEdit* distance_ = nullptr;
  QCheckBox* bothLayers_ = nullptr;
  QCheckBox* vias_ = nullptr;
  TLaySpinEdit* viaOuter_ = nullptr;
  TLaySpinEdit* viaDrill_ = nullptr;
  QPushButton* routeAll_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace corvane
