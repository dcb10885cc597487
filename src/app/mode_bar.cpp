/*
 * Builds the left tool bar from the ToolButtons table, one checkable action per entry in an
 * exclusive group. The buttons are kept in table order, and Button and ModeOf rely on that,
 * because a row index links a button to its entry.
 */
#include "app/mode_bar.h"

#include <QActionGroup>
#include <QToolBar>
#include <QToolButton>

#include "app/control_hint.h"
#include "app/main_window.h"
#include "edit/tool_modes.h"

namespace corvane {

ModeBar::ModeBar(MainWindow& window) : QObject(&window), window_(window) {}

QToolBar& ModeBar::Build() {
  auto* bar = new QToolBar(MainWindow::tr("Modes"), &window_);
  bar->setObjectName(QStringLiteral("ModeBar"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  window_.addToolBar(Qt::LeftToolBarArea, bar);
  group_ = new QActionGroup(this);
  group_->setExclusive(true);
  for (const TToolModeEntry& m : ToolButtons()) {
    auto* action = new QAction(MainWindow::tr(m.Caption), &window_);
    action->setObjectName(QLatin1String(m.Button));
    SetControlHint(action, MainWindow::tr(m.ButtonHint));
    action->setIcon(QIcon(QStringLiteral(":/icons/") + QLatin1String(m.Icon) + QStringLiteral(".svg")));
    action->setCheckable(true);
    group_->addAction(action);
    bar->addAction(action);
    // A null button is still pushed, which keeps buttons_ aligned row by row with the table.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    if (button) button->setObjectName(QLatin1String(m.Button));
    buttons_.push_back(button);
    const ToolMode mode = m.Mode;
    connect(action, &QAction::triggered, this, [this, mode] { window_.SetMode(mode); });
  }
  // The table's first mode starts checked.
  group_->actions().front()->setChecked(true);
  return *bar;
}

QToolButton* ModeBar::Button(ToolMode mode) const {
  const std::span<const TToolModeEntry> entries = ToolButtons();
  for (std::size_t row = 0; row < entries.size() && row < buttons_.size(); ++row)
    if (&entries[row] == &ToolModeEntry(mode)) return buttons_[row];
  return nullptr;
}

std::optional<ToolMode> ModeBar::ModeOf(const QObject* object) const {
  const std::span<const TToolModeEntry> entries = ToolButtons();
  for (std::size_t row = 0; row < entries.size() && row < buttons_.size(); ++row)
    if (object != nullptr && buttons_[row] == object) return entries[row].Mode;
  return std::nullopt;
}

void ModeBar::Show(ToolMode mode) {
  if (QToolButton* button = Button(mode)) {
    // The exclusive group unchecks the other modes; setChecked emits toggled, not triggered, so
    // SetMode is not called again.
    if (QAction* action = button->defaultAction()) action->setChecked(true);
  }
}

}  // namespace corvane
