/*
 * A modal dialog that asks for one grid size. The spin box shows and takes the value in the given
 * unit, while SizeMm and SetSizeMm convert to and from millimetres, so callers deal only in mm.
 * Ask wraps construction, exec and the read-out.
 */
#include "app/grid_size_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "app/help_window.h"
#include "render/grid_menu.h"

namespace corvane {

GridSizeDialog::GridSizeDialog(TUnitMode unit, QWidget* parent) : QDialog(parent), unit_(unit) {
  setWindowTitle(tr("New grid"));
  size_ = new QDoubleSpinBox(this);
  size_->setSuffix(QStringLiteral(" ") + QString::fromLatin1(UnitCaption(unit)));
  // Millimetre fields get three decimals, the other units two.
  size_->setDecimals(unit == umMm ? 3 : 2);
  // The limits and the default are held in mm and converted once, so they match whichever unit is
  // shown.
  size_->setRange(MmToUnit(kUserGridMinMm, unit), MmToUnit(kUserGridMaxMm, unit));
  size_->setValue(MmToUnit(kUserGridDefaultMm, unit));
  auto* form = new QFormLayout;
  form->addRow(tr("Grid size"), size_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  AddHelpButton(buttons, this, kHelpGrid);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

double GridSizeDialog::SizeMm() const { return UnitToMm(size_->value(), unit_); }

void GridSizeDialog::SetSizeMm(double mm) { size_->setValue(MmToUnit(mm, unit_)); }

// Cancel or closing the window gives no value; only OK yields the size in mm.
std::optional<double> GridSizeDialog::Ask(TUnitMode unit, QWidget* parent) {
  GridSizeDialog dialog(unit, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.SizeMm();
}

}  // namespace corvane
