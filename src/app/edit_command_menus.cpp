/*
 * Builds two drop-down menus of editing commands and keeps them in step with the editor. The
 * rotation angle menu holds fixed angles plus a last entry for the user angle. Its check marks and
 * the user entry's caption are refreshed each time it is about to show. A choice sets the editor's
 * angle and stores it in the settings in tenths of a degree. Each align entry forwards its command
 * name to the editor controller, and Refresh enables the align and "Set to layer" entries from the
 * editor's command rules.
 */
#include "app/edit_command_menus.h"

#include <QMenu>
#include <QToolButton>
#include <cmath>

#include "app/editor_controller.h"
#include "app/main_window.h"
#include "edit/dialog_values.h"

namespace corvane {

namespace {

// Fixed angles in degrees, in menu order; the user entry is appended after them, and
// RefreshAngleMenu relies on it being the last action.
constexpr int kMenuAngles[] = {90, 45, 15, 5};

struct TAlignEntry {
  const char* Command;
  const char* Caption;
};

constexpr TAlignEntry kAlignEntries[] = {
    {"align-top", QT_TRANSLATE_NOOP("corvane::MainWindow", "Align top")},
    {"align-bottom", QT_TRANSLATE_NOOP("corvane::MainWindow", "Align bottom")},
    {"align-left", QT_TRANSLATE_NOOP("corvane::MainWindow", "Align left")},
    {"align-right", QT_TRANSLATE_NOOP("corvane::MainWindow", "Align right")},
    {"align-hcentre", QT_TRANSLATE_NOOP("corvane::MainWindow", "Align horizontal-centre")},
    {"align-vcentre", QT_TRANSLATE_NOOP("corvane::MainWindow", "Align vertical-centre")},
};

}  // namespace

EditCommandMenus::EditCommandMenus(MainWindow& window) : QObject(&window), window_(window) {
  angleMenu_ = new QMenu(&window);
  angleMenu_->setObjectName(QStringLiteral("WinkelPopup"));
  for (int angle : kMenuAngles) {
    QAction* item = angleMenu_->addAction(QString::number(angle) + QStringLiteral("°"));
    item->setCheckable(true);
    item->setData(angle);
    connect(item, &QAction::triggered, this, [this, angle] { SetRotationAngle(angle); });
  }
  QAction* user = angleMenu_->addAction(QString());
  user->setCheckable(true);
  connect(user, &QAction::triggered, this, &EditCommandMenus::ChooseUserRotationAngle);
  connect(angleMenu_, &QMenu::aboutToShow, this, &EditCommandMenus::RefreshAngleMenu);
  // The menu is attached only where the tool button exists; without it the menu is still built.
  if (auto* rotate = window.findChild<QToolButton*>(QStringLiteral("TB_Rotieren"))) {
    rotate->setMenu(angleMenu_);
    rotate->setPopupMode(QToolButton::MenuButtonPopup);
  }

  alignMenu_ = new QMenu(&window);
  alignMenu_->setObjectName(QStringLiteral("AusrichtenPopup"));
  for (const TAlignEntry& e : kAlignEntries) {
    QAction* item = alignMenu_->addAction(MainWindow::tr(e.Caption));
    const std::string command = e.Command;
    item->setData(QString::fromLatin1(e.Command));
    connect(item, &QAction::triggered, this, [this, command] { window_.Editing().Command(command); });
  }
}

void EditCommandMenus::PopUpAlignMenu() {
  QWidget* button = window_.findChild<QWidget*>(QStringLiteral("TB_Ausrichten"));
  // Opens just below the button's left edge, or at the pointer when the button is not found.
  alignMenu_->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
}

void EditCommandMenus::Refresh() {
  const EditorController& editing = window_.Editing();
  // Every align entry shares the enable state the editor gives "align-top"; the other align
  // commands are not asked.
  const bool align = editing.CommandEnabled("align-top");
  window_.Action("align-elements")->setEnabled(align);
  for (QAction* item : alignMenu_->actions()) item->setEnabled(align);
  QMenu* layers = window_.Menu("set-layer");
  bool anyLayer = false;
  // Each "Set to layer" entry holds its command name in its data; the submenu is disabled when
  // none of its entries is enabled.
  for (QAction* item : layers->actions()) {
    const bool on = editing.CommandEnabled(item->data().toString().toStdString());
    item->setEnabled(on);
    anyLayer = anyLayer || on;
  }
  layers->setEnabled(anyLayer);
}

void EditCommandMenus::ApplyRotationAngles() {
  TEditor& editor = window_.Editing().Editor();
  const TOptionSettings& o = window_.Settings().Optionen;
  // The settings hold tenths of a degree: 450 gives 45.0.
  editor.SetRotationAngle(o.RotWinkel / 10.0);
  editor.SetUserRotationAngle(o.UserRotWinkel / 10.0);
}

void EditCommandMenus::SetRotationAngle(double degrees) {
  window_.Editing().Editor().SetRotationAngle(degrees);
  // Stored rounded to tenths: 22.5 becomes 225.
  window_.MutableSettings().Optionen.RotWinkel = static_cast<int32_t>(std::lround(degrees * 10));
}

void EditCommandMenus::RefreshAngleMenu() {
  const TEditor& editor = window_.Editing().Editor();
  const QList<QAction*> items = angleMenu_->actions();
  // Angles are compared as rounded tenths, so 14.99999 and 15 both give 150 and match.
  const long current = std::lround(editor.RotationAngle() * 10);
  bool found = false;
  for (QAction* item : items) {
    // Stops at the user entry, which carries no angle in its data.
    if (item == items.back()) break;
    const bool match = std::lround(item->data().toDouble() * 10) == current;
    item->setChecked(match);
    found = found || match;
  }
  // The user entry is checked exactly when no fixed angle matches, for example at 30 degrees.
  items.back()->setChecked(!found);
  items.back()->setText(QString::fromStdString(ShortestDecimal(editor.UserRotationAngle())) + QStringLiteral("° ..."));
}

void EditCommandMenus::ChooseUserRotationAngle() {
  EditorController& editing = window_.Editing();
  TEditor& editor = editing.Editor();
  const std::optional<std::string> text =
      editing.EnterValue({"Rotational angle [°]", ShortestDecimal(editor.UserRotationAngle()), -360, 360});
  // A cancelled entry leaves both angles unchanged.
  if (!text) return;
  // Rounded to one decimal: 12.34 becomes 12.3, which becomes both the user angle and the current
  // angle.
  const double angle = std::round(ReadEntryNumber(*text) * 10) / 10;
  editor.SetUserRotationAngle(angle);
  window_.MutableSettings().Optionen.UserRotWinkel = static_cast<int32_t>(std::lround(angle * 10));
  SetRotationAngle(angle);
}

}  // namespace corvane
