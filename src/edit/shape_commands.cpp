/*
 * Builds the values new special shapes take from the editor's current state, and moves the
 * footprint wizard's pads, each marked selected, into the element clipboard.
 */
#include "edit/shape_commands.h"

#include <optional>
#include <utility>

#include "edit/editor.h"

namespace corvane {

TShapeTarget CurrentShapeTarget(const TEditor& editor) {
  TShapeTarget target;
  target.Layer = editor.Layers().AktiverLayer;
  target.Clearance = editor.Clearance();
  target.PadShape = editor.Sizes().PadShape;
  return target;
}

bool FootprintWizardToClipboard(TEditorHost& host, TZwischenablage& clipboard, uint8_t layer) {
  const std::optional<TFootprintWizardAnswer> answer = host.FootprintWizard();
  // No answer means the wizard was not shown, and the clipboard is left as it was.
  if (!answer) return false;
  clipboard.Clear();
  for (TObjekt& pad : MakeFootprint(answer->Params, layer)) {
    pad.Markiert = 1;
    clipboard.Add(std::move(pad));
  }
  return answer->Ok;
}

}  // namespace corvane
