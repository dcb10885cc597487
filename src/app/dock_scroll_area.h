#pragma once
// DockScrollArea: the contents of a side dock, scrolled vertically where the
// window is shorter than they are. The dock then asks for no more height than
// a scroll area needs, so showing it never grows the main window (past the
// screen); its width stays that of the contents beside the scroll bar.
#include <QScrollArea>

namespace corvane {

class DockScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  // Takes `contents`, which follows the area's size down to its own minimum.
  explicit DockScrollArea(QWidget* contents, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  int ScrollBarWidth() const;
};

}  // namespace corvane
