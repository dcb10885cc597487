// Tile and row, delete outside the board, the corner commands of the corner
// menu, Name and the solder-mask reset, driven through the editor as the
// menus drive it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/element_ops.h"
#include "core/grouping.h"
#include "edit/paste.h"
#include "edit/copy_commands.h"
#include "edit/dialog_values.h"
#include "edit/selection.h"
#include "geom/text_strokes.h"
#include "io/lay_load.h"
#include "io/lay_write.h"
#include "editor_fixture.h"

namespace corvane::test {
namespace {

// Answers the dialogs of this command family from queues.
class TDialogHost : public TRecordingHost {
 public:
  // Records each value prompt and returns the queued answer. An empty optional acts as Cancel.
  std::optional<std::string> EnterValue(const TValueEntry& entry) override {
    entries.push_back(entry);
    return valueAnswer;
  }
  // Counts the tile dialogs and returns the queued parameters. An empty optional acts as Cancel.
  std::optional<TTileParams> ChooseTile() override {
    ++tileDialogs;
    return tileAnswer;
  }
  // Records the message and caption. confirmAnswer starts false, so an unset answer declines.
  bool Confirm(const std::string& message, const std::string& caption) override {
    questions.push_back({message, caption});
    return confirmAnswer;
  }

  // The answers are set by each test before it runs a command. The records are checked afterwards.
  std::vector<TValueEntry> entries;
  std::optional<std::string> valueAnswer;
  int tileDialogs = 0;
  std::optional<TTileParams> tileAnswer;
  std::vector<std::pair<std::string, std::string>> questions;
  bool confirmAnswer = false;
};

class CopyCommandsTest : public EditorFixture {
 protected:
  // The fixture's editor is replaced by one built on dialogs, so these queued answers reach the
  // commands. dialogs is a member, so it is constructed before this body runs.
  CopyCommandsTest() { editor = std::make_unique<TEditor>(project, view, undo, clipboard, hotkeys, dialogs); }

  // Clears every mark first, so exactly the given indices end up marked.
  void SelectOnly(std::initializer_list<std::size_t> indices) {
    for (TObjekt& e : List()) e.Markiert = 0;
    for (std::size_t i : indices) List()[i].Markiert = 1;
  }
  // Keeps the response in last and returns whether the editor knew the command.
  bool Run(const std::string& command) {
    bool known = false;
    last = editor->Command(command, &known);
    return known;
  }
  // Opens the corner menu of corner `node` of the selected track or zone
  // with a right click and chooses `command` in it.
  void CornerMenu(std::size_t element, int node, const std::string& command) {
    // The element is selected first, because the corner menu belongs to the selected track or
    // zone.
    SelectOnly({element});
    const TFloatPoint p = List()[element].Punkte[static_cast<std::size_t>(node)];
    // Both menu recordings are cleared so that the size check counts only this right click. An
    // empty command picks nothing but still leaves the corner remembered.
    host.menus.clear();
    dialogs.menus.clear();
    dialogs.menuAnswers = {command};
    Click(p.x, p.y, kNoMods, vbRight);
    ASSERT_EQ(dialogs.menus.size(), 1u) << "no menu opened";
    // The corner menu is recognised by its five entries.
    ASSERT_EQ(dialogs.menus[0].size(), 5u) << "not the corner menu";
  }

