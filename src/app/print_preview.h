#pragma once
// The live preview of the print dialog (PB_Vorschau): the sheet with its
// shadow, rulers and printable area drawn by the print library, two marker
// lines on the rulers that follow the mouse, and the board dragged with the
// left button. The sheet is drawn once per UpdatePreview into a picture of
// the panel; the markers are drawn over it.
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <optional>

#include "print/print_page.h"
#include "print/print_settings.h"

namespace corvane {

class PrintPreview : public QWidget {
  Q_OBJECT

 public:
  explicit PrintPreview(QWidget* parent = nullptr);

  // What is shown; the pointers stay owned by the caller and must outlive the
  // widget's use. Dragging changes the offsets of `options`.
  void SetContent(const TPageGeometry* page, const TPrintSource* source, TPrintOptions* options,
                  const TPrintSettings* settings);

  // Lays the sheet out again and repaints (after every change of an option,
  // the printer, the scale, the offset or the size).
  void UpdatePreview();
  const TPreviewLayout& Layout() const { return layout_; }
  // The panel position the ruler markers show; none while the mouse is away.
  std::optional<QPoint> Marker() const { return marker_; }
  // How many times the sheet was drawn (each UpdatePreview draws it once more).
  int SheetDraws() const { return sheetDraws_; }

 signals:
  // The board was dragged: the offsets changed.
  void OffsetDragged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void DrawSheet();
  void DrawMarkers(QPainter& painter) const;

  const TPageGeometry* page_ = nullptr;
  const TPrintSource* source_ = nullptr;
  TPrintOptions* options_ = nullptr;
  const TPrintSettings* settings_ = nullptr;
  TPreviewLayout layout_;
  QImage sheet_;
  bool stale_ = true;
  int sheetDraws_ = 0;
  std::optional<QPoint> marker_;
  std::optional<QPoint> dragFrom_;
};

}  // namespace corvane
