/*
 * Runs the design rule check over the whole board or the visible window, lists what it finds and
 * shows a marker on the drawing area for each selected line. Build makes one check box per rule
 * and, for rules with a limit, a millimetre field, all indexed by the TDrcRule value; Rules and
 * SetRules convert between those widgets and TDrcRules, with limits held in hundredths of a
 * millimetre. Run freezes the drawing area, installs an application-wide event filter and calls
 * RunDrc with a TPanelProgress that processes events now and then, so an Escape press can set
 * cancelled_. The results go into violations_ with a parallel markerShown_ vector. List selection
 * flows through RedrawMarkers, which invalidates each marker whose state flipped, and DrawMarkers
 * paints the shown ones; a double click zooms to a violation.
 */
#include "app/drc_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "app/drawing_area.h"
#include "app/editor_controller.h"
#include "app/help_window.h"
#include "app/size_fields.h"
#include "core/units.h"
#include "edit/drc_texts.h"
#include "edit/editor.h"
#include "edit/selection.h"
#include "render/drc_markers.h"

namespace corvane {

namespace {

// The object names of one rule's widgets. kRuleControls is indexed by the TDrcRule value, the same
// index that boxes_, fields_ and the captions in Build use; a rule with a nullptr Field has no
// limit, and its fields_ entry stays nullptr.
struct TRuleControl {
  const char* Box;    // check box
  const char* Field;  // numeric field, nullptr without a limit
};
// In the order of TDrcRule.
constexpr std::array<TRuleControl, kDrcRuleCount> kRuleControls{{
    {"CB_KupferAbstand", "SE_Kupfer"},
    {"CB_BohrAbstand", "SE_Bohrungen"},
    {"CB_BohrMin", "SE_BohrMin"},
    {"CB_BohrMax", "SE_BohrMax"},
    {"CB_TrackMin", "SE_TrackMin"},
    {"CB_RingMin", "SE_RingMin"},
    {"CB_BestMin", "SE_BestMin"},
    {"CB_SilkOnPad", nullptr},
    {"CB_HoleOnSMD", nullptr},
    {"CB_PadOhneLS", nullptr},
    {"CB_LSFremd", nullptr},
}};

// The fields: 0 to 99.99 mm in steps of 0.01, two decimals.
constexpr double kFieldMaxMm = 99.99;
// Rules multiplies a field value by 100, so one step is one limit unit: 0.25 mm becomes Rnd(25.0)
// = 25.
constexpr double kFieldStepMm = 0.01;
constexpr int kFieldDecimals = 2;

// Events are handled at most this often during a run (milliseconds).
constexpr int kPumpIntervalMs = 40;

// Holds the violation's layer on a list item; an item without it is the note of a stopped run,
// which the delegate draws without the square.
constexpr int kLayerRole = Qt::UserRole + 1;

// Unpacks red from the low byte, green from the second and blue from the third; the top byte is
// ignored. For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
QColor FromColorRef(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return QColor(static_cast<int>(u & 0xFFu), static_cast<int>((u >> 8) & 0xFFu), static_cast<int>((u >> 16) & 0xFFu));
}

// A list line: a white 13 x 13 square at the left holding a 9 x 9 rectangle
// in the colour of the violation's layer, outlined with the scheme's first
// colour; the text from x = 16. The line of a stopped run has no layer and
// no square.
class TDrcLineDelegate : public QStyledItemDelegate {
 public:
  // The scheme source is called on every paint, so a changed scheme shows at the next repaint of
  // the list.
  TDrcLineDelegate(DrcPanel::TSchemeSource scheme, QObject* parent)
      : QStyledItemDelegate(parent), scheme_(std::move(scheme)) {}