  TDialogHost dialogs;
};

// --- Tile and row ---

struct TileCase {
  // The parameters handed back by the tile dialog, and the displacement of every copy the tile
  // must make.
  TTileParams params;
  std::vector<std::pair<float, float>> offsets;  // in paste order
};

class TileTest : public CopyCommandsTest, public ::testing::WithParamInterface<TileCase> {};

// Index 0 holds an unmarked pad at x 5000. A marked pad and a marked track share group 1.
TEST_P(TileTest, CopiesAtEveryOffsetSelectedInOneNewGroupWithOneUndoStep) {
  const TileCase& c = GetParam();
  AddPad(5000, -5000);  // not selected
  const std::size_t pad = AddPad(1000, -1000);
  const std::size_t track = AddTrack({{2000, -1000}, {3000, -1500}});
  List()[pad].Gruppen = {1};
  List()[track].Gruppen = {1};
  SelectOnly({pad, track});
  dialogs.tileAnswer = c.params;
  const std::size_t undoBefore = Board().Undo.size();

  ASSERT_TRUE(Run("tile"));
  EXPECT_EQ(dialogs.tileDialogs, 1);
  // The whole tile, however many copies it makes, is one undo step.
  EXPECT_EQ(Board().Undo.size(), undoBefore + 1);
  // The element left out stays first and unselected; the selection's place
  // is taken by the copy at (0, 0).
  ASSERT_EQ(List().size(), 1 + 2 * c.offsets.size());
  EXPECT_EQ(List()[0].X, 5000.0f);
  EXPECT_EQ(List()[0].Markiert, 0);
  EXPECT_TRUE(List()[0].Gruppen.empty());
  // The first copy's outermost group. Every copy must end in it.
  const int32_t outer = List()[1].LastGroupId();
  EXPECT_NE(outer, 0);
  std::set<int32_t> copyGroups;
  // Copies lie in pairs after index 0: the pad at 1 + 2k and the track at 2 + 2k.
  for (std::size_t k = 0; k < c.offsets.size(); ++k) {
    const TObjekt& p = List()[1 + 2 * k];
    const TObjekt& t = List()[2 + 2 * k];
    const auto [dx, dy] = c.offsets[k];
    EXPECT_EQ(p.Typ, otLoetauge);
    EXPECT_EQ(p.X, 1000 + dx) << "copy " << k;
    EXPECT_EQ(p.Y, -1000 + dy) << "copy " << k;
    ASSERT_EQ(t.Punkte.size(), 2u);
    EXPECT_EQ(t.Punkte[1].x, 3000 + dx) << "copy " << k;
    EXPECT_EQ(t.Punkte[1].y, -1500 + dy) << "copy " << k;
    for (const TObjekt* e : {&p, &t}) {
      EXPECT_EQ(e->Markiert, 1);
      EXPECT_EQ(e->LastGroupId(), outer);
      // Each copy needs at least two groups: its own inner group and the outer one.
      ASSERT_GE(e->Gruppen.size(), 2u);
    }
    // Each copy keeps its own inner group with both its members.
    EXPECT_EQ(p.Gruppen[p.Gruppen.size() - 2], t.Gruppen[t.Gruppen.size() - 2]);
    copyGroups.insert(p.Gruppen[p.Gruppen.size() - 2]);
  }
  // The inner groups are all different and none equals the outer group.
  EXPECT_EQ(copyGroups.size(), c.offsets.size());
  EXPECT_EQ(copyGroups.count(outer), 0u);

  // Undo gives back the board before the command in one step.
  ASSERT_TRUE(Run("undo"));
  // After undo the three elements are back at their old indices, with their old group {1}.
  ASSERT_EQ(List().size(), 3u);
  EXPECT_EQ(List()[pad].X, 1000.0f);
  EXPECT_EQ(List()[track].Punkte[0].x, 2000.0f);
  EXPECT_EQ(List()[pad].Gruppen, std::vector<int32_t>{1});
}

// The fields run Row, Columns, Rows, Count, then the x and y steps. A tile uses Columns and Rows
// and ignores Count; a row uses Count and ignores Columns and Rows. In both, the y step is applied
// negated.
INSTANTIATE_TEST_SUITE_P(
    Modes, TileTest,
    ::testing::Values(
        // 3 x 2 at 5 mm: x 0, 500, 1000 in each of the rows y 0 and -500
        TileCase{{false, 3, 2, 2, 500, 500}, {{0, 0}, {500, 0}, {1000, 0}, {0, -500}, {500, -500}, {1000, -500}}},
        // a row of 4 at 2 mm along x
        TileCase{{true, 2, 2, 4, 200, 0}, {{0, 0}, {200, 0}, {400, 0}, {600, 0}}},
        // a row runs along (dX, -dY); a tile's only row along x
        TileCase{{true, 9, 9, 3, 100, 300}, {{0, 0}, {100, -300}, {200, -600}}},
        TileCase{{false, 2, 1, 7, -300, 50}, {{0, 0}, {-300, 0}}}));

// Cancel, a 1 x 1 tile and a row of 1 all yield at most the original, so nothing changes. The
// dialog is still asked each time and the pad stays marked.
TEST_F(CopyCommandsTest, TileWithoutASecondCopyOrCancelledChangesNothing) {
  const std::size_t pad = AddPad(1000, -1000);
  SelectOnly({pad});
  for (const std::optional<TTileParams>& answer :
       {std::optional<TTileParams>{}, std::optional<TTileParams>{TTileParams{false, 1, 1, 5, 100, 100}},
        std::optional<TTileParams>{TTileParams{true, 5, 5, 1, 100, 100}}}) {
    dialogs.tileAnswer = answer;
    ASSERT_TRUE(Run("tile"));
    EXPECT_EQ(List().size(), 1u);
    EXPECT_TRUE(Board().Undo.empty());
    EXPECT_EQ(List()[pad].Markiert, 1);
  }
  EXPECT_EQ(dialogs.tileDialogs, 3);
}

TEST_F(CopyCommandsTest, TileKeepsConnectionsWithinEachCopy) {
  const std::size_t a = AddPad(1000, -1000);
  const std::size_t b = AddPad(2000, -1000);
  const std::size_t outside = AddPad(3000, -1000);
  // a links to both b and outside, but only a and b are tiled.
  List()[a].Luftlinien = {List()[b].Id(), List()[outside].Id()};
  List()[b].Luftlinien = {List()[a].Id()};
  List()[outside].Luftlinien = {List()[a].Id()};
  SelectOnly({a, b});
  // A row of two with step (0, 1000) puts the second copy 1000 lower, at y offset -1000.
  dialogs.tileAnswer = TTileParams{true, 1, 1, 2, 0, 1000};
  ASSERT_TRUE(Run("tile"));
  ASSERT_EQ(List().size(), 5u);
  // The partner that was not tiled loses the connection to the pad that left.
  EXPECT_TRUE(List()[0].Luftlinien.empty());
  // Each copy's pair points only at each other, not at the pads of another copy.
  for (std::size_t first : {1u, 3u}) {
    EXPECT_EQ(List()[first].Luftlinien, std::vector<ObjRef>{List()[first + 1].Id()});
    EXPECT_EQ(List()[first + 1].Luftlinien, std::vector<ObjRef>{List()[first].Id()});
  }
}

// The literal tile: cut, then PasteClipboard once per displacement, then
// the new elements selected and grouped.
void LiteralTile(TBoardChange& change, TZwischenablage& clipboard, const TTileParams& p, const TLayerState& state) {
  ElementList& list = change.List();
  CutSelection(change, clipboard);
  const std::size_t n = list.size();
  for (const TFloatPoint& d : TileOffsets(p)) PasteClipboard(change, clipboard, d.x, d.y, state);
  // n is the size after the cut, so every element from n onwards came from a paste.
  for (std::size_t i = 0; i < list.size(); ++i) list[i].Markiert = i >= n ? 1 : 0;
  GroupSelection(list);
}

// Group ids renumbered by first appearance (elements in order, ids inner
// to outer): equal for two lists with the same groups.
std::vector<std::vector<int32_t>> CanonicalGroups(const ElementList& list) {
  // names maps each original id to its number by first appearance. emplace keeps the first number,
  // and the new number is size + 1 taken before the insert. For example, {2}, {2}, {2, 5} become
  // {1}, {1}, {1, 2}.
  std::map<int32_t, int32_t> names;
  std::vector<std::vector<int32_t>> out;
  for (const TObjekt& e : list) {
    std::vector<int32_t> g;
    for (int32_t id : e.Gruppen) g.push_back(names.emplace(id, static_cast<int32_t>(names.size()) + 1).first->second);
    out.push_back(g);
  }
  return out;
}

// Compares TileSelection with LiteralTile on positions, Markiert, canonical groups and clipboard
// size.
TEST(TileSelection, GivesTheGroupsOfPastingEachCopy) {
  // Unselected elements with groups (one shared with a selected element's
  // inner group id), selected units nested and flat, a lone selected pad.
  auto build = [](ElementList& list) {
    auto pad = [&](float x, std::vector<int32_t> groups, bool selected) {
      TObjekt p = CreatePad({x, -1000}, lyC1, psCircular, 20, 50);
      p.Gruppen = std::move(groups);
      p.Markiert = selected ? 1 : 0;
      list.Add(std::move(p));
    };
    // The unmarked pads at x 100 and 200 share group 2 with the marked pad at 300.
    pad(100, {2}, false);
    pad(200, {2}, false);
    pad(300, {2, 5}, true);
    pad(400, {3, 5}, true);
    // Two marked pads form a flat unit in group 7. The pad at 700 has no group.
    pad(500, {7}, true);
    pad(600, {7}, true);
    pad(700, {}, true);
    pad(800, {9}, false);
  };
  for (const TTileParams& p : {TTileParams{false, 3, 2, 2, 500, 500}, TTileParams{true, 2, 2, 4, 200, 0}}) {
    TPlatine fast, literal;
    build(fast.Elemente);
    build(literal.Elemente);
    TUndoControl undo;
    TZwischenablage clipFast, clipLiteral;
    // Each TBoardChange collects one board's edits. Commit ends it, and both share the same
    // TUndoControl.
    TBoardChange a(fast, undo);
    // TileSelection returns the number of elements it made, which must be non-zero for these
    // shapes.
    ASSERT_GT(TileSelection(a, clipFast, p), 0u);
    a.Commit();
    TBoardChange b(literal, undo);
    LiteralTile(b, clipLiteral, p, TLayerState{});
    b.Commit();
    ASSERT_EQ(fast.Elemente.size(), literal.Elemente.size());
    for (std::size_t i = 0; i < fast.Elemente.size(); ++i) {
      EXPECT_EQ(fast.Elemente[i].X, literal.Elemente[i].X) << i;
      EXPECT_EQ(fast.Elemente[i].Y, literal.Elemente[i].Y) << i;
      EXPECT_EQ(fast.Elemente[i].Markiert, literal.Elemente[i].Markiert) << i;
    }
    EXPECT_EQ(CanonicalGroups(fast.Elemente), CanonicalGroups(literal.Elemente));
    EXPECT_EQ(clipFast.size(), clipLiteral.size());
  }
}

// The tile as it was first written, the oracle of TileSelection: each copy
// asks for its group offset with a pass over the whole list and deselects
// the whole list before it is appended, each copy's group asks for its id
// with another pass.
void PassPerCopyGroupRange(ElementList& list, std::size_t first, std::size_t last) {
  // Ranges of fewer than two elements are left alone. If every element in the range already ends
  // in the same non-zero group, nothing is added. Otherwise all of them get one new id. So last
  // groups 7 and 7 stay as they are, while 7 and 0 get a new common group.
  if (last - first < 2) return;
  const int32_t outer = list[first].LastGroupId();
  bool shared = outer != 0;
  for (std::size_t i = first + 1; shared && i < last; ++i) shared = list[i].LastGroupId() == outer;
  if (shared) return;
  const int32_t id = NewGroupId(list);
  for (std::size_t i = first; i < last; ++i) list[i].Gruppen.push_back(id);
}

// Returns 0, and leaves the board untouched, when the shape makes no second copy or nothing is
// marked. Otherwise it returns the count of new elements.
std::size_t PassPerCopyTile(TBoardChange& change, TZwischenablage& clipboard, const TTileParams& p) {
  ElementList& list = change.List();
  if (!TileMakesCopies(p) || !AnySelected(list)) return 0;
  CutSelection(change, clipboard);
  const std::size_t n = list.size();
  std::vector<std::size_t> starts;
  for (const TFloatPoint& d : TileOffsets(p))
    starts.push_back(AppendMovedCopies(change, clipboard, d.x, d.y, NewGroupId(list), true));
  CompactGroupIds(change);
  // A final start at the list's end closes the range of the last copy.
  starts.push_back(list.size());
  for (std::size_t k = 0; k + 1 < starts.size(); ++k) PassPerCopyGroupRange(list, starts[k], starts[k + 1]);
  // Only the new copies stay marked. The whole new range is then grouped as one unit.
  for (std::size_t i = 0; i < list.size(); ++i) list[i].Markiert = i >= n ? 1 : 0;
  PassPerCopyGroupRange(list, n, list.size());
  return list.size() - n;
}

// Every field the tile sets or keeps, references as list positions.
std::vector<std::string> Described(const ElementList& list) {
  std::vector<std::string> out;
  auto at = [&](ObjRef r) { return list.IndexOf(r); };
  for (const TObjekt& e : list) {
    std::ostringstream s;
    s << std::setprecision(9) << int{e.Typ} << ' ' << int{e.Layer} << ' ' << int{e.Form} << ' ' << e.X << ' ' << e.Y
      << ' ' << e.Mass1 << ' ' << e.Mass2 << ' ' << e.Wert1 << ' ' << e.Wert2 << ' ' << e.Wert3 << ' ' << e.Freistanz
      << " sel " << int{e.Markiert} << " alt " << e.AltGruppe << " auto " << int{e.Autoroute} << " groups";
    for (int32_t id : e.Gruppen) s << ' ' << id;
    s << " points";
    for (const TFloatPoint& q : e.Punkte) s << ' ' << q.x << ':' << q.y;
    s << " links";
    for (ObjRef r : e.Luftlinien) s << ' ' << at(r);
    s << " route " << at(e.RouteStart) << ' ' << at(e.RouteEnde) << " strokes " << e.Striche.size() << " text "
      << e.Text << " name " << e.Name;
    out.push_back(s.str());
  }
  return out;
}

// "" when both lists are described alike, else the first line that differs.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // The shorter list is padded with "(none)", so a difference in length is reported at the first
  // missing element.
  for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
    const std::string x = k < a.size() ? a[k] : "(none)", y = k < b.size() ? b[k] : "(none)";
    if (x != y) return "element " + std::to_string(k) + ":\n  " + x + "\n  " + y;
  }
  return {};
}

