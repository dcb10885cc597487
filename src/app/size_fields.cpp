/*
 * TLaySpinEdit is a numeric line edit with a drag wheel and a unit label; it holds its value in
 * millimetres but can show mil. SizeFields stacks five of them for the track, pad and SMD sizes
 * and adds preset menus for three tools. TLaySpinEdit keeps two sets of limits, the millimetre
 * format given to SetFormat and the shown one that SetMIL converts, while GetValue and SetValue
 * always speak millimetres. Backup marks where one undo step begins; SizeFields turns each field's
 * signals into FieldEntered, FieldChanged and FieldLeft.
 */
#include "app/size_fields.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/units.h"

namespace corvane {

namespace {

// Rounding to four decimals before clamping and formatting keeps the error of repeated step
// additions out of the shown text.
double RoundTo10000th(double v) { return std::nearbyint(v * 10000.0) / 10000.0; }

// Field values are millimetres and world units are 1/100 mm: 1.234 mm reads as 123.
int32_t FieldWorld(const TLaySpinEdit* field) { return Rnd(field->GetValue() * 100.0); }

// Style sheet colours by name where they have one.
QString ColourName(const QColor& c) {
  if (c == QColor(Qt::black)) return QStringLiteral("black");
  if (c == QColor(Qt::yellow)) return QStringLiteral("yellow");
  if (c == QColor(Qt::red)) return QStringLiteral("red");
  if (c == QColor(Qt::white)) return QStringLiteral("white");
  return c.name();
}

}  // namespace

// Turns mouse travel in pixels into steps, 8 pixels per step; beyond one step the count is squared
// with its sign kept, so a fast drag moves faster. Example: dy 24 gives 3, then 9; dy -16 gives
// -2, then -4; dy 7 gives 0.
int WheelSteps(int dy) {
  int s = dy / 8;
  if (std::abs(s) > 1) s = s < 0 ? -s * s : s * s;
  return s;
}

TLaySpinEdit::TLaySpinEdit(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("Edit"));
  edit_->setFrame(false);
  edit_->installEventFilter(this);
  wheel_ = new QLabel(QStringLiteral("\u2195"), this);
  wheel_->setObjectName(QStringLiteral("Wheel"));
  wheel_->setCursor(Qt::SizeVerCursor);
  wheel_->setToolTip(tr("Click and drag to set the value"));
  wheel_->installEventFilter(this);
  unit_ = new QLabel(QStringLiteral("mm"), this);
  unit_->setObjectName(QStringLiteral("Unit"));
  unit_->hide();
  layout->addWidget(edit_);
  layout->addWidget(wheel_);
  layout->addWidget(unit_);
  // Styles the box and sizes it for the initial limits, before any format is set.
  SetApplies(false);
  FitLength();
  // The first text change after focusing emits Backup once, because the focus-in armed it; text
  // set by SetValue is muted by filling_.
  connect(edit_, &QLineEdit::textChanged, this, [this] {
    if (filling_) return;
    if (backupArmed_) {
      backupArmed_ = false;
      emit Backup();
    }
    emit EditChange();
  });
}

void TLaySpinEdit::FitLength() {
  // Every value of the range fits in the unit shown ("1181.1" mil, "-299.99").
  const int length = static_cast<int>(std::max(QString::number(max_, 'f', decimals_).size(),
                                               QString::number(min_, 'f', decimals_).size()));
  edit_->setMaxLength(std::max(length, 1));
  const QString widest(length, u'0');
  edit_->setFixedWidth(edit_->fontMetrics().horizontalAdvance(widest) + 6);
}

void TLaySpinEdit::SetFormat(double min, double max, double step, int decimals) {
  // The value is read in the old format before the limits change, then written back clamped to the
  // new range.
  const double mm = GetValue();
  mmMin_ = min;
  mmMax_ = max;
  mmStep_ = step;
  mmDecimals_ = decimals;
  const bool mil = mil_;
  // mil_ must be false before SetMIL(true), or that call would return at once without converting
  // the new limits.
  mil_ = false;
  min_ = min;
  max_ = max;
  step_ = step;
  decimals_ = decimals;
  if (mil) SetMIL(true);
  FitLength();
  SetValue(mm);
}