  // The delegate fills the whole line itself, in the highlight colour when the line is selected
  // and the base colour otherwise.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    painter->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    // The stop note can't be selected (it has only ItemIsEnabled), so it always takes the plain
    // text colour.
    if (!index.data(kLayerRole).isValid()) {
      painter->setPen(option.palette.text().color());
      painter->drawText(r.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
      painter->restore();
      return;
    }
    // The square is centred vertically: at the minimum row height of 15 its top is one pixel below
    // the row's top.
    const QRect square(r.left(), r.top() + (r.height() - 13) / 2, 13, 13);
    painter->fillRect(square, Qt::white);
    const TFarbschema& scheme = scheme_();
    painter->setPen(FromColorRef(scheme.Farben[0]));
    painter->setBrush(FromColorRef(LayerColour(scheme, index.data(kLayerRole).toInt())));
    // (2, 2) to (11, 11), the outline inside.
    painter->drawRect(QRect(square.left() + 2, square.top() + 2, 8, 8));
    painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    painter->drawText(r.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->restore();
  }

  // Adds 16 px of width for the square column and keeps lines at least 15 px high, so the 13 px
  // square has a pixel of room above and below.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QSize s = QStyledItemDelegate::sizeHint(option, index);
    return {s.width() + 16, std::max(s.height(), 15)};
  }

 private:
  DrcPanel::TSchemeSource scheme_;
};

// The findings list asks for room for kMinFindingRows lines at least; the
// panel's scroll area gives it that where the window is short.
constexpr int kMinFindingRows = 6;

class TFindingsList : public QListWidget {
 public:
  using QListWidget::QListWidget;

  // For example, with a row height of 15 and a frame width of 1, the hint is at least 6 * 15 + 2 =
  // 92 px high.
  QSize minimumSizeHint() const override {
    QSize hint = QListWidget::minimumSizeHint();
    // Lines are as high as the delegate makes them (at least 15 px); before
    // the first one exists, as high as the font.
    const int row = count() > 0 ? sizeHintForRow(0) : std::max(fontMetrics().height() + 2, 15);
    hint.setHeight(std::max(hint.height(), kMinFindingRows * row + 2 * frameWidth()));
    return hint;
  }
};

}  // namespace

// The progress bar follows the checks; the event queue is handled at the
// start of each check and then every kPumpIntervalMs, which is when an
// Escape press reaches the panel's event filter. The toolkit offers no
// portable poll of a key's physical state (queryKeyboardModifiers covers the
// modifiers only), so the key press itself is watched for.
class DrcPanel::TPanelProgress : public TDrcProgress {
 public:
  // Lives only for the RunDrc call inside Run's inner block, so it is destroyed before the event
  // filter is removed.
  explicit TPanelProgress(DrcPanel& panel) : panel_(panel) {}
  // Steps are clamped to INT_MAX for the bar. The range is at least 1, so a run with zero steps
  // still has a range to fill. The first Pump also starts clock_, so Begin must come before Step.
  void Begin(std::size_t steps) override {
    steps_ = static_cast<int>(std::min<std::size_t>(steps, INT_MAX));
    done_ = 0;
    panel_.progress_->setRange(0, std::max(1, steps_));
    panel_.progress_->setValue(0);
    Pump();
  }
  // done_ stops at steps_, so extra steps can't push the bar past its end; the bar is updated only
  // when Pump runs.
  void Step() override {
    if (done_ < steps_) ++done_;
    if (clock_.hasExpired(kPumpIntervalMs)) Pump();
  }
  // Reads the flag that eventFilter sets while Pump processes events.
  bool Cancelled() override { return panel_.cancelled_; }

 private:
  // processEvents lets queued input reach the panel's filter. The clock restarts afterwards, so
  // the interval counts from the end of the pump.
  void Pump() {
    panel_.progress_->setValue(done_);
    QCoreApplication::processEvents();
    clock_.start();
  }

