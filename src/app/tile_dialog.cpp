/*
 * Asks for the parameters of repeating a selection: an X and Y distance and either a grid of
 * columns by rows (tile) or a single count (row). Distances go in and out in hundredths of a
 * millimetre and are shown through TLaySpinEdit fields in mm or mil. FollowMode enables only the
 * counts that belong to the checked mode; it is connected to the tile button and also run at the
 * end of Load.
 */
#include "app/tile_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "app/size_fields.h"

namespace corvane {

namespace {

// The spin box keeps every count within kTileMinCount..kTileMaxCount.
QSpinBox* Count(const char* name, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setRange(kTileMinCount, kTileMaxCount);
  return box;
}

TLaySpinEdit* Distance(const char* name, QWidget* parent) {
  auto* field = new TLaySpinEdit(parent);
  field->setObjectName(QLatin1String(name));
  // The range is symmetric, so negative distances are allowed; it is given in mm with two
  // decimals, a step of 0.01.
  field->SetFormat(-kTileMaxDistance / 100.0, kTileMaxDistance / 100.0, 0.01, 2);
  field->SetMitEinheit(true);
  return field;
}

}  // namespace

TileDialog::TileDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TKachel2Dlg"));
  setWindowTitle(tr("Tile"));
  dx_ = Distance("SE_dX", this);
  dy_ = Distance("SE_dY", this);
  tile_ = new QRadioButton(tr("Tile"), this);
  tile_->setObjectName(QStringLiteral("RB_Kacheln"));
  row_ = new QRadioButton(tr("Row"), this);
  row_->setObjectName(QStringLiteral("RB_Reihe"));
  columns_ = Count("SE_X", this);
  rows_ = Count("SE_Y", this);
  count_ = Count("SE_Reihe", this);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(tr("X-Distance"), this), 0, 0);
  grid->addWidget(dx_, 0, 1);
  grid->addWidget(new QLabel(tr("Y-Distance"), this), 1, 0);
  grid->addWidget(dy_, 1, 1);
  grid->addWidget(tile_, 2, 0);
  auto* tileCounts = new QHBoxLayout;
  tileCounts->addWidget(columns_);
  tileCounts->addWidget(new QLabel(QStringLiteral("x"), this));
  tileCounts->addWidget(rows_);
  grid->addLayout(tileCounts, 2, 1);
  grid->addWidget(row_, 3, 0);
  grid->addWidget(count_, 3, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
  // Toggled fires on both checking and unchecking, and choosing Row unchecks Tile because the two
  // radio buttons share a parent, so one connection covers both modes.
  connect(tile_, &QRadioButton::toggled, this, &TileDialog::FollowMode);
  Load(TTileParams{}, false);
}

void TileDialog::Load(const TTileParams& p, bool mil) {
  // The unit is set before the values so they are shown in it.
  dx_->SetMIL(mil);
  dy_->SetMIL(mil);
  dx_->SetValue(p.Dx / 100.0);
  dy_->SetValue(p.Dy / 100.0);
  (p.Row ? row_ : tile_)->setChecked(true);
  columns_->setValue(p.Columns);
  rows_->setValue(p.Rows);
  count_->setValue(p.Count);
  // Called directly because setChecked emits no toggled when the state does not change.
  FollowMode();
}

TTileParams TileDialog::Store() const {
  TTileParams p;
  p.Row = row_->isChecked();
  p.Columns = columns_->value();
  p.Rows = rows_->value();
  p.Count = count_->value();
  // Back to hundredths of a millimetre, rounded to nearest, e.g. 2.54 mm gives 254.
  p.Dx = std::nearbyint(dx_->GetValue() * 100.0);
  p.Dy = std::nearbyint(dy_->GetValue() * 100.0);
  return p;
}

void TileDialog::FollowMode() {
  const bool tile = tile_->isChecked();
  columns_->setEnabled(tile);
  rows_->setEnabled(tile);
  count_->setEnabled(!tile);
}

}  // namespace corvane
