#pragma once
// TextDialog ("Texteigenschaften"): the properties of a vector text for the
// text tool and for editing a text by double-click. It takes and returns
// plain values; creating or changing the element, the strokes and the
// numbering counter (TTextNumbering::Start with StartAt on OK) is the caller's.
#include <QDialog>

#include "edit/text_params.h"
#include <cstdint>
#include <string>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace corvane {

class TextDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxTextLength = 50;
  static constexpr double kMinHeightMm = 0.1;
  static constexpr double kMaxHeightMm = 50.0;

  explicit TextDialog(QWidget* parent = nullptr);

  // `LoadTextDialog`: fills every field; the text gets the focus, all selected.
  void Load(const TTextDialogParams& params);
  // Double-click edit of an existing text: fills the fields and clears "Add number".
  void LoadForEdit(const TTextDialogParams& params);
  // `StoreTextDialog`: the values shown.
  TTextDialogParams Store() const;

  // Setting SchrifthoeheBegrenzen: leaving the height field raises it to at
  // least 2.5 mm (thin), 1.5 mm (normal) or 1.0 mm (bold).
  void SetLimitHeight(bool on) { limitHeight_ = on; }
  // The height limit rule, applied to the field (also run on leaving it).
  void ApplyHeightLimit();
  // The smallest height in mm the rule allows for a stroke style.
  static double MinLimitedHeightMm(int strokeStyle);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int StrokeStyle() const;

  bool limitHeight_ = false;
  QLineEdit* text_ = nullptr;        // E_Text
  QDoubleSpinBox* height_ = nullptr;  // SE_Hoehe
  QRadioButton* thin_ = nullptr;     // RB_Duenn
  QRadioButton* normal_ = nullptr;   // RB_Normal
  QRadioButton* bold_ = nullptr;     // RB_Dick
  QRadioButton* narrow_ = nullptr;   // RB_Stil_Eng
  QRadioButton* styleNormal_ = nullptr;  // RB_Stil_Normal
  QRadioButton* wide_ = nullptr;     // RB_Stil_Weit
  QSpinBox* angle_ = nullptr;        // SE_Winkel
  QCheckBox* horizontal_ = nullptr;  // CB_Horz
  QCheckBox* vertical_ = nullptr;    // CB_Vert
  QCheckBox* addNumber_ = nullptr;   // CB_WillsteZahl
  QSpinBox* startAt_ = nullptr;      // SE_Start
};

// Code page 1252 bytes <-> QString; characters outside the code page become '?'.
QString Cp1252ToQString(const std::string& text);
std::string QStringToCp1252(const QString& text);

}  // namespace corvane
