// Special forms and the footprint wizard: the editor's commands of this family.

#include "edit/editor.h"

namespace corvane {

bool TEditor::ShapeCommandKnown(const std::string&) { return false; }

bool TEditor::ShapeCommandEnabled(const std::string&) const { return false; }

bool TEditor::RunShapeCommand(const std::string&) { return false; }

}  // namespace corvane
