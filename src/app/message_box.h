#pragma once
// Message boxes and file choosers of the main window behind one interface, so
// that tests answer them without modal loops. Messages separate their lines
// by a single carriage return; the box shows each on its own line.
#include <QMessageBox>
#include <optional>
#include <QString>

class QWidget;

namespace corvane {

class TShellAsker {
 public:
  virtual ~TShellAsker() = default;
  // An application-modal message box with the icon, caption and buttons;
  // returns the button chosen (the escape button when closed).
  virtual QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                              const QString& text, QMessageBox::StandardButtons buttons) = 0;
  // The open dialog (the file must exist); empty when cancelled.
  virtual QString OpenFileName(QWidget* parent, const QString& folder, const QString& filter) = 0;
  // The save dialog, asking before an existing file is replaced; empty when cancelled.
  virtual QString SaveFileName(QWidget* parent, const QString& folder, const QString& filter) = 0;
  // The save dialog proposing a file name; `defaultSuffix` is added to a name
  // typed without extension. Answerers that do not show a dialog may ignore
  // both and answer as SaveFileName does.
  virtual QString ProposedSaveFileName(QWidget* parent, const QString& folder, const QString& proposedName,
                                       const QString& filter, const QString& defaultSuffix) {
    (void)proposedName;
    (void)defaultSuffix;
    return SaveFileName(parent, folder, filter);
  }
  // The folder dialog starting in `start`; nothing when cancelled.
  virtual std::optional<QString> PickFolder(QWidget* parent, const QString& title, const QString& start) = 0;
};

// The real boxes and dialogs.
class TSystemShellAsker : public TShellAsker {
 public:
  QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                      const QString& text, QMessageBox::StandardButtons buttons) override;
  QString OpenFileName(QWidget* parent, const QString& folder, const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& folder, const QString& filter) override;
  QString ProposedSaveFileName(QWidget* parent, const QString& folder, const QString& proposedName,
                               const QString& filter, const QString& defaultSuffix) override;
  std::optional<QString> PickFolder(QWidget* parent, const QString& title, const QString& start) override;
};

// "Description|pattern|Description|pattern" -> "Description (pattern);;...".
// Patterns are matched without regard to case by the dialogs. A filter
// without "|" is taken as already converted and returned unchanged.
QString DialogFilter(const QString& pipeFilter);

// The text as shown: carriage returns become line breaks.
QString DisplayText(const QString& message);

}  // namespace corvane
