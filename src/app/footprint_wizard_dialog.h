#pragma once
// FootprintWizardDialog ("Footprint-Wizard"): rows, quads and circles of
// through-hole or SMD pads with a live preview. The window creates it once; its fields
// keep their values until the program ends. The footprint of the values
// shown goes to the element clipboard when it closes (the caller's part).
#include <QDialog>
#include <QImage>
#include <vector>

#include "core/objekt.h"
#include "io/colour_scheme.h"
#include "edit/special_shapes.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;

namespace corvane {

class TLaySpinEdit;

// The pads drawn with the normal element drawing, scaled to fit an image of
// `size` less 10 pixels each way and centred, on the scheme's background.
QImage FootprintImage(const std::vector<TObjekt>& pads, QSize size, const TFarbschema& scheme, uint8_t layer);

class FootprintWizardDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FootprintWizardDialog(QWidget* parent = nullptr);

  // Fills every field; the type's fields are enabled and the preview drawn.
  void Load(const TFootprintParams& params);
  // The values shown.
  TFootprintParams Store() const;
  // The length fields in mil or mm.
  void SetMil(bool on);
  // The layer new pads take and the colours of the preview.
  void SetLayer(uint8_t layer);
  void SetScheme(const TFarbschema& scheme);
  // The footprint of the values shown, as the preview draws it.
  std::vector<TObjekt> Footprint() const;

 private:
  // After a change of any field: the fields the type uses, the total and the preview.
  void Refresh();

  TFarbschema scheme_ = StandardColourScheme();
  uint8_t layer_ = 1;
  bool loading_ = false;
  QComboBox* type_ = nullptr;         // CB_Typ
  QLabel* picture_ = nullptr;         // the type's picture
  QToolButton* round_ = nullptr;      // SB_Rund
  QToolButton* smd_ = nullptr;        // SB_SMD
  TLaySpinEdit* outer_ = nullptr;     // SE_XPad
  TLaySpinEdit* drill_ = nullptr;     // SE_YPad
  TLaySpinEdit* smdX_ = nullptr;      // SE_SMDX
  TLaySpinEdit* smdY_ = nullptr;      // SE_SMDY
  TLaySpinEdit* d_ = nullptr;         // SE_D
  TLaySpinEdit* y_ = nullptr;         // SE_Y
  TLaySpinEdit* x_ = nullptr;         // SE_X
  QLabel* yLabel_ = nullptr;
  QLabel* xLabel_ = nullptr;
  QSpinBox* horizontal_ = nullptr;    // SE_HAnz
  QSpinBox* vertical_ = nullptr;      // SE_VAnz
  QLabel* verticalLabel_ = nullptr;
  QLabel* total_ = nullptr;           // L_Total
  QLabel* preview_ = nullptr;         // PB_Vorschau
};

}  // namespace corvane