  DrcPanel& panel_;
  QElapsedTimer clock_;
  int steps_ = 0;
  int done_ = 0;
};

// Build must come before SetRules, which writes into boxes_ and fields_.
DrcPanel::DrcPanel(EditorController& editing, DrawingArea& area, TSchemeSource scheme, QWidget* parent)
    : QWidget(parent), editing_(editing), area_(area), scheme_(std::move(scheme)) {
  setObjectName(QStringLiteral("DRC_Dlg"));
  SetHelpTopic(this, kHelpDrcPanel);
  Build();
  SetRules(DefaultDrcRules());
}

// If the panel goes during a run, the application-wide filter is removed so it no longer points at
// this object. The list is destroyed later, with the children; disconnecting keeps its selection
// signals away from the already destroyed vectors.
DrcPanel::~DrcPanel() {
  if (running_) qApp->removeEventFilter(this);
  // The list goes with the widget's children, after this part of the panel.
  list_->disconnect(this);
}

void DrcPanel::Build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);

  auto* titleRow = new QHBoxLayout;
  auto* title = new QLabel(tr("Design rule check"), this);
  title->setObjectName(QStringLiteral("L_Titel"));
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  auto* hide = new QToolButton(this);
  hide->setObjectName(QStringLiteral("DRC_Hide"));
  hide->setText(QStringLiteral("\u00D7"));
  hide->setAutoRaise(true);
  hide->setToolTip(tr("Hide the DRC-Panel"));
  hide->setStatusTip(tr("Hide the DRC-Panel"));
  connect(hide, &QToolButton::clicked, this, &DrcPanel::HideRequested);
  titleRow->addWidget(title, 1);
  titleRow->addWidget(hide);
  layout->addLayout(titleRow);

  // The captions are in TDrcRule order, matched by index with kRuleControls.
  const QString captions[kDrcRuleCount] = {
      tr("Copper:"),          tr("Drillings:"),           tr("Drilling min:"),        tr("Drilling max:"),
      tr("Track min:"),       tr("Annular ring min:"),    tr("Silkscreen min:"),      tr("Silkscreen over pads"),
      tr("Drilling on SMD pads"), tr("Pads without soldermask"), tr("Soldermask out of pads")};
  struct TGroup {
    const char* Name;
    QString Caption;
    std::size_t First, End;
  };
  // Each group takes the half-open index range [First, End): the distance rules 0 and 1, the
  // min/max rules 2 to 6, and 7 to the end. A widget's row in its grid is i - First.
  const TGroup groups[] = {{"GB_Abstand", tr("Minimum distance"), 0, 2},
                           {"GB_MinMax", tr("Min/Max"), 2, 7},
                           {"GB_Sonstiges", tr("Miscellaneous"), 7, kDrcRuleCount}};
  // Both vectors are sized up front, so rules without a field keep a nullptr entry.
  boxes_.assign(kDrcRuleCount, nullptr);
  fields_.assign(kDrcRuleCount, nullptr);
  for (const TGroup& g : groups) {
    auto* box = new QGroupBox(g.Caption, this);
    box->setObjectName(QLatin1String(g.Name));
    auto* grid = new QGridLayout(box);
    for (std::size_t i = g.First; i < g.End; ++i) {
      const int row = static_cast<int>(i - g.First);
      auto* check = new QCheckBox(captions[i], box);
      check->setObjectName(QLatin1String(kRuleControls[i].Box));
      grid->addWidget(check, row, 0);
      // The clicked signal fires only on user clicks, so setChecked in SetRules does not emit
      // RulesChanged.
      connect(check, &QCheckBox::clicked, this, &DrcPanel::RulesChanged);
      boxes_[i] = check;
      if (kRuleControls[i].Field == nullptr) continue;
      auto* field = new TLaySpinEdit(box);
      field->setObjectName(QLatin1String(kRuleControls[i].Field));
      field->SetFormat(0, kFieldMaxMm, kFieldStepMm, kFieldDecimals);
      field->SetMitEinheit(true);
      connect(field, &TLaySpinEdit::EditChange, this, &DrcPanel::RulesChanged);
      grid->addWidget(field, row, 1);
      fields_[i] = field;
    }
    layout->addWidget(box);
  }

  auto* runRow = new QHBoxLayout;
  complete_ = new QPushButton(tr("Complete..."), this);
  complete_->setObjectName(QStringLiteral("B_Komplett"));
  window_ = new QPushButton(tr("Window..."), this);
  window_->setObjectName(QStringLiteral("B_Fenster"));
  connect(complete_, &QPushButton::clicked, this, &DrcPanel::B_KomplettClick);
  connect(window_, &QPushButton::clicked, this, &DrcPanel::B_FensterClick);
  runRow->addWidget(complete_);
  runRow->addWidget(window_);
  layout->addLayout(runRow);

  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("L_Eintraege"));
  layout->addWidget(count_);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("ProgressBar"));
  progress_->setTextVisible(false);
  progress_->setRange(0, 100);
  progress_->setValue(0);
  layout->addWidget(progress_);

  list_ = new TFindingsList(this);
  list_->setObjectName(QStringLiteral("LB_Errors"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setUniformItemSizes(true);
  // The delegate is parented to the list, so it is deleted with the list; it shares the panel's
  // scheme source.
  list_->setItemDelegate(new TDrcLineDelegate(scheme_, list_));
  connect(list_, &QListWidget::itemSelectionChanged, this, &DrcPanel::LB_ErrorsClick);
  // The lambda drops the item argument; the handler reads currentRow instead.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { LB_ErrorsDblClick(); });
  layout->addWidget(list_, 1);

  selectAll_ = new QPushButton(tr("Select all"), this);
  selectAll_->setObjectName(QStringLiteral("B_SelectAll"));
  selectAll_->setEnabled(false);
  connect(selectAll_, &QPushButton::clicked, this, &DrcPanel::B_SelectAllClick);
  layout->addWidget(selectAll_);
}

// at() throws for an index outside the vector. RuleField returns nullptr for a rule without a
// limit.
QCheckBox* DrcPanel::RuleBox(TDrcRule rule) const { return boxes_.at(static_cast<std::size_t>(rule)); }

TLaySpinEdit* DrcPanel::RuleField(TDrcRule rule) const { return fields_.at(static_cast<std::size_t>(rule)); }

// Starts from the defaults so that any setting the widgets don't cover keeps its default. A field
// value of 1.5 mm becomes a limit of 150.
TDrcRules DrcPanel::Rules() const {
  TDrcRules rules = DefaultDrcRules();
  for (std::size_t i = 0; i < kDrcRuleCount; ++i) {
    const auto rule = static_cast<TDrcRule>(i);
    rules.Set(rule, boxes_[i]->isChecked());
    if (fields_[i]) rules.SetLimit(rule, Rnd(fields_[i]->GetValue() * 100.0));
  }
  return rules;
}

// The inverse of Rules: a limit of 150 shows as 1.50 mm.
void DrcPanel::SetRules(const TDrcRules& rules) {
  for (std::size_t i = 0; i < kDrcRuleCount; ++i) {
    const auto rule = static_cast<TDrcRule>(i);
    boxes_[i]->setChecked(rules.IsOn(rule));
    if (fields_[i]) fields_[i]->SetValue(rules.LimitOf(rule) / 100.0);
  }
}

void DrcPanel::SetUnit(TUnitMode unit) {
  for (TLaySpinEdit* field : fields_)
    if (field) field->SetMIL(unit == umMil);
}

// Repeated calls with the same value do nothing. Hiding clears the list and its markers;
// DrawMarkers also checks shown_.
void DrcPanel::SetShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  if (!shown) ClearList();
}

