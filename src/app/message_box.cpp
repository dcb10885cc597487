/*
 * Puts the real message box and file dialogs behind the asker interface, converting texts and
 * filters first. Message passes its text through DisplayText, so lines separated by carriage
 * returns show on their own lines. Each file dialog converts its pipe filter with DialogFilter and
 * returns the first selected file, or an empty string when it is cancelled or nothing is selected.
 */
#include "app/message_box.h"

#include <QFileDialog>
#include <QStringList>

namespace corvane {

// Pairs are replaced before lone returns, so "a\r\nb" becomes "a\nb" with one break rather than
// two.
QString DisplayText(const QString& message) {
  QString shown = message;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QChar(u'\r'), QChar(u'\n'));
  return shown;
}

// For example, "Layout files (*.LAY)|*.LAY|All|*.*" gives "Layout files (*.lay);;All (*.*)".
QString DialogFilter(const QString& pipeFilter) {
  if (!pipeFilter.contains(u'|')) return pipeFilter;
  const QStringList parts = pipeFilter.split(u'|');
  QStringList filters;
  // The loop steps over description and pattern pairs, so a trailing description without a pattern
  // is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const QString pattern = parts[i + 1].toLower();
    // The description already names the pattern ("Layout files (*.lay)").
    if (!description.contains(u'(')) description += QStringLiteral(" (") + pattern + u')';
    else description = description.left(description.indexOf(u'(')).trimmed() + QStringLiteral(" (") + pattern + u')';
    filters << description;
  }
  return filters.join(QStringLiteral(";;"));
}

QMessageBox::StandardButton TSystemShellAsker::Message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                                  const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, caption, DisplayText(text), buttons, parent);
  // Application-modal and kept on top, so the box blocks every window and cannot hide behind one.
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString TSystemShellAsker::OpenFileName(QWidget* parent, const QString& folder, const QString& filter) {
  QFileDialog dialog(parent, QString(), folder, DialogFilter(filter));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Both the open and the save dialog add "lay" to a name typed without extension, whatever the
  // filter.
  dialog.setDefaultSuffix(QStringLiteral("lay"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

QString TSystemShellAsker::SaveFileName(QWidget* parent, const QString& folder, const QString& filter) {
  QFileDialog dialog(parent, QString(), folder, DialogFilter(filter));
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("lay"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

QString TSystemShellAsker::ProposedSaveFileName(QWidget* parent, const QString& folder, const QString& proposedName,
                                                const QString& filter, const QString& defaultSuffix) {
  QFileDialog dialog(parent, QString(), folder, DialogFilter(filter));
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(defaultSuffix);
  // With an empty proposed name, the file field starts as the dialog sets it.
  if (!proposedName.isEmpty()) dialog.selectFile(proposedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

std::optional<QString> TSystemShellAsker::PickFolder(QWidget* parent, const QString& title, const QString& start) {
  // Cancelling makes getExistingDirectory return an empty string, which becomes no value here.
  const QString folder = QFileDialog::getExistingDirectory(parent, title, start);
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

}  // namespace corvane
