/*
 * Builds the Autorouter tool window from two router fields (width and clearance), the Route-all
 * options with their via fields, a button and a status label. The getters read the fields'
 * millimetre values and convert them with MmToWorld. A shared lambda keeps the enabled state of
 * the via controls in step with the two check boxes. Status strings arrive in English and are
 * translated by SetStatus, which first tries the routed-count pattern and then a fixed list.
 */
#include "app/autorouter_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "app/editor_controller.h"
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
  // Route all: the whole board (or the selected pads) in one run.
  auto* all = new QFormLayout;
  bothLayers_ = new QCheckBox(tr("Both copper layers"), this);
  bothLayers_->setObjectName(QStringLiteral("CB_AutoBothLayers"));
  vias_ = new QCheckBox(tr("New vias"), this);
  vias_->setObjectName(QStringLiteral("CB_AutoVias"));
  vias_->setChecked(true);
  viaOuter_ = RouteField(this, "SE_AutoViaOuter", 1.0);
  viaDrill_ = RouteField(this, "SE_AutoViaDrill", 0.5);
  all->addRow(bothLayers_);
  all->addRow(vias_);
  all->addRow(tr("Via:"), viaOuter_);
  all->addRow(tr("Drill:"), viaDrill_);
  layout->addLayout(all);
  routeAll_ = new QPushButton(tr("Route all"), this);
  routeAll_->setObjectName(QStringLiteral("B_AutoRouteAll"));
  layout->addWidget(routeAll_);
  // The vias box is usable only with both layers checked. The via size fields are usable only when
  // both boxes are checked. With the defaults (both layers off, vias on), all three start
  // disabled.
  auto viasShown = [this] {
    vias_->setEnabled(bothLayers_->isChecked());
    const bool sized = bothLayers_->isChecked() && vias_->isChecked();
    viaOuter_->setEnabled(sized);
    viaDrill_->setEnabled(sized);
  };
  connect(bothLayers_, &QCheckBox::toggled, this, viasShown);
  connect(vias_, &QCheckBox::toggled, this, viasShown);
  // Applies the rule once now, because the toggled signals fire only on later changes.
  viasShown();
  // The controller is searched for only among the parent's direct children. RouteAllRequested is
  // emitted even when no parent or controller is found, so listeners cannot assume the command
  // ran.
  connect(routeAll_, &QPushButton::clicked, this, [this] {
    // The editor of the main window runs the command (its enable rule decides).
    if (QWidget* main = parentWidget())
      if (auto* editing = main->findChild<EditorController*>(QString(), Qt::FindDirectChildrenOnly))
        editing->Command("route-all");
    emit RouteAllRequested();
  });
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

bool AutorouterWindow::BothLayers() const { return bothLayers_->isChecked(); }
bool AutorouterWindow::Vias() const { return vias_->isChecked(); }
int32_t AutorouterWindow::ViaOuter() const { return MmToWorld(viaOuter_->GetValue()); }
int32_t AutorouterWindow::ViaDrill() const { return MmToWorld(viaDrill_->GetValue()); }

void AutorouterWindow::SetMil(bool on) {
  width_->SetMIL(on);
  distance_->SetMIL(on);
  viaOuter_->SetMIL(on);
  viaDrill_->SetMIL(on);
}

std::optional<QString> AutorouterWindow::RoutedText(const std::string& status) {
  // The static pattern is compiled once. It is anchored at both ends, so the whole status must
  // match. For example, "12 of 40 connections routed" captures "12" and "40" and returns the
  // translated sentence with those numbers.
  static const QRegularExpression pattern(QStringLiteral("^(\\d+) of (\\d+) connections routed$"));
  const QRegularExpressionMatch m = pattern.match(QString::fromStdString(status));
  if (!m.hasMatch()) return std::nullopt;
  return tr("%1 of %2 connections routed").arg(m.captured(1), m.captured(2));
}

void AutorouterWindow::SetStatus(const std::string& status) {
  // The search window ("l/t r/b") is shown as it comes; the other texts are translated.
  static const char* const kTexts[] = {QT_TR_NOOP("Ready"), QT_TR_NOOP("Analyzing..."), QT_TR_NOOP("Successful"),
                                       QT_TR_NOOP("Not found"), QT_TR_NOOP("Autoroute resolved"),
                                       QT_TR_NOOP("Cancelled")};
  // The routed-count translation wins first, else the raw text is kept. An exact match in kTexts
  // then replaces it with that entry's translation. Any other status, such as the search window,
  // is shown unchanged.
  QString text = RoutedText(status).value_or(QString::fromStdString(status));
  for (const char* known : kTexts)
    if (status == known) text = tr(known);
  // The leading blank keeps the text off the sunken panel frame.
  status_->setText(u' ' + text);
  status_->repaint();  // the route runs within the click: show each step at once
}

QString AutorouterWindow::StatusText() const { return status_->text(); }

void AutorouterWindow::keyPressEvent(QKeyEvent* event) {
  // Escape goes through close() rather than hide(), so closeEvent runs and Closed is emitted as
  // for the title-bar button.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (event->key() == Qt::Key_F1) {
    emit HelpRequested();
    return;
  }
  // Keys other than Escape and F1 keep the default QWidget handling.
  QWidget::keyPressEvent(event);
}

void AutorouterWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Closed is emitted only when the close was accepted after the base handler ran.
  if (event->isAccepted()) emit Closed();
}

}  // namespace corvane
