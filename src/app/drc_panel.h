#pragma once
// DrcPanel: the design rule check panel, the contents of the dock "P_DRC".
//
// Eleven check boxes and seven numeric fields with unit hold the rules; the
// buttons "Complete..." and "Window..." run the check over the whole drawing
// surface or over the visible part. The result list shows one owner-drawn
// line per violation; the selected lines' markers are drawn over the layout
// through the drawing area's DRC seam (DrawMarkers), a double click zooms
// onto a violation. A run that stopped early (more than kDrcMaxFindings
// violations, or thousands of elements on top of each other) lists what it
// found and then a last line that says why it stopped; that line has no
// marker and cannot be selected. A run blocks the window: the progress pumps the event
// queue at intervals while an application event filter swallows user input
// and watches for Escape, which cancels the run. F1 in the panel opens its
// help page.
#include <QWidget>
#include <functional>
#include <vector>

#include "drc/drc_check.h"
#include "io/colour_scheme.h"
#include "render/canvas.h"
#include "render/unit_mode.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace corvane {

class DrawingArea;
class EditorController;
class TLaySpinEdit;

class DrcPanel : public QWidget {
  Q_OBJECT

 public:
  // The colour scheme of the list lines' layer squares.
  using TSchemeSource = std::function<const TFarbschema&()>;
  DrcPanel(EditorController& editing, DrawingArea& area, TSchemeSource scheme, QWidget* parent = nullptr);
  ~DrcPanel() override;

  // The rules as the controls hold them: limits round(field mm x 100).
  TDrcRules Rules() const;
  void SetRules(const TDrcRules& rules);
  // The fields show mm or mil.
  void SetUnit(TUnitMode unit);

  // The panel was shown or hidden (the dock); hiding clears the list.
  void SetShown(bool shown);
  bool Shown() const { return shown_; }
  // Bound to the current board's list (panel toggled, board changed): the
  // list is cleared.
  void Bind();
  void ClearList();

  // "Complete...": the full drawing surface; "Window...": the visible part.
  void B_KomplettClick();
  void B_FensterClick();
  TIntRect CompleteWindow() const;
  TIntRect VisibleWindow() const;
  // A run over a window (world units, y up, top < bottom).
  void Run(const TIntRect& window);
  bool Running() const { return running_; }
  bool LastRunCancelled() const { return cancelled_; }
  // Why the last run stopped before its end (TDrcStop::None: it did not).
  TDrcStop LastRunStop() const { return stop_; }

  // The list: the selection changed, "Select all", a double click on a line.
  void LB_ErrorsClick();
  void B_SelectAllClick();
  void LB_ErrorsDblClick();

  // Draws the markers of the selected lines (the drawing area's DRC seam).
  void DrawMarkers(TCanvas& canvas) const;

  const std::vector<TDrcViolation>& Violations() const { return violations_; }
  QListWidget* ErrorList() const { return list_; }
  QLabel* CountCaption() const { return count_; }
  QPushButton* SelectAllButton() const { return selectAll_; }
  QPushButton* CompleteButton() const { return complete_; }
  QPushButton* WindowButton() const { return window_; }
  QProgressBar* Progress() const { return progress_; }
  QCheckBox* RuleBox(TDrcRule rule) const;
  TLaySpinEdit* RuleField(TDrcRule rule) const;  // nullptr for rules without a limit

 signals:
  // The panel's own hide button.
  void HideRequested();
  // The user changed a check box or a field (not SetRules).
  void RulesChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class TPanelProgress;
  void Build();
  void FillList();
  // Markers shown and no longer selected are repainted away; newly selected
  // ones are repainted in.
  void RedrawMarkers();
  // Zoom onto the violation of a line.
  void ZoomTo(const TDrcViolation& violation);

  EditorController& editing_;
  DrawingArea& area_;
  TSchemeSource scheme_;
  std::vector<QCheckBox*> boxes_;
  std::vector<TLaySpinEdit*> fields_;  // by rule; nullptr where there is no limit
  QPushButton* complete_ = nullptr;
  QPushButton* window_ = nullptr;
  QPushButton* selectAll_ = nullptr;
  QLabel* count_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QListWidget* list_ = nullptr;
  std::vector<TDrcViolation> violations_;
  std::vector<bool> markerShown_;
  bool shown_ = false;
  bool running_ = false;
  bool cancelled_ = false;
  TDrcStop stop_ = TDrcStop::None;
};

}  // namespace corvane
