#pragma once
// TileDialog (TKachel2Dlg, "Tile"): the distances between the copies in mm
// or mil, the mode "Tile" (columns and rows) or "Row" (a count), each count
// 1 to 99; only the counts of the chosen mode are enabled. Plain values in
// and out, distances in world units.
#include <QDialog>

#include "edit/dialog_values.h"

class QRadioButton;
class QSpinBox;

namespace corvane {

class TLaySpinEdit;

class TileDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TileDialog(QWidget* parent = nullptr);

  void Load(const TTileParams& params, bool mil);
  TTileParams Store() const;

 private:
  void FollowMode();

  TLaySpinEdit* dx_ = nullptr;
  TLaySpinEdit* dy_ = nullptr;
  QRadioButton* tile_ = nullptr;
  QRadioButton* row_ = nullptr;
  QSpinBox* columns_ = nullptr;
  QSpinBox* rows_ = nullptr;
  QSpinBox* count_ = nullptr;
};

}  // namespace corvane
