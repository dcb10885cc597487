/*
 * A dialog showing the board's drillings as text, built by DrillListText from the element list,
 * unit flag and language given at construction. Two check boxes filter simple drillings and
 * through-hole pads, and each click rebuilds the text. A button copies the shown text to the
 * clipboard. The element list is held by reference, so it must outlive the dialog.
 */
#include "app/drill_list_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "cam/drill_list.h"

namespace corvane {

DrillListWindow::DrillListWindow(const ElementList& elements, bool mil, int language,
                           std::function<void(const QString&)> notify, QWidget* parent)
    : QDialog(parent), elements_(elements), mil_(mil), language_(language), notify_(std::move(notify)) {
  setWindowTitle(tr("Drillings"));
  auto* layout = new QVBoxLayout(this);
  Memo = new QPlainTextEdit;
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setReadOnly(true);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A fixed-pitch font; the style hint lets Qt pick another typewriter font where Courier New is
  // missing.
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  Memo->setFont(font);
  layout->addWidget(Memo);
  CB_Bohrungen = new QCheckBox(tr("Simple drillings"));
  CB_Bohrungen->setObjectName(QStringLiteral("CB_Bohrungen"));
  // Both filters start on, so the first text lists both kinds.
  CB_Bohrungen->setChecked(true);
  CB_Vias = new QCheckBox(tr("Through-Hole pads"));
  CB_Vias->setObjectName(QStringLiteral("CB_Vias"));
  CB_Vias->setChecked(true);
  layout->addWidget(CB_Bohrungen);
  layout->addWidget(CB_Vias);
  auto* row = new QHBoxLayout;
  OkButton = new QPushButton(tr("OK"));
  ClipboardButton = new QPushButton(tr("Clip&board..."));
  row->addWidget(OkButton);
  row->addWidget(ClipboardButton);
  layout->addLayout(row);
  connect(CB_Bohrungen, &QCheckBox::clicked, this, &DrillListWindow::Rebuild);
  connect(CB_Vias, &QCheckBox::clicked, this, &DrillListWindow::Rebuild);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(ClipboardButton, &QPushButton::clicked, this, &DrillListWindow::CopyToClipboard);
  // Runs last because Rebuild reads both check boxes and writes into Memo, so the text is there
  // before the dialog is first shown.
  Rebuild();
}

void DrillListWindow::Rebuild() {
  // The filter is read fresh from the boxes on each call, so the text always matches their current
  // states.
  const TDrillFilter filter{CB_Bohrungen->isChecked(), CB_Vias->isChecked()};
  Memo->setPlainText(QString::fromStdString(DrillListText(elements_, filter, mil_, language_)));
}

void DrillListWindow::CopyToClipboard() {
  QGuiApplication::clipboard()->setText(Memo->toPlainText());
  // notify may be empty; the copy then happens without a message.
  if (notify_) notify_(tr("The text is now in the clipboard"));
}

}  // namespace corvane
