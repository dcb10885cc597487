#pragma once
// The four reference-hole buttons of the milling dialogs ("Reference" /
// "holes"): each toggles on its own, and its corner label is enabled while it
// is down. The isolation and contour dialogs share their state.

#include <QCoreApplication>

#include "cam/hpgl_file.h"

class QGridLayout;
class QToolButton;

namespace corvane {

struct TReferenceButtons {
  Q_DECLARE_TR_FUNCTIONS(TReferenceButtons)

 public:
  // Builds the captions, buttons and labels in rows from `row` of the layout.
  TReferenceButtons(QGridLayout& layout, int row, const TReferenceMarks& marks);
  TReferenceMarks Marks() const;

  QToolButton* SB_Nullpunkt_OL;
  QToolButton* SB_Nullpunkt_OR;
  QToolButton* SB_Nullpunkt_UL;
  QToolButton* SB_Nullpunkt_UR;
};

}  // namespace corvane