// A comma is taken as the decimal point; unreadable or empty text counts as 0 and is then clamped,
// so an empty box whose range starts at 0.05 reads 0.05.
double TLaySpinEdit::TextValue() const {
  QString text = edit_->text();
  text.replace(u',', u'.');
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return std::clamp(ok ? v : 0.0, min_, max_);
}

double TLaySpinEdit::GetValue() const {
  const double v = TextValue();
  return mil_ ? v / kMilPerMm : v;
}

void TLaySpinEdit::ShowNumber(double shown) {
  const QString text = QString::number(std::clamp(RoundTo10000th(shown), min_, max_), 'f', decimals_);
  // Text is set only when it differs, so an unchanged value emits no textChanged and thus no
  // EditChange.
  if (text != edit_->text()) edit_->setText(text);
}

void TLaySpinEdit::SetValue(double mm) {
  // filling_ keeps this change from emitting Backup or EditChange.
  filling_ = true;
  ShowNumber(mil_ ? mm * kMilPerMm : mm);
  filling_ = false;
}

void TLaySpinEdit::SetMIL(bool on) {
  if (on == mil_) return;
  const double mm = GetValue();
  mil_ = on;
  // In mil the box always has one decimal and a step of 0.1, with limits derived from the
  // millimetre limits, since mil values need no finer steps; the millimetre value is kept across
  // the switch.
  if (on) {
    decimals_ = 1;
    step_ = 0.1;
    max_ = static_cast<double>(Rnd(mmMax_ * kMilPerMm * 10.0) / 10);
    min_ = static_cast<double>(Rnd(mmMin_ * kMilPerMm * 10.0) / 10);
  } else {
    min_ = mmMin_;
    max_ = mmMax_;
    step_ = mmStep_;
    decimals_ = mmDecimals_;
  }
  unit_->setText(QLatin1String(UnitCaption(on ? umMil : umMm)));
  FitLength();
  SetValue(mm);
}

void TLaySpinEdit::SetMitEinheit(bool on) { unit_->setVisible(on); }

// Applying to the selection or being highlighted both turn the box red with white text; a disabled
// box is grey regardless.
void TLaySpinEdit::SetApplies(bool applies) {
  applies_ = applies;
  Restyle();
}

void TLaySpinEdit::SetHighlighted(bool on) {
  highlighted_ = on;
  Restyle();
}

void TLaySpinEdit::SetEnabled(bool on) {
  setEnabled(on);
  Restyle();
}

void TLaySpinEdit::SetEditTextColor(const QColor& colour) {
  textColour_ = colour;
  Restyle();
}

void TLaySpinEdit::SetEditBKColor(const QColor& colour) {
  backColour_ = colour;
  Restyle();
}

void TLaySpinEdit::Restyle() {
  QColor back = backColour_, text = textColour_;
  if (!isEnabled()) {
    back = QColor(128, 128, 128);
    text = QColor(192, 192, 192);
  } else if (applies_ || highlighted_) {
    back = Qt::red;
    text = Qt::white;
  }
  // Disabled, the frame turns grey with the box.
  const QString style = QStringLiteral("QLineEdit { background: %1; color: %2;%3 }")
                            .arg(ColourName(back), ColourName(text),
                                 isEnabled() ? QString() : QStringLiteral(" border: 1px solid %1;").arg(ColourName(back)));
  // The style sheet is replaced only when it differs, so repeated calls with the same state cause
  // no restyling.
  if (edit_->styleSheet() != style) edit_->setStyleSheet(style);
}

// Focusing the edit arms the undo step through the focus-in filter; the y recorded here is where
// the drag starts.
void TLaySpinEdit::WheelPress(int y) {
  edit_->setFocus();
  pressY_ = y;
  pressed_ = true;
  changedInPress_ = false;
}

