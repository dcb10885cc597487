/*
 * Builds the editor's command table once from its families and resolves text against it. A command
 * line matches by name or alias. The command's argument kind decides whether a blank and an
 * argument must follow. An entry's own ArgumentValid can still reject the line. Plain-name lookup
 * and the list of usage forms read the same table.
 */
#include "edit/command_table.h"

#include <vector>

#include "core/layers.h"
#include "edit/command_context.h"

namespace corvane {

namespace {

// Concatenated in a fixed family order, which is the order the lookups search and usage lists
// show.
std::vector<TEditorCommand> AllCommands() {
  std::vector<TEditorCommand> all;
  for (std::span<const TEditorCommand> family :
       {CoreCommands(), TransformCommands(), CopyCommands(), ShapeCommands(), MacroCommands(), RouteCommands()})
    all.insert(all.end(), family.begin(), family.end());
  return all;
}

// substr clamps at the text's end, so a shorter text fails the comparison instead of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The argument of `line` for a command whose name (or alias) is `name`, or
// false when the line is not that command.
bool Matches(const TEditorCommand& c, std::string_view line, std::string_view name, std::string& argument) {
  // A command without an argument must match the whole line exactly.
  if (c.Argument == TCommandArgument::None) {
    argument.clear();
    return line == name;
  }
  std::size_t start = name.size();
  // Example: alias "set-layer-" and line "set-layer-3" give the argument "3" with no blank in
  // between.
  if (c.Argument == TCommandArgument::Layer && !name.empty() && name.back() == '-') {
    if (!StartsWith(line, name)) return false;
  } else {
    // Otherwise a blank must follow the name, so "set-layer3" or a bare "set-layer" does not
    // match.
    if (!StartsWith(line, name) || line.size() <= start || line[start] != ' ') return false;
    ++start;
  }
  argument = std::string(line.substr(start));
  if (c.Argument == TCommandArgument::Layer)
    return argument.size() == 1 && IsValidLayer(argument[0] - '0');
  return !argument.empty();
}

}  // namespace

std::span<const TEditorCommand> EditorCommands() {
  // Built on the first call and kept for the program's life; the returned span points into it.
  static const std::vector<TEditorCommand> all = AllCommands();
  return all;
}

TCommandLine FindEditorCommand(std::string_view line) {
  std::string argument;
  for (const TEditorCommand& c : EditorCommands()) {
    bool found = Matches(c, line, c.Name, argument);
    // Null slots are skipped. Once one form has matched, || skips the rest, so the argument from
    // that match is kept.
    for (const char* alias : c.Aliases) found = found || (alias && Matches(c, line, alias, argument));
    if (!found) continue;
    // A recognised name with a malformed argument ends the search; later entries are not tried.
    if (c.ArgumentValid && !c.ArgumentValid(argument)) return {};
    return {&c, argument};
  }
  return {};
}

const TEditorCommand* EditorCommandNamed(std::string_view name) {
  for (const TEditorCommand& c : EditorCommands())
    if (name == c.Name) return &c;
  return nullptr;
}

std::vector<std::string> EditorCommandForms() {
  std::vector<std::string> forms;
  for (const TEditorCommand& c : EditorCommands())
    forms.push_back(*c.ArgumentName ? std::string(c.Name) + ' ' + c.ArgumentName : std::string(c.Name));
  return forms;
}

bool CommandAlways(const TCommandQuery&, const std::string&) { return true; }

bool CommandSelected(const TCommandQuery& query, const std::string&) { return query.AnySelected(); }

}  // namespace corvane
