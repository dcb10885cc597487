/*
 * Draws the print dialog's preview panel. SetContent stores pointers to the caller's page, source,
 * options and settings, and UpdatePreview lays the sheet out for the current panel size and marks
 * the cached sheet picture stale. paintEvent redraws that picture only when it is stale or the
 * panel size has changed, then paints it and draws the ruler marker lines on top. Mouse moves only
 * move the markers. A left-button drag passes each step's pixel delta to DragOffset, which changes
 * the offsets in the options, then emits OffsetDragged and lays the sheet out again.
 */
#include "app/print_preview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "print/print_page.h"

namespace corvane {

PrintPreview::PrintPreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PB_Vorschau"));
  setMouseTracking(true);
  setMinimumSize(200, 200);
  // paintEvent always paints the sheet picture from the panel's top-left corner, so Qt does not
  // need to clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PrintPreview::SetContent(const TPageGeometry* page, const TPrintSource* source, TPrintOptions* options,
                              const TPrintSettings* settings) {
  page_ = page;
  source_ = source;
  options_ = options;
  settings_ = settings;
  UpdatePreview();
}

void PrintPreview::UpdatePreview() {
  layout_ = page_ != nullptr ? PreviewLayout(*page_, size()) : TPreviewLayout{};
  // The actual drawing waits for the next paint, so several updates in a row draw the sheet only
  // once.
  stale_ = true;
  update();
}

void PrintPreview::DrawSheet() {
  // This flag is cleared before any early return, so a null picture or missing content is not
  // redrawn on every paint; it is redrawn only after the next UpdatePreview or a size change.
  stale_ = false;
  sheet_ = QImage(size(), QImage::Format_RGB32);
  if (sheet_.isNull()) return;
  sheet_.fill(palette().color(QPalette::Window));
  if (page_ == nullptr || source_ == nullptr || options_ == nullptr || settings_ == nullptr) return;
  QPainter painter(&sheet_);
  DrawPreviewSheet(painter, layout_, *page_, *source_, *options_, *settings_,
                   PrintDateTime(QDateTime::currentDateTime()));
  ++sheetDraws_;
}

void PrintPreview::DrawMarkers(QPainter& painter) const {
  if (!marker_ || layout_.Sheet.isEmpty()) return;
  // A pen width of 0 gives a cosmetic one-pixel line.
  painter.setPen(QPen(Qt::black, 0));
  const QRect& h = layout_.HorizontalRuler;
  const QRect& v = layout_.VerticalRuler;
  // A marker is drawn only while the mouse is within that ruler's span; for example, a mouse left
  // of the horizontal ruler draws only the vertical-ruler line.
  if (marker_->x() >= h.left() && marker_->x() <= h.right()) painter.drawLine(marker_->x(), h.top(), marker_->x(), h.bottom());
  if (marker_->y() >= v.top() && marker_->y() <= v.bottom()) painter.drawLine(v.left(), marker_->y(), v.right(), marker_->y());
}

void PrintPreview::paintEvent(QPaintEvent*) {
  if (stale_ || sheet_.size() != size()) DrawSheet();
  QPainter painter(this);
  painter.drawImage(0, 0, sheet_);
  DrawMarkers(painter);
}

void PrintPreview::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdatePreview();
}

void PrintPreview::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom_ = event->position().toPoint();
}

void PrintPreview::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  marker_ = at;
  if (dragFrom_ && (event->buttons() & Qt::LeftButton) && options_ != nullptr && page_ != nullptr) {
    const QPoint delta = at - *dragFrom_;
    // The drag start follows the mouse, so each move applies only its own step. For example,
    // moving from x 10 to 13 and then to 15 gives deltas of 3 and 2.
    dragFrom_ = at;
    if (!delta.isNull()) {
      DragOffset(*options_, delta, layout_, *page_);
      emit OffsetDragged();
      UpdatePreview();
      return;
    }
  }
  // Only the markers changed, so the repaint reuses the cached sheet and does not draw it again.
  update();
}

void PrintPreview::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom_.reset();
}

void PrintPreview::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  marker_.reset();
  update();
}

}  // namespace corvane

