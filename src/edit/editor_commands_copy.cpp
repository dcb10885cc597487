// Tile and row, delete outside the board, the corner commands, name and solder-mask reset: the editor's commands of this family.

#include "edit/editor.h"

namespace corvane {

bool TEditor::CopyCommandKnown(const std::string&) { return false; }

bool TEditor::CopyCommandEnabled(const std::string&) const { return false; }

bool TEditor::RunCopyCommand(const std::string&) { return false; }

}  // namespace corvane
