#pragma once
// GerberDialog: the export target and the options of one Gerber file. The
// dialog lives as long as the program and keeps its choices between exports.

#include <QColor>
#include <QDialog>
#include <array>
#include <optional>

#include "cam/gerber_export.h"
#include "io/colour_scheme.h"
#include "render/unit_mode.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace corvane {

class TLaySpinEdit;

class GerberDialog : public QDialog {
  Q_OBJECT

 public:
  // The dialog's results: "Create exp&ort file..." accepts, "&Close" rejects,
  // "Export all…" ends it with kExportAll, "Export all as zip…" with kExportZip.
  explicit GerberDialog(QWidget* parent = nullptr);
  static constexpr int kExportAll = QDialog::Accepted + 1;
  static constexpr int kExportZip = QDialog::Accepted + 2;

  QRadioButton* Target(TGerberTarget t) const { return targets_.at(Index(t)); }
  QLabel* Swatch(TGerberTarget t) const { return swatches_.at(Index(t)); }
  QColor SwatchColour(TGerberTarget t) const { return swatchColours_.at(Index(t)); }

  // The swatches take the layer colours of the scheme; both masks of a side
  // take that side's copper colour.
  void SetColours(const TFarbschema& scheme);
  // Enables each target the board has elements for, then repairs the
  // selection: a disabled target loses its check, and without a check the
  // first enabled target is taken. The export buttons follow.
  void EnableTargets(const TPlatine& board);
  // The offset fields show mm or mil.
  void SetUnit(TUnitMode unit);

  std::optional<TGerberTarget> CheckedTarget() const;
  // The options as shown; UseOrigin is not part of the dialog and stays off,
  // X2 is only switched on (without project and date).
  TGerberOptions Options() const;

  // What a click on a target does: the option boxes follow the target.
  void RB_LayerClick();

  QCheckBox* Spiegeln;
  QCheckBox* Umriss;
  QCheckBox* BohrungenFrei;
  QCheckBox* Koernen;
  QCheckBox* Invertieren;
  QCheckBox* CB_Loetaugen;
  TLaySpinEdit* SE_LAOffset;
  QCheckBox* CB_SMDPads;
  TLaySpinEdit* SE_SMDOffset;
  QCheckBox* CB_Sonstige;
  TLaySpinEdit* SE_SonstigeOffset;
  QPushButton* ExportButton;
  QPushButton* ExportAllButton;
  QPushButton* ExportZipButton;
  QCheckBox* GerberX2;  // "Gerber X2 attributes and job file"
  QPushButton* CloseButton;
  QPushButton* HelpButton;

 signals:
  void HelpRequested();

 private:
  static std::size_t Index(TGerberTarget t) { return static_cast<std::size_t>(t); }
  void CheckTarget(std::optional<TGerberTarget> t);
  // "Mark drill holes" follows "Punch drill holes".
  void PunchToggled();

  QButtonGroup* group_ = nullptr;
  std::array<QRadioButton*, kGerberTargetCount> targets_{};
  std::array<QLabel*, kGerberTargetCount> swatches_{};
  std::array<QColor, kGerberTargetCount> swatchColours_{};
};

}  // namespace corvane
