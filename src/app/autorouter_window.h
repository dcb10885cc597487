#pragma once
// "Autorouter": the small always-on-top window of the Autoroute mode with the
// track width and clearance of the router and its status line. Escape closes
// it (the main window then returns to Edit); F1 asks for its help topic.

#include <QWidget>

class QLabel;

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
  // The fields' unit.
  void SetMil(bool on);
  // The status line: a blank and the (English) status text, translated.
  void SetStatus(const std::string& status);
  QString StatusText() const;

 signals:
  // The user closed the window (Escape or its close button).
  void Closed();
  void HelpRequested();
  // Width or distance changed.
  void ParametersChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TLaySpinEdit* width_ = nullptr;
  TLaySpinEdit* distance_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace corvane