// Boards with groups (nested, shared with unselected elements, high ids
// left by elements outside the selection), rubber bands among the selected
// pads and to unselected ones, autorouted tracks between selected pads, a
// zone off the grid, a text with strokes and an old group number.
void GroupsAndLinks(TProject& project) {
  ElementList& list = project.ActiveElements();
  // Sets the groups and the mark, then adds the element and returns it as it sits in the list.
  auto add = [&](TObjekt e, std::vector<int32_t> groups, bool selected) -> TObjekt& {
    e.Gruppen = std::move(groups);
    e.Markiert = selected ? 1 : 0;
    return list.Add(std::move(e));
  };
  auto pad = [](float x) { return CreatePad({x, -1000}, lyC1, psCircular, 20, 50); };
  add(pad(100), {2}, false);
  TObjekt& a = add(pad(300), {2, 5}, true);
  TObjekt& b = add(pad(400), {3, 5}, true);
  TObjekt& c = add(pad(500), {7}, true);
  // This unmarked pad holds the high group id 40 and a link back to a.
  TObjekt& outside = add(pad(600), {40}, false);
  a.Luftlinien = {b.Id(), outside.Id()};
  b.Luftlinien = {a.Id()};
  outside.Luftlinien = {a.Id()};
  c.AltGruppe = 3;
  TObjekt track = CreateTrack(25, lyC1);
  track.Punkte = {{300, -1000}, {500, -1000}};
  // An autorouted track whose RouteStart and RouteEnde point at the marked pads a and c.
  track.Autoroute = 1;
  track.RouteStart = a.Id();
  track.RouteEnde = c.Id();
  add(std::move(track), {7}, true);
  TObjekt zone = CreateZone(10, lyC2);
  // Half-unit corners put the zone off the grid.
  zone.Punkte = {{100.5f, -200.5f}, {300, -200}, {300, -400.5f}};
  add(std::move(zone), {}, true);
  TObjekt text = CreateText({800, -800}, {"R1", 100, 1, 1, false, false, 0}, lyS1);
  GenerateTextStrokes(text, {lyS1, 20});
  text.Name = "R1";
  // The text sits in three nested groups and has strokes.
  add(std::move(text), {9, 11, 12}, true);
  add(pad(900), {}, true);
}

