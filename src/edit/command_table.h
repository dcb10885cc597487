#pragma once
// The editor's commands, each once: its name (what menus, keys and scripts
// give), its captions, where the main menu shows it, when it is enabled and
// what it does. The editor carries commands out through this table, the
// window builds its menus and command states from it, the command line looks
// names up in it and lists them. A new command is one entry in the file of
// its family (editor_commands_*.cpp) plus its captions in the translations.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TCommandQuery;
class TCommandContext;

// What follows a command's name after one blank ("set-layer 3").
enum class TCommandArgument {
  None,
  Layer,  // one digit 1..7; also written without the blank after an alias ending in '-' ("set-layer-3")
  Text,   // the rest of the line, not empty ("select-name R1", "save-macro FILE")
};

// The main menu that builds itself from the table (the window places other
// commands, such as the zooms, by name).
enum class TCommandMenu { None, Edit, Functions };

struct TEditorCommand {
  const char* Name = "";
  // The main menu's caption with its mnemonic ("&Rotate"), translated in the
  // window's context; "" when the main menu does not show it.
  const char* MenuCaption = "";
  // The context menus' caption ("Rotate"), translated in the editor's menu
  // context; "" when no context menu shows it.
  const char* Caption = "";
  // Where the main menu shows it: entries of one menu appear by MenuOrder,
  // a separator where its hundreds change.
  TCommandMenu Menu = TCommandMenu::None;
  int MenuOrder = 0;
  // The standard shortcut in portable text ("Ctrl+R"), "" for none.
  const char* Shortcut = "";
  TCommandArgument Argument = TCommandArgument::None;
  // How usage texts name the argument ("L", "NAME", "FILE X Y").
  const char* ArgumentName = "";
  // Whether the command may run now (only asked while a board is active).
  bool (*Enabled)(const TCommandQuery& query, const std::string& argument) = nullptr;
  void (*Run)(TCommandContext& context, const std::string& argument) = nullptr;
  // The command only looks (the view, the clipboard, panels): a gesture of a
  // held button goes on through it. Every other command ends it first.
  bool KeepsGesture = false;
  // Other names of the same command (the element menu's longer names). An
  // alias of a command with a layer argument that ends in '-' takes the digit
  // right after it.
  std::array<const char*, 1> Aliases = {};
  // Whether the argument is well formed (beyond the kind's own rule); a
  // malformed line is not a command.
  bool (*ArgumentValid)(const std::string& argument) = nullptr;
};

// A command line resolved: its entry and the argument after the name.
struct TCommandLine {
  const TEditorCommand* Command = nullptr;
  std::string Argument;
};

// Every command, in family order (core, transform, copy, shapes, macros, route).
std::span<const TEditorCommand> EditorCommands();
// The entry of a whole command line (name, alias, with its argument); none
// for an unknown name or a malformed argument.
TCommandLine FindEditorCommand(std::string_view line);
// The entry of a plain name (no argument, no alias); nullptr if unknown.
const TEditorCommand* EditorCommandNamed(std::string_view name);

// The families, each filled by its own file.
std::span<const TEditorCommand> CoreCommands();
std::span<const TEditorCommand> TransformCommands();
std::span<const TEditorCommand> CopyCommands();
std::span<const TEditorCommand> ShapeCommands();
std::span<const TEditorCommand> MacroCommands();
std::span<const TEditorCommand> RouteCommands();

// Every command line form for usage texts, in table order: "undo", ...,
// "set-layer L", "select-name NAME".
std::vector<std::string> EditorCommandForms();

// Enable rules many commands share: always; while something is selected.
bool CommandAlways(const TCommandQuery& query, const std::string& argument);
bool CommandSelected(const TCommandQuery& query, const std::string& argument);

}  // namespace corvane
