// Saving the selection as a macro and dropping a macro file: the editor's commands of this family.

#include <filesystem>

#include "edit/editor.h"
#include "edit/edit_transaction.h"
#include "edit/macro_commands.h"
#include "edit/macro_drop.h"
#include "edit/macro_panel.h"
#include "edit/macro_save.h"
#include "geom/element_bounds.h"
#include "io/file_bytes.h"

namespace corvane {

namespace {

// Why a file that SelectMacro passed over is not dropped: it does not exist,
// or it is a folder, a device or a file of another kind.
IoError NotAMacroFile(const std::string& file) {
  IoError e;
  e.File = file;
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) {
    e.Kind = IoErrorKind::FileNotFound;
    return e;
  }
  e.Kind = IoErrorKind::Unsupported;
  e.Detail = std::filesystem::is_directory(status)      ? "a folder, not a macro file"
             : !std::filesystem::is_regular_file(status) ? "not a regular file"
                                                          : "not a macro file (.lmk)";
  return e;
}

}  // namespace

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
    // The open project is never replaced by a macro; any other file only when confirmed.
    if (const IoError refused = CheckNotOpenProject(command->File); !refused.ok()) {
      host_.FileFailed(refused);
      return true;
    }
    if (set == TMacroSaveSet::AskWholeBoard && !host_.AskYesNo(kMacroSaveWholeBoard, kMacroSaveCaption)) return true;
    const TMacroTargetQuestion question = MacroTargetQuestion(command->File);
    if (question != TMacroTargetQuestion::None) {
      std::string text = question == TMacroTargetQuestion::Replace ? kMacroReplaceFile : kMacroNotMacroFile;
      text.replace(text.find("%1"), 2, command->File);
      if (!host_.AskYesNo(text, kMacroSaveCaption)) return true;
    }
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
    if (error.ok()) error = NotAMacroFile(command->File);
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