void DrcPanel::Bind() { ClearList(); }

// Ignored during a run. Marker areas are invalidated before the vectors are cleared, because the
// bounds come from the violation data.
void DrcPanel::ClearList() {
  if (running_) return;
  for (std::size_t i = 0; i < violations_.size(); ++i)
    if (markerShown_[i]) area_.InvalidateWorld(DrcMarkerBounds(violations_[i].Marker, violations_[i].Outlines));
  violations_.clear();
  markerShown_.clear();
  stop_ = TDrcStop::None;
  list_->clear();
  count_->clear();
  selectAll_->setEnabled(false);
}

// World y runs from minus the board height up to 0. For example, a 1000 x 500 px surface at zoom 2
// gives {0, -250, 500, 0}.
TIntRect DrcPanel::CompleteWindow() const {
  const TBoardView& v = area_.View();
  const double zoom = v.Zoom();
  return {0, -Rnd(v.SurfaceHeight() / zoom), Rnd(v.SurfaceWidth() / zoom), 0};
}

// Converts the scroll position and viewport size to world units. For example, HPos 100, VPos 40, a
// 400 x 300 viewport and zoom 2 give {50, -170, 250, -20}.
TIntRect DrcPanel::VisibleWindow() const {
  const TBoardView& v = area_.View();
  const double zoom = v.Zoom();
  const int32_t w = area_.viewport()->width(), h = area_.viewport()->height();
  return {Rnd(v.HPos() / zoom), -Rnd((v.VPos() + static_cast<double>(h)) / zoom),
          Rnd((v.HPos() + static_cast<double>(w)) / zoom), -Rnd(v.VPos() / zoom)};
}