void TLaySpinEdit::WheelMove(int y, bool ctrl) {
  if (!pressed_) return;
  // Moving up makes pressY_ - y positive, so up raises the value; e.g. 16 pixels up gives 4 steps.
  const int s = WheelSteps(pressY_ - y);
  if (s == 0) return;
  // Only the first effective move of a press emits Backup, so a whole drag is one undo step.
  if (!changedInPress_) {
    backupArmed_ = false;
    emit Backup();
  }
  changedInPress_ = true;
  double v = TextValue();
  // With Ctrl the value moves by ten steps, snapped to that grid: step 0.01, 1.23 one step up
  // gives round(13.3) times 0.1 = 1.30.
  if (ctrl && decimals_ > 0) {
    const double big = 10.0 * step_;
    v = std::nearbyint((v + s * big) / big) * big;
  } else {
    v += s * step_;
  }
  // pressY_ moves only after a step, so slow movement below 8 pixels accumulates until it counts.
  ShowNumber(v);
  pressY_ = y;
}

void TLaySpinEdit::WheelRelease(bool leftButton, bool ctrl) {
  if (!pressed_) return;
  pressed_ = false;
  // A press that already changed the value was a drag; only a press without a step counts as a
  // click.
  if (changedInPress_) return;
  // A click: the left button adds a step, the right one subtracts it.
  backupArmed_ = false;
  emit Backup();
  const double sign = leftButton ? 1.0 : -1.0;
  double v = TextValue();
  if (ctrl) {
    // A Ctrl-click moves five steps, snapped: step 0.01, left on 1.23 gives round(25.6) times 0.05
    // = 1.30, right gives round(23.6) times 0.05 = 1.20.
    const double big = 5.0 * step_;
    v = std::nearbyint((v + sign * big) / big) * big;
  } else {
    v += sign * step_;
  }
  ShowNumber(v);
}

bool TLaySpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) {
    switch (event->type()) {
      case QEvent::FocusIn:
        backupArmed_ = true;
        emit EditEnter();
        break;
      case QEvent::FocusOut:
        // Leaving writes the value as it is read ("1,5" -> "1.50", limited).
        SetValue(GetValue());
        backupArmed_ = false;
        emit EditExit();
        break;
      case QEvent::MouseButtonRelease:
        // A click selects the whole text, ready to be typed over.
        if (!edit_->hasSelectedText()) edit_->selectAll();
        break;
      default: break;
    }
    return QWidget::eventFilter(watched, event);
  }
  // While the field is disabled the wheel ignores the mouse; press, move and release on an enabled
  // wheel are consumed.
  if (watched != wheel_ || !isEnabled()) return QWidget::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return QWidget::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  const bool ctrl = (mouse->modifiers() & Qt::ControlModifier) != 0;
  const int y = mouse->position().toPoint().y();
  if (type == QEvent::MouseButtonPress) WheelPress(y);
  else if (type == QEvent::MouseMove) WheelMove(y, ctrl);
  else WheelRelease(mouse->button() == Qt::LeftButton, ctrl);
  return true;
}

