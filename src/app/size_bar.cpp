/*
 * Connects the tool bar's size fields, the pad-shape menu and the status bar's clearance field to
 * a TSizeEdit built on the editor. Field events go in as enter, change and leave; each response
 * TSizeEdit returns goes through ApplyResponse to the editor controller, after which Refresh shows
 * the editor's sizes, clearance and pad shape again. The TSizeEdit is made on first use and
 * dropped by Disconnect, which also cuts the widgets' signals to this object. states_ holds which
 * fields apply to the selection and is recomputed only by RefreshStates.
 */
#include "app/size_bar.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "app/control_hint.h"
#include "app/drawing_area.h"
#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/pad_shape_menu.h"
#include "app/size_fields.h"
#include "core/project.h"
#include "core/units.h"
#include "edit/size_edit.h"

namespace corvane {

SizeBar::SizeBar(MainWindow& window) : QObject(&window), window_(window) {}

SizeBar::~SizeBar() = default;

void SizeBar::AddSizeFields(QToolBar& bar) {
  fields_ = new SizeFields(&bar);
  bar.addSeparator();
  bar.addWidget(fields_);
  // Entering a field only arms its undo step, so no response is applied here.
  connect(fields_, &SizeFields::FieldEntered, this, [this](TSizeField f) { Edit().Enter(f); });
  connect(fields_, &SizeFields::FieldChanged, this,
          [this](TSizeField f, double mm, bool focused) { ApplyResponse(Edit().Change(f, mm, focused)); });
  connect(fields_, &SizeFields::FieldLeft, this, [this](TSizeField f) { ApplyResponse(Edit().Leave(f)); });
  connect(fields_, &SizeFields::PresetChosen, this,
          [this](TPresetKind kind, TPresetSizes sizes) { ApplyResponse(Edit().ChoosePreset(kind, sizes)); });
  // SizeFields emits this only for pad and SMD presets, so only those lists are written into the
  // settings here.
  connect(fields_, &SizeFields::PresetsChanged, this,
          [this](TPresetKind kind) { WritePresets(window_.MutableSettings(), kind, fields_->Presets(kind)); });
  for (TSizeField f : {sfTrack, sfPadOuter, sfPadDrill, sfSmdWidth, sfSmdHeight}) ReturnFocusOnEnter(*fields_->Field(f));

  // The Pad tool button's arrow opens the shape menu; F12 works anywhere in the window.
  padShapeMenu_ = new PadShapeMenu(&window_);
  // The action is added to the window so its shortcut works wherever the window has focus, not
  // only while the menu is open.
  window_.addAction(padShapeMenu_->ThroughPadAction());
  connect(padShapeMenu_, &PadShapeMenu::ShapeChosen, this,
          [this](int shape) { ApplyResponse(Edit().ChooseShape(static_cast<uint8_t>(shape))); });
  connect(padShapeMenu_, &PadShapeMenu::ThroughPadTriggered, this,
          [this] { window_.Editing().Command("through-pad"); });
  if (QToolButton* pad = window_.ModeButton(ToolMode::Pad)) {
    pad->setMenu(padShapeMenu_);
    pad->setPopupMode(QToolButton::MenuButtonPopup);
  }
}

void SizeBar::AddClearanceField(QStatusBar& bar) {
  clearanceField_ = new TLaySpinEdit(&bar);
  clearanceField_->setObjectName(QStringLiteral("SE_FreistanzOffset"));
  // The field shows millimetres, 0 to 5 with one decimal, while clearance_ is in world units of
  // 1/100 mm, hence the division by 100 below.
  clearanceField_->SetFormat(0.0, 5.0, 0.1, 1);
  clearanceField_->SetMitEinheit(true);
  clearanceField_->SetValue(clearance_ / 100.0);
  SetControlHint(clearanceField_->Edit(),
                 MainWindow::tr("Distance|Distance from ground plane for selected and new elements"));
  connect(clearanceField_, &TLaySpinEdit::EditEnter, this, [this] { Edit().Enter(sfClearance); });
  // Both focusing the box and a press of its wheel start the one undo step of the clearance.
  connect(clearanceField_, &TLaySpinEdit::Backup, this, [this] { Edit().Enter(sfClearance); });
  connect(clearanceField_, &TLaySpinEdit::EditChange, this, &SizeBar::ClearanceEdited);
  connect(clearanceField_, &TLaySpinEdit::EditExit, this, [this] { ApplyResponse(Edit().Leave(sfClearance)); });
  ReturnFocusOnEnter(*clearanceField_);
  bar.addWidget(clearanceField_);
}

void SizeBar::ReturnFocusOnEnter(TLaySpinEdit& field) {
  // A value typed and entered: the keys go to the board again (Ctrl+A selects elements, not text).
  connect(field.Edit(), &QLineEdit::returnPressed, this, [this] { window_.Surface()->setFocus(); });
}

void SizeBar::Disconnect() {
  if (fields_) fields_->disconnect(this);
  if (clearanceField_) clearanceField_->disconnect(this);
  // The next call to Edit builds a new TSizeEdit from the editor as it is then.
  edit_.reset();
}

TSizeEdit& SizeBar::Edit() {
  // Built on first use, which has to come after the editor exists.
  if (!edit_) edit_ = std::make_unique<TSizeEdit>(window_.Editing().Editor());
  return *edit_;
}

void SizeBar::ApplyResponse(const TEditorResponse& response) {
  window_.Editing().Apply(response);
  Refresh();
}

void SizeBar::FollowSelection(const TEditorResponse& r) {
  // The flag drops nested calls while the selection response below is being applied through the
  // editor controller.
  if (followingSelection_) return;
  followingSelection_ = true;
  if (r.SelectionChanged) {
    // Ctrl held while the selection changes takes its values as the remembered ones.
    const bool ctrl = (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0;
    // The response is applied without Refresh; the fields are refreshed by the caller's own path.
    window_.Editing().Apply(Edit().SelectionChanged(ctrl));
  }
  if (r.SizesChanged) Edit().CurrentSizesChanged();
  followingSelection_ = false;
}

void SizeBar::RefreshStates() {
  states_ = ComputeSizeFieldStates(window_.Project());
  Refresh();
}

void SizeBar::Refresh() {
  if (!fields_) return;
  const TEditor& editor = window_.Editing().Editor();
  fields_->ShowSizes(editor.Sizes());
  fields_->SetApplies(states_);
  // The clearance field is shown while the active layer's ground plane is on
  // and is red while its value applies to the selection.
  clearance_ = editor.Clearance();
  const TProject& project = window_.Project();
  const bool plane = project.HasActiveBoard() && project.GroundPlaneOn();
  clearanceField_->setVisible(plane);
  clearanceField_->SetApplies(states_.ClearanceField);
  // Text the user is typing that already rounds to the current clearance is left alone; e.g. "0,2"
  // over a clearance of 20 reads 20 and is not reformatted to "0.2" under the cursor.
  const bool typing = clearanceField_->Edit()->hasFocus() && Rnd(clearanceField_->GetValue() * 100.0) == clearance_;
  if (!typing) clearanceField_->SetValue(clearance_ / 100.0);
  // The shape menu, "Through pad" and the Pad tool button's glyph.
  const int shape = editor.Sizes().PadShape;
  padShapeMenu_->Show(shape, editor.ThroughPad(), editor.ThroughPadEnabled());
  if (QToolButton* pad = window_.ModeButton(ToolMode::Pad)) {
    // The glyph is set on the button's default action, so a Pad button without one keeps its icon.
    if (QAction* action = pad->defaultAction()) action->setIcon(PadShapeGlyph(PadGlyphIndex(shape, editor.ThroughPad())));
  }
}

void SizeBar::ClearanceEdited() {
  ApplyResponse(Edit().Change(sfClearance, clearanceField_->GetValue(), clearanceField_->Edit()->hasFocus()));
}

void SizeBar::HighlightFor(ToolMode mode, bool on) {
  if (!fields_) return;
  struct Rule {
    ToolMode Mode;
    std::vector<TSizeField> Fields;
  };
  // The fields whose values the mode's new elements take.
  static const Rule rules[] = {
      {ToolMode::Track, {sfTrack}},
      {ToolMode::Circle, {sfTrack}},
      {ToolMode::Zone, {sfTrack}},
      {ToolMode::Pad, {sfPadDrill, sfPadOuter}},
      {ToolMode::SmdPad, {sfSmdWidth, sfSmdHeight}},
  };
  for (const Rule& rule : rules) {
    if (mode != rule.Mode) continue;
    for (TSizeField field : rule.Fields) fields_->Field(field)->SetHighlighted(on);
    // A mode has at most one rule, so the search ends at the first match.
    return;
  }
}

}  // namespace corvane
