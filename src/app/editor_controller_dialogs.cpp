// The editor's dialogs of the editing commands, shown by the window's editor
// controller: value entry, tile, and the question and information boxes.
#include <QCoreApplication>
#include <QMessageBox>

#include "app/drawing_area.h"
#include "app/editor_controller.h"
#include "app/tile_dialog.h"
#include "app/value_entry_dialog.h"

namespace corvane {

namespace {

// Looks the editor's message key up under the "EditorMessages" context; if there is no
// translation, QCoreApplication::translate gives back the key text itself.
QString Translated(const std::string& text) { return QCoreApplication::translate("EditorMessages", text.c_str()); }

}  // namespace

std::optional<std::string> EditorController::EnterValue(const TValueEntry& entry) {
  ValueEntryDialog dialog(area_.window());
  dialog.Load(entry);
  // When a dialog runner is set it replaces exec, so tests can fill in and answer the dialog. Any
  // result other than Accepted, such as Cancel or closing the window, gives nullopt.
  const int result = dialogRunner_ ? dialogRunner_(dialog) : dialog.exec();
  if (result != QDialog::Accepted) return std::nullopt;
  return dialog.Text().toStdString();
}

std::optional<TTileParams> EditorController::ChooseTile() {
  TileDialog dialog(area_.window());
  // The dialog starts from the values of the last accepted call. The unit flag is true only when
  // the view's unit is umMil.
  dialog.Load(tileValues_, editor_->View().Unit() == umMil);
  const int result = dialogRunner_ ? dialogRunner_(dialog) : dialog.exec();
  if (result != QDialog::Accepted) return std::nullopt;
  // The values are saved only on accept, so a cancelled dialog leaves the next call's starting
  // values unchanged.
  tileValues_ = dialog.Store();
  return tileValues_;
}

bool EditorController::Confirm(const std::string& message, const std::string& caption) {
  QMessageBox box(QMessageBox::Question, Translated(caption), Translated(message),
                  QMessageBox::Ok | QMessageBox::Cancel, area_.window());
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  const int result = dialogRunner_ ? dialogRunner_(box) : box.exec();
  // Returns true only for Ok; Cancel, Escape or a runner's other result count as no.
  return result == QMessageBox::Ok;
}

void EditorController::Inform(const std::string& message, const std::string& caption,
                              const std::vector<std::string>& args) {
  QString text = Translated(message);
  // Each arg() fills the lowest-numbered place marker still left, so args go in order. For
  // example, "%1 of %2" with {"3","5"} becomes "3 of 5".
  for (const std::string& a : args) text = text.arg(QString::fromStdString(a));
  QMessageBox box(QMessageBox::Information, Translated(caption), text, QMessageBox::Ok, area_.window());
  if (dialogRunner_)
    dialogRunner_(box);
  else
    box.exec();
}

}  // namespace corvane
