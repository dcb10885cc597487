/*
 * Draws the 18 pad-shape glyphs and builds the pad-shape menu from them. Each glyph index maps to
 * a shape 1..9 and a plated flag. ShapePath derives the outline from the shape number alone: its
 * row (plain, horizontal, vertical) gives the box, and its place in the row (round, octagon,
 * rectangle) gives the outline. The menu holds one checkable action per shape in an exclusive
 * group, plus the "Through pad" check. Show is the single place that updates the check marks, the
 * glyph set and the enable state after construction.
 */
#include "app/pad_shape_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>

namespace corvane {

namespace {

constexpr int kGlyphSize = 16;

// The outline of a shape inside the glyph: a w x h box about the middle,
// twice as long as wide for the horizontal and vertical shapes.
QPainterPath ShapePath(int shape) {
  // The outline is 14 pixels, which leaves a one-pixel margin on each side of the 16-pixel glyph.
  const double full = kGlyphSize - 2.0;
  const bool horizontal = shape >= 4 && shape <= 6;
  const bool vertical = shape >= 7;
  // For shape 5, horizontal is true, so w = 14 and h = 7, and the box is (1, 4.5, 14, 7).
  const double w = vertical ? full / 2 : full, h = horizontal ? full / 2 : full;
  const QRectF box((kGlyphSize - w) / 2, (kGlyphSize - h) / 2, w, h);
  QPainterPath path;
  // Shapes 1, 4 and 7 are round; 2, 5 and 8 are octagons; 3, 6 and 9 are rectangles.
  switch ((shape - 1) % 3) {
    case 0: {  // round: circle or rounded oblong
      // The radius is half the short side, so a square box becomes a circle and an oblong gets
      // semicircular ends.
      const double r = std::min(w, h) / 2;
      path.addRoundedRect(box, r, r);
      break;
    }
    case 1: {  // octagon: corners cut by 0.29 of the short side
      // For shape 2, c = 14 × 0.29 = 4.06 pixels cut from each corner.
      const double c = std::min(w, h) * 0.29;
      QPolygonF p;
      p << QPointF(box.left() + c, box.top()) << QPointF(box.right() - c, box.top())
        << QPointF(box.right(), box.top() + c) << QPointF(box.right(), box.bottom() - c)
        << QPointF(box.right() - c, box.bottom()) << QPointF(box.left() + c, box.bottom())
        << QPointF(box.left(), box.bottom() - c) << QPointF(box.left(), box.top() + c);
      path.addPolygon(p);
      path.closeSubpath();
      break;
    }
    default: path.addRect(box); break;
  }
  return path;
}

}  // namespace

QIcon PadShapeGlyph(int index) {
  if (index < 0 || index >= kPadGlyphCount) return {};
  // Indices 0..8 are plain shapes 1..9 and indices 9..17 are the same shapes plated. For example,
  // index 13 is shape 5, plated.
  const int shape = index % 9 + 1;
  const bool through = index >= 9;
  QPixmap pixmap(kGlyphSize, kGlyphSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Plated pads in copper with a dark sleeve, the others black.
  painter.setPen(through ? QPen(QColor(96, 48, 0), 1.5) : Qt::NoPen);
  painter.setBrush(through ? QColor(200, 120, 40) : QColor(0, 0, 0));
  painter.drawPath(ShapePath(shape));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  // A white dot of radius 2.5 marks the drill hole on every glyph, drawn over the pad.
  painter.drawEllipse(QPointF(kGlyphSize / 2.0, kGlyphSize / 2.0), 2.5, 2.5);
  return QIcon(pixmap);
}

PadShapeMenu::PadShapeMenu(QWidget* parent) : QMenu(parent) {
  setObjectName(QStringLiteral("LAForm_Popup"));
  const QString captions[9] = {tr("Circular"),           tr("Octagon"),              tr("Square"),
                               tr("Rounded, horizontal"), tr("Octagon, horizontal"),  tr("Rectangle, horizontal"),
                               tr("Rounded, vertical"),   tr("Octagon, vertical"),    tr("Rectangle, vertical")};
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  for (int shape = 1; shape <= 9; ++shape) {
    // The items start with plain glyphs; Show swaps them for the plated set when needed.
    QAction* a = addAction(PadShapeGlyph(PadGlyphIndex(shape, false)), captions[shape - 1]);
    a->setCheckable(true);
    a->setData(shape);
    group->addAction(a);
    // The shape number is captured by value, so each item emits its own tag regardless of the
    // action's data.
    connect(a, &QAction::triggered, this, [this, shape] { emit ShapeChosen(shape); });
    shapes_[static_cast<std::size_t>(shape - 1)] = a;
    // The three rows of the menu: round, horizontal, vertical.
    if (shape % 3 == 0 && shape < 9) addSeparator();
  }
  addSeparator();
  throughPad_ = addAction(tr("Through pad"));
  throughPad_->setObjectName(QStringLiteral("Durchkontaktierung1"));
  throughPad_->setCheckable(true);
  throughPad_->setShortcut(QKeySequence(Qt::Key_F12));
  throughPad_->setShortcutContext(Qt::ApplicationShortcut);
  connect(throughPad_, &QAction::triggered, this, [this] { emit ThroughPadTriggered(); });
  // The initial state has shape 1 checked, plain glyphs, and "Through pad" enabled and unchecked.
  Show(1, false, true);
}

QAction* PadShapeMenu::ShapeAction(int shape) const {
  if (shape < 1 || shape > 9) return nullptr;
  return shapes_[static_cast<std::size_t>(shape - 1)];
}

void PadShapeMenu::Show(int shape, bool through, bool throughEnabled) {
  for (int s = 1; s <= 9; ++s) {
    QAction* a = shapes_[static_cast<std::size_t>(s - 1)];
    a->setChecked(s == shape);
    // All nine icons are replaced together, so the whole menu always shows either plain or plated
    // glyphs.
    a->setIcon(PadShapeGlyph(PadGlyphIndex(s, through)));
  }
  throughPad_->setChecked(through);
  throughPad_->setEnabled(throughEnabled);
}

}  // namespace corvane
