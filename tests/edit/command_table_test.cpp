// The editor's command table: every command found by its name, aliases and
// argument, and the enable rules the menus show.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "edit/command_table.h"
#include "edit/editor_fixture.h"
#include "edit/size_field_states.h"
#include "edit/tool_modes.h"

namespace corvane::test {
namespace {

TObjekt Element(uint8_t typ, uint8_t layer = lyC1, bool selected = false, std::vector<int32_t> groups = {}) {
  TObjekt e;
  e.Typ = typ;
  e.Layer = layer;
  e.Markiert = selected ? 1 : 0;
  e.Gruppen = std::move(groups);
  return e;
}

// A line that runs the command: its name with an argument of its kind.
std::string SampleLine(const TEditorCommand& c) {
  // drop-macro takes a file path followed by two numbers, a shape none of the Argument kinds below
  // describe, so it gets its own sample before the switch.
  if (std::string(c.Name) == "drop-macro") return "drop-macro some file.lmk 10 20";
  switch (c.Argument) {
    case TCommandArgument::None: return c.Name;
    // A layer argument must lie in 1..7: the lines "set-layer 0" and "set-layer 8" are not
    // recognised, so 3 is a safe middle value.
    case TCommandArgument::Layer: return std::string(c.Name) + " 3";
    // A text argument only has to be non-empty; "R1" also serves as a part name where the command
    // is select-name.
    case TCommandArgument::Text: return std::string(c.Name) + " R1";
  }
  // Reached only when Argument holds a value outside the three enumerators handled above; the bare
  // name is then the best guess.
  return c.Name;
}

// The check covers the whole table: both callbacks are present, no name or alias is used twice,
// parsing a sample line and looking up the bare name both lead to this very entry, and each menu
// entry has a caption of its own.
TEST(CommandTable, EveryEntryIsCompleteAndFoundUnderItsOwnNames) {
  std::set<std::string> names;
  std::set<std::pair<TCommandMenu, std::string>> menuCaptions;
  for (const TEditorCommand& c : EditorCommands()) {
    ASSERT_NE(c.Enabled, nullptr) << c.Name;
    ASSERT_NE(c.Run, nullptr) << c.Name;
    // insert().second is false for a name already seen, so any name or alias shared by two
    // commands fails here.
    EXPECT_TRUE(names.insert(c.Name).second) << "twice: " << c.Name;
    for (const char* alias : c.Aliases) {
      // Unused alias slots are null and are skipped, so they don't count as duplicates.
      if (!alias) continue;
      EXPECT_TRUE(names.insert(alias).second) << "twice: " << alias;
    }
    // Pointers are compared, so the lookup must hand back the entry inside the table, not a copy
    // of it.
    EXPECT_EQ(FindEditorCommand(SampleLine(c)).Command, &c) << c.Name;
    EXPECT_EQ(EditorCommandNamed(c.Name), &c) << c.Name;
    // A command the main menu builds itself from needs a caption there.
    if (c.Menu != TCommandMenu::None) {
      EXPECT_STRNE(c.MenuCaption, "") << c.Name;
      // The key pairs menu and caption, so two menus may share a caption but one menu may not hold
      // the same caption twice.
      EXPECT_TRUE(menuCaptions.insert({c.Menu, c.MenuCaption}).second) << c.MenuCaption;
    }
  }
}

TEST(CommandTable, LinesWithAliasesAndArguments) {
  struct Case {
    const char* line;
    const char* command;  // nullptr: not a command
    const char* argument;
  };
  // Aliases resolve to the main name, e.g. "split-group" gives "ungroup". A layer may follow a
  // space or a hyphen but must be present and in range. Text keeps its inner spaces and must not
  // be empty. A trailing space, different letter case or an empty line matches nothing.
  const Case cases[] = {
      {"rotate", "rotate", ""},
      {"mirror-horizontal", "mirror-h", ""},
      {"split-group", "ungroup", ""},
      {"set-layer 7", "set-layer", "7"},
      {"set-layer-3", "set-layer", "3"},
      {"set-layer-", nullptr, ""},
      {"set-layer 37", nullptr, ""},
      {"set-layer-0", nullptr, ""},
      {"select-name two words", "select-name", "two words"},
      {"select-name ", nullptr, ""},
      {"save-macro /tmp/a b.lmk", "save-macro", "/tmp/a b.lmk"},
      {"save-macro", nullptr, ""},
      {"drop-macro /tmp/a b.lmk 1.5 -2", "drop-macro", "/tmp/a b.lmk 1.5 -2"},
      {"drop-macro /tmp/a.lmk 1.5", nullptr, ""},
      {"drop-macro /tmp/a.lmk x 2", nullptr, ""},
      {"rotate ", nullptr, ""},
      {"Rotate", nullptr, ""},
      {"", nullptr, ""},
  };
  for (const Case& c : cases) {
    // Command is null for an unknown or malformed line; otherwise Argument holds the rest of the
    // line after the name.
    const TCommandLine found = FindEditorCommand(c.line);
    if (!c.command) {
      EXPECT_EQ(found.Command, nullptr) << c.line;
      continue;
    }
    ASSERT_NE(found.Command, nullptr) << c.line;
    EXPECT_STREQ(found.Command->Name, c.command) << c.line;
    // For drop-macro the argument is everything after the name, the path with its space and both
    // numbers together.
    EXPECT_EQ(found.Argument, c.argument) << c.line;
  }
}

// The README's reference rows of `corvane-cli edit`: the one starting with `head`.
std::string ReadmeRow(const std::string& head) {
  // The path is built from CORVANE_SOURCE_DIR; if the file cannot be opened, the loop below reads
  // nothing and the empty result is returned.
  std::ifstream in(std::string(CORVANE_SOURCE_DIR) + "/README.md");
  std::string line;
  while (std::getline(in, line))
    if (line.find("| `" + head + "` |") != std::string::npos) return line;
  // An empty string means no such row; callers assert on it before searching the row.
  return {};
}

TEST(CommandTable, TheReadmeNamesEveryCommandAndTool) {
  const std::string commands = ReadmeRow("do COMMAND");
  // Asserting here stops the test once instead of reporting every command as missing.
  ASSERT_FALSE(commands.empty());
  for (const std::string& form : EditorCommandForms()) {
    // "`name`" or, with its argument, "`name ARG`".
    const std::string name = "`" + form.substr(0, form.find(' '));
    // Requiring a backtick or a space after the name stops a short name from matching the start of
    // a longer one, e.g. "`align" inside "`align-top`".
    EXPECT_TRUE(commands.find(name + "`") != std::string::npos || commands.find(name + " ") != std::string::npos)
        << form << " is missing from the README's `do COMMAND` row";
  }
  const std::string modes = ReadmeRow("mode NAME");
  ASSERT_FALSE(modes.empty());
  for (const TToolModeEntry& m : ToolModes()) {
    // Tool modes with an empty name have nothing to show in the README and are skipped.
    if (!*m.Name) continue;
    EXPECT_NE(modes.find(std::string("`") + m.Name + "`"), std::string::npos) << m.Name;
  }
}

class CommandRules : public EditorFixture {
 protected:
  // The string is a full command line, so commands that take an argument are asked with their
  // argument included.
  bool On(const char* name) const { return editor->CommandEnabled(name); }
};

// The commands that follow "something is selected".
const char* const kSelectionCommands[] = {"copy",      "cut",         "delete",      "duplicate",
                                          "tile",      "rotate",      "mirror-h",    "mirror-v",
                                          "snap-to-grid", "change-side", "set-layer 2", "name",
                                          "zoom-selection"};

TEST_F(CommandRules, SelectionEnablesTheSelectionCommands) {
  // A single unselected track gives the board content but no selection.
  List().Add(Element(otLeiterbahn));
  for (const char* name : kSelectionCommands) EXPECT_FALSE(On(name)) << name;
  // These two need only some element on the board, not a selection.
  EXPECT_TRUE(On("zoom-objects"));
  EXPECT_TRUE(On("select-all"));
  List()[0].Markiert = 1;
  for (const char* name : kSelectionCommands) EXPECT_TRUE(On(name)) << name;
  // One selected element is a single unit, and building a group needs at least two.
  EXPECT_FALSE(On("group"));  // one element
}

TEST_F(CommandRules, EmptyBoard) {
  // On an empty board, anything that needs elements, history, clipboard content, view history or a
  // group is off, including select-name.
  for (const char* name : {"undo", "redo", "paste", "group", "ungroup", "align-top", "remove-connections",
                           "zoom-previous", "zoom-objects", "select-all", "select-name R1"})
    EXPECT_FALSE(On(name)) << name;
  // These stay on with nothing on the board.
  for (const char* name : {"through-pad", "zoom-board", "repaint", "properties", "delete-outside"})
    EXPECT_TRUE(On(name)) << name;
}

// Group and align follow one rule: the selected elements must form at least two units. A unit is a
// selected ungrouped element, or all selected elements whose Gruppen end in the same outermost
// group. E.g. {1, 5} and {2, 5} both end in 5 and form one unit, so the result is off; {5, 1} and
// {5, 2} end in 1 and 2, so it is on.
TEST_F(CommandRules, BuildGroupAndAlign) {
  struct Case {
    const char* what;
    std::vector<TObjekt> elements;
    bool build;
  };
  const auto sel = [](std::vector<int32_t> groups) { return Element(otLoetauge, lyC1, true, std::move(groups)); };
  const auto unsel = [](std::vector<int32_t> groups) { return Element(otLoetauge, lyC1, false, std::move(groups)); };
  std::vector<Case> cases;
  cases.push_back({"two of one group", {sel({3}), sel({3})}, false});
  cases.push_back({"two ungrouped", {sel({}), sel({})}, true});
  cases.push_back({"grouped and ungrouped", {sel({3}), sel({})}, true});
  cases.push_back({"ungrouped and grouped", {sel({}), sel({3})}, true});
  cases.push_back({"two groups", {sel({3}), sel({4})}, true});
  cases.push_back({"same outermost group, inner groups differ", {sel({1, 5}), sel({2, 5})}, false});
  cases.push_back({"same inner group, outermost differs", {sel({5, 1}), sel({5, 2})}, true});
  cases.push_back({"three, one of another group", {sel({3}), sel({3}), sel({4})}, true});
  cases.push_back({"one selected", {sel({})}, false});
  // If the unselected ungrouped pad counted, it would be a second unit and enable both commands.
  cases.push_back({"unselected elements do not count", {sel({3}), sel({3}), unsel({})}, false});
  for (Case& c : cases) {
    // Each case starts from an empty list so elements from earlier cases cannot add units.
    List().Clear();
    for (TObjekt& e : c.elements) List().Add(std::move(e));
    EXPECT_EQ(On("group"), c.build) << c.what;
    EXPECT_EQ(On("align-top"), c.build) << c.what;
  }
}

// Ungroup needs an element that is both selected and grouped: the selected pad has no group, and
// the grouped one starts unselected.
TEST_F(CommandRules, SplitGroupNeedsASelectedGroupedElement) {
  List().Add(Element(otLoetauge, lyC1, true));
  List().Add(Element(otLoetauge, lyC1, false, {2}));
  EXPECT_FALSE(On("ungroup"));
  List()[1].Markiert = 1;
  EXPECT_TRUE(On("ungroup"));
}

// Undo, redo and view history belong to the board, while the clipboard is passed to the editor
// separately and outlives a board change.
TEST_F(CommandRules, ClipboardStacksAndViewHistoryOfTheActiveBoard) {
  AddPad(1000, -1000);
  List()[0].Markiert = 1;
  EXPECT_FALSE(On("paste"));
  editor->Command("cut");
  EXPECT_TRUE(On("paste"));
  EXPECT_TRUE(On("undo"));
  EXPECT_FALSE(On("redo"));
  // The cut removed the only selected element, so nothing is left to copy.
  EXPECT_FALSE(On("copy"));
  editor->Command("undo");
  // The cut was the only step, so undoing it empties the undo stack and fills the redo stack.
  EXPECT_FALSE(On("undo"));
  EXPECT_TRUE(On("redo"));

  EXPECT_FALSE(On("zoom-previous"));
  editor->Command("zoom-board");
  // Zooming to the board leaves a previous view to go back to.
  EXPECT_TRUE(On("zoom-previous"));

  // A second board has stacks of its own.
  project.AddBoard("Board 2");
  // After BoardReplaced the rules are read from the board now active; its redo stack is empty, but
  // the clipboard still holds the cut pad, so paste stays on.
  editor->BoardReplaced();
  EXPECT_FALSE(On("redo"));
  EXPECT_TRUE(On("paste"));
}

// Remove-connections needs a Luftlinien entry that names the Id of an element still in the list.
TEST_F(CommandRules, RemoveConnectionsNeedsALiveConnection) {
  TObjekt& a = List().Add(Element(otLoetauge));
  TObjekt& b = List().Add(Element(otSmdPad));
  EXPECT_FALSE(On("remove-connections"));
  b.Luftlinien.push_back(a.Id());
  EXPECT_TRUE(On("remove-connections"));
  // A reference to an element no longer in the list is no connection.
  List().Erase(0);
  EXPECT_FALSE(On("remove-connections"));
}

// Through-pad is on with nothing selected. With a selection, it needs a selected otLoetauge pad on
// a copper layer (outer or inner). A selected SMD pad or a pad on a silkscreen turns it off. A
// selected track does not turn it off when a copper pad is selected too.
TEST_F(CommandRules, ThroughPadNeedsNoSelectionOrASelectedCopperPad) {
  struct Case {
    const char* what;
    std::vector<TObjekt> elements;
    bool expected;
  };
  std::vector<Case> cases;
  cases.push_back({"nothing selected", {Element(otSmdPad)}, true});
  cases.push_back({"an SMD pad selected", {Element(otSmdPad, lyC1, true)}, false});
  cases.push_back({"a pad on a silkscreen selected", {Element(otLoetauge, lyS1, true)}, false});
  cases.push_back({"a pad on an inner layer selected", {Element(otLoetauge, lyI1, true)}, true});
  cases.push_back({"a track and a copper pad selected",
                   {Element(otLeiterbahn, lyC1, true), Element(otLoetauge, lyC2, true)}, true});
  for (Case& c : cases) {
    List().Clear();
    for (TObjekt& e : c.elements) List().Add(std::move(e));
    EXPECT_EQ(On("through-pad"), c.expected) << c.what;
  }
}

// A project with no board disables every command, and each is asked with a sample line that would
// otherwise parse.
TEST(CommandRulesWithoutBoard, NothingIsEnabled) {
  TProject project;
  TBoardView view;
  TUndoControl undo;
  TZwischenablage clipboard;
  // The clipboard has content, so paste being off here comes from the missing board.
  clipboard.Add(TObjekt{});
  THotkeys hotkeys;
  TEditorHost host;
  TEditor editor(project, view, undo, clipboard, hotkeys, host);
  for (const TEditorCommand& c : EditorCommands()) EXPECT_FALSE(editor.CommandEnabled(SampleLine(c))) << c.Name;
}

// The size fields that show and change values of the selection.

TProject OneBoard() {
  // A project with just one board, with view and layer visibility left at their defaults.
  TProject p;
  p.AddBoard("Board 1");
  return p;
}

// A field applies only to a selected element of its kind on a visible layer. Tracks, zones and
// circles share the track-width field; text has no field. A through pad still counts while any
// copper layer is shown, but not when all four are hidden.
TEST(SizeFieldStates, FollowTheSelectedKindOnAVisibleLayer) {
  struct Case {
    const char* what;
    uint8_t typ;
    uint8_t layer;
    bool through;
    std::vector<int> hidden;  // layers switched off
    bool track, pad, smd;
  };
  const Case cases[] = {
      {"track", otLeiterbahn, lyC2, false, {}, true, false, false},
      {"zone", otFlaeche, lyC1, false, {}, true, false, false},
      {"circle", otKreis, lyS1, false, {}, true, false, false},
      {"track on a hidden layer", otLeiterbahn, lyC2, false, {lyC2}, false, false, false},
      {"text", otText, lyS1, false, {}, false, false, false},
      {"pad", otLoetauge, lyC1, false, {}, false, true, false},
      {"pad on a hidden layer", otLoetauge, lyC1, false, {lyC1}, false, false, false},
      {"through pad, its layer hidden, C2 shown", otLoetauge, lyC1, true, {lyC1}, false, true, false},
      {"through pad, all copper hidden", otLoetauge, lyC1, true, {lyC1, lyC2, lyI1, lyI2}, false, false, false},
      {"SMD pad", otSmdPad, lyC1, false, {}, false, false, true},
      {"SMD pad on a hidden layer", otSmdPad, lyC1, false, {lyC1}, false, false, false},
  };
  for (const Case& c : cases) {
    TProject p = OneBoard();
    p.View.AktiverLayer = lyS2;  // hidden layers must not be the active one
    // Sichtbar is indexed from 0 while layer numbers start at 1, hence layer - 1.
    for (int layer : c.hidden) p.ActiveBoard().Kopf.Sichtbar[static_cast<std::size_t>(layer - 1)] = 0;
    TObjekt e = Element(c.typ, c.layer, true);
    e.Durchkontaktiert = c.through ? 1 : 0;
    p.ActiveElements().Add(std::move(e));
    const TSizeFieldStates s = ComputeSizeFieldStates(p);
    EXPECT_EQ(s.TrackWidthField, c.track) << c.what;
    EXPECT_EQ(s.PadFields, c.pad) << c.what;
    EXPECT_EQ(s.SmdFields, c.smd) << c.what;
    // Unselected, the same element applies to no field.
    p.ActiveElements()[0].Markiert = 0;
    // Compared with a default-constructed value, the state used when nothing applies.
    EXPECT_EQ(ComputeSizeFieldStates(p), TSizeFieldStates{}) << c.what;
  }
}

// The ground-plane switch is set only for C2, the active layer, while the zone lies on C1. The
// field is then on only when the switch is on, the zone is not a keep-out and its layer is
// visible.
TEST(SizeFieldStates, ClearanceFieldNeedsTheGroundPlaneAndNoKeepOut) {
  struct Case {
    const char* what;
    bool groundPlane, keepOut, hidden, expected;
  };
  const Case cases[] = {
      {"element with the ground plane on", true, false, false, true},
      {"ground plane off", false, false, false, false},
      {"keep-out zone", true, true, false, false},
      {"element on a hidden layer", true, false, true, false},
  };
  for (const Case& c : cases) {
    TProject p = OneBoard();
    p.View.AktiverLayer = lyC2;
    p.View.MasseAn[lyC2 - 1] = c.groundPlane ? 1 : 0;
    if (c.hidden) p.ActiveBoard().Kopf.Sichtbar[lyC1 - 1] = 0;
    TObjekt e = Element(otFlaeche, lyC1, true);
    e.Sperrflaeche = c.keepOut ? 1 : 0;
    p.ActiveElements().Add(std::move(e));
    EXPECT_EQ(ComputeSizeFieldStates(p).ClearanceField, c.expected) << c.what;
  }
  // A project without any board gives the default states.
  EXPECT_EQ(ComputeSizeFieldStates(TProject{}), TSizeFieldStates{});
}

}  // namespace
}  // namespace corvane::test