void DrcPanel::B_KomplettClick() { Run(CompleteWindow()); }

void DrcPanel::B_FensterClick() { Run(VisibleWindow()); }

// The running_ guard stops a second run started from within event processing. cancelled_ is reset
// before the board check, so a stale Escape can't carry over. EndGesture finishes any gesture in
// progress before the board is read.
void DrcPanel::Run(const TIntRect& window) {
  if (running_) return;
  ClearList();
  cancelled_ = false;
  TEditor& editor = editing_.Editor();
  if (!editor.HasBoard()) return;
  editing_.EndGesture();
  running_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  count_->setText(tr("DRC running..."));
  // The net search marks elements while it runs: the board is not drawn meanwhile.
  area_.setUpdatesEnabled(false);
  qApp->installEventFilter(this);
  TDrcResult result;
  {
    TPanelProgress progress(*this);
    result = RunDrc(editor.Project().ActiveBoard(), editor.Layers(), Rules(), window, &progress, &editor.Index());
  }
  qApp->removeEventFilter(this);
  area_.setUpdatesEnabled(true);
  running_ = false;
  // Keeps an Escape caught by the filter even when the result does not report a cancel.
  cancelled_ = cancelled_ || result.Cancelled;
  stop_ = result.Stopped;
  progress_->setValue(progress_->maximum());
  violations_ = std::move(result.Violations);
  // All markers start hidden. The selectAll below runs outside FillList's signal blocker, so it
  // emits itemSelectionChanged, and RedrawMarkers then shows every marker; the stop note is not
  // selectable and so stays unselected.
  markerShown_.assign(violations_.size(), false);
  FillList();
  count_->setText(DrcEntriesCaption(violations_.size()));
  QApplication::restoreOverrideCursor();
  selectAll_->setEnabled(!violations_.empty());
  list_->selectAll();
  // The check leaves nothing selected: the window follows, the board is drawn again.
  TEditorResponse repaint;
  repaint.SelectionChanged = true;
  repaint.RepaintAll = true;
  editing_.Apply(repaint);
}

// Blocking signals keeps clear and addItem from calling RedrawMarkers while the list and the
// vectors disagree in length.
void DrcPanel::FillList() {
  const QSignalBlocker block(list_);
  list_->clear();
  for (const TDrcViolation& v : violations_) {
    auto* item = new QListWidgetItem(DrcFindingCaption(v.Finding));
    item->setData(kLayerRole, v.Layer);
    list_->addItem(item);
  }
  // The last line of a stopped run: no marker behind it, so it is not selected.
  const QString note = DrcStopNote(stop_);
  if (note.isEmpty()) return;
  auto* item = new QListWidgetItem(note);
  item->setFlags(Qt::ItemIsEnabled);
  list_->addItem(item);
}

void DrcPanel::LB_ErrorsClick() { RedrawMarkers(); }

void DrcPanel::B_SelectAllClick() {
  list_->selectAll();
  RedrawMarkers();
}