SizeFields::SizeFields(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SizeFields"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  struct Spec {
    const char* name;
    QString hint;
    double min;
  };
  // Outer diameter and SMD sides from 0.05 mm, drill and width from 0.
  const Spec specs[5] = {
      {"SE_Breite", tr("Track width"), 0.0},
      {"SE_Aussen", tr("Outside|Pad outside diameter"), 0.05},
      {"SE_Innen", tr("Drilling|Pad drilling diameter"), 0.0},
      {"SE_SMDPad_X", tr("Width|SMD-Pad width"), 0.05},
      {"SE_SMDPad_Y", tr("Height|SMD-Pad height"), 0.05},
  };
  const char* presetNames[3] = {"SB_LineContainer", "SB_LoetaugenContainer", "SB_SMDContainer"};
  const QString presetHints[3] = {tr("|Track container"), tr("|Pad container"), tr("|SMD-Pad container")};
  auto hint = [](QWidget* w, const QString& h) {
    const qsizetype bar = h.indexOf(u'|');
    w->setToolTip(bar < 0 ? h : h.left(bar));
    w->setStatusTip(bar < 0 ? h : h.mid(bar + 1));
  };
  // Each index is cast to TSizeField, so specs must stay in the order of sfTrack, sfPadOuter,
  // sfPadDrill, sfSmdWidth and sfSmdHeight, the order ShowSizes and FieldSizes use too.
  for (int i = 0; i < 5; ++i) {
    auto* field = new TLaySpinEdit(this);
    field->setObjectName(QLatin1String(specs[i].name));
    // All five share 99.99 mm as maximum and steps of 0.01; only the minimum differs.
    field->SetFormat(specs[i].min, 99.99, 0.01, 2);
    field->SetMitEinheit(true);
    hint(field->Edit(), specs[i].hint);
    fields_[static_cast<std::size_t>(i)] = field;
    const auto which = static_cast<TSizeField>(i);
    connect(field, &TLaySpinEdit::EditChange, this, [this, which, field] {
      if (!filling_) emit FieldChanged(which, field->GetValue(), field->Edit()->hasFocus());
    });
    // Entering the box and each press of the wheel arm the one undo step.
    connect(field, &TLaySpinEdit::EditEnter, this, [this, which] { emit FieldEntered(which); });
    connect(field, &TLaySpinEdit::Backup, this, [this, which] { emit FieldEntered(which); });
    connect(field, &TLaySpinEdit::EditExit, this, [this, which] { emit FieldLeft(which); });
    // The preset button follows the first field of its tool.
    const int preset = i == sfTrack ? pkTrack : i == sfPadOuter ? pkPad : i == sfSmdWidth ? pkSmd : -1;
    if (preset < 0) {
      layout->addWidget(field);
      continue;
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    row->addWidget(field);
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(presetNames[preset]));
    button->setText(QStringLiteral("\u25BE"));
    button->setPopupMode(QToolButton::InstantPopup);
    hint(button, presetHints[preset]);
    auto* menu = new QMenu(button);
    menu->setObjectName(QLatin1String(presetNames[preset]) + QStringLiteral("Menu"));
    button->setMenu(menu);
    const auto kind = static_cast<TPresetKind>(preset);
    // Checks and the Add and Remove items are renewed just before the menu opens, from the fields'
    // values then.
    connect(menu, &QMenu::aboutToShow, this, [this, kind] { UpdatePresetMenu(kind); });
    presetButtons_[static_cast<std::size_t>(preset)] = button;
    presetMenus_[static_cast<std::size_t>(preset)] = menu;
    row->addWidget(button);
    layout->addLayout(row);
  }
  // The fields start from default TToolSizes until the editor's sizes are shown.
  ShowSizes(TToolSizes{});
  for (int k = 0; k < 3; ++k) RebuildPresetMenu(static_cast<TPresetKind>(k));
}

void SizeFields::ShowSizes(const TToolSizes& sizes) {
  filling_ = true;
  const int32_t values[5] = {sizes.TrackWidth, sizes.PadOuter, sizes.PadDrill, sizes.SmdWidth, sizes.SmdHeight};
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    TLaySpinEdit* f = fields_[i];
    // "1." being typed already reads 1.00: it stays as typed.
    if (f->Edit()->hasFocus() && FieldWorld(f) == values[i]) continue;
    f->SetValue(values[i] / 100.0);
  }
  filling_ = false;
}

TToolSizes SizeFields::FieldSizes() const {
  return TToolSizes{FieldWorld(Field(sfTrack)), FieldWorld(Field(sfPadOuter)), FieldWorld(Field(sfPadDrill)),
                    FieldWorld(Field(sfSmdWidth)), FieldWorld(Field(sfSmdHeight))};
}

void SizeFields::SetUnit(TUnitMode unit) {
  unit_ = unit;
  filling_ = true;
  // SetMIL keeps each field's millimetre value; the preset captions are rebuilt because they are
  // written in the unit.
  for (TLaySpinEdit* f : fields_) f->SetMIL(unit == umMil);
  filling_ = false;
  for (int k = 0; k < 3; ++k) RebuildPresetMenu(static_cast<TPresetKind>(k));
}

void SizeFields::SetApplies(const TSizeFieldStates& states) {
  Field(sfTrack)->SetApplies(states.TrackWidthField);
  Field(sfPadOuter)->SetApplies(states.PadFields);
  Field(sfPadDrill)->SetApplies(states.PadFields);
  Field(sfSmdWidth)->SetApplies(states.SmdFields);
  Field(sfSmdHeight)->SetApplies(states.SmdFields);
}

void SizeFields::LoadPresets(const TSettings& settings) {
  for (int k = 0; k < 3; ++k) {
    const auto kind = static_cast<TPresetKind>(k);
    presets_.at(kind) = ReadPresets(settings, kind);
    RebuildPresetMenu(kind);
  }
}

