#pragma once
// Hints of the window's controls are "short|long": the short text is the
// tool tip, the long text goes to the help line. Without "|" the text serves
// as both; a leading "|" means no tool tip.
#include <QString>

class QObject;

namespace corvane {

// Sets the tool tip and the status tip of an action or a widget.
void SetControlHint(QObject* target, const QString& hint);

}  // namespace corvane
