// Build group, Split group and Select by name.

#include <gtest/gtest.h>

#include "edit/commands_groups.h"
#include "edit/editor_fixture.h"

namespace corvane::test {
namespace {

using Groups = std::vector<int32_t>;

class GroupCommandsTest : public EditorFixture {
 protected:
  // Clears every selection flag first, so the listed indices become the whole selection.
  void Select(std::initializer_list<std::size_t> indices) {
    for (TObjekt& e : List()) e.Markiert = 0;
    for (std::size_t i : indices) List()[i].Markiert = 1;
  }
};

// Each group command appends a new id, one above the highest in use, at the end of Gruppen, the
// outermost place. Ungroup removes the outermost group of the selection. Every command is one undo
// step.
TEST_F(GroupCommandsTest, NestedGroupsAndBack) {
  // An unrelated group 6 makes the new ids 7 and 8.
  const std::size_t other = AddPad(9000, -9000);
  List()[other].Gruppen = {6};
  const std::size_t a = AddPad(1000, -1000), b = AddPad(2000, -1000), c = AddPad(3000, -1000);
  const std::size_t d = AddPad(4000, -1000);

  Select({a, b, c});
  editor->Command("group");
  for (std::size_t i : {a, b, c}) EXPECT_EQ(List()[i].Gruppen, Groups({7})) << i;
  EXPECT_TRUE(List()[d].Gruppen.empty());

  Select({a, b, c, d});
  editor->Command("group");
  // The new id 8 goes after 7, so a, b and c keep their inner group and d, ungrouped before, gets
  // only 8.
  for (std::size_t i : {a, b, c}) EXPECT_EQ(List()[i].Gruppen, Groups({7, 8})) << i;
  EXPECT_EQ(List()[d].Gruppen, Groups({8}));

  // a to d are still selected; only their outermost group 8 goes, and the unselected pad keeps
  // group 6.
  editor->Command("ungroup");
  for (std::size_t i : {a, b, c}) EXPECT_EQ(List()[i].Gruppen, Groups({7})) << i;
  EXPECT_TRUE(List()[d].Gruppen.empty());
  EXPECT_EQ(List()[other].Gruppen, Groups({6}));
  EXPECT_EQ(Board().Undo.size(), 3u);

  // Undo reverses only the last step, the ungroup, which restores group 8.
  editor->Command("undo");
  EXPECT_EQ(List()[d].Gruppen, Groups({8}));
}

// a {3, 5} and b {5} share outermost group 5, so they are one unit and building a group does
// nothing.
TEST_F(GroupCommandsTest, BuildGroupLeavesOneUnitAlone) {
  const std::size_t a = AddPad(1000, -1000), b = AddPad(2000, -1000);
  List()[a].Gruppen = {3, 5};
  List()[b].Gruppen = {5};
  Select({a, b});
  EXPECT_FALSE(editor->CommandEnabled("group"));
  // BuildGroup runs inside a change opened by Begin; it reports false for a single unit, and
  // committing the unchanged change records no undo step.
  auto change = editor->Begin();
  EXPECT_FALSE(BuildGroup(*change));
  change->Commit();
  EXPECT_EQ(List()[a].Gruppen, Groups({3, 5}));
  EXPECT_EQ(List()[b].Gruppen, Groups({5}));
  EXPECT_TRUE(Board().Undo.empty());
}

// SelectedUnits lists index groups, one per unit, in the list order of each unit's first member.
// Group 2 is opened at a, so c joins it ahead of b, giving {a, c} before {b}.
TEST_F(GroupCommandsTest, SelectedUnitsFollowTheOutermostGroupInListOrder) {
  const std::size_t a = AddPad(1000, -1000), b = AddPad(2000, -1000), c = AddPad(3000, -1000);
  const std::size_t d = AddPad(4000, -1000), e = AddPad(5000, -1000), f = AddPad(6000, -1000);
  List()[a].Gruppen = {2};
  List()[c].Gruppen = {1, 2};  // inner group 1 does not split the unit
  List()[d].Gruppen = {2};     // not selected: not part of the unit
  List()[f].Gruppen = {4};
  Select({a, b, c, e, f});
  const std::vector<std::vector<std::size_t>> units = SelectedUnits(List());
  EXPECT_EQ(units, (std::vector<std::vector<std::size_t>>{{a, c}, {b}, {e}, {f}}));
}

struct NameCase {
  const char* name;
  std::vector<std::size_t> selected;
};

// The name must match exactly, including case and spaces, and "R" matches nothing. Earlier
// selected elements are deselected. mate shares r1's group but is not added. Selecting records no
// undo step.
TEST_F(GroupCommandsTest, SelectByNameIsExactAndDoesNotExtendToGroups) {
  const std::size_t r1 = AddPad(1000, -1000), lower = AddPad(2000, -1000), mate = AddPad(3000, -1000);
  const std::size_t second = AddPad(4000, -1000), blank = AddPad(5000, -1000), before = AddPad(6000, -1000);
  List()[r1].Name = "R1";
  List()[lower].Name = "r1";
  List()[second].Name = "R1";
  List()[blank].Name = "R1 X";
  List()[r1].Gruppen = List()[mate].Gruppen = {4};
  const NameCase cases[] = {
      {"R1", {r1, second}},
      {"r1", {lower}},
      {"R1 X", {blank}},
      {"R", {}},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    Select({before, mate});
    bool handled = false;
    editor->Command(std::string("select-name ") + c.name, &handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(Selected(), c.selected);
  }
  EXPECT_TRUE(Board().Undo.empty());
}

TEST_F(GroupCommandsTest, SelectAllTakesVisibleElementsWithTheirWholeGroups) {
  // The toggle leaves S2 hidden, as the expected selection shows.
  ASSERT_TRUE(project.ToggleLayerVisible(lyS2));
  const std::size_t shown = AddPad(1000, -1000, lyC2), hiddenMate = AddPad(2000, -1000, lyS2);
  AddPad(3000, -1000, lyS2);  // hidden, no group
  const std::size_t lone = AddPad(4000, -1000, lyC1);
  List()[shown].Gruppen = List()[hiddenMate].Gruppen = {2};
  editor->Command("select-all");
  // hiddenMate lies on hidden S2 but is taken along with its visible group mate; the ungrouped pad
  // on S2 is left out.
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{shown, hiddenMate, lone}));
  EXPECT_TRUE(Board().Undo.empty());
}

TEST_F(GroupCommandsTest, ElementMenuOffersTheNameOfTheClickedElement) {
  const std::size_t clicked = AddPad(2000, -2000), twin = AddPad(6000, -2000), other = AddPad(9000, -2000);
  List()[clicked].Name = List()[twin].Name = "R1";
  List()[other].Name = "R2";
  // menuAnswers sets the item the host picks when a menu is shown, so the right-click below both
  // shows the menu and runs the chosen command.
  host.menuAnswers = {"select-name R1"};
  Click(2000, -2000, kNoMods, vbRight);
  ASSERT_EQ(host.menus.size(), 1u);
  bool offered = false;
  // The last item with this command decides whether it counts as offered.
  for (const TMenuItem& item : host.menus[0])
    if (item.Command == "select-name R1") offered = item.Enabled;
  EXPECT_TRUE(offered);
  // Choosing the item selects every element named R1, the clicked pad and its twin, but not R2.
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{clicked, twin}));
}

}  // namespace
}  // namespace corvane::test
