#pragma once
// IsolationDialog: the options of isolation milling. The dialog is kept for
// the program run, so its choices stay from one run to the next; the reference
// buttons are shared with the contour dialog and set before each showing.

#include <QDialog>

#include "cam/hpgl_drill_files.h"
#include "cam/isolation_outlines.h"
#include "io/colour_scheme.h"
#include "render/board_view.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace corvane {

class TLaySpinEdit;
struct TReferenceButtons;

// Which options the board offers, over its elements that are no keep-outs
// and lie on a copper layer.
struct TIsolationOffer {
  bool UnselectedText = false;  // the "Normal:" text options
  bool SelectedText = false;    // the "Marked" text options
  bool AnySelected = false;     // "Selected elements only"
  bool Pads = false;            // the drill options and the centring marks
};
TIsolationOffer IsolationOffer(const TPlatine& board);

// Everything the dialog decides.
struct TIsolationChoice {
  TIsolationOptions Outlines;
  THpglOutputOptions Output;  // Factor is the caller's
  bool GCode = false;         // G-code instead of HPGL
  int Passes = 1;             // 1..10
  double OverlapPercent = 50;
  double ToolMm = 0.20;
};

class IsolationDialog : public QDialog {
  Q_OBJECT

 public:
  explicit IsolationDialog(QWidget* parent = nullptr);
  ~IsolationDialog() override;

  // Before each showing: the enable rules of the board, the layer colours,
  // the unit of the numeric fields and the shared reference buttons. A checked
  // layer with nothing to mill gives way to the first copper layer (C1, C2,
  // I1, I2) that has something; the choice stays where none has.
  void Prepare(const TPlatine& board, const TFarbschema& scheme, TUnitMode unit, const TReferenceMarks& marks);
  TIsolationChoice Choice() const;

  QRadioButton* RB_K1;
  QRadioButton* RB_K2;
  QRadioButton* RB_I1;
  QRadioButton* RB_I2;
  QCheckBox* CB_ISO;
  TLaySpinEdit* SE_Staerke;
  QRadioButton* RB_Text_Out;
  QRadioButton* RB_Text_Single;
  QRadioButton* RB_MText_Out;
  QRadioButton* RB_MText_Single;
  QRadioButton* RB_Spiegeln_Aus;
  QRadioButton* RB_Spiegel_X;
  QRadioButton* RB_Spiegel_Y;
  QCheckBox* CB_NurMarkierte;
  QCheckBox* CB_Zentrierung;
  QRadioButton* RB_Bohrungen_Keine;
  QRadioButton* RB_Bohrungen_Extra;
  QCheckBox* CB_BohrLayer;
  QRadioButton* RB_Bohrungen_AlleExtra;
  QRadioButton* RB_Bohrungen_Fraesen;
  QCheckBox* CB_Layer2;
  QLabel* L_Fraesbreite;
  TLaySpinEdit* SE_Fraesbreite;
  // The output and the passes.
  QRadioButton* RB_HPGL;
  QRadioButton* RB_GCode;
  QSpinBox* SE_Durchgaenge;
  QSpinBox* SE_Ueberlappung;
  TLaySpinEdit* SE_Werkzeug;
  TReferenceButtons* Referenz() const { return reference_; }

 signals:
  void HelpRequested();

 private:
  void UpdateEnabled();
  void TakeLayerWithElements(const TPlatine& board);

  QLabel* swatches_[4];
  QLabel* normalLabel_;
  QLabel* markedLabel_;
  QLabel* overlapLabel_;
  QLabel* toolLabel_;
  TReferenceButtons* reference_ = nullptr;
  TIsolationOffer offer_;
};

}  // namespace corvane
