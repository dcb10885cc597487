// Saving the selection as a macro and dropping a macro file: the editor's commands of this family.

#include <filesystem>

#include "edit/command_context.h"
#include "edit/command_table.h"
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

namespace {

using C = TCommandContext&;
using A = const std::string&;

void SaveMacro(C c, A file) {
  const TMacroSaveSet set = MacroSaveSet(c.List());
  TEditorHost& host = c.Host();
  if (set == TMacroSaveSet::NoElements) {
    host.Warn(kMacroNoElements, kMacroNoElementsCaption);
    return;
  }
  c.EraseFeedback();
  // The open project is never replaced by a macro; any other file only when confirmed.
  if (const IoError refused = CheckNotOpenProject(file); !refused.ok()) {
    host.FileFailed(refused);
    return;
  }
  if (set == TMacroSaveSet::AskWholeBoard && !host.AskYesNo(kMacroSaveWholeBoard, kMacroSaveCaption)) return;
  const TMacroTargetQuestion question = MacroTargetQuestion(file);
  if (question != TMacroTargetQuestion::None) {
    std::string text = question == TMacroTargetQuestion::Replace ? kMacroReplaceFile : kMacroNotMacroFile;
    text.replace(text.find("%1"), 2, file);
    if (!host.AskYesNo(text, kMacroSaveCaption)) return;
  }
  const IoError error = SaveBoardAsMacro(file, c.List(), set == TMacroSaveSet::Selection, c.View(), c.Layers());
  if (!error.ok()) host.FileFailed(error);
}

// The macro as the panel loads it with its toggles up and the automatic
// side adjustment of the program's defaults, dropped as from the panel.
void DropMacroFile(C c, const TMacroCommandLine& command) {
  TMacroPanel panel;
  TMacroSelectOptions options;
  options.AutoSpiegeln = true;
  options.AktiverLayer = c.Layers().AktiverLayer;
  options.Read.Editor.AktiverLayer = options.AktiverLayer;
  options.Read.Editor.Freistanz = c.Clearance();
  const TMacroSelectResult read = SelectMacro(panel, command.File, options);
  if (read.Outcome != TMacroSelect::Loaded) {
    IoError error = read.Error;
    if (error.ok()) error = NotAMacroFile(command.File);
    c.Host().FileFailed(error);
    return;
  }
  const TFloatPoint displacement =
      MacroDropDisplacement(command.At, c.View(), false, ListBounds(panel.Elements, c.Layers()));
  c.EraseFeedback();
  auto change = c.Begin();
  if (DropMacro(change->Change(), panel.Elements, displacement) == 0) {
    change->Cancel();
    return;
  }
  change->Commit();
}

std::optional<TMacroCommandLine> DropLine(A argument) { return ParseMacroCommand("drop-macro " + argument); }

const TEditorCommand kCommands[] = {
    {.Name = "save-macro", .Argument = TCommandArgument::Text, .ArgumentName = "FILE", .Enabled = CommandAlways,
     .Run = SaveMacro},
    // "drop-macro FILE X Y": the file may contain blanks, the point follows it.
    {.Name = "drop-macro", .Argument = TCommandArgument::Text, .ArgumentName = "FILE X Y", .Enabled = CommandAlways,
     .Run = [](C c, A argument) { DropMacroFile(c, *DropLine(argument)); },
     .ArgumentValid = [](A argument) { return DropLine(argument).has_value(); }},
};

}  // namespace

std::span<const TEditorCommand> MacroCommands() { return kCommands; }

}  // namespace corvane
