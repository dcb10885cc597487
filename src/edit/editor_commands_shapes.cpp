// Special forms and the footprint wizard: the editor's commands of this family.

#include "edit/editor.h"
#include "edit/shape_commands.h"

namespace corvane {

bool TEditor::ShapeCommandKnown(const std::string& name) {
  return name == "special-form" || name == "footprint-wizard";
}

bool TEditor::ShapeCommandEnabled(const std::string& name) const { return ShapeCommandKnown(name); }

bool TEditor::RunShapeCommand(const std::string& name) {
  if (!ShapeCommandKnown(name)) return false;
  // Both leave the current mode as its tool button would.
  showPhotoView_ = false;
  state_.RememberedMode.reset();
  spaceZoom_ = false;
  if (name == "special-form") {
    EnterMode(ToolMode::SpecialForm, false);
    return true;
  }
  if (state_.Mode != ToolMode::Edit) EnterMode(ToolMode::Edit, false);
  const bool place = FootprintWizardToClipboard(host_, clipboard_, Layers().AktiverLayer);
  response_.SelectionChanged = true;  // "Paste" follows the clipboard
  if (place) RunCommand("paste");
  return true;
}

}  // namespace corvane
