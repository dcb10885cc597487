#pragma once
// IsolationProgressDialog: the progress window of the isolation outline
// computation, with the five step labels, each with its state picture (empty, active,
// done), and one progress bar. It keeps the program's windows repainted
// while the computation runs on the user-interface thread; user input waits.

#include <QDialog>
#include <QElapsedTimer>

#include <array>

#include "cam/isolation_outlines.h"

class QLabel;
class QProgressBar;

namespace corvane {

class IsolationProgressDialog : public QDialog, public TIsolationProgress {
  Q_OBJECT

 public:
  explicit IsolationProgressDialog(QWidget* parent = nullptr);

  // A new step: its label bold, the previous step's picture done, its own
  // active; the bar restarts at 0 of max.
  void Step(TIsolationStep step, int64_t max) override;
  // The bar moves only when it advances by more than max / 100; at most
  // every 500 ms of progress calls the active picture blinks.
  void Position(int64_t position) override;
  // All steps done (the last picture done too).
  void Finish();

  enum class TState { Empty, Active, Done };
  TState StepState(TIsolationStep step) const { return states_[Index(step)]; }
  QLabel* StepLabel(TIsolationStep step) const { return labels_[Index(step)]; }
  QLabel* StepPicture(TIsolationStep step) const { return pictures_[Index(step)]; }
  QProgressBar* Bar() const { return bar_; }

 private:
  static std::size_t Index(TIsolationStep step) { return static_cast<std::size_t>(step); }
  void SetState(std::size_t i, TState state);
  void KeepRepainted();

  std::array<QLabel*, 5> labels_{};
  std::array<QLabel*, 5> pictures_{};
  std::array<TState, 5> states_{};
  QProgressBar* bar_ = nullptr;
  int current_ = -1;
  int64_t max_ = 0;
  int64_t shown_ = 0;
  QElapsedTimer blink_;
};

}  // namespace corvane
