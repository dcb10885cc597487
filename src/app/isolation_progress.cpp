/*
 * Draws the progress window of the isolation outline computation and drives it through the
 * TIsolationProgress calls. Step marks the previous step done and the new one active, resets the
 * bar and restarts the blink timer. Position then moves the bar in steps of more than one percent
 * and toggles the active picture every half second. Finish marks the current step done and fills
 * the bar. current_ holds the active step index, -1 before the first Step, and each change ends in
 * processEvents, so windows repaint while user input waits.
 */
#include "app/isolation_progress.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>

#include <limits>

namespace corvane {

namespace {

// Used both for the pixmap side and the label's fixed size, so the pictures are never scaled.
constexpr int kPictureSize = 14;
constexpr qint64 kBlinkMs = 500;

// The state pictures: an empty ring, a filled orange disc, a green tick.
QPixmap StatePicture(IsolationProgressDialog::TState state) {
  QPixmap pixmap(kPictureSize, kPictureSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Inset by 1.5 px so the 1.5 px ring stays inside the 14 px pixmap: the rectangle runs from 1.5
  // to 12.5 on both axes.
  const QRectF r(1.5, 1.5, kPictureSize - 3, kPictureSize - 3);
  switch (state) {
    case IsolationProgressDialog::TState::Empty:
      p.setPen(QPen(Qt::gray, 1.5));
      p.drawEllipse(r);
      break;
    case IsolationProgressDialog::TState::Active:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 140, 0));
      p.drawEllipse(r);
      break;
    case IsolationProgressDialog::TState::Done:
      p.setPen(QPen(QColor(0, 150, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF({{2.5, 7.5}, {5.5, 10.5}, {11.5, 3.5}}));
      break;
  }
  return pixmap;
}

}  // namespace

IsolationProgressDialog::IsolationProgressDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("F_VAnzeige"));
  setWindowTitle(tr("Isolation outlines"));
  setModal(true);
  auto* layout = new QGridLayout(this);
  const QString captions[5] = {tr("Create segments"), tr("Calculate vectors"), tr("Create vector list"),
                               tr("Create outlines"), tr("Optimize outlines")};
  for (std::size_t i = 0; i < 5; ++i) {
    pictures_[i] = new QLabel;
    pictures_[i]->setFixedSize(kPictureSize, kPictureSize);
    labels_[i] = new QLabel(captions[i]);
    layout->addWidget(pictures_[i], static_cast<int>(i), 0);
    layout->addWidget(labels_[i], static_cast<int>(i), 1);
    // Every picture starts as an empty ring, and states_ is set through the same path as later
    // changes.
    SetState(i, TState::Empty);
  }
  bar_ = new QProgressBar;
  bar_->setTextVisible(false);
  // A range of 0..1 at value 0 shows an empty bar until the first Step sets the real range.
  bar_->setRange(0, 1);
  bar_->setValue(0);
  layout->addWidget(bar_, 5, 0, 1, 2);
  setMinimumWidth(280);
}

void IsolationProgressDialog::SetState(std::size_t i, TState state) {
  states_[i] = state;
  pictures_[i]->setPixmap(StatePicture(state));
  // Shows the picture again in case a blink left it hidden.
  pictures_[i]->setVisible(true);
  QFont font = labels_[i]->font();
  font.setBold(state == TState::Active);
  labels_[i]->setFont(font);
}

void IsolationProgressDialog::Step(TIsolationStep step, int64_t max) {
  const int next = static_cast<int>(Index(step));
  // Calling Step again with the same step keeps it active instead of marking it done.
  if (current_ >= 0 && current_ != next) SetState(static_cast<std::size_t>(current_), TState::Done);
  current_ = next;
  SetState(Index(step), TState::Active);
  // A max of 0 or less becomes 1, so the scale in Position never divides by zero.
  max_ = std::max<int64_t>(max, 1);
  shown_ = 0;
  // The bar counts in at most a million steps; larger counts are scaled.
  bar_->setRange(0, static_cast<int>(std::min<int64_t>(max_, 1'000'000)));
  bar_->setValue(0);
  blink_.start();
  KeepRepainted();
}

void IsolationProgressDialog::Position(int64_t position) {
  if (current_ < 0) return;
  const int64_t p = std::clamp<int64_t>(position, 0, max_);
  bool changed = false;
  // Moves only past one percent: with max_ 250 the threshold is 250 / 100 = 2, so the bar changes
  // once p exceeds shown_ by 3 or more. With max_ below 100 the threshold is 0 and every advance
  // shows; a position at or below shown_ never moves the bar back.
  if (p - shown_ > max_ / 100) {
    shown_ = p;
    const double scale = static_cast<double>(bar_->maximum()) / static_cast<double>(max_);
    bar_->setValue(static_cast<int>(static_cast<double>(p) * scale));
    changed = true;
  }
  // Blinking happens only inside Position calls; between calls the picture keeps its last
  // visibility.
  if (blink_.elapsed() >= kBlinkMs) {
    QLabel* picture = pictures_[static_cast<std::size_t>(current_)];
    picture->setVisible(!picture->isVisible());
    blink_.start();
    changed = true;
  }
  if (changed) KeepRepainted();
}

void IsolationProgressDialog::Finish() {
  // Before any Step no state changes and only the bar fills.
  if (current_ >= 0) SetState(static_cast<std::size_t>(current_), TState::Done);
  bar_->setValue(bar_->maximum());
  KeepRepainted();
}

void IsolationProgressDialog::KeepRepainted() {
  // Paint events of every window run; clicks and keys wait for the end.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace corvane
