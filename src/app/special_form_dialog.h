#pragma once
// SpecialFormDialog ("Special forms"): the two pages of the special-form
// tool, an equilateral polygon and a spiral. The window creates it once; its fields
// keep their values until the program ends. The page shown when OK is
// pressed chooses the shape.
#include <QDialog>

#include "edit/special_shapes.h"

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;
class QTabWidget;

namespace corvane {

class TLaySpinEdit;

class SpecialFormDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SpecialFormDialog(QWidget* parent = nullptr);

  // Fills every field and shows the page.
  void Load(const TSpecialFormParams& params);
  // The values shown and the page active.
  TSpecialFormParams Store() const;
  // The length fields in mil or mm.
  void SetMil(bool on);

 private:
  QTabWidget* pages_ = nullptr;               // TS_Vieleck, TS_Spirale
  QSpinBox* corners_ = nullptr;               // SE_Ecken
  TLaySpinEdit* radius_ = nullptr;            // SE_Radius
  TLaySpinEdit* width_ = nullptr;             // SE_Linienbreite
  QDoubleSpinBox* offset_ = nullptr;          // SE_Winkeloffset
  QCheckBox* fill_ = nullptr;                 // CB_Gefuellt
  TLaySpinEdit* start_ = nullptr;             // SE_Spirale_Startradius
  TLaySpinEdit* distance_ = nullptr;          // SE_Spirale_Abstand
  TLaySpinEdit* spiralWidth_ = nullptr;       // SE_Spirale_Linienbreite
  QDoubleSpinBox* turns_ = nullptr;           // SE_Spirale_Umdrehungen
};

}  // namespace corvane
