/*
 * Splits a "short|long" hint at its first bar and sets the parts as tool tip and status tip on an
 * action or a widget; any other object is left unchanged.
 */
#include "app/control_hint.h"

#include <QAction>
#include <QWidget>

namespace corvane {

namespace {
QString ShortHint(const QString& hint) {
  // Only the first bar splits: "a|b|c" gives "a" and "b|c".
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.left(bar);
}
QString LongHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.mid(bar + 1);
}
}  // namespace

void SetControlHint(QObject* target, const QString& hint) {
  if (auto* action = qobject_cast<QAction*>(target)) {
    action->setToolTip(ShortHint(hint));
    action->setStatusTip(LongHint(hint));
  } else if (auto* widget = qobject_cast<QWidget*>(target)) {
    widget->setToolTip(ShortHint(hint));
    widget->setStatusTip(LongHint(hint));
  }
}

}  // namespace corvane