// Only ungrouped elements, two of them selected: each copy becomes a group.
void Ungrouped(TProject& project) {
  for (float x : {100.0f, 200.0f, 300.0f}) {
    TObjekt& e = project.ActiveElements().Add(CreatePad({x, -500}, lyC2, psSquare, 10, 40));
    // The pads at x 200 and 300 are marked; the one at 100 is not.
    e.Markiert = x > 100 ? 1 : 0;
  }
}

// The demo project, every element selected.
void Demo(TProject& project) {
  TLoadOptions options;
  options.Language = 1;
  // An ASSERT here only returns from this helper, so the caller checks HasFatalFailure before
  // going on.
  ASSERT_TRUE(LoadLayout(std::string(CORVANE_SOURCE_DIR) + "/examples/demo.lay", project, options).ok());
  for (TObjekt& e : project.ActiveElements()) e.Markiert = 1;
}

TEST(TileSelection, GivesTheListGroupsUndoStepAndFileOfTheTileThatPassedOverTheListPerCopy) {
  const std::vector<std::pair<const char*, void (*)(TProject&)>> boards = {
      {"groups and links", GroupsAndLinks}, {"ungrouped", Ungrouped}, {"demo", Demo}};
  // The shapes include a row of two with zero offset, which stacks the copies, and a tile with a
  // negative x step.
  const TTileParams shapes[] = {{false, 3, 2, 2, 500, 500}, {false, 1, 4, 2, 0, -250}, {true, 9, 9, 3, 100, 300},
                                {true, 1, 1, 2, 0, 0}, {false, 2, 2, 2, -300, 50}};
  for (const auto& [name, build] : boards) {
    for (const TTileParams& p : shapes) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(p.Row) + " " + std::to_string(p.Columns) + "x" +
                   std::to_string(p.Rows) + "/" + std::to_string(p.Count));
      TProject fast, oracle;
      fast.NewProject(1);
      oracle.NewProject(1);
      build(fast);
      build(oracle);
      ASSERT_FALSE(testing::Test::HasFatalFailure());
      // The board as it was, kept to check what undo gives back.
      const std::vector<std::string> before = Described(fast.ActiveElements());
      TUndoControl undo;
      TZwischenablage clipFast, clipOracle;
      TBoardChange a(fast.ActiveBoard(), undo);
      const std::size_t made = TileSelection(a, clipFast, p);
      ASSERT_TRUE(a.Commit());
      TBoardChange b(oracle.ActiveBoard(), undo);
      EXPECT_EQ(made, PassPerCopyTile(b, clipOracle, p));
      ASSERT_TRUE(b.Commit());

      EXPECT_EQ(FirstDifference(Described(fast.ActiveElements()), Described(oracle.ActiveElements())), "");
      EXPECT_EQ(FirstDifference(Described(clipFast), Described(clipOracle)), "");
      // The encoded layout must match byte for byte, not only field by field.
      EXPECT_TRUE(EncodeLayout(fast) == EncodeLayout(oracle)) << "the file bytes differ";
      // Both undo steps must hold the same number of changes.
      EXPECT_EQ(fast.ActiveBoard().Undo.back().ChangeCount(), oracle.ActiveBoard().Undo.back().ChangeCount());
      // The undo step takes both back to the board before, the redo step
      // brings both tiles back.
      ASSERT_TRUE(Undo(fast.ActiveBoard(), false));
      ASSERT_TRUE(Undo(oracle.ActiveBoard(), false));
      EXPECT_EQ(FirstDifference(Described(fast.ActiveElements()), Described(oracle.ActiveElements())), "");
      // After undo the board matches the starting board with every mark cleared. Seven is the
      // length of " sel 1 ".
      std::vector<std::string> deselected = before;
      for (std::string& line : deselected)
        if (const std::size_t at = line.find(" sel 1 "); at != std::string::npos) line.replace(at, 7, " sel 0 ");
      EXPECT_EQ(FirstDifference(Described(fast.ActiveElements()), deselected), "");
      ASSERT_TRUE(Redo(fast.ActiveBoard(), false));
      ASSERT_TRUE(Redo(oracle.ActiveBoard(), false));
      EXPECT_EQ(FirstDifference(Described(fast.ActiveElements()), Described(oracle.ActiveElements())), "");
      EXPECT_TRUE(EncodeLayout(fast) == EncodeLayout(oracle)) << "the file bytes differ after redo";
    }
  }
}

