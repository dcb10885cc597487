/*
 * Tests the undo and redo of a board's element list. Each test runs TBoardChange commands: a
 * change opens on a board and a TUndoControl, edits the list through Append, Insert, Modify,
 * Remove, RemoveIf or Move, and then either commits one step onto board.Undo or cancels. The tests
 * then call Undo and Redo and check the list and the sizes of board.Undo and board.Redo. Other
 * cases cover the depth limit on TUndoControl, element identities, selection, suppression, the
 * memory a step holds and the project-level calls. A randomized test compares every step with
 * whole-list snapshots.
 */
#include "core/undo.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/element_ops.h"

namespace corvane {
namespace {

// Builds a pad on layer lyC1 whose two points lie one unit either side of x, so each pad can be
// told apart by its X alone.
TObjekt Pad(float x) {
  TObjekt e;
  e.Typ = otLoetauge;
  e.Layer = lyC1;
  e.X = x;
  e.Punkte = {{x - 1, 0}, {x + 1, 0}};
  return e;
}

// The X of every element, in list order: the state the tests compare.
std::vector<float> Xs(const ElementList& list) {
  std::vector<float> xs;
  for (const TObjekt& e : list) xs.push_back(e.X);
  return xs;
}

// One changing command: an element appended.
void Change(TPlatine& board, const TUndoControl& control, float x) {
  // A change opened on the board with the control; its Commit pushes one step whose depth and
  // suppression come from the control.
  TBoardChange change(board, control);
  change.Append(std::make_unique<TObjekt>(Pad(x)));
  change.Commit();
}

// With depth 1, two appends leave one step. Undo takes the list from [1, 2] to [1]; the second
// Undo finds the stack empty and leaves [1] untouched.
TEST(UndoTest, DepthOneKeepsOnlyTheLastStep) {
  TPlatine board;
  TUndoControl control;
  control.SetUndoDepth(1);
  Change(board, control, 1);
  Change(board, control, 2);
  EXPECT_TRUE(Undo(board, false));
  EXPECT_EQ(Xs(board.Elemente), (std::vector<float>{1}));
  EXPECT_FALSE(Undo(board, false));
  EXPECT_EQ(Xs(board.Elemente), (std::vector<float>{1}));
}

TEST(UndoTest, DefaultDepthFiftyRefusesTheFiftyFirstUndo) {
  TPlatine board;
  TUndoControl control;
  ASSERT_EQ(control.UndoDepth(), 50);
  // Sixty commits against a depth of 50 drop the ten oldest steps, so fifty undos stop at the list
  // after change 10, that is pads 1 to 10.
  for (int i = 1; i <= 60; ++i) Change(board, control, static_cast<float>(i));
  EXPECT_EQ(board.Undo.size(), 50u);
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(Undo(board, false)) << "undo " << i + 1;
  EXPECT_EQ(board.Elemente.size(), 10u);  // the state after the 10th change
  EXPECT_EQ(board.Elemente.back().X, 10.0f);
  EXPECT_FALSE(Undo(board, false));
  EXPECT_EQ(board.Elemente.size(), 10u);
}

TEST(UndoTest, LoweringTheDepthTrimsTheStackAtTheNextSnapshot) {
  TPlatine board;
  TUndoControl control;
  for (int i = 1; i <= 10; ++i) Change(board, control, static_cast<float>(i));
  // The stack still holds ten steps here; the test checks its size only after the next commit,
  // when it is 3.
  control.SetUndoDepth(3);
  Change(board, control, 11);
  EXPECT_EQ(board.Undo.size(), 3u);
  // The newest three steps are kept: undoing changes 11, 10 and 9.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Undo(board, false));
  // Eleven pads minus three undone appends leave 8, and no fourth step remains.
  EXPECT_FALSE(Undo(board, false));
  EXPECT_EQ(board.Elemente.size(), 8u);
}

TEST(UndoTest, UndoDepthIsClampedToOneToFifty) {
  struct Case {
    int set, expected;
  } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {25, 25}, {50, 50}, {51, 50}};
  // Values below 1 (0, -5) become 1, 51 becomes 50, and values in range are kept as set.
  for (const Case& c : cases) {
    TUndoControl control;
    control.SetUndoDepth(c.set);
    EXPECT_EQ(control.UndoDepth(), c.expected) << c.set;
  }
}

TEST(UndoTest, RedoRestoresAndAChangeEmptiesIt) {
  TPlatine board;
  TUndoControl control;
  Change(board, control, 1);
  Change(board, control, 2);
  ASSERT_TRUE(Undo(board, false));
  ASSERT_TRUE(Undo(board, false));
  // Two undos empty the list and move both steps onto the redo stack.
  EXPECT_TRUE(board.Elemente.empty());
  EXPECT_EQ(board.Redo.size(), 2u);
  ASSERT_TRUE(Redo(board, false));
  EXPECT_EQ(Xs(board.Elemente), (std::vector<float>{1}));
  // Redo moves one step back from the redo stack to the undo stack.
  EXPECT_EQ(board.Undo.size(), 1u);

  // A new commit after an undo clears the redo stack, so the undone append of pad 2 can no longer
  // come back.
  Change(board, control, 7);
  EXPECT_TRUE(board.Redo.empty());
  EXPECT_FALSE(Redo(board, false));
  EXPECT_EQ(Xs(board.Elemente), (std::vector<float>{1, 7}));
}

TEST(UndoTest, NothingHappensWhileATrackIsBeingDrawn) {
  TPlatine board;
  TUndoControl control;
  Change(board, control, 1);
  // With true as the second argument, Undo returns false and changes neither the list nor either
  // stack.
  EXPECT_FALSE(Undo(board, true));
  EXPECT_EQ(board.Elemente.size(), 1u);
  EXPECT_EQ(board.Undo.size(), 1u);
  EXPECT_TRUE(board.Redo.empty());
  ASSERT_TRUE(Undo(board, false));
  // Redo refuses in the same way, so the step undone just before stays on the redo stack.
  EXPECT_FALSE(Redo(board, true));
  EXPECT_TRUE(board.Elemente.empty());
  EXPECT_EQ(board.Redo.size(), 1u);
}

TEST(UndoTest, NothingIsSelectedAfterUndoOrRedo) {
  TPlatine board;
  TUndoControl control;
  // Both pads start selected through Markiert = 1.
  board.Elemente.Add(Pad(1)).Markiert = 1;
  board.Elemente.Add(Pad(2)).Markiert = 1;
  {
    TBoardChange change(board, control);
    // Removing index 0 shifts pad 2 to index 0, so Modify(0) edits pad 2.
    change.Remove(0);
    change.Modify(0).X = 5;
    change.Commit();
  }
  ASSERT_TRUE(Undo(board, false));
  ASSERT_EQ(board.Elemente.size(), 2u);
  // Undo clears Markiert on every element, including the one it brings back.
  for (const TObjekt& e : board.Elemente) EXPECT_EQ(e.Markiert, 0);
  // One element is selected by hand so the test can show that Redo clears it too.
  board.Elemente[0].Markiert = 1;
  ASSERT_TRUE(Redo(board, false));
  for (const TObjekt& e : board.Elemente) EXPECT_EQ(e.Markiert, 0);
  ASSERT_TRUE(Undo(board, false));
  for (const TObjekt& e : board.Elemente) EXPECT_EQ(e.Markiert, 0);
}

TEST(UndoTest, ReferencesSurviveUndoAndRedoOfChangedAndRemovedElements) {
  TPlatine board;
  TUndoControl control;
  TObjekt& a = board.Elemente.Add(Pad(1));
  TObjekt& b = board.Elemente.Add(Pad(2));
  // Luftlinien hold element ids (ObjRef), not positions, so they do not need updating when
  // positions shift.
  a.Luftlinien = {b.Id()};
  b.Luftlinien = {a.Id()};
  TObjekt track;
  track.Typ = otLeiterbahn;
  track.Layer = lyC1;
  track.Punkte = {{1, 0}, {2, 0}};
  track.Autoroute = 1;
  track.RouteStart = a.Id();
  track.RouteEnde = b.Id();
  board.Elemente.Add(std::move(track));
  // The ids are kept so that after Undo the restored elements can be checked to be the very same
  // elements.
  const ObjRef idA = a.Id(), idB = b.Id();

  // A moved, B deleted (A loses its connection), the track changed.
  {
    TBoardChange change(board, control);
    // Modify returns the element itself, and it is edited in place inside the open change.
    TObjekt& movedA = change.Modify(0);
    movedA.X = 99;
    movedA.Luftlinien.clear();
    // Removing B moves the track from index 2 to index 1, which is why Modify(1) edits the track.
    change.Remove(1);
    change.Modify(1).Punkte.push_back({3, 0});
    ASSERT_TRUE(change.Commit());
  }
  ASSERT_EQ(board.Elemente.size(), 2u);

  ASSERT_TRUE(Undo(board, false));
  ASSERT_EQ(board.Elemente.size(), 3u);
  // Elements keep their identities, so references hold without remapping.
  EXPECT_EQ(board.Elemente[0].Id(), idA);
  // Because the ids are the same, IndexOf finds each link partner at its old position: A's link
  // resolves to 1 and B's to 0.
  EXPECT_EQ(board.Elemente[1].Id(), idB);
  EXPECT_EQ(board.Elemente[0].X, 1.0f);
  EXPECT_EQ(board.Elemente.IndexOf(board.Elemente[0].Luftlinien.at(0)), 1);
  EXPECT_EQ(board.Elemente.IndexOf(board.Elemente[1].Luftlinien.at(0)), 0);
  EXPECT_EQ(board.Elemente.IndexOf(board.Elemente[2].RouteEnde), 1);
  // The track has its two original points again, not the three the change gave it.
  EXPECT_EQ(board.Elemente[2].Punkte.size(), 2u);

  ASSERT_TRUE(Redo(board, false));
  ASSERT_EQ(board.Elemente.size(), 2u);
  EXPECT_EQ(board.Elemente[0].X, 99.0f);
  EXPECT_TRUE(board.Elemente[0].Luftlinien.empty());
  EXPECT_EQ(board.Elemente[1].Punkte.size(), 3u);
  // After Redo the track sits at index 1, and its RouteStart still resolves to A at index 0.
  EXPECT_EQ(board.Elemente.IndexOf(board.Elemente[1].RouteStart), 0);
}

TEST(UndoTest, CancelPutsTheListBackAndLeavesBothStacks) {
  TPlatine board;
  TUndoControl control;
  Change(board, control, 1);
  Change(board, control, 2);
  // After this undo the list is [1], with one step on each stack.
  ASSERT_TRUE(Undo(board, false));  // one step on each stack
  board.Elemente.Add(Pad(3));
  board.Elemente.Add(Pad(4));
  // These are the ids of pads 1, 3 and 4, which the cancel must keep in this order.
  const std::vector<ObjRef> ids = {board.Elemente[0].Id(), board.Elemente[1].Id(), board.Elemente[2].Id()};
  {
    TBoardChange change(board, control);
    change.Modify(1).X = 30;
    change.Append(std::make_unique<TObjekt>(Pad(5)));
    change.Move(0, 2);
    // The predicate runs on the list as the earlier edits left it, including the X of 30 set on
    // index 1.
    change.RemoveIf([](const TObjekt& e) { return e.X > 3.5f; });
    change.Insert(0, std::make_unique<TObjekt>(Pad(6)));
    // Cancel undoes every edit of the open change: the list is again [1, 3, 4] with the same ids,
    // and neither stack is touched.
    change.Cancel();
  }
  EXPECT_EQ(Xs(board.Elemente), (std::vector<float>{1, 3, 4}));
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(board.Elemente[i].Id(), ids[i]);
  EXPECT_EQ(board.Undo.size(), 1u);
  EXPECT_EQ(board.Redo.size(), 1u);
  // An open change that goes out of scope cancels as well.
  {
    // The change is destroyed without Commit or Cancel, and the removed pad comes back.
    TBoardChange change(board, control);
    change.Remove(0);
  }
  EXPECT_EQ(board.Elemente.size(), 3u);
  EXPECT_EQ(board.Redo.size(), 1u);
}

// Content of an element that undo must restore: what the file stores, with
// references given as list positions.
std::string Describe(const ElementList& list, const TObjekt& e) {
  // Fields are joined with ':' and list items end in ';' or ',', so lists of different lengths
  // cannot produce the same string.
  std::string s = std::to_string(e.Typ) + ":" + std::to_string(e.X) + "," + std::to_string(e.Y) + ":" +
                  std::to_string(e.Layer) + ":" + std::to_string(e.Freistanz) + ":";
  for (const TFloatPoint& p : e.Punkte) s += std::to_string(p.x) + "/" + std::to_string(p.y) + ";";
  s += ":";
  for (int32_t g : e.Gruppen) s += std::to_string(g) + ",";
  s += ":";
  for (ObjRef r : e.Luftlinien) s += std::to_string(list.IndexOf(r)) + ",";
  return s;
}

std::vector<std::string> Describe(const ElementList& list) {
  std::vector<std::string> d;
  for (const TObjekt& e : list) d.push_back(Describe(list, e));
  return d;
}

// The literal rule as the oracle: a deep snapshot of the whole list before
// every command. Random commands of every kind of change; undoing all of
// them must give each earlier state, redoing all of them each later one.
TEST(UndoTest, StepsGiveTheSameStatesAsWholeSnapshots) {
  // The fixed seed makes the command sequence the same on every run.
  std::mt19937 rng(7);
  TPlatine board;
  TUndoControl control;
  for (int i = 0; i < 20; ++i) board.Elemente.Add(Pad(static_cast<float>(i)));
  // Draws uniformly from 0 to n-1. n must be at least 1, and each case below checks the list size
  // before it calls pick.
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  // states[0] is the starting list, and each recorded command appends the list after it, so
  // states[s] is the board after step s.
  std::vector<std::vector<std::string>> states{Describe(board.Elemente)};
  for (int command = 0; command < 40; ++command) {
    TBoardChange change(board, control);
    const int edits = 1 + static_cast<int>(pick(5));
    for (int k = 0; k < edits; ++k) {
      // The list is fetched again for each edit because the earlier edits change its size.
      ElementList& list = change.List();
      switch (pick(6)) {
        case 0:
          if (!list.empty()) change.Modify(pick(list.size())).X += 1000;
          break;
        case 1: {
          if (list.size() < 2) break;
          const std::size_t i = pick(list.size()), j = pick(list.size());
          if (i == j) break;
          // A connection between two elements, recorded on both.
          change.Modify(i).Luftlinien.push_back(list[j].Id());
          // Both ends get the link, as the comment above says, so undo must restore both elements.
          change.Modify(j).Luftlinien.push_back(list[i].Id());
          break;
        }
        // A pad inserted by command c has X = -c, so it cannot be confused with the starting pads
        // 0 to 19.
        case 2: change.Insert(pick(list.size() + 1), std::make_unique<TObjekt>(Pad(-1.0f * command))); break;
        case 3:
          if (!list.empty()) change.Remove(pick(list.size()));
          break;
        case 4: {
          const float cut = static_cast<float>(pick(40));
          // Removes the elements whose X lies strictly between cut and cut+3, with cut between 0
          // and 39. The range may match nothing.
          change.RemoveIf([&](const TObjekt& e) { return e.X > cut && e.X < cut + 3; });
          break;
        }
        case 5:
          if (list.size() > 1) change.Move(pick(list.size()), pick(list.size()));
          break;
      }
    }
    // Commit returns false when the command changed nothing, so only recorded steps add a
    // snapshot.
    if (change.Commit()) states.push_back(Describe(board.Elemente));
  }
  // Requires at least 30 of the 40 commands to change something. Forty commands stay under the
  // default depth of 50, so no step is dropped.
  ASSERT_GT(states.size(), 30u);
  // Undo walks from the last state back to states[0], one snapshot per step. Redo then walks
  // forward over the same snapshots.
  for (std::size_t s = states.size() - 1; s > 0; --s) {
    ASSERT_TRUE(Undo(board, false));
    ASSERT_EQ(Describe(board.Elemente), states[s - 1]) << "after undoing step " << s;
  }
  EXPECT_FALSE(Undo(board, false));
  for (std::size_t s = 1; s < states.size(); ++s) {
    ASSERT_TRUE(Redo(board, false));
    ASSERT_EQ(Describe(board.Elemente), states[s]) << "after redoing step " << s;
  }
}

TEST(UndoTest, AStepHoldsOnlyWhatItChanged) {
  TPlatine board;
  TUndoControl control;
  for (int i = 0; i < 1000; ++i) {
    TObjekt track;
    track.Typ = otLeiterbahn;
    track.Punkte.assign(50, TFloatPoint{static_cast<float>(i), 0});
    board.Elemente.Add(std::move(track));
  }
  for (int i = 0; i < 50; ++i) {
    TBoardChange change(board, control);
    // Each of the fifty commands moves a different track, index i.
    change.Modify(static_cast<std::size_t>(i)).X += 10;
    change.Commit();
  }
  std::size_t bytes = 0;
  // The bound is fifty times one element plus its 50 points plus 256 bytes of slack. Copying the
  // whole list for each step would take about 1000 tracks per step.
  for (const TUndoStep& step : board.Undo) bytes += step.MemoryBytes();
  // Fifty steps of one track each: about fifty tracks, not fifty boards.
  EXPECT_LT(bytes, 50 * (sizeof(TObjekt) + 50 * sizeof(TFloatPoint) + 256));
}

// Appends one pad; returns whether a step was recorded.
bool Recorded(TPlatine& board, const TUndoControl& control) {
  TBoardChange change(board, control);
  change.Append(std::make_unique<TObjekt>(Pad(1)));
  return change.Commit();
}

TEST(UndoTest, SuppressionKeepsChangesWithoutStepsAndNests) {
  TPlatine board;
  TUndoControl control;
  {
    // Suppression nests: the inner guard ending does not end the outer one.
    TUndoSuppression outer(&control);
    {
      TUndoSuppression inner(&control);
      EXPECT_FALSE(Recorded(board, control));
    }
    EXPECT_TRUE(control.Suppressed());
    EXPECT_FALSE(Recorded(board, control));
  }
  EXPECT_FALSE(control.Suppressed());
  EXPECT_TRUE(board.Undo.empty());
  // Both appends happened, even though no step was recorded for them.
  EXPECT_EQ(board.Elemente.size(), 2u);
  EXPECT_TRUE(Recorded(board, control));
  // A guard made with a null control changes nothing, so the next commit is recorded.
  TUndoSuppression none(nullptr);  // no control: nothing to switch
  EXPECT_TRUE(Recorded(board, control));
  // A change that changed nothing records nothing.
  TBoardChange empty(board, control);
  // A change that edits nothing returns false from Commit and adds no step.
  EXPECT_FALSE(empty.Commit());
  EXPECT_EQ(board.Undo.size(), 2u);
}

TEST(UndoTest, ProjectLevelActsOnTheActiveBoardAndMarksModified) {
  TProject project;
  project.NewProject(1);
  // The added second board is the active one here, as the step landing on Boards()[1] shows.
  project.AddBoard("Second");
  TUndoControl control;
  ASSERT_TRUE(Recorded(project.ActiveBoard(), control));
  EXPECT_EQ(project.Boards()[1].Undo.size(), 1u);
  EXPECT_TRUE(project.Boards()[0].Undo.empty());

  project.Modified = false;  // as after a save
  // The project-level Undo sets Modified only when it actually undoes a step. The failed Undo
  // below leaves Modified false.
  ASSERT_TRUE(Undo(project, false));
  EXPECT_TRUE(project.Modified);
  project.Modified = false;
  EXPECT_FALSE(Undo(project, false));
  EXPECT_FALSE(project.Modified);
  ASSERT_TRUE(Redo(project, false));
  EXPECT_TRUE(project.Modified);
}

}  // namespace
}  // namespace corvane