void SizeFields::SavePresets(TSettings& settings) const {
  for (int k = 0; k < 3; ++k) WritePresets(settings, static_cast<TPresetKind>(k), presets_.at(static_cast<std::size_t>(k)));
}

TPresetSizes SizeFields::CurrentOf(TPresetKind kind) const {
  const TToolSizes s = FieldSizes();
  switch (kind) {
    // Track presets carry only a width, so the second value is 0.
    case pkTrack: return {s.TrackWidth, 0};
    case pkPad: return {s.PadOuter, s.PadDrill};
    case pkSmd: return {s.SmdWidth, s.SmdHeight};
  }
  return {};
}

void SizeFields::RebuildPresetMenu(TPresetKind kind) {
  QMenu* menu = presetMenus_.at(kind);
  if (!menu) return;
  menu->clear();
  const std::vector<int32_t>& items = presets_.at(kind);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The index i is captured by each item, so the menu must be rebuilt whenever the list changes,
    // as AddPreset and RemovePreset do.
    QAction* item = menu->addAction(QString::fromStdString(PresetCaption(kind, items[i], unit_)));
    item->setCheckable(true);
    item->setData(items[i]);
    connect(item, &QAction::triggered, this, [this, kind, i] { ChoosePreset(kind, i); });
  }
  QAction* separator = menu->addSeparator();
  // With no presets the separator is hidden and Add and Remove stand alone.
  separator->setVisible(!items.empty());
  QAction* add = menu->addAction(tr("Add"));
  add->setObjectName(QStringLiteral("Add"));
  connect(add, &QAction::triggered, this, [this, kind] { AddPreset(kind); });
  QAction* remove = menu->addAction(tr("Remove"));
  remove->setObjectName(QStringLiteral("Remove"));
  connect(remove, &QAction::triggered, this, [this, kind] { RemovePreset(kind); });
  UpdatePresetMenu(kind);
}

void SizeFields::UpdatePresetMenu(TPresetKind kind) {
  QMenu* menu = presetMenus_.at(kind);
  // CheckedPreset gives the index of the preset matching the fields' current values, or a negative
  // number; Add is enabled only without a match and Remove only with one.
  const int checked = CheckedPreset(kind, presets_.at(kind), CurrentOf(kind), unit_);
  const QList<QAction*> actions = menu->actions();
  const std::size_t count = presets_.at(kind).size();
  // The preset items are the first actions of the menu, in list order, as RebuildPresetMenu adds
  // them.
  for (std::size_t i = 0; i < count && i < static_cast<std::size_t>(actions.size()); ++i)
    actions[static_cast<qsizetype>(i)]->setChecked(static_cast<int>(i) == checked);
  for (QAction* a : actions) {
    if (a->objectName() == QLatin1String("Add")) a->setEnabled(checked < 0);
    if (a->objectName() == QLatin1String("Remove")) a->setEnabled(checked >= 0);
  }
}

void SizeFields::ChoosePreset(TPresetKind kind, std::size_t index) {
  const std::vector<int32_t>& items = presets_.at(kind);
  TPresetSizes s;
  // An index out of range or a value DecodePreset rejects emits nothing.
  if (index >= items.size() || !DecodePreset(kind, items[index], s)) return;
  emit PresetChosen(kind, s);
}

void SizeFields::AddPreset(TPresetKind kind) {
  // A value already in the list is not added twice.
  if (CheckedPreset(kind, presets_.at(kind), CurrentOf(kind), unit_) >= 0) return;
  // The qualified name calls the free function that adds to the list, not this member.
  corvane::AddPreset(kind, presets_.at(kind), CurrentOf(kind));
  RebuildPresetMenu(kind);
  // Track preset changes are not reported, so they are not written to the settings through this
  // signal.
  if (kind != pkTrack) emit PresetsChanged(kind);
}

void SizeFields::RemovePreset(TPresetKind kind) {
  const int checked = CheckedPreset(kind, presets_.at(kind), CurrentOf(kind), unit_);
  // With no preset matching the current values there is nothing to remove.
  if (checked < 0) return;
  presets_.at(kind).erase(presets_.at(kind).begin() + checked);
  RebuildPresetMenu(kind);
  if (kind != pkTrack) emit PresetsChanged(kind);
}

}  // namespace corvane
