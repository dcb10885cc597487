#include "app/dock_scroll_area.h"

#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace corvane {

DockScrollArea::DockScrollArea(QWidget* contents, QWidget* parent) : QScrollArea(parent) {
  setObjectName(contents->objectName() + QStringLiteral("_Scroll"));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setWidget(contents);
}

int DockScrollArea::ScrollBarWidth() const {
  return std::max(verticalScrollBar()->sizeHint().width(), style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
}

// As wide as the contents want plus a vertical scroll bar, so that one
// showing up takes no horizontal one along.
QSize DockScrollArea::sizeHint() const {
  QSize hint = QScrollArea::sizeHint();
  if (const QWidget* contents = widget())
    hint.setWidth(std::max(contents->sizeHint().width(), contents->minimumSizeHint().width()) + 2 * frameWidth() +
                  ScrollBarWidth());
  return hint;
}

// The contents' minimum width beside the scroll bar; a scroll area's height.
QSize DockScrollArea::minimumSizeHint() const {
  QSize hint = QScrollArea::minimumSizeHint();
  if (const QWidget* contents = widget())
    hint.setWidth(std::max(hint.width(), contents->minimumSizeHint().width() + 2 * frameWidth() + ScrollBarWidth()));
  return hint;
}

}  // namespace corvane
