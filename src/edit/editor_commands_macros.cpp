// Saving the selection as a macro and dropping a macro file: the editor's commands of this family.

#include "edit/editor.h"
#include "edit/edit_transaction.h"
#include "edit/macro_commands.h"
#include "edit/macro_drop.h"
#include "edit/macro_panel.h"
#include "edit/macro_save.h"
#include "geom/element_bounds.h"

namespace corvane {

bool TEditor::MacroCommandKnown(const std::string& name) { return ParseMacroCommand(name).has_value(); }

bool TEditor::MacroCommandEnabled(const std::string& name) const { return HasBoard() && MacroCommandKnown(name); }

bool TEditor::RunMacroCommand(const std::string& name) {
  const std::optional<TMacroCommandLine> command = ParseMacroCommand(name);
  if (!command) return false;
  if (command->Kind == TMacroCommandLine::TKind::Save) {
    const TMacroSaveSet set = MacroSaveSet(List());
    if (set == TMacroSaveSet::NoElements) {
      host_.Warn(kMacroNoElements, kMacroNoElementsCaption);
      return true;
    }
    EraseFeedback();
    if (set == TMacroSaveSet::AskWholeBoard && !host_.AskYesNo(kMacroSaveWholeBoard, kMacroSaveCaption)) return true;
    const IoError error =
        SaveBoardAsMacro(command->File, List(), set == TMacroSaveSet::Selection, view_, Layers());
    if (!error.ok()) host_.FileFailed(error);
    return true;
  }
  // The macro as the panel loads it with its toggles up and the automatic
  // side adjustment of the program's defaults, dropped as from the panel.
  TMacroPanel panel;
  TMacroSelectOptions options;
  options.AutoSpiegeln = true;
  options.AktiverLayer = Layers().AktiverLayer;
  options.Read.Editor.AktiverLayer = options.AktiverLayer;
  options.Read.Editor.Freistanz = clearance_;
  const TMacroSelectResult read = SelectMacro(panel, command->File, options);
  if (read.Outcome != TMacroSelect::Loaded) {
    IoError error = read.Error;
    if (error.ok()) {  // not an existing .lmk file
      error.Kind = IoErrorKind::FileNotFound;
      error.File = command->File;
    }
    host_.FileFailed(error);
    return true;
  }
  const TFloatPoint displacement =
      MacroDropDisplacement(command->At, view_, false, ListBounds(panel.Elements, Layers()));
  EraseFeedback();
  auto change = Begin();
  if (DropMacro(change->Change(), panel.Elements, displacement) == 0) {
    change->Cancel();
    return true;
  }
  change->Commit();
  return true;
}

}  // namespace corvane
