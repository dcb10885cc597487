/*
 * Tests the paste path: copying the selection into the clipboard, then PasteClipboard inside a
 * committed TBoardChange. The checks cover where the copies land, which elements end up selected,
 * how pad connections and group ids are remapped, and that undo removes the paste.
 * AppendMovedCopies is tested on its own to show the group offset before compaction.
 * SelectionAreaWithPartners is tested separately on a plain list.
 */
#include "edit/paste.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/clipboard.h"
#include "core/element_ops.h"
#include "geom/element_create.h"

namespace corvane {
namespace {

// A circular pad on C1 at height -1000, optionally placed in the given groups.
TObjekt Pad(float x, std::vector<int32_t> groups = {}) {
  TObjekt p = CreatePad({x, -1000}, lyC1, psCircular, 20, 50);
  p.Gruppen = std::move(groups);
  return p;
}

// A horizontal track 100 long at height -500, starting at x.
TObjekt Track(float x, std::vector<int32_t> groups = {}) {
  TObjekt t = CreateTrack(25, lyC1);
  t.Punkte = {{x, -500}, {x + 100, -500}};
  t.Gruppen = std::move(groups);
  return t;
}

struct PasteTest : ::testing::Test {
  void SetUp() override { project.NewProject(1); }
  ElementList& List() { return project.ActiveElements(); }
  // Clears every mark first, so exactly the listed indices end up selected.
  void Select(std::initializer_list<std::size_t> indices) {
    for (TObjekt& e : List()) e.Markiert = 0;
    for (std::size_t i : indices) List()[i].Markiert = 1;
  }
  // One paste as its own change of the board.
  TPasteResult Paste(double dx, double dy) {
    // Each paste gets its own change, committed at once, so one paste yields exactly one undo
    // entry, as the first test checks.
    TBoardChange change(project.ActiveBoard(), undo);
    const TPasteResult r = PasteClipboard(change, clipboard, dx, dy, project.LayerState());
    change.Commit();
    return r;
  }
  TProject project;
  TUndoControl undo;
  TZwischenablage clipboard;
};

TEST_F(PasteTest, CopiesAreMovedSelectedAndUndoable) {
  // AltGruppe is set on the original only; the pasted copy must come out with 0.
  List().Add(Pad(1000)).AltGruppe = 5;
  List().Add(Track(2000));
  Select({0, 1});
  CopySelection(List(), clipboard);
  const TPasteResult r = Paste(300, -200);
  // First is the list index of the first copy: it is 2 because the two originals come first.
  EXPECT_EQ(r.First, 2u);
  EXPECT_EQ(r.Count, 2u);
  ASSERT_EQ(List().size(), 4u);
  EXPECT_EQ(List()[0].Markiert, 0);
  EXPECT_EQ(List()[1].Markiert, 0);
  EXPECT_EQ(List()[2].Markiert, 1);
  EXPECT_EQ(List()[3].Markiert, 1);
  // The pad moves from (1000, -1000) to (1300, -1200) after the offset (300, -200).
  EXPECT_EQ(List()[2].X, 1300.0f);
  EXPECT_EQ(List()[2].Y, -1200.0f);
  EXPECT_EQ(List()[2].AltGruppe, 0);
  EXPECT_EQ(List()[3].Punkte[0], (TFloatPoint{2300, -700}));
  ASSERT_TRUE(r.Area.has_value());
  // The area covers whole copies: the pad's left edge is 1300 - 50 = 1250 and the track's right
  // end is 2100 + 300 = 2400.
  EXPECT_LE(r.Area->left, 1250);
  EXPECT_GE(r.Area->right, 2400);
  // The clipboard stays as it was and can be pasted again.
  EXPECT_EQ(clipboard[0].X, 1000.0f);
  // Pasting neither moves the clipboard contents nor marks them as copied.
  EXPECT_EQ(clipboard[0].Kopiert, 0);

  ASSERT_EQ(project.ActiveBoard().Undo.size(), 1u);
  ASSERT_TRUE(Undo(project, false));
  EXPECT_EQ(List().size(), 2u);
}

TEST_F(PasteTest, ConnectionsSurviveBetweenCopiedPadsOnly) {
  TObjekt& a = List().Add(Pad(0));
  TObjekt& b = List().Add(Pad(500));
  // The connections refer to ids, so the copies need new ids mapped between them.
  a.Luftlinien = {b.Id()};
  b.Luftlinien = {a.Id()};

  Select({0, 1});
  CopySelection(List(), clipboard);
  Paste(0, -3000);
  ASSERT_EQ(List().size(), 4u);
  // Each copy links to the other copy, not back to an original.
  ASSERT_EQ(List()[2].Luftlinien.size(), 1u);
  EXPECT_EQ(List().IndexOf(List()[2].Luftlinien[0]), 3);
  ASSERT_EQ(List()[3].Luftlinien.size(), 1u);
  EXPECT_EQ(List().IndexOf(List()[3].Luftlinien[0]), 2);
  // The originals still join each other only.
  EXPECT_EQ(List().IndexOf(List()[0].Luftlinien.at(0)), 1);

  // A lone pad is pasted without its partner, so its connection is dropped.
  Select({0});
  CopySelection(List(), clipboard);
  Paste(0, 3000);
  ASSERT_EQ(List().size(), 5u);
  EXPECT_TRUE(List()[4].Luftlinien.empty());
}

TEST_F(PasteTest, GroupIdsAreShiftedByTheNewGroupIdBeforeCompaction) {
  // Largest outermost id 7 on the board; the clipboard holds two elements of group 3.
  List().Add(Track(0, {7}));
  clipboard.Add(Track(100, {3}));
  clipboard.Add(Track(200, {3}));
  TBoardChange change(project.ActiveBoard(), undo);
  // The clipboard's group 3 is offset by the new group id: NewGroupId gives 8 for a largest id of
  // 7, so 3 + 8 = 11.
  AppendMovedCopies(change, clipboard, 0, 0, NewGroupId(List()), true);
  EXPECT_EQ(List()[1].Gruppen, (std::vector<int32_t>{11}));
  EXPECT_EQ(List()[2].Gruppen, (std::vector<int32_t>{11}));
}

TEST_F(PasteTest, PastedGroupIsCompactedAndNotGroupedAgain) {
  // Groups 1 to 7 are taken, so the pasted group starts at 3 + 8 = 11.
  for (int32_t id = 1; id <= 7; ++id) List().Add(Track(100.0f * id, {id}));
  clipboard.Add(Track(0, {3}));
  clipboard.Add(Track(50, {3}));
  Paste(0, 0);
  ASSERT_EQ(List().size(), 9u);
  // 3 + 8 = 11; compaction closes the gap 8..10 to give 8; no further group.
  EXPECT_EQ(List()[7].Gruppen, (std::vector<int32_t>{8}));
  EXPECT_EQ(List()[8].Gruppen, (std::vector<int32_t>{8}));
  EXPECT_EQ(List()[6].Gruppen, (std::vector<int32_t>{7}));
}

TEST_F(PasteTest, UngroupedElementsBecomeOneNewGroup) {
  List().Add(Track(0, {1}));
  // Elements with no group get the next free id, 2, after the board's group 1.
  clipboard.Add(Track(100));
  clipboard.Add(Pad(200));
  Paste(0, 0);
  ASSERT_EQ(List().size(), 3u);
  EXPECT_EQ(List()[1].Gruppen, (std::vector<int32_t>{2}));
  EXPECT_EQ(List()[2].Gruppen, (std::vector<int32_t>{2}));
  EXPECT_EQ(List()[0].Gruppen, (std::vector<int32_t>{1}));
}

TEST_F(PasteTest, EmptyClipboardPastesNothing) {
  List().Add(Track(0));
  const TPasteResult r = Paste(10, 10);
  EXPECT_EQ(r.Count, 0u);
  EXPECT_FALSE(r.Area.has_value());
  // With nothing pasted the committed change records no undo step.
  EXPECT_TRUE(project.ActiveBoard().Undo.empty());
  EXPECT_EQ(List().size(), 1u);
}

TEST(SelectionAreaTest, IncludesPartnersOfSelectedPads) {
  ElementList list;
  TObjekt& a = list.Add(CreatePad({0, 0}, lyC1, psCircular, 20, 50));
  TObjekt& b = list.Add(CreatePad({5000, 0}, lyC1, psCircular, 20, 50));
  a.Luftlinien = {b.Id()};
  b.Luftlinien = {a.Id()};
  list.Add(CreatePad({-9000, 0}, lyC1, psCircular, 20, 50));  // not a partner
  const TLayerState state;
  // With nothing selected there is no area at all.
  EXPECT_FALSE(SelectionAreaWithPartners(list, state).has_value());
  a.Markiert = 1;
  const auto area = SelectionAreaWithPartners(list, state);
  ASSERT_TRUE(area.has_value());
  // Selecting only a also pulls in its partner b: the area runs from -50 to 5050 using each pad's
  // 50 extent. The unlinked pad at -9000 stays out.
  EXPECT_EQ(area->left, -50);
  EXPECT_EQ(area->right, 5050);
}

}  // namespace
}  // namespace corvane
