/*
 * Connects the size and clearance fields, presets and shape menu to the editor. A change writes
 * the clamped value into the editor's tool sizes, applies it to the selection in one transaction
 * and reports SizesChanged. Enter arms the next applied change to take the edit's one undo step;
 * Leave applies again and disarms. remembered_ holds the sizes restored when nothing is selected,
 * so a selection can show its values without losing the user's own.
 */
#include "edit/size_edit.h"

#include <algorithm>
#include <utility>

#include "core/units.h"
#include "edit/editor.h"
#include "edit/selection.h"

namespace corvane {

namespace {

int32_t& SizeOf(TToolSizes& s, TSizeField field) {
  switch (field) {
    case sfPadOuter: return s.PadOuter;
    case sfPadDrill: return s.PadDrill;
    case sfSmdWidth: return s.SmdWidth;
    case sfSmdHeight: return s.SmdHeight;
    // Any other field maps to the track width, including sfClearance, which FieldValue and Change
    // handle before they get here.
    default: return s.TrackWidth;
  }
}

}  // namespace

TSizeFieldRange SizeFieldRange(TSizeField field) {
  switch (field) {
    case sfPadOuter:
    case sfSmdWidth:
    case sfSmdHeight: return {0.05, 99.99};
    case sfClearance: return {0.0, 5.0};
    default: return {0.0, 99.99};
  }
}

TSizeEdit::TSizeEdit(TEditor& editor) : editor_(editor), remembered_(editor.Sizes()) {}

int32_t TSizeEdit::FieldValue(TSizeField field) const {
  // std::as_const makes the call use the editor's const accessor.
  if (field == sfClearance) return std::as_const(editor_).Clearance();
  TToolSizes s = std::as_const(editor_).Sizes();
  return SizeOf(s, field);
}

void TSizeEdit::Enter(TSizeField) { armed_ = true; }

void TSizeEdit::Apply(const std::vector<TSizeKind>& kinds, TEditorResponse& response) {
  if (!editor_.HasBoard()) return;
  const TSizeValues values{editor_.Sizes(), editor_.ThroughPad()};
  const TLayerState layers = editor_.Layers();
  // When no target would change, nothing is recorded and armed_ stays set, so the undo step waits
  // for the first change that applies.
  if (!SizesWouldChange(editor_.List(), kinds, values, layers)) return;
  // The first change that applies takes the one undo step of the edit and
  // records every target, so that later changes made without a step are
  // undone with it.
  const bool record = armed_;
  response.Merge(editor_.Change(
      [&](TEditTransaction& change) { ApplySizesToSelection(change, kinds, values, layers, record); }, record));
  armed_ = false;
}

void TSizeEdit::ApplyClearance(TEditorResponse& response) {
  if (!editor_.HasBoard()) return;
  const int32_t clearance = editor_.Clearance();
  bool differs = false;
  bool any = false;
  for (const TObjekt& e : editor_.List()) {
    if (!e.Markiert) continue;
    any = true;
    differs |= e.Freistanz != clearance;
  }
  // With no selection, or no clearance that differs, no transaction is opened and the arming is
  // kept.
  if (!any || !differs) return;
  const bool record = armed_;
  response.Merge(editor_.Change(
      [&](TEditTransaction& change) {
        for (std::size_t i = 0; i < change.List().size(); ++i) {
          const TObjekt& e = change.List()[i];
          // When armed, every selected element is recorded; otherwise only those whose clearance
          // differs.
          if (e.Markiert && (record || e.Freistanz != clearance)) change.Modify(i).Freistanz = clearance;
        }
      },
      record));
  armed_ = false;
}

// Copies the edited field's sizes into remembered_. The pad and SMD fields copy both values of
// their pair, because one may have followed the other.
void TSizeEdit::Remember(TSizeField field) {
  const TToolSizes& s = editor_.Sizes();
  switch (field) {
    case sfTrack: remembered_.TrackWidth = s.TrackWidth; break;
    case sfPadOuter:
    case sfPadDrill:
      remembered_.PadOuter = s.PadOuter;
      remembered_.PadDrill = s.PadDrill;
      break;
    case sfSmdWidth:
    case sfSmdHeight:
      remembered_.SmdWidth = s.SmdWidth;
      remembered_.SmdHeight = s.SmdHeight;
      break;
    case sfClearance: break;
  }
}

TEditorResponse TSizeEdit::Change(TSizeField field, double mm, bool focused) {
  TEditorResponse response;
  const TSizeFieldRange range = SizeFieldRange(field);
  // Example: 0.5 mm gives 50 world units; 120 mm in the track field is clamped to 99.99 and gives
  // 9999.
  const int32_t world = Rnd(std::clamp(mm, range.Min, range.Max) * 100.0);
  if (field == sfClearance) {
    editor_.Clearance() = world;
    ApplyClearance(response);
    return response;
  }
  TToolSizes& s = editor_.Sizes();
  SizeOf(s, field) = world;
  std::vector<TSizeKind> kinds;
  switch (field) {
    case sfTrack: kinds = {TSizeKind::TrackWidth}; break;
    case sfPadOuter:
    case sfPadDrill:
      // The drill never exceeds the outer diameter: the other field follows.
      if (s.PadOuter < s.PadDrill) (field == sfPadOuter ? s.PadDrill : s.PadOuter) = world;
      kinds = {TSizeKind::PadOuter, TSizeKind::PadDrill};
      break;
    case sfSmdWidth: kinds = {TSizeKind::SmdWidth}; break;
    case sfSmdHeight: kinds = {TSizeKind::SmdHeight}; break;
    case sfClearance: break;
  }
  Apply(kinds, response);
  // With focused false, the remembered sizes stay as they were.
  if (focused) Remember(field);
  response.SizesChanged = true;
  response.Merge(editor_.SizesEdited());
  return response;
}

TEditorResponse TSizeEdit::Leave(TSizeField field) {
  TEditorResponse response;
  switch (field) {
    case sfTrack: Apply({TSizeKind::TrackWidth}, response); break;
    case sfPadOuter:
    case sfPadDrill: Apply({TSizeKind::PadOuter, TSizeKind::PadDrill}, response); break;
    case sfSmdWidth: Apply({TSizeKind::SmdWidth}, response); break;
    case sfSmdHeight: Apply({TSizeKind::SmdHeight}, response); break;
    case sfClearance: ApplyClearance(response); break;
  }
  // Disarms even when Apply found nothing to change, so the next edit must call Enter again to
  // take a step.
  armed_ = false;
  return response;
}

TEditorResponse TSizeEdit::SelectionChanged(bool ctrlHeld) {
  TEditorResponse response;
  TToolSizes& s = editor_.Sizes();
  const TToolSizes before = s;
  const bool throughBefore = editor_.ThroughPad();
  const int32_t clearanceBefore = editor_.Clearance();
  if (!editor_.HasBoard() || !AnySelected(editor_.List())) {
    const uint8_t shape = s.PadShape;
    s = remembered_;
    // The pad shape is not restored: the current shape is kept.
    s.PadShape = shape;
  } else {
    const TSelectionValues v = SelectionValues(editor_.List());
    // With ctrlToCapture_ set, only a selection made with Ctrl held also replaces the remembered
    // sizes; otherwise every common value is captured.
    const bool capture = !ctrlToCapture_ || ctrlHeld;
    auto take = [&](const TCommonValue<int32_t>& common, int32_t& current, int32_t& remembered) {
      // An absent or differing value leaves the current size as it is.
      if (!common.Common()) return;
      current = *common.Common();
      if (capture) remembered = current;
    };
    take(v.TrackWidth, s.TrackWidth, remembered_.TrackWidth);
    take(v.PadOuter, s.PadOuter, remembered_.PadOuter);
    take(v.PadDrill, s.PadDrill, remembered_.PadDrill);
    take(v.SmdWidth, s.SmdWidth, remembered_.SmdWidth);
    take(v.SmdHeight, s.SmdHeight, remembered_.SmdHeight);
    if (v.PadShape.Common()) s.PadShape = *v.PadShape.Common();
    if (v.ThroughPad.Common()) editor_.ThroughPad() = *v.ThroughPad.Common();
    if (v.Clearance.Common()) editor_.Clearance() = *v.Clearance.Common();
  }
  if (!(s == before) || editor_.ThroughPad() != throughBefore || editor_.Clearance() != clearanceBefore) {
    response.SizesChanged = true;
    response.Merge(editor_.SizesEdited());
  }
  return response;
}

void TSizeEdit::CurrentSizesChanged() {
  // While elements are selected, the current sizes show the selection's values, so they are not
  // taken as the user's own.
  if (editor_.HasBoard() && AnySelected(editor_.List())) return;
  const uint8_t shape = remembered_.PadShape;
  remembered_ = editor_.Sizes();
  remembered_.PadShape = shape;
}

TEditorResponse TSizeEdit::ChoosePreset(TPresetKind kind, TPresetSizes sizes) {
  TEditorResponse response;
  TToolSizes& s = editor_.Sizes();
  std::vector<TSizeKind> kinds;
  TSizeField field = sfTrack;
  switch (kind) {
    case pkTrack:
      s.TrackWidth = sizes.First;
      kinds = {TSizeKind::TrackWidth};
      break;
    case pkPad:
      // As typed: the outer diameter first, then the drill, which raises the
      // outer diameter when larger.
      s.PadOuter = sizes.First;
      s.PadDrill = sizes.Second;
      if (s.PadDrill > s.PadOuter) s.PadOuter = s.PadDrill;
      kinds = {TSizeKind::PadOuter, TSizeKind::PadDrill};
      field = sfPadOuter;
      break;
    case pkSmd:
      s.SmdWidth = sizes.First;
      s.SmdHeight = sizes.Second;
      kinds = {TSizeKind::SmdWidth, TSizeKind::SmdHeight};
      field = sfSmdWidth;
      break;
  }
  // A preset always takes its own undo step and then disarms, whatever state the field edit was
  // in.
  armed_ = true;
  Apply(kinds, response);
  armed_ = false;
  Remember(field);
  response.SizesChanged = true;
  response.Merge(editor_.SizesEdited());
  return response;
}

TEditorResponse TSizeEdit::ChooseShape(uint8_t shape) {
  TEditorResponse response;
  // Shapes outside 1..9 are ignored, and the response stays empty.
  if (shape < 1 || shape > 9) return response;
  editor_.Sizes().PadShape = shape;
  const bool armed = armed_;
  armed_ = true;
  Apply({TSizeKind::PadShape}, response);
  // The earlier arming is restored, so a running field edit keeps its pending undo step.
  armed_ = armed;
  response.SizesChanged = true;
  response.Merge(editor_.SizesEdited());
  return response;
}

}  // namespace corvane