TEST(TileOffsets, FollowPasteOrder) {
  // A tile lists columns within each row, and rows move down by the negated y step. A row of Count
  // copies moves k times (x, -y).
  EXPECT_EQ(TileOffsets({false, 2, 2, 9, 10, 20}),
            (std::vector<TFloatPoint>{{0, 0}, {10, 0}, {0, -20}, {10, -20}}));
  EXPECT_EQ(TileOffsets({true, 9, 9, 3, 10, 20}), (std::vector<TFloatPoint>{{0, 0}, {10, -20}, {20, -40}}));
  // A 1 x 1 tile and a row of one make no second copy. A tile of one column and two rows does.
  EXPECT_FALSE(TileMakesCopies({false, 1, 1, 9, 10, 20}));
  EXPECT_TRUE(TileMakesCopies({false, 1, 2, 1, 10, 20}));
  EXPECT_FALSE(TileMakesCopies({true, 9, 9, 1, 10, 20}));
}

// --- Delete elements outside the board ---

TEST_F(CopyCommandsTest, DeleteOutsideKeepsWhatTouchesTheBoard) {
  // The board's size comes from View.Breite and View.Hoehe.
  const float w = static_cast<float>(project.View.Breite);
  const float h = static_cast<float>(project.View.Hoehe);
  const std::size_t inside = AddPad(1000, -1000);
  const std::size_t overEdge = AddTrack({{-500, -1000}, {500, -1000}});  // crosses the left edge
  const std::size_t padOverEdge = AddPad(w + 50, -1000);                 // radius 90 reaches in
  // This pad lies far right of the board and is deleted, and so is its link from the inside pad.
  const std::size_t right = AddPad(w + 500, -1000);
  const std::size_t below = AddTrack({{1000, -h - 300}, {2000, -h - 400}});
  // Positive y lies above the board, whose area runs down from 0.
  const std::size_t above = AddZone({{100, 500}, {900, 500}, {900, 900}});
  List()[inside].Luftlinien = {List()[right].Id()};
  List()[right].Luftlinien = {List()[inside].Id()};
  (void)overEdge;
  (void)padOverEdge;
  (void)below;
  (void)above;

  ASSERT_TRUE(Run("delete-outside"));
  // The survivors keep their order: the inside pad, the edge-crossing track, and the pad that
  // reaches over the edge.
  ASSERT_EQ(List().size(), 3u);
  EXPECT_EQ(List()[0].X, 1000.0f);
  EXPECT_EQ(List()[1].Typ, otLeiterbahn);
  EXPECT_EQ(List()[2].X, w + 50);
  EXPECT_TRUE(List()[0].Luftlinien.empty());
  EXPECT_EQ(Board().Undo.size(), 1u);
  ASSERT_TRUE(Run("undo"));
  // Undo restores all six elements and the link.
  ASSERT_EQ(List().size(), 6u);
  EXPECT_EQ(List()[inside].Luftlinien.size(), 1u);
}

