#include "app/autorouter_window.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/help_window.h"
#include "app/size_fields.h"
#include "core/units.h"

namespace corvane {

namespace {

TLaySpinEdit* RouteField(QWidget* parent, const char* name, double mm) {
  auto* field = new TLaySpinEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->SetFormat(0.1, 9.9, 0.1, 1);
  field->SetMitEinheit(true);
  field->SetValue(mm);
  return field;
}

}  // namespace

AutorouterWindow::AutorouterWindow(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TAutoRouter"));
  setWindowTitle(tr("Autorouter"));
  SetHelpTopic(this, kHelpAutorouter);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  width_ = RouteField(this, "SE_AutoWidth", 0.4);
  distance_ = RouteField(this, "SE_AutoAbstand", 0.2);
  form->addRow(tr("Width:"), width_);
  form->addRow(tr("Distance:"), distance_);
  layout->addLayout(form);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("P_AutoInfo"));
  status_->setFrameShape(QFrame::Panel);
  status_->setFrameShadow(QFrame::Sunken);
  layout->addWidget(status_);
  SetStatus("Ready");
  connect(width_, &TLaySpinEdit::EditChange, this, &AutorouterWindow::ParametersChanged);
  connect(distance_, &TLaySpinEdit::EditChange, this, &AutorouterWindow::ParametersChanged);
}

int32_t AutorouterWindow::Width() const { return MmToWorld(width_->GetValue()); }
int32_t AutorouterWindow::Distance() const { return MmToWorld(distance_->GetValue()); }

void AutorouterWindow::SetMil(bool on) {
  width_->SetMIL(on);
  distance_->SetMIL(on);
}

void AutorouterWindow::SetStatus(const std::string& status) {
  // The search window ("l/t r/b") is shown as it comes; the other texts are translated.
  static const char* const kTexts[] = {QT_TR_NOOP("Ready"), QT_TR_NOOP("Analyzing..."), QT_TR_NOOP("Successful"),
                                       QT_TR_NOOP("Not found"), QT_TR_NOOP("Autoroute resolved")};
  QString text = QString::fromStdString(status);
  for (const char* known : kTexts)
    if (status == known) text = tr(known);
  status_->setText(u' ' + text);
  status_->repaint();  // the route runs within the click: show each step at once
}

QString AutorouterWindow::StatusText() const { return status_->text(); }

void AutorouterWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (event->key() == Qt::Key_F1) {
    emit HelpRequested();
    return;
  }
  QWidget::keyPressEvent(event);
}

void AutorouterWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit Closed();
}

}  // namespace corvane
