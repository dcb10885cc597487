#pragma once
// The pad-shape menu of the Pad tool button (`LAForm_Popup`): the nine
// shapes of new pads and "Through pad", with glyphs from one list of 18
// images (shape - 1, or shape - 1 + 9 for the through-plated variants shown
// while "Through pad" is checked). The Pad tool button shows the glyph of
// the current shape.
#include <QIcon>
#include <QMenu>
#include <array>

class QAction;

namespace corvane {

inline constexpr int kPadGlyphCount = 18;

// Glyph `index` of the list, 0..17 (another index gives an empty icon).
QIcon PadShapeGlyph(int index);
// The index of a shape's glyph: shape - 1, + 9 when through-plated.
inline int PadGlyphIndex(int shape, bool through) { return shape - 1 + (through ? 9 : 0); }

class PadShapeMenu : public QMenu {
  Q_OBJECT

 public:
  explicit PadShapeMenu(QWidget* parent = nullptr);

  // Item with tag 1..9; nullptr for another tag.
  QAction* ShapeAction(int shape) const;
  // "Through pad", a check mark with the shortcut F12.
  QAction* ThroughPadAction() const { return throughPad_; }
  // The current shape checked, the glyphs plated or not, the enable rule of
  // "Through pad".
  void Show(int shape, bool through, bool throughEnabled);

 signals:
  void ShapeChosen(int shape);
  void ThroughPadTriggered();

 private:
  std::array<QAction*, 9> shapes_{};
  QAction* throughPad_ = nullptr;
};

}  // namespace corvane