// --- Corner commands ---

TEST_F(CopyCommandsTest, SplitTrackAtCornerTwoOfFive) {
  // The editor's Clearance, 33, differs from the track's Freistanz, 11. The new piece must take
  // the editor's value.
  editor->Clearance() = 33;
  const std::size_t t = AddTrack({{1000, -1000}, {2000, -1000}, {3000, -2000}, {4000, -2000}, {5000, -3000}}, 70, lyC1);
  List()[t].Freistanz = 11;
  // Picking nothing from the menu still leaves corner 2 remembered for the command run afterwards.
  CornerMenu(t, 2, "");
  // A keep-out track is not picked by the click; the remembered corner still counts.
  List()[t].Sperrflaeche = 1;
  ASSERT_TRUE(Run("split-track"));
  ASSERT_EQ(List().size(), 2u);
  // The original track keeps corners 0 to 2. The new track runs from the last corner back to
  // corner 2, so the two share (3000, -2000).
  EXPECT_EQ(List()[0].Punkte, (std::vector<TFloatPoint>{{1000, -1000}, {2000, -1000}, {3000, -2000}}));
  const TObjekt& n = List()[1];
  EXPECT_EQ(n.Typ, otLeiterbahn);
  EXPECT_EQ(n.Punkte, (std::vector<TFloatPoint>{{5000, -3000}, {4000, -2000}, {3000, -2000}}));
  // Width, layer and Sperrflaeche are taken over from the split track.
  EXPECT_EQ(n.Wert1, 70);
  EXPECT_EQ(n.Layer, lyC1);
  EXPECT_EQ(n.Sperrflaeche, 1);
  EXPECT_EQ(n.Freistanz, 33);
  EXPECT_EQ(Board().Undo.size(), 1u);
  ASSERT_TRUE(Run("undo"));
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].Punkte.size(), 5u);
}

// Grid size, the corner chosen, and the point that must be inserted before it.
struct AddCornerCase {
  double grid;
  int node;
  TFloatPoint expected;
};

class AddCornerTest : public CopyCommandsTest, public ::testing::WithParamInterface<AddCornerCase> {};

TEST_P(AddCornerTest, InsertsTheSnappedPointBeforeTheCorner) {
  const AddCornerCase& c = GetParam();
  ASSERT_TRUE(view.SetGrid(c.grid));
  const std::size_t t = AddTrack({{1000, -1000}, {2000, -1400}, {2600, -1400}});
  CornerMenu(t, c.node, "add-corner");
  const std::vector<TFloatPoint>& p = List()[t].Punkte;
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[static_cast<std::size_t>(c.node)], c.expected);
  // The chosen corner moves one place on, unchanged, behind the inserted point.
  EXPECT_EQ(p[static_cast<std::size_t>(c.node) + 1], (std::vector<TFloatPoint>{{1000, -1000}, {2000, -1400}, {2600, -1400}})[static_cast<std::size_t>(c.node)]);
  EXPECT_EQ(Board().Undo.size(), 1u);
}

// Snapping rounds to the nearest grid multiple. 746 / 127 ≈ 5.87 rounds to 6, giving 762. 1500 /
// 127 ≈ 11.81 rounds to 12, giving 1524. -1200 / 127 ≈ -9.45 rounds to -9, giving -1143.
INSTANTIATE_TEST_SUITE_P(Corners, AddCornerTest,
                         ::testing::Values(
                             // 2.54 mm left of and above (1000, -1000) is (746, -746), then snapped
                             AddCornerCase{127, 0, {762, -762}}, AddCornerCase{10, 0, {750, -750}},
                             AddCornerCase{1, 0, {746, -746}},
                             // the midpoint (1500, -1200) of corners 0 and 1, snapped
                             AddCornerCase{127, 1, {1524, -1143}}, AddCornerCase{1, 2, {2300, -1400}}));

