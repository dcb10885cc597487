// The pair to route and resolving an autorouted track.

#include <gtest/gtest.h>

#include "geom/element_create.h"
#include "route/autoroute.h"
#include "route_test_util.h"

namespace corvane {
namespace {

using test::AddPad;
using test::Connect;
using test::RouteBoard;

// Three rubber bands join p0 to p1, p2 to p3 and p2 to p1. With nothing selected no pair is found.
TEST(FindRoutePair, FirstSelectedPadWithASelectedPartner) {
  TPlatine board = RouteBoard();
  const ObjRef p0 = AddPad(board, 1000, -1000, lyC2), p1 = AddPad(board, 2000, -1000, lyC2);
  const ObjRef p2 = AddPad(board, 3000, -1000, lyC2), p3 = AddPad(board, 4000, -1000, lyC2);
  Connect(board, p0, p1);
  Connect(board, p2, p3);
  Connect(board, p2, p1);
  EXPECT_FALSE(FindRoutePair(board.Elemente));
  // p0 is selected but its partner is not; p1 is selected with p0 unselected
  // and p2 selected: its first selected partner is p2.
  board.Elemente.Find(p0)->Markiert = 1;
  EXPECT_FALSE(FindRoutePair(board.Elemente));
  board.Elemente.Find(p0)->Markiert = 0;
  board.Elemente.Find(p1)->Markiert = 1;
  board.Elemente.Find(p2)->Markiert = 1;
  board.Elemente.Find(p3)->Markiert = 1;
  const auto pair = FindRoutePair(board.Elemente);
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->first, p1);
  EXPECT_EQ(pair->second, p2);
}

// Members initialise in declaration order, so the board exists before pads A and B are added. The
// constructor adds a selected plain track and a selected track built by RoutedTrack from a found
// two-corner result between B and A. It stores their ids in `other` and `track`.
struct ResolveBoard {
  TPlatine board = RouteBoard();
  ObjRef a = AddPad(board, 1000, -1000, lyC2);
  ObjRef b = AddPad(board, 2000, -1000, lyC2);
  ObjRef other = 0;
  ObjRef track = 0;
  ResolveBoard() {
    TObjekt plain = CreateTrack(40, lyC2);
    plain.Punkte = {{0, 0}, {100, 0}};
    plain.Markiert = 1;
    other = board.Elemente.Add(std::move(plain)).Id();
    TRouteResult r;
    r.Found = true;
    r.Corners = {{2000, -1000}, {1000, -1000}};
    TObjekt routed = RoutedTrack(r, test::Params(), a, b);
    routed.Markiert = 1;
    track = board.Elemente.Add(std::move(routed)).Id();
  }
};

// The plan picks the autorouted track, not the selected plain one. Applying it deletes only that
// track and makes each pad the other's sole rubber band.
TEST(Resolve, BothPadsPresentRestoresTheRubberBandAndDeletesTheTrack) {
  ResolveBoard f;
  const auto plan = PlanResolve(f.board.Elemente);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->Track, static_cast<std::size_t>(f.board.Elemente.IndexOf(f.track)));
  EXPECT_TRUE(plan->RestoreRubberBand);
  ApplyResolve(f.board.Elemente, *plan);
  EXPECT_FALSE(f.board.Elemente.Contains(f.track));
  EXPECT_TRUE(f.board.Elemente.Contains(f.other));
  EXPECT_EQ(f.board.Elemente.Find(f.a)->Luftlinien, std::vector<ObjRef>{f.b});
  EXPECT_EQ(f.board.Elemente.Find(f.b)->Luftlinien, std::vector<ObjRef>{f.a});
}

// After B is erased the plan keeps the track and only sets Autoroute to 0. A gets no rubber band
// back.
TEST(Resolve, AMissingPadOnlyClearsTheAutorouteFlag) {
  ResolveBoard f;
  f.board.Elemente.Erase(static_cast<std::size_t>(f.board.Elemente.IndexOf(f.b)));
  const auto plan = PlanResolve(f.board.Elemente);
  ASSERT_TRUE(plan);
  EXPECT_FALSE(plan->RestoreRubberBand);
  ApplyResolve(f.board.Elemente, *plan);
  const TObjekt* t = f.board.Elemente.Find(f.track);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Autoroute, 0);
  EXPECT_TRUE(f.board.Elemente.Find(f.a)->Luftlinien.empty());
}

// Only the plain track stays selected, so there is nothing to resolve.
TEST(Resolve, NothingWithoutASelectedAutoroutedTrack) {
  ResolveBoard f;
  f.board.Elemente.Find(f.track)->Markiert = 0;
  EXPECT_FALSE(PlanResolve(f.board.Elemente));
}

}  // namespace
}  // namespace corvane
