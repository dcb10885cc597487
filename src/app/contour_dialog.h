#pragma once
// ContourDialog: the options of the contour milling file.

#include <QDialog>

#include <memory>

#include "cam/contour_milling.h"

class QLabel;
class QRadioButton;
class QToolButton;

namespace corvane {

struct TReferenceButtons;

class ContourDialog : public QDialog {
  Q_OBJECT

 public:
  // selectedAvailable: a selected track or circle lies on the outline layer;
  // gcode: the output choice starts at G-code instead of HPGL.
  ContourDialog(const TKonturFraesenOptions& options, bool selectedAvailable, bool gcode = false,
                    QWidget* parent = nullptr);
  ~ContourDialog() override;
  TKonturFraesenOptions Options() const;
  // G-code instead of HPGL.
  bool GCode() const;

  QRadioButton* RB_AlleElemente;
  QRadioButton* RB_NurMarkierte;
  QRadioButton* RB_Spiegeln_Aus;
  QRadioButton* RB_Spiegel_X;
  QRadioButton* RB_Spiegel_Y;
  QToolButton* SB_Nullpunkt_OL;
  QToolButton* SB_Nullpunkt_OR;
  QToolButton* SB_Nullpunkt_UL;
  QToolButton* SB_Nullpunkt_UR;
  QRadioButton* RB_HPGL;
  QRadioButton* RB_GCode;

 signals:
  void HelpRequested();

 private:
  std::unique_ptr<TReferenceButtons> reference_;
};

}  // namespace corvane