TEST_F(CopyCommandsTest, RemoveAndSnapCorners) {
  ASSERT_TRUE(view.SetGrid(100));
  const std::size_t t = AddTrack({{1010, -1020}, {2030, -1040}, {3060, -1070}});
  // Only corner 1 snaps: (2030, -1040) becomes (2000, -1000).
  CornerMenu(t, 1, "corner-to-grid");
  EXPECT_EQ(List()[t].Punkte, (std::vector<TFloatPoint>{{1010, -1020}, {2000, -1000}, {3060, -1070}}));
  CornerMenu(t, 0, "remove-corner");
  EXPECT_EQ(List()[t].Punkte, (std::vector<TFloatPoint>{{2000, -1000}, {3060, -1070}}));
  // All corners snap, so (3060, -1070) becomes (3100, -1100). Each of the three commands is its
  // own undo step.
  CornerMenu(t, 1, "all-corners-to-grid");
  EXPECT_EQ(List()[t].Punkte, (std::vector<TFloatPoint>{{2000, -1000}, {3100, -1100}}));
  EXPECT_EQ(Board().Undo.size(), 3u);
  const std::size_t z = AddZone({{4000, -4000}, {5000, -4000}, {5000, -5000}, {4000, -5000}});
  // A four-corner zone can lose a corner and is left with three.
  CornerMenu(z, 3, "remove-corner");
  EXPECT_EQ(List()[z].Punkte.size(), 3u);
}

TEST_F(CopyCommandsTest, CornerMenuEnablesWhatTheCornerAllows) {
  const std::size_t two = AddTrack({{1000, -1000}, {2000, -1000}});
  const std::size_t three = AddTrack({{1000, -3000}, {2000, -3000}, {3000, -3000}});
  const std::size_t zone = AddZone({{4000, -4000}, {5000, -4000}, {5000, -5000}});
  struct Case {
    std::size_t element;
    int node;
    bool remove, split;
  };
  // A two-corner track and a three-corner zone cannot lose a corner. Any corner of a three-corner
  // track can be removed, but only its middle corner can split it.
  for (const Case& c : {Case{two, 0, false, false}, Case{three, 0, true, false}, Case{three, 1, true, true},
                        Case{three, 2, true, false}, Case{zone, 1, false, false}}) {
    CornerMenu(c.element, c.node, "");
    EXPECT_EQ(editor->CommandEnabled("remove-corner"), c.remove) << c.element << "/" << c.node;
    EXPECT_EQ(editor->CommandEnabled("split-track"), c.split) << c.element << "/" << c.node;
    EXPECT_TRUE(editor->CommandEnabled("add-corner"));
    EXPECT_TRUE(editor->CommandEnabled("corner-to-grid"));
    // A disabled command run anyway changes nothing.
    const std::size_t corners = List()[c.element].Punkte.size();
    if (!c.remove) {
      ASSERT_TRUE(Run("remove-corner"));
      EXPECT_EQ(List()[c.element].Punkte.size(), corners);
    }
  }
  // None of the menu openings or disabled runs left an undo step.
  EXPECT_TRUE(Board().Undo.empty());
  // The remembered corner is gone with its element.
  SelectOnly({zone});
  ASSERT_TRUE(Run("delete"));
  // Once the element with the remembered corner is deleted, the corner commands are disabled.
  EXPECT_FALSE(editor->CommandEnabled("add-corner"));
}

// --- Name ---

TEST_F(CopyCommandsTest, NameSetsTheTrimmedTextWithoutUndo) {
  const std::size_t a = AddPad(1000, -1000);
  const std::size_t b = AddPad(2000, -1000);
  const std::size_t c = AddPad(3000, -1000);
  List()[b].Name = "IC4";
  List()[c].Name = "R1";
  SelectOnly({a, b});
  dialogs.valueAnswer = "  R7 x ";
  ASSERT_TRUE(Run("name"));
  ASSERT_EQ(dialogs.entries.size(), 1u);
  EXPECT_EQ(dialogs.entries[0].Prompt, "Name:");
  // The dialog is prefilled with "IC4", b's name, although a comes first and has none.
  EXPECT_EQ(dialogs.entries[0].Text, "IC4");
  EXPECT_FALSE(dialogs.entries[0].NumberWanted());
  EXPECT_EQ(List()[a].Name, "R7 x");
  EXPECT_EQ(List()[b].Name, "R7 x");
  EXPECT_EQ(List()[c].Name, "R1");
  // Both ends are trimmed, and the change leaves no undo step but still sets project.Modified.
  EXPECT_TRUE(Board().Undo.empty());
  EXPECT_TRUE(project.Modified);

  dialogs.valueAnswer.reset();  // Cancel
  ASSERT_TRUE(Run("name"));
  EXPECT_EQ(List()[a].Name, "R7 x");
  // An answer of only spaces trims to empty and clears both names. The unmarked pad keeps "R1".
  dialogs.valueAnswer = "   ";
  ASSERT_TRUE(Run("name"));
  EXPECT_EQ(List()[a].Name, "");
  EXPECT_EQ(List()[b].Name, "");
  EXPECT_EQ(List()[c].Name, "R1");
}

