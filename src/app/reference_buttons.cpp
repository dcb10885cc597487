/*
 * Builds the four checkable reference-hole buttons with their corner labels into a grid layout,
 * and reads their states back as TReferenceMarks in the same corner order. Each button starts from
 * the mark passed in and copies its label's text.
 */
#include "app/reference_buttons.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace corvane {

namespace {

// The label is set here as well as through toggled, because the button is checked before the
// connection exists, so the label would not hear that first state.
QToolButton* ReferenceButton(const char* name, QLabel* label, bool down) {
  auto* b = new QToolButton;
  b->setObjectName(QString::fromLatin1(name));
  b->setCheckable(true);
  b->setChecked(down);
  b->setText(label->text());
  label->setEnabled(down);
  QObject::connect(b, &QToolButton::toggled, label, &QLabel::setEnabled);
  return b;
}

}  // namespace

TReferenceButtons::TReferenceButtons(QGridLayout& layout, int row, const TReferenceMarks& marks) {
  auto* tl = new QLabel(tr("Top/Left"));
  auto* tr_ = new QLabel(tr("Top/Right"));
  auto* bl = new QLabel(tr("Bottom/Left"));
  auto* br = new QLabel(tr("Bottom/Right"));
  SB_Nullpunkt_OL = ReferenceButton("SB_Nullpunkt_OL", tl, marks.TopLeft);
  SB_Nullpunkt_OR = ReferenceButton("SB_Nullpunkt_OR", tr_, marks.TopRight);
  SB_Nullpunkt_UL = ReferenceButton("SB_Nullpunkt_UL", bl, marks.BottomLeft);
  SB_Nullpunkt_UR = ReferenceButton("SB_Nullpunkt_UR", br, marks.BottomRight);
  // Two caption rows span all four columns, and the buttons and labels fill rows row+2 and row+3,
  // so the caller's next free row is row+4.
  layout.addWidget(new QLabel(tr("Reference")), row, 0, 1, 4);
  layout.addWidget(new QLabel(tr("holes")), row + 1, 0, 1, 4);
  layout.addWidget(SB_Nullpunkt_OL, row + 2, 0);
  layout.addWidget(tl, row + 2, 1);
  layout.addWidget(SB_Nullpunkt_OR, row + 2, 2);
  layout.addWidget(tr_, row + 2, 3);
  layout.addWidget(SB_Nullpunkt_UL, row + 3, 0);
  layout.addWidget(bl, row + 3, 1);
  layout.addWidget(SB_Nullpunkt_UR, row + 3, 2);
  layout.addWidget(br, row + 3, 3);
}

TReferenceMarks TReferenceButtons::Marks() const {
  TReferenceMarks m;
  m.TopLeft = SB_Nullpunkt_OL->isChecked();
  m.TopRight = SB_Nullpunkt_OR->isChecked();
  m.BottomLeft = SB_Nullpunkt_UL->isChecked();
  m.BottomRight = SB_Nullpunkt_UR->isChecked();
  return m;
}

}  // namespace corvane
