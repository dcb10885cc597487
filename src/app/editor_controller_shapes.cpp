// The editor's host: the special-form dialog and the footprint wizard.

#include <QDialog>

#include "app/drawing_area.h"
#include "app/editor_controller.h"
#include "app/footprint_wizard_dialog.h"
#include "app/main_window.h"
#include "app/special_form_dialog.h"
#include "edit/shape_commands.h"

namespace corvane {

std::optional<std::vector<TObjekt>> EditorController::ChooseSpecialForm() {
  // The dialog is created on the first call, with the window as parent, and reused afterwards, so
  // its fields keep their values between calls.
  if (!specialForm_) specialForm_ = new SpecialFormDialog(area_.window());
  // The unit is set on every call because the view's unit may have changed since the last one.
  specialForm_->SetMil(area_.View().Unit() == umMil);
  if (specialForm_->exec() != QDialog::Accepted) return std::nullopt;
  return MakeSpecialForm(specialForm_->Store(), CurrentShapeTarget(*editor_));
}

// Unlike ChooseSpecialForm, this returns the stored parameters on cancel too, with ok set to
// false.
std::optional<TFootprintWizardAnswer> EditorController::FootprintWizard() {
  if (!wizard_) wizard_ = new FootprintWizardDialog(area_.window());
  wizard_->SetMil(area_.View().Unit() == umMil);
  wizard_->SetLayer(editor_->Layers().AktiverLayer);
  // The scheme is passed only when the area's window is a MainWindow; otherwise the dialog keeps
  // the scheme it had.
  if (const auto* window = qobject_cast<const MainWindow*>(area_.window())) wizard_->SetScheme(window->Scheme());
  const bool ok = wizard_->exec() == QDialog::Accepted;
  return TFootprintWizardAnswer{wizard_->Store(), ok};
}

}  // namespace corvane