// --- Reset solder mask ---

TEST_F(CopyCommandsTest, ResetSolderMaskAsksThenOpensCopperPadsOnlyWithoutUndo) {
  const std::size_t copperPad = AddPad(1000, -1000, lyC1);
  const std::size_t silkPad = AddPad(2000, -1000, lyS1);
  List().Add(CreateSmdPad({3000, -1000}, 100, 60, lyI1));
  const std::size_t smd = List().size() - 1;
  const std::size_t track = AddTrack({{1000, -2000}, {2000, -2000}});
  List()[copperPad].Loetstopp = 0;
  List()[silkPad].Loetstopp = 1;
  List()[track].Loetstopp = 1;

  // confirmAnswer is still false, so the question is declined. Nothing changes and no information
  // is shown.
  ASSERT_TRUE(Run("reset-solder-mask"));  // Cancel
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].second, "Corvane");
  EXPECT_NE(dialogs.questions[0].first.find("Continue?"), std::string::npos);
  EXPECT_TRUE(dialogs.informations.empty());
  EXPECT_EQ(List()[copperPad].Loetstopp, 0);
  EXPECT_EQ(List()[track].Loetstopp, 1);

  dialogs.confirmAnswer = true;
  ASSERT_TRUE(Run("reset-solder-mask"));
  // The copper pad, and the SMD pad on lyI1, get Loetstopp 1. The silkscreen pad and the track get
  // 0.
  EXPECT_EQ(List()[copperPad].Loetstopp, 1);
  EXPECT_EQ(List()[silkPad].Loetstopp, 0);
  EXPECT_EQ(List()[smd].Loetstopp, 1);
  EXPECT_EQ(List()[track].Loetstopp, 0);
  // The reset leaves no undo step but still repaints.
  EXPECT_TRUE(Board().Undo.empty());
  EXPECT_FALSE(last.Repaint.empty());
  ASSERT_EQ(dialogs.informations.size(), 1u);
  EXPECT_EQ(dialogs.informations[0].first, "The soldermask is resetted.");
}

// --- Enable rules ---

TEST_F(CopyCommandsTest, SelectionCommandsNeedASelection) {
  AddPad(1000, -1000);
  EXPECT_FALSE(editor->CommandEnabled("tile"));
  EXPECT_FALSE(editor->CommandEnabled("name"));
  EXPECT_TRUE(editor->CommandEnabled("delete-outside"));
  EXPECT_TRUE(editor->CommandEnabled("reset-solder-mask"));
  // Running the disabled tile command opens no dialog.
  ASSERT_TRUE(Run("tile"));
  EXPECT_EQ(dialogs.tileDialogs, 0);
  SelectOnly({0});
  EXPECT_TRUE(editor->CommandEnabled("tile"));
  EXPECT_TRUE(editor->CommandEnabled("name"));
  bool known = true;
  // "tile" takes no argument, so "tile 2" is not a known command.
  editor->Command("tile 2", &known);
  EXPECT_FALSE(known);
}

// --- The value-entry dialog's rule ---

TEST(ValueEntry, RangeAndText) {
  struct Case {
    double min, max;
    const char* text;
    bool accepted;
    double number;
  };
  // A comma is accepted as the decimal point, and leading spaces are allowed. Out-of-range text is
  // rejected but its number is still read. Trailing junk is ignored, so "12abc" gives 12, and text
  // with no digits gives 0. Empty text gives 0, which is rejected under a range of 1 to 5. A range
  // of 0 to 0 accepts anything.
  for (const Case& c : {Case{-360, 360, "22,5", true, 22.5}, Case{-360, 360, " -360", true, -360},
                        Case{-360, 360, "360.01", false, 360.01}, Case{-360, 360, "-400", false, -400},
                        Case{-360, 360, "12abc", true, 12}, Case{-360, 360, "abc", true, 0},
                        Case{1, 5, "", false, 0}, Case{0, 0, "any text", true, 0}}) {
    const TValueCheck check = CheckValueEntry({"Prompt", "", c.min, c.max}, c.text);
    EXPECT_EQ(check.Accepted, c.accepted) << c.text;
    EXPECT_DOUBLE_EQ(check.Number, c.number) << c.text;
    EXPECT_EQ(check.Message.empty(), c.accepted) << c.text;
  }
  // The message shows both bounds, each followed by a space.
  EXPECT_EQ(CheckValueEntry({"Rotational angle [°]", "", -360, 360}, "500").Message,
            "The value must be -360 ... 360 .");
  EXPECT_EQ(ValueRangeMessage(0.5, 1000000), "The value must be 0.5 ... 1000000 .");
  EXPECT_EQ(ShortestDecimal(22.5), "22.5");
  EXPECT_EQ(ShortestDecimal(0.1), "0.1");
  // Negative zero is printed as "0".
  EXPECT_EQ(ShortestDecimal(-0.0), "0");
}

}  // namespace
}  // namespace corvane::test
