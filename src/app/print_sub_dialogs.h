#pragma once
// The three small dialogs of the print dialog: "Printer calibration"
// (CalibrationDialog), "Tile" (PrintTilingDialog) and "Options"
// (PrintOptionsDialog). Plain values in and out; lengths in world units.
#include <QDialog>
#include <functional>

#include "print/print_page.h"
#include "print/print_settings.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace corvane {

class TLaySpinEdit;

// "Printer calibration": the horizontal and vertical correction factors.
// OK takes both only when each lies in 0.8..1.2; otherwise it shows "Please
// enter values from 0.8 to 1.2" and the dialog stays open.
class CalibrationDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CalibrationDialog(QWidget* parent = nullptr);

  // Shows the factors with up to 5 decimals.
  void Load(double fx, double fy);
  // The factors read on OK.
  double Fx() const { return fx_; }
  double Fy() const { return fy_; }
  QLineEdit* FieldX() const { return x_; }
  QLineEdit* FieldY() const { return y_; }

  // Shows the refusal (information box, caption "Corvane"); tests record it.
  using TMessageShower = std::function<void(const QString& text)>;
  void SetMessageShower(TMessageShower shower) { shower_ = std::move(shower); }

  void accept() override;

 private:
  QLineEdit* x_ = nullptr;
  QLineEdit* y_ = nullptr;
  double fx_ = 1.0, fy_ = 1.0;
  TMessageShower shower_;
};

// "Tile": the number of copies across and down and the distance between them in mm.
class PrintTilingDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PrintTilingDialog(QWidget* parent = nullptr);

  // TilesX, TilesY and TileGap.
  void Load(const TPrintOptions& options);
  void Store(TPrintOptions& options) const;
  QSpinBox* CountX() const { return x_; }
  QSpinBox* CountY() const { return y_; }
  TLaySpinEdit* Distance() const { return distance_; }

 private:
  QSpinBox* x_ = nullptr;
  QSpinBox* y_ = nullptr;
  TLaySpinEdit* distance_ = nullptr;
};

// "Options": group "Soldermask" with an "Offset:" field per kind, each
// enabled only while its box is checked, and group "Drillings" with
// "Textheight:"; the fields show the current unit.
class PrintOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PrintOptionsDialog(QWidget* parent = nullptr);

  // The check boxes from the options, the growths and the text height from
  // the settings; `mil` shows the fields in mil.
  void Load(const TPrintOptions& options, const TPrintSettings& settings, bool mil);
  void Store(TPrintOptions& options, TPrintSettings& settings) const;
  QCheckBox* PadsBox() const { return padsOn_; }
  QCheckBox* SmdBox() const { return smdOn_; }
  QCheckBox* OthersBox() const { return othersOn_; }
  TLaySpinEdit* PadsField() const { return pads_; }
  TLaySpinEdit* SmdField() const { return smd_; }
  TLaySpinEdit* OthersField() const { return others_; }
  TLaySpinEdit* TextHeightField() const { return textHeight_; }

 private:
  void FollowBoxes();

  QCheckBox* padsOn_ = nullptr;
  QCheckBox* smdOn_ = nullptr;
  QCheckBox* othersOn_ = nullptr;
  TLaySpinEdit* pads_ = nullptr;
  TLaySpinEdit* smd_ = nullptr;
  TLaySpinEdit* others_ = nullptr;
  TLaySpinEdit* textHeight_ = nullptr;
};

}  // namespace corvane
