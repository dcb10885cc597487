#pragma once
// The language and the project file of a corvane-cli command: one place that
// reads them, chooses the board of --board and reports what went wrong.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/project.h"

namespace corvane {

// The language of a command's messages and of the texts it writes: --lang N
// (`requested` 0, 1 or 2), else the one the window starts in (StartLanguage:
// the language file, the language chosen in the window's settings, the
// locale), with the files looked up in the window's folders: the program's
// folder and the window's configuration folder, or CORVANE_PROGRAM_FOLDER and
// CORVANE_CONFIG_FOLDER when set. It is installed for the messages and
// returned. Needs the application object.
int SetUpLanguage(int requested);

// How a command opens its project file.
struct TProjectLoad {
  int Language = 1;  // of the texts made while reading
  // The question whether font texts become vector texts is answered Yes only
  // with this (--convert-font-texts of dump and convert); they are made at
  // 96 ppi, as the command line has no screen.
  bool ConvertFontTexts = false;
  // The file becomes the open project, which no output of the command may be
  // written onto (every command but dump and convert).
  bool OpenProject = true;
  // The board to work on is chosen (else the project is taken whole): the one
  // of `Board` (--board N), without it the active board.
  bool ChooseBoard = true;
  std::optional<long long> Board;
  // The chosen board becomes the active one, as the editor and the design
  // rule check work on the active board.
  bool ActivateBoard = false;
  // A read error and the old-version warning as the window's message boxes
  // show them (edit); else a read error for a terminal.
  bool AsMessageBoxes = false;
};

// A project as OpenProjectFile read it.
struct TLoadedProject {
  int Status = 0;  // 0: read and the board chosen; 1: not, the reason is on stderr
  TProject Project;
  int Version = -1;            // of the file that was read
  std::size_t BoardIndex = 0;  // the chosen board
  bool ok() const { return Status == 0; }
  TPlatine& Board() { return Project.Boards()[BoardIndex]; }
};

// Reads `file` as `load` says. An error is reported on stderr: a read error
// as such, a missing board as "corvane-cli COMMAND: ..." (COMMAND: "render",
// "export gerber", ...).
TLoadedProject OpenProjectFile(const std::string& file, std::string_view command, const TProjectLoad& load);

// The index of the board --board N names (`board`), or of the active board
// (the first when none is active) without it; nothing when there is no such
// board, with the reason in `error`. `file` names the project in it.
std::optional<std::size_t> ChooseBoard(const TProject& project, const std::string& file,
                                       std::optional<long long> board, std::string& error);

}  // namespace corvane
