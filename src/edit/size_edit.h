#pragma once
// TSizeEdit: the size fields of the left tool bar and the clearance field
// without their widgets. A field edit (enter, changes, leave) sets the
// current value of the editor, applies it to the selection in one undo step
// for the whole edit, and keeps the remembered tool values that the fields
// return to when nothing is selected. Selection changes write the
// selection's common values into the fields. The window and
// `corvane-cli edit field` drive the same object.

#include <cstdint>

#include "edit/editor_types.h"
#include "edit/keyboard.h"
#include "edit/size_apply.h"
#include "edit/size_presets.h"

namespace corvane {

class TEditor;

// The fields: five sizes and the clearance.
enum TSizeField : int { sfTrack = 0, sfPadOuter = 1, sfPadDrill = 2, sfSmdWidth = 3, sfSmdHeight = 4, sfClearance = 5 };

// A field's range in mm, as the field limits what it reads.
struct TSizeFieldRange {
  double Min = 0;
  double Max = 0;
};
TSizeFieldRange SizeFieldRange(TSizeField field);

class TSizeEdit {
 public:
  explicit TSizeEdit(TEditor& editor);

  // The sizes the fields return to when nothing is selected; the program's
  // start sets them with the current values from the settings.
  const TToolSizes& Remembered() const { return remembered_; }
  void SetRemembered(const TToolSizes& sizes) { remembered_ = sizes; }
  // Option "StrgZumFangen": the selection's values become the remembered
  // ones only when Ctrl is held while selecting. Off: always.
  void SetCtrlToCapture(bool on) { ctrlToCapture_ = on; }
  bool CtrlToCapture() const { return ctrlToCapture_; }

  // The value a field shows, in world units (the current value).
  int32_t FieldValue(TSizeField field) const;

  // The field gets the keyboard focus: arms the one-shot undo step.
  void Enter(TSizeField field);
  // The field's value changed to `mm` (typed, or by the wheel). `focused`:
  // the field's edit box has the focus, so the remembered values follow.
  TEditorResponse Change(TSizeField field, double mm, bool focused);
  // The field loses the focus: the value is applied once more, the undo
  // step disarmed.
  TEditorResponse Leave(TSizeField field);
  bool Armed() const { return armed_; }

  // After every change of the selection: its common values become the
  // current values (and, by the rule of CtrlToCapture, the remembered ones);
  // an empty selection brings the remembered values back.
  TEditorResponse SelectionChanged(bool ctrlHeld);
  // The current sizes were changed by the editor (arrow keys while drawing):
  // with nothing selected they are remembered too.
  void CurrentSizesChanged();

  // A preset item chosen: one undo step when the selection holds elements of
  // its kind, the sizes applied as if typed, then remembered.
  TEditorResponse ChoosePreset(TPresetKind kind, TPresetSizes sizes);
  // A shape of the pad-shape menu: the shape for new pads, applied to the
  // selected pads in one undo step.
  TEditorResponse ChooseShape(uint8_t shape);

 private:
  // Applies the kinds to the selection: with an undo step while armed (and
  // then disarmed), without one afterwards.
  void Apply(const std::vector<TSizeKind>& kinds, TEditorResponse& response);
  void ApplyClearance(TEditorResponse& response);
  void Remember(TSizeField field);

  TEditor& editor_;
  TToolSizes remembered_;
  bool ctrlToCapture_ = true;
  bool armed_ = false;
};

}  // namespace corvane
