// Rotate, mirror, align, snap to grid, groups, board side, layer and selection by name: the editor's commands of this family.

#include "edit/editor.h"

namespace corvane {

bool TEditor::TransformCommandKnown(const std::string&) { return false; }

bool TEditor::TransformCommandEnabled(const std::string&) const { return false; }

bool TEditor::RunTransformCommand(const std::string&) { return false; }

}  // namespace corvane
