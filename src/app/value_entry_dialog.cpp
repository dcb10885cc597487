/*
 * Holds one line edit over an OK/Cancel button box. Load sets the prompt, text and range for the
 * next use. accept checks the typed text through CheckValueEntry: on failure it shows the range
 * message and the dialog stays open, and on success it stores the number and closes.
 */
#include "app/value_entry_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

ValueEntryDialog::ValueEntryDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TWertEingabeDlg"));
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("E_Wert"));
  edit_->setMinimumWidth(240);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &ValueEntryDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edit_);
  layout->addWidget(buttons);
}

void ValueEntryDialog::Load(const TValueEntry& entry) {
  entry_ = entry;
  // Resets the number so that Number() read after Cancel never returns the value of an earlier
  // use.
  number_ = 0;
  setWindowTitle(tr(entry.Prompt.c_str()));
  edit_->setText(QString::fromStdString(entry.Text));
  edit_->selectAll();
}

QString ValueEntryDialog::Text() const { return edit_->text(); }

void ValueEntryDialog::accept() {
  const TValueCheck check = CheckValueEntry(entry_, edit_->text().toStdString());
  if (!check.Accepted) {
    const QString text = tr("The value must be %1 ... %2 .")
                             .arg(QString::fromStdString(ShortestDecimal(entry_.Minimum)),
                                  QString::fromStdString(ShortestDecimal(entry_.Maximum)));
    // An installed shower replaces the message box, so the range text can be recorded without a
    // modal box blocking.
    if (shower_)
      shower_(text);
    else
      QMessageBox::information(this, QStringLiteral("Corvane"), text);
    return;
  }
  number_ = check.Number;
  QDialog::accept();
}

void ValueEntryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Selecting again once the dialog is visible lets the first keystroke replace the whole preset
  // text.
  edit_->selectAll();
  edit_->setFocus();
}

}  // namespace corvane