// n leaves out the stop note line, which has no violation behind it. Only markers whose state
// flipped are invalidated, so an unchanged selection repaints nothing.
void DrcPanel::RedrawMarkers() {
  const std::size_t n = std::min<std::size_t>(violations_.size(), static_cast<std::size_t>(list_->count()));
  for (std::size_t i = 0; i < n; ++i) {
    const bool selected = list_->item(static_cast<int>(i))->isSelected();
    if (selected == markerShown_[i]) continue;
    markerShown_[i] = selected;
    // Repainting the rectangle draws the marker through the seam, or the
    // layout without it.
    area_.InvalidateWorld(DrcMarkerBounds(violations_[i].Marker, violations_[i].Outlines));
  }
}

// Checks both vectors, so it can't read past either while they are being refilled.
void DrcPanel::DrawMarkers(TCanvas& canvas) const {
  if (!shown_) return;
  for (std::size_t i = 0; i < violations_.size() && i < markerShown_.size(); ++i)
    if (markerShown_[i]) DrawDrcMarker(canvas, violations_[i].Marker, violations_[i].Outlines);
}

// Rows past the violations, such as the stop note, are ignored.
void DrcPanel::LB_ErrorsDblClick() {
  const int row = list_->currentRow();
  if (row < 0 || static_cast<std::size_t>(row) >= violations_.size()) return;
  ZoomTo(violations_[static_cast<std::size_t>(row)]);
}

// The selection flags are taken before deselecting, so the editor can report the change. For
// example, a 10 x 10 marker at (100, -200)-(110, -190) gives (80, -220)-(130, -170), then clamped
// to x in [0, width] and y in [-height, 0]. 64-bit arithmetic keeps 2 * w from overflowing.
void DrcPanel::ZoomTo(const TDrcViolation& violation) {
  TEditor& editor = editing_.Editor();
  if (!editor.HasBoard()) return;
  editing_.EndGesture();
  const std::vector<uint8_t> before = editor.SelectionFlags();
  DeselectAll(editor.List());
  editor.SelectionChangedFrom(before);
  // Five times the marker's size around its centre, within the board.
  const TIntRect m = NormaliseRect(violation.Marker);
  const int64_t w = int64_t{m.right} - m.left, h = int64_t{m.bottom} - m.top;
  TBoardView& view = editor.View();
  const int64_t bw = view.BoardWidth(), bh = view.BoardHeight();
  const TIntRect r{static_cast<int32_t>(std::clamp<int64_t>(m.left - 2 * w, 0, bw)),
                   static_cast<int32_t>(std::clamp<int64_t>(m.top - 2 * h, -bh, 0)),
                   static_cast<int32_t>(std::clamp<int64_t>(m.right + 2 * w, 0, bw)),
                   static_cast<int32_t>(std::clamp<int64_t>(m.bottom + 2 * h, -bh, 0))};
  // A window clamped too small at the board edge leaves the zoom as it is. If ZoomSelection
  // changes nothing, the history entry just pushed is popped again, so the history gains no
  // duplicate.
  if (r.right - r.left >= kMinZoomBoundsSide && r.bottom - r.top >= kMinZoomBoundsSide) {
    view.PushZoomHistory();
    if (view.ZoomSelection(r)) {
      editor.ViewChangedByTool();
    } else {
      std::vector<TZoomEntry> history = view.ZoomHistory();
      history.pop_back();
      view.SetZoomHistory(std::move(history));
    }
  }
  // Selecting the Edit mode hands the editor's response over, the view change included.
  editing_.SelectMode(ToolMode::Edit);
}

// Works only during a run and, being installed on the application, sees the input of every widget.
// Escape is looked for in both the shortcut override and the key press, whichever arrives, and
// Close is dropped so the window stays open until the run ends.
bool DrcPanel::eventFilter(QObject* watched, QEvent* event) {
  if (!running_) return QWidget::eventFilter(watched, event);
  // While a run blocks the window, user input is dropped; Escape cancels.
  switch (event->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) cancelled_ = true;
      return true;
    case QEvent::ShortcutOverride:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) cancelled_ = true;
      return true;
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
      return true;
    default:
      return QWidget::eventFilter(watched, event);
  }
}

}  // namespace corvane
