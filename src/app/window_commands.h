#pragma once
// The main window's own commands (files, exports, boards, options, help and
// the tool bar's extra buttons) as one table: each entry gives the command's
// name, caption, menu place, shortcut, enable rule and what it runs. The
// editor's commands have their table in src/edit; the window builds its
// menus and the tool bar from both.
#include <span>
#include <string_view>

namespace corvane {

class MainWindow;

// The menus and submenus the window builds from the table.
enum class TWindowMenu { None, File, Export, Milling, Board, Options, Help };

// When a window command is enabled.
enum class TWindowEnable {
  Always,
  Board,        // opens something for the shown board: while there is one
  SecondBoard,  // changes the board order or removes a board: with two or more
  Available,    // carried out by a part of the window that says so (SetCommandAvailable)
};

// What an entry puts into its menu.
enum class TWindowEntry {
  Command,        // an action of its own
  EditorCommand,  // the editor command of the same name
  Submenu,        // a submenu (`Opens`), filled from the table or by a part of the window
  RecentFiles,    // the place of the recent files
};

struct TWindowCommand {
  const char* Name;
  // Menu caption in the context "corvane::MainWindow"; `Literal` ones are not translated.
  const char* Caption = "";
  TWindowMenu Menu = TWindowMenu::None;  // None: a tool bar button only
  int MenuOrder = 0;                     // hundreds are the menu's separated sections
  const char* Shortcut = "";             // portable text, e.g. "Ctrl+S"
  TWindowEnable Enable = TWindowEnable::Always;
  // What the command does; null where a part of the window connects the action itself.
  void (*Run)(MainWindow&) = nullptr;
  TWindowEntry Entry = TWindowEntry::Command;
  TWindowMenu Opens = TWindowMenu::None;
  bool Checkable = false;
  bool Literal = false;
  const char* ObjectName = "";
};

std::span<const TWindowCommand> WindowCommands();
const TWindowCommand* WindowCommandNamed(std::string_view name);

// The buttons of the main tool bar, in order: the command's name, the
// button's object name, its icon and its hint (context "corvane::MainWindow").
struct TToolBarButton {
  const char* Command;
  const char* ObjectName;
  const char* Icon;
  const char* Hint;
  bool GapBefore = false;
};

std::span<const TToolBarButton> ToolBarButtons();

}  // namespace corvane
