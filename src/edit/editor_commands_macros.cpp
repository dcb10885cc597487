// Saving the selection as a macro and dropping a macro file: the editor's commands of this family.

#include "edit/editor.h"

namespace corvane {

bool TEditor::MacroCommandKnown(const std::string&) { return false; }

bool TEditor::MacroCommandEnabled(const std::string&) const { return false; }

bool TEditor::RunMacroCommand(const std::string&) { return false; }

}  // namespace corvane
