#pragma once
// BitmapExportDialog: the resolution (100..600 dpi in steps of 20) and, for
// BMP only, colour or black and white of a picture export, with the figures
// "Size:", "Resolution:", "Pixels:" and "Memory consumption:" following every
// change.
#include <QDialog>

#include <cstdint>

#include "print/image_export.h"

class QLabel;
class QRadioButton;
class QSlider;

namespace corvane {

class BitmapExportDialog : public QDialog {
  Q_OBJECT

 public:
  explicit BitmapExportDialog(QWidget* parent = nullptr);

  // The caption and the format choice follow the format (black and white for
  // BMP only); `dpi` snaps to the slider's steps.
  void Load(TPictureFormat format, int32_t boardWidth, int32_t boardHeight, int dpi);
  int Dpi() const;
  bool BlackWhite() const;
  TBitmapFigures Figures() const;

  QSlider* ResolutionSlider() const { return slider_; }
  QRadioButton* ColouredButton() const { return coloured_; }
  QRadioButton* BlackWhiteButton() const { return blackWhite_; }
  QLabel* SizeValue() const { return size_; }
  QLabel* ResolutionValue() const { return resolution_; }
  QLabel* PixelsValue() const { return pixels_; }
  QLabel* MemoryValue() const { return memory_; }

 private:
  void UpdateFigures();

  int32_t boardWidth_ = 0;
  int32_t boardHeight_ = 0;
  QSlider* slider_ = nullptr;
  QRadioButton* coloured_ = nullptr;
  QRadioButton* blackWhite_ = nullptr;
  QLabel* size_ = nullptr;
  QLabel* resolution_ = nullptr;
  QLabel* pixels_ = nullptr;
  QLabel* memory_ = nullptr;
};

}  // namespace corvane
