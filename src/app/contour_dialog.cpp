/*
 * Builds the contour milling dialog from saved options and reads the user's choices back. The
 * choices are the outline layer, the mirroring, the reference corner and the output format. The
 * constructor checks one radio button per group from the given values, and Options() and GCode()
 * translate the checked buttons back into values. The reference corner buttons come from a
 * TReferenceButtons the dialog owns; its four tool buttons are also exposed as public members.
 */
#include "app/contour_dialog.h"

#include "app/help_window.h"
#include "app/reference_buttons.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

ContourDialog::ContourDialog(const TKonturFraesenOptions& o, bool selectedAvailable, bool gcode,
                                     QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("PCB outline"));
  SetHelpTopic(this, kHelpMilling);
  auto* layout = new QVBoxLayout(this);

  auto* which = new QGroupBox(tr("Outline-Layer"));
  auto* wl = new QVBoxLayout(which);
  wl->addWidget(RB_AlleElemente = new QRadioButton(tr("All elements")));
  wl->addWidget(RB_NurMarkierte = new QRadioButton(tr("Selected elements")));
  RB_AlleElemente->setObjectName(QStringLiteral("RB_AlleElemente"));
  RB_NurMarkierte->setObjectName(QStringLiteral("RB_NurMarkierte"));
  // When no selected element lies on the outline layer, "Selected elements" is disabled and "All
  // elements" is checked, even if the options asked for selected ones.
  RB_NurMarkierte->setEnabled(selectedAvailable);
  (o.NurMarkierte && selectedAvailable ? RB_NurMarkierte : RB_AlleElemente)->setChecked(true);
  layout->addWidget(which);

  // Any mirror value other than Horizontal or Vertical checks "None".
  auto* mirror = new QGroupBox(tr("Mirror"));
  auto* ml = new QVBoxLayout(mirror);
  ml->addWidget(RB_Spiegeln_Aus = new QRadioButton(tr("None")));
  ml->addWidget(RB_Spiegel_X = new QRadioButton(tr("Mirror horizontal")));
  ml->addWidget(RB_Spiegel_Y = new QRadioButton(tr("Mirror vertical")));
  RB_Spiegeln_Aus->setObjectName(QStringLiteral("RB_Spiegeln_Aus"));
  RB_Spiegel_X->setObjectName(QStringLiteral("RB_Spiegel_X"));
  RB_Spiegel_Y->setObjectName(QStringLiteral("RB_Spiegel_Y"));
  (o.Spiegeln == THpglMirror::Horizontal ? RB_Spiegel_X
   : o.Spiegeln == THpglMirror::Vertical ? RB_Spiegel_Y
                                         : RB_Spiegeln_Aus)
      ->setChecked(true);
  layout->addWidget(mirror);

  auto* options = new QGroupBox(tr("Options"));
  auto* ol = new QGridLayout(options);
  // The reference buttons fill the options grid starting at row 0 and start from the saved
  // reference marks.
  reference_ = std::make_unique<TReferenceButtons>(*ol, 0, o.Referenz);
  SB_Nullpunkt_OL = reference_->SB_Nullpunkt_OL;
  SB_Nullpunkt_OR = reference_->SB_Nullpunkt_OR;
  SB_Nullpunkt_UL = reference_->SB_Nullpunkt_UL;
  SB_Nullpunkt_UR = reference_->SB_Nullpunkt_UR;
  layout->addWidget(options);

  auto* output = new QGroupBox(tr("Output"));
  auto* pl = new QHBoxLayout(output);
  pl->addWidget(RB_HPGL = new QRadioButton(tr("HPGL (*.plt)")));
  pl->addWidget(RB_GCode = new QRadioButton(tr("G-code (*.nc)")));
  RB_HPGL->setObjectName(QStringLiteral("RB_HPGL"));
  RB_GCode->setObjectName(QStringLiteral("RB_GCode"));
  (gcode ? RB_GCode : RB_HPGL)->setChecked(true);
  layout->addWidget(output);

  auto* buttons = new QDialogButtonBox;
  buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
  // The help button only emits HelpRequested; the owner decides which help topic to open.
  QPushButton* help = AddHelpCaptionButton(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, &ContourDialog::HelpRequested);
  layout->addWidget(buttons);
}

TKonturFraesenOptions ContourDialog::Options() const {
  TKonturFraesenOptions o;
  // A disabled "Selected elements" counts as unchecked, so with nothing selected the result is all
  // elements.
  o.NurMarkierte = RB_NurMarkierte->isEnabled() && RB_NurMarkierte->isChecked();
  // When neither mirror button is checked the result is None.
  o.Spiegeln = RB_Spiegel_X->isChecked()   ? THpglMirror::Horizontal
               : RB_Spiegel_Y->isChecked() ? THpglMirror::Vertical
                                           : THpglMirror::None;
  o.Referenz = reference_->Marks();
  return o;
}

// Defined here, where TReferenceButtons is a complete type, as the unique_ptr member's destructor
// needs.
ContourDialog::~ContourDialog() = default;

bool ContourDialog::GCode() const { return RB_GCode->isChecked(); }

}  // namespace corvane
