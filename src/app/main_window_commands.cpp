// The editing commands' menus of the main window: the rotation angle menu of
// the Rotate button, the align menu and the Set to layer entries, with their
// enable rules from the editor.
#include <QMenu>
#include <QToolButton>
#include <cmath>

#include "app/editor_controller.h"
#include "app/main_window.h"
#include "edit/dialog_values.h"

namespace corvane {

namespace {

// The preset angles of the Rotate button's menu, in degrees and in menu order; each becomes a
// checkable entry whose data holds the angle, and the user angle entry is appended after them.
constexpr int kMenuAngles[] = {90, 45, 15, 5};

// One entry of the align menu: the editor command its item runs and its caption, which is
// translated when the menu is built.
struct TAlignEntry {
  const char* Command;
  const char* Caption;
};

// QT_TRANSLATE_NOOP only marks the captions for translation in the MainWindow context;
// BuildEditCommandMenus translates them with tr(e.Caption) when it adds the items.
constexpr TAlignEntry kAlignEntries[] = {
    {"align-top", QT_TRANSLATE_NOOP("corvane::MainWindow", "Align top")},
    {"align-bottom", QT_TRANSLATE_NOOP("corvane::MainWindow", "Align bottom")},
    {"align-left", QT_TRANSLATE_NOOP("corvane::MainWindow", "Align left")},
    {"align-right", QT_TRANSLATE_NOOP("corvane::MainWindow", "Align right")},
    {"align-hcentre", QT_TRANSLATE_NOOP("corvane::MainWindow", "Align horizontal-centre")},
    {"align-vcentre", QT_TRANSLATE_NOOP("corvane::MainWindow", "Align vertical-centre")},
};

}  // namespace

// If no tool button named "TB_Rotieren" exists yet, the angle menu is still built but hangs on no
// button, so the tool bar has to be built before this runs.
void MainWindow::BuildEditCommandMenus() {
  TMainActions& a = actions_;
  angleMenu_ = new QMenu(this);
  angleMenu_->setObjectName(QStringLiteral("WinkelPopup"));
  for (int angle : kMenuAngles) {
    QAction* item = angleMenu_->addAction(QString::number(angle) + QStringLiteral("°"));
    item->setCheckable(true);
    item->setData(angle);
    connect(item, &QAction::triggered, this, [this, angle] { SetRotationAngle(angle); });
  }
  // The user angle entry must stay last: RefreshAngleMenu treats the last action as this entry and
  // fills in its caption each time the menu opens, because the user angle can change between
  // openings.
  QAction* user = angleMenu_->addAction(QString());
  user->setCheckable(true);
  connect(user, &QAction::triggered, this, &MainWindow::ChooseUserRotationAngle);
  connect(angleMenu_, &QMenu::aboutToShow, this, &MainWindow::RefreshAngleMenu);
  // MenuButtonPopup keeps a plain click on the button for its own command, while the arrow beside
  // it opens the angle menu.
  if (auto* rotate = findChild<QToolButton*>(QStringLiteral("TB_Rotieren"))) {
    rotate->setMenu(angleMenu_);
    rotate->setPopupMode(QToolButton::MenuButtonPopup);
  }

  alignMenu_ = new QMenu(this);
  alignMenu_->setObjectName(QStringLiteral("AusrichtenPopup"));
  for (const TAlignEntry& e : kAlignEntries) {
    QAction* item = alignMenu_->addAction(tr(e.Caption));
    const std::string command = e.Command;
    item->setData(QString::fromLatin1(e.Command));
    connect(item, &QAction::triggered, this, [this, command] { editing_->Command(command); });
  }
  // The align menu opens below the bottom-left corner of the "TB_Ausrichten" button, or at the
  // pointer when no such button is found.
  connect(a.AlignElements, &QAction::triggered, this, [this] {
    QWidget* button = findChild<QWidget*>(QStringLiteral("TB_Ausrichten"));
    alignMenu_->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
  });
}

void MainWindow::RefreshEditCommandMenus() {
  // alignMenu_ is null until BuildEditCommandMenus has run, so this early return allows the
  // refresh to be called before that.
  if (!alignMenu_) return;  // before the menus are built
  // Every align entry and the AlignElements command are enabled only by what the editor says about
  // "align-top"; the other align commands are not asked.
  const bool align = editing_->CommandEnabled("align-top");
  actions_.AlignElements->setEnabled(align);
  for (QAction* item : alignMenu_->actions()) item->setEnabled(align);
  bool anyLayer = false;
  // Each item's data holds a command line that the editor checks; the Set to layer entry itself is
  // enabled only when at least one of its items is.
  for (QAction* item : actions_.SetToLayer->actions()) {
    const bool on = editing_->CommandEnabled(item->data().toString().toStdString());
    item->setEnabled(on);
    anyLayer = anyLayer || on;
  }
  actions_.SetToLayer->setEnabled(anyLayer);
}

void MainWindow::RefreshRotationAngles() {
  TEditor& editor = editing_->Editor();
  // The settings keep angles as whole tenths of a degree: a RotWinkel of 450 becomes 45.0°.
  editor.SetRotationAngle(settings_.Optionen.RotWinkel / 10.0);
  editor.SetUserRotationAngle(settings_.Optionen.UserRotWinkel / 10.0);
}

void MainWindow::SetRotationAngle(double degrees) {
  editing_->Editor().SetRotationAngle(degrees);
  // The angle is stored rounded to the nearest tenth: 22.5° becomes 225, and lround rounds a half
  // tenth away from zero.
  settings_.Optionen.RotWinkel = static_cast<int32_t>(std::lround(degrees * 10));
}

void MainWindow::RefreshAngleMenu() {
  const TEditor& editor = editing_->Editor();
  const QList<QAction*> items = angleMenu_->actions();
  // The angles are compared in whole tenths: a current angle of 45.04° gives 450 and so matches
  // the 45° entry.
  const long current = std::lround(editor.RotationAngle() * 10);
  bool found = false;
  for (QAction* item : items) {
    // The loop stops at the user angle entry, which has no angle as data and so could never match;
    // only the presets are compared.
    if (item == items.back()) break;
    const bool match = std::lround(item->data().toDouble() * 10) == current;
    item->setChecked(match);
    found = found || match;
  }
  // When no preset matches the editor's angle, the user entry is the checked one instead.
  items.back()->setChecked(!found);
  items.back()->setText(QString::fromStdString(ShortestDecimal(editor.UserRotationAngle())) + QStringLiteral("° ..."));
}

void MainWindow::ChooseUserRotationAngle() {
  TEditor& editor = editing_->Editor();
  const std::optional<std::string> text =
      editing_->EnterValue({"Rotational angle [°]", ShortestDecimal(editor.UserRotationAngle()), -360, 360});
  if (!text) return;
  // Rounded to one decimal: an entry of 12.34 becomes 123.4, then 123, then 12.3.
  const double angle = std::round(ReadEntryNumber(*text) * 10) / 10;
  editor.SetUserRotationAngle(angle);
  settings_.Optionen.UserRotWinkel = static_cast<int32_t>(std::lround(angle * 10));
  // The chosen angle also becomes the current rotation angle, so both RotWinkel and UserRotWinkel
  // change.
  SetRotationAngle(angle);
}

}  // namespace corvane
