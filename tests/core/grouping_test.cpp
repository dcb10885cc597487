/*
 * Tests how group ids are chosen, how selected elements are grouped and ungrouped, and how old
 * version-1 group numbers become groups. Each element's Gruppen is a list of nested ids whose last
 * entry is the outermost group. The random test compares ConvertVersion1Groups with
 * ConvertVersion1GroupsLiterally, a reference that calls GroupSelection once per element and
 * clears the selection after each call. Because of that order, elements selected before the
 * conversion join the first group it forms.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/element_ops.h"
#include "core/grouping.h"

namespace corvane {
namespace {

// Builds one C1 track per id list, in order, so index i of the list holds the i-th group list
// given.
ElementList ListWithGroups(std::initializer_list<std::vector<int32_t>> groups) {
  ElementList list;
  for (const auto& g : groups) {
    TObjekt e;
    e.Typ = otLeiterbahn;
    e.Layer = lyC1;
    e.Gruppen = g;
    list.Add(std::move(e));
  }
  return list;
}

// An empty list and ungrouped elements both give 1; for {9, 3} and {7} the outermost ids are 3 and
// 7, so the result is 7 + 1 = 8.
TEST(NewGroupId, IsOnePastTheLargestOutermostId) {
  EXPECT_EQ(NewGroupId(ElementList{}), 1);
  EXPECT_EQ(NewGroupId(ListWithGroups({{}, {}})), 1);
  // Only the outermost (last) id counts.
  EXPECT_EQ(NewGroupId(ListWithGroups({{9, 3}, {7}})), 8);
}

TEST(GroupSelection, Rules) {
  struct Case {
    const char* what;
    std::vector<std::vector<int32_t>> groups;
    std::vector<int> selected;
    bool grouped;
  } cases[] = {
      {"one selected element", {{}, {}}, {0}, false},
      {"already share the outermost id", {{4}, {2, 4}, {}}, {0, 1}, false},
      {"two ungrouped", {{}, {}, {7}}, {0, 1}, true},
      {"different outermost ids", {{4}, {5}}, {0, 1}, true},
      {"grouped and ungrouped", {{4}, {}}, {0, 1}, true},
  };
  // Each case builds its own list, reads the id a new group would get before grouping, and then
  // expects exactly the selected elements to have gained that id as their new outermost entry when
  // grouping happens, with every other list left as it was.
  for (const Case& c : cases) {
    ElementList list;
    for (const auto& g : c.groups) {
      TObjekt e;
      e.Typ = otLeiterbahn;
      e.Gruppen = g;
      list.Add(std::move(e));
    }
    for (int i : c.selected) list[i].Markiert = 1;
    const int32_t expectedId = NewGroupId(list);
    std::vector<std::vector<int32_t>> before;
    for (const TObjekt& e : list) before.push_back(e.Gruppen);
    EXPECT_EQ(GroupSelection(list), c.grouped) << c.what;
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::vector<int32_t> want = before[i];
      if (c.grouped && list[i].Markiert) want.push_back(expectedId);
      EXPECT_EQ(list[i].Gruppen, want) << c.what << " element " << i;
    }
  }
}

TEST(GroupSelection, TwoUngroupedWhenLargestIsSevenGetEight) {
  ElementList list = ListWithGroups({{}, {}, {7}});
  list[0].Markiert = list[1].Markiert = 1;
  ASSERT_TRUE(GroupSelection(list));
  EXPECT_EQ(list[0].Gruppen, std::vector<int32_t>{8});
  EXPECT_EQ(list[1].Gruppen, std::vector<int32_t>{8});
}

TEST(UngroupSelection, RemovesOnlyTheOutermostIdOfSelected) {
  // Element 2 shares the outermost id 2 but is not selected, so it keeps it.
  ElementList list = ListWithGroups({{1, 2}, {2}, {2}});
  list[0].Markiert = list[1].Markiert = 1;
  UngroupSelection(list);
  EXPECT_EQ(list[0].Gruppen, std::vector<int32_t>{1});
  EXPECT_TRUE(list[1].Gruppen.empty());
  EXPECT_EQ(list[2].Gruppen, std::vector<int32_t>{2});
}

TEST(ConvertVersion1Groups, OldNumbersBecomeOneGroupEach) {
  ElementList list = ListWithGroups({{}, {}, {}, {}, {}});
  // The numbers 5, 0, 5, 3, 3 are traced as follows: the two 5s become group 1 and the two 3s
  // become group 2, so new ids follow first appearance, and 0 means no group.
  const int16_t old[] = {5, 0, 5, 3, 3};
  for (std::size_t i = 0; i < list.size(); ++i) list[i].AltGruppe = old[i];
  ConvertVersion1Groups(list);
  EXPECT_EQ(list[0].Gruppen, std::vector<int32_t>{1});
  EXPECT_TRUE(list[1].Gruppen.empty());
  EXPECT_EQ(list[2].Gruppen, std::vector<int32_t>{1});
  EXPECT_EQ(list[3].Gruppen, std::vector<int32_t>{2});
  EXPECT_EQ(list[4].Gruppen, std::vector<int32_t>{2});
  for (const TObjekt& e : list) EXPECT_EQ(e.Markiert, 0);
  // Every element except the last has its old number cleared.
  for (std::size_t i = 0; i + 1 < list.size(); ++i) EXPECT_EQ(list[i].AltGruppe, 0);
}

// Only element 0 carries an old number, so its pass selects a single element, and GroupSelection
// makes no group from one element.
TEST(ConvertVersion1Groups, ALoneOldNumberMakesNoGroup) {
  ElementList list = ListWithGroups({{}, {}});
  list[0].AltGruppe = 4;
  ConvertVersion1Groups(list);
  EXPECT_TRUE(list[0].Gruppen.empty());
  EXPECT_TRUE(list[1].Gruppen.empty());
}

// The conversion as a pass per element: select the element and every later
// one with its old number, group the selection, clear the selection.
void ConvertVersion1GroupsLiterally(ElementList& list) {
  // The last element is never visited; by then any partner with its number was already grouped
  // with an earlier element and had its own number cleared.
  if (list.size() < 2) return;
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    TObjekt& e = list[i];
    if (e.AltGruppe == 0) continue;
    // The scan starts at i, so earlier elements with the same number are not selected again; their
    // passes have already run.
    for (std::size_t j = i; j < list.size(); ++j)
      if (j == i || list[j].AltGruppe == e.AltGruppe) list[j].Markiert = 1;
    GroupSelection(list);
    // The selection is cleared only after grouping, so any element marked before the conversion
    // ends up in the first group formed.
    for (TObjekt& x : list) x.Markiert = 0;
    e.AltGruppe = 0;
  }
}

TEST(ConvertVersion1Groups, SameResultAsAPassPerElementOnRandomLists) {
  // A fixed seed makes every round repeatable, so a failing round number points at the same list
  // on every run.
  std::mt19937 random(20261213);
  for (int round = 0; round < 400; ++round) {
    const int n = static_cast<int>(random() % 40);
    const int numbers = 1 + static_cast<int>(random() % 8);  // few numbers: groups of many elements
    ElementList list, expected;
    for (int i = 0; i < n; ++i) {
      TObjekt e;
      e.Typ = otLeiterbahn;
      // About one element in three has no old number.
      e.AltGruppe = random() % 3 == 0 ? 0 : static_cast<int16_t>(1 + random() % numbers);
      // Some elements come grouped already (sharing ids or not), a few selected.
      const int ids = static_cast<int>(random() % 3);
      // Zero to two existing ids from 1 to 4, so elements often already share an outermost id.
      for (int k = 0; k < ids; ++k) e.Gruppen.push_back(1 + static_cast<int32_t>(random() % 4));
      e.Markiert = random() % 10 == 0;
      expected.Add(TObjekt(e));
      list.Add(std::move(e));
    }
    ConvertVersion1GroupsLiterally(expected);
    ConvertVersion1Groups(list);
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i].Gruppen, expected[i].Gruppen) << "round " << round << " element " << i;
      EXPECT_EQ(list[i].AltGruppe, expected[i].AltGruppe) << "round " << round << " element " << i;
      EXPECT_EQ(list[i].Markiert, expected[i].Markiert) << "round " << round << " element " << i;
    }
  }
}

}  // namespace
}  // namespace corvane
