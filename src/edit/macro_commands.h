#pragma once
// "Save as macro" of the window and the editor's commands `save-macro FILE`
// and `drop-macro FILE X Y`: what they share.

#include <filesystem>
#include <optional>
#include <string>

#include "core/element_list.h"
#include "core/float_point.h"
#include "core/layers.h"
#include "io/io_error.h"
#include "render/board_view.h"

namespace corvane {

// English source texts; the window translates them in the context "EditorMessages".
inline constexpr const char* kMacroNoElements = "There are no elements on the board.";
inline constexpr const char* kMacroNoElementsCaption = "Savce macro";
inline constexpr const char* kMacroSaveWholeBoard = "No objects selected.\rSave whole layout as macro?";
inline constexpr const char* kMacroSaveCaption = "Save as macro";
inline constexpr const char* kMacroNotMacroFile =
    "\"%1\" is not a macro file (*.lmk).\rSave the macro under this name anyway?";
inline constexpr const char* kMacroReplaceFile = "The file \"%1\" already exists.\rReplace it?";

// What is asked before a macro is written to `path`: a name that does not
// end in ".lmk" (any case), else an existing file, else nothing.
enum class TMacroTargetQuestion { None, NotMacroFile, Replace };
TMacroTargetQuestion MacroTargetQuestion(const std::string& path);

// Writes the selection of the board's list (or every element) as a macro
// file relative to its reference point, with empty text lines. The clean-up
// before writing runs on a copy: the board itself is not changed.
IoError SaveBoardAsMacro(const std::string& path, ElementList& board, bool selectedOnly, const TBoardView& view,
                         const TLayerState& state);

// An editor command of this family with its arguments.
struct TMacroCommandLine {
  enum class TKind { Save, Drop } Kind = TKind::Save;
  std::string File;       // may contain blanks
  TFloatPoint At{0, 0};   // drop: the pointer's world point
};
// "save-macro FILE" or "drop-macro FILE X Y" (X, Y finite numbers, world
// units); nothing for any other line or a missing argument.
std::optional<TMacroCommandLine> ParseMacroCommand(const std::string& line);

}  // namespace corvane
