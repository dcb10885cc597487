/*
 * Paints the layer legend and shows it in a modal window with OK and help buttons. The legend
 * holds two stacks of layer colour bars, one for each viewing side, and a sample letter in each
 * silk colour, the side 2 letter mirrored. LayerLegendPicture builds the 420×200 image, which the
 * window puts into a label.
 */
#include "app/layer_info_window.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/app_folders.h"
#include "app/help_topics.h"
#include "app/help_window.h"
#include "core/layers.h"

namespace corvane {

namespace {
// The scheme value has red in the low byte and blue in bits 16 to 23, for example 0x00FF0000 gives
// QColor(0, 0, 255).
QColor SchemeColour(int32_t bgr) {
  const uint32_t v = static_cast<uint32_t>(bgr);
  return QColor(static_cast<int>(v & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>((v >> 16) & 0xff));
}

// One stack: silk, copper, board, copper, silk from the viewer downwards.
void DrawStack(QPainter& p, const QRect& area, const TFarbschema& scheme, bool fromSide1, const QString& caption) {
  // From side 1 the order is S1, C1, C2, S2; from side 2 it is reversed.
  const int top[4] = {fromSide1 ? lyS1 : lyS2, fromSide1 ? lyC1 : lyC2, fromSide1 ? lyC2 : lyC1,
                      fromSide1 ? lyS2 : lyS1};
  p.setPen(Qt::black);
  p.drawText(QRect(area.left(), area.top(), area.width(), 18), Qt::AlignCenter, caption);
  int y = area.top() + 22;
  for (int i = 0; i < 4; ++i) {
    // Before the third bar, a 14 px board band goes between the two copper layers, and the next
    // bar starts 16 px lower.
    if (i == 2) {
      p.fillRect(QRect(area.left() + 10, y, area.width() - 60, 14), QColor(0xc8, 0xb8, 0x80));
      y += 16;
    }
    p.fillRect(QRect(area.left() + 10, y, area.width() - 60, 12), SchemeColour(LayerColour(scheme, top[i])));
    p.setPen(Qt::black);
    p.drawText(QRect(area.right() - 45, y - 2, 40, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QLatin1String(LayerLabelEnglish(top[i])));
    // Bars are 12 px high on a 14 px step, which leaves 2 px between them.
    y += 14;
  }
}
}  // namespace

QImage LayerLegendPicture(const TFarbschema& scheme) {
  QImage image(420, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  DrawStack(p, QRect(0, 0, 210, 110), scheme, true, LayerInfoWindow::tr("Seen from side 1"));
  DrawStack(p, QRect(210, 0, 210, 110), scheme, false, LayerInfoWindow::tr("Seen from side 2"));
  // A sample character: as printed on side 1, and mirrored as side 2 shows it.
  QFont font = p.font();
  font.setPixelSize(60);
  font.setBold(true);
  p.setFont(font);
  p.setPen(SchemeColour(LayerColour(scheme, lyS1)));
  p.drawText(QRect(60, 120, 90, 75), Qt::AlignCenter, QStringLiteral("R"));
  p.save();
  // x maps to 360 - x, so the rectangle 0..90 lands on 270..360, the same place within the right
  // stack as the first letter within the left.
  p.translate(270 + 90, 0);
  p.scale(-1, 1);
  p.setPen(SchemeColour(LayerColour(scheme, lyS2)));
  p.drawText(QRect(0, 120, 90, 75), Qt::AlignCenter, QStringLiteral("R"));
  p.restore();
  return image;
}

LayerInfoWindow::LayerInfoWindow(const TFarbschema& scheme, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("LayerInfo"));
  SetHelpTopic(this, kHelpLayerInfo);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setPixmap(QPixmap::fromImage(LayerLegendPicture(scheme)));
  layout->addWidget(picture);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
  AddHelpCaptionButton(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // The button box's help opens the same topic that SetHelpTopic assigns to the window.
  connect(buttons, &QDialogButtonBox::helpRequested, this, [] { OpenHelpTopic(kHelpLayerInfo); });
  layout->addWidget(buttons);
}

}  // namespace corvane
