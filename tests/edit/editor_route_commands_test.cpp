/*
 * Checks the editor's routing commands against a fixture board with a recording host. The tests
 * cover the Test-mode click that selects connected copper, the command that drops rubberband
 * connections already joined by copper, how deleting a pad updates its partners' lists, the host's
 * busy and information calls, and the route-all run with its undo step and cancel. Connections are
 * written straight into each element's Luftlinien list, and results are read back from that list,
 * the selection, the host's records and the board's undo stack. RouteAllCommand builds a board
 * with two crossing connections so that the layer setting decides how many of them can be routed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/element_ops.h"
#include "drc/drc_check.h"
#include "editor_fixture.h"

namespace corvane::test {
namespace {

// Adds helpers for writing and reading the rubberband lists by list index. The fixture's own
// editor and host serve every command.
class RouteCommands : public EditorFixture {
 protected:

  // Makes the connection symmetric by appending each element's Id to the other's list. Nothing
  // checks for duplicates, so calling it twice for the same pair adds the pair twice.
  void Connect(std::size_t a, std::size_t b) {
    List()[a].Luftlinien.push_back(List()[b].Id());
    List()[b].Luftlinien.push_back(List()[a].Id());
  }
  // Returns the list by value, so a later edit of the board does not change a result already
  // taken.
  std::vector<ObjRef> Partners(std::size_t i) { return List()[i].Luftlinien; }
  ObjRef Id(std::size_t i) { return List()[i].Id(); }
};

// Track b ends at (3000,-3000), where track other starts, but other lies on C2. The first click
// therefore selects only a and b, which shows that the search follows touching copper on one layer
// only.
TEST_F(RouteCommands, TestClickSelectsTheConnectedCopperUntilTheNextClickOrMode) {
  const std::size_t a = AddTrack({{1000, -1000}, {3000, -1000}}, 50, lyC1);
  const std::size_t b = AddTrack({{3000, -1000}, {3000, -3000}}, 50, lyC1);
  const std::size_t other = AddTrack({{3000, -3000}, {5000, -3000}}, 50, lyC2);
  AddTrack({{1000, -5000}, {3000, -5000}}, 50, lyC1);
  TObjekt& keepOut = List()[AddTrack({{6000, -1000}, {8000, -1000}}, 50, lyC1)];
  keepOut.Sperrflaeche = 1;
  editor->SelectMode(ToolMode::Test);
  Click(2000, -1000);
  // Selected() returns indices in list order, so the vector {a, b} also checks that order.
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{a, b})) << "the C2 track touches but on another layer";
  Click(4000, -3000);
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{other}));
  // The keep-out track lies under this click, yet it is not selected; the click only clears the
  // previous result.
  Click(7000, -1000);
  EXPECT_TRUE(Selected().empty()) << "keep-out: only deselects";
  // This click selects a and b again, so the following empty-space click has something to clear.
  Click(2000, -1000);
  Click(12000, -8000);
  EXPECT_TRUE(Selected().empty()) << "nothing under the pointer: only deselects";
  Click(2000, -1000);
  editor->SelectMode(ToolMode::Edit);
  EXPECT_TRUE(Selected().empty()) << "the result goes with the mode";
}

// The counts refer to list entries, and each connection counts once at each end. Before the
// command the pairs a-b, c-d and a-c give 6 entries. The track joins a and b, so 2 entries go, and
// a:{c}, c:{d,a}, d:{c} leave 4. Marking d shows that an existing selection does not limit the
// command and is cleared afterwards.
TEST_F(RouteCommands, RemoveConnectionsDropsJoinedPairsAndReportsBothEnds) {
  const std::size_t a = AddPad(1000, -1000), b = AddPad(4000, -1000);
  const std::size_t c = AddPad(1000, -4000), d = AddPad(4000, -4000);
  Connect(a, b);
  Connect(c, d);
  Connect(a, c);
  AddTrack({{1000, -1000}, {4000, -1000}});  // joins a and b only
  List()[d].Markiert = 1;
  EXPECT_TRUE(editor->CommandEnabled("remove-connections"));
  editor->Command("remove-connections");
  ASSERT_EQ(host.informations.size(), 1u);
  EXPECT_EQ(host.informations[0].first, "2 connections (rubberbands) removed.\n4 connections (rubberbands) remaining.");
  EXPECT_EQ(host.informations[0].second, "Corvane");
  EXPECT_EQ(Partners(a), (std::vector<ObjRef>{Id(c)}));
  EXPECT_TRUE(Partners(b).empty());
  // The order {d, a} follows the order of the Connect calls for c, so removing a pair does not
  // reorder the entries that remain.
  EXPECT_EQ(Partners(c), (std::vector<ObjRef>{Id(d), Id(a)}));
  EXPECT_TRUE(Selected().empty());

  // Undo brings back a's entries in their original order {b, c}, not just the same set.
  editor->Command("undo");
  EXPECT_EQ(Partners(a), (std::vector<ObjRef>{Id(b), Id(c)}));
  EXPECT_EQ(Partners(b), (std::vector<ObjRef>{Id(a)}));
}

TEST_F(RouteCommands, RemoveConnectionsEnabledOnlyWithAConnection) {
  const std::size_t a = AddPad(1000, -1000), b = AddPad(4000, -1000);
  EXPECT_FALSE(editor->CommandEnabled("remove-connections"));
  Connect(a, b);
  EXPECT_TRUE(editor->CommandEnabled("remove-connections"));
  AddTrack({{1000, -1000}, {4000, -1000}});
  editor->Command("remove-connections");
  ASSERT_FALSE(host.informations.empty());
  // With one joined pair, both of its entries go: 2 removed and 0 remaining. After that the
  // command is disabled again.
  EXPECT_EQ(host.informations.back().first, "2 connections (rubberbands) removed.\n0 connections (rubberbands) remaining.");
  EXPECT_FALSE(editor->CommandEnabled("remove-connections"));
}

// The same pad removal is run through three commands. The delete-outside case places a outside the
// board and leaves it unselected.
TEST_F(RouteCommands, DeletedPadLeavesItsPartnersListsAndUndoRestoresBothSides) {
  struct Case {
    const char* command;
    bool outside;  // the pad lies outside the board instead of being selected
  };
  for (const Case& c : {Case{"delete", false}, Case{"cut", false}, Case{"delete-outside", true}}) {
    // The case starts at this index, so the remaining pads b and d end up at first and first + 1
    // after a is gone.
    const std::size_t first = List().size();
    const std::size_t a = c.outside ? AddPad(-3000, 2000) : AddPad(1000, -1000);
    const std::size_t b = AddPad(4000, -1000), d = AddPad(1000, -4000);
    Connect(a, b);
    Connect(d, a);
    Connect(b, d);
    const ObjRef idA = Id(a), idB = Id(b), idD = Id(d);
    if (!c.outside) List()[a].Markiert = 1;
    editor->Command(c.command);
    ASSERT_EQ(List().size(), first + 2) << c.command;
    // After the removal each remaining pad refers only to the other one; a has left both lists.
    EXPECT_EQ(List()[first].Luftlinien, (std::vector<ObjRef>{idD})) << c.command;
    EXPECT_EQ(List()[first + 1].Luftlinien, (std::vector<ObjRef>{idB})) << c.command;
    editor->Command("undo");
    ASSERT_EQ(List().size(), first + 3) << c.command;
    // After undo, elements are found by Id rather than by index, and each list must match the
    // order Connect built: a:{b,d}, b:{a,d}, d:{a,b}.
    EXPECT_EQ(List().Find(idA)->Luftlinien, (std::vector<ObjRef>{idB, idD})) << c.command;
    EXPECT_EQ(List().Find(idB)->Luftlinien, (std::vector<ObjRef>{idA, idD})) << c.command;
    EXPECT_EQ(List().Find(idD)->Luftlinien, (std::vector<ObjRef>{idA, idB})) << c.command;
    // Clears the marks and erases from the end, so the next case starts with the same list size
    // and no stale selection.
    for (TObjekt& e : List()) e.Markiert = 0;
    while (List().size() > first) List().Erase(List().size() - 1);
  }
}

TEST_F(RouteCommands, TestClickAndRemoveConnectionsKeepTheHostBusyMeanwhile) {
  const std::size_t a = AddPad(1000, -1000), b = AddPad(4000, -1000);
  Connect(a, b);
  AddTrack({{1000, -1000}, {4000, -1000}});
  editor->SelectMode(ToolMode::Test);
  Click(2000, -1000);
  // Each operation wraps its work in exactly one busy-on, busy-off pair. A click on empty space
  // still produces a pair.
  EXPECT_EQ(host.busy, (std::vector<bool>{true, false}));
  // The selection holds the two pads and the track that joins them.
  EXPECT_EQ(Selected().size(), 3u);
  Click(12000, -8000);
  EXPECT_EQ(host.busy, (std::vector<bool>{true, false, true, false})) << "also a click on nothing";
  host.busy.clear();
  editor->Command("remove-connections");
  EXPECT_EQ(host.busy, (std::vector<bool>{true, false}));
  ASSERT_EQ(host.informations.size(), 1u);
  // The host records the busy state at the moment of each information box. false shows that the
  // box is shown only after busy ends.
  EXPECT_EQ(host.busyWhenInformed, (std::vector<bool>{false})) << "the box comes after the busy time";
}

// In both modes the first click must leave the mode unchanged, so that the right button alone
// causes the return to Edit.
TEST_F(RouteCommands, RightButtonReturnsFromTestAndAutorouteToEdit) {
  const std::size_t a = AddTrack({{1000, -1000}, {3000, -1000}});
  for (ToolMode mode : {ToolMode::Test, ToolMode::Autoroute}) {
    editor->SelectMode(mode);
    Click(2000, -1000);
    ASSERT_EQ(editor->Mode(), mode);
    Click(2000, -1000, kNoMods, vbRight);
    EXPECT_EQ(editor->Mode(), ToolMode::Edit);
    EXPECT_EQ(List()[a].Markiert, 0) << "the test result goes with the mode";
  }
}


// Route all on a board whose two SMD connections on C2 cross and reach the
// board's edges (no way around): one layer routes one of them, both layers
// with vias route both.
class RouteAllCommand : public RouteCommands {
 protected:
  // Four SMD pads on C2 sit at the board's edges. The top-bottom and left-right connections cross
  // near the middle, and the C1 track at x=3000 spans y=-3000 to -7000 across the left-right line.
  void SetUp() override {
    project.View.AktiverLayer = lyC2;
    top = AddSmd(8040, -120);
    bottom = AddSmd(8040, -9880);
    left = AddSmd(120, -5000);
    right = AddSmd(15880, -5000);
    Connect(top, bottom);
    Connect(left, right);
    AddTrack({{3000, -3000}, {3000, -7000}}, 50, lyC1);  // foreign copper on C1
  }
  // Returns the index of the pad just appended.
  std::size_t AddSmd(float x, float y) {
    List().Add(CreateSmdPad({x, y}, 100, 100, lyC2));
    return List().size() - 1;
  }
  // The copper clearance of the check with the router's distance.
  std::vector<TDrcViolation> Violations() {
    // Turns off every rule except copper clearance, whose limit becomes the router's distance, and
    // checks the whole board window.
    TDrcRules rules = DefaultDrcRules();
    rules.On.fill(false);
    rules.Set(TDrcRule::Copper, true);
    rules.SetLimit(TDrcRule::Copper, host.routeAll.Distance);
    return RunDrc(Board(), project.LayerState(), rules, DrcBoardWindow(Board())).Violations;
  }
  std::size_t CountOf(uint8_t typ) {
    std::size_t n = 0;
    for (const TObjekt& e : List()) n += e.Typ == typ ? 1 : 0;
    return n;
  }

  std::size_t top = 0, bottom = 0, left = 0, right = 0;
};

// Both connections get routed, and the two vias let them cross. Each autorouted track records the
// first pad of its pair (top or left) as RouteStart.
TEST_F(RouteAllCommand, BothLayersRouteEverythingCleanInOneUndoStep) {
  host.routeAll.BothLayers = true;
  const std::size_t before = List().size();
  ASSERT_TRUE(editor->CommandEnabled("route-all"));
  editor->Command("route-all");
  EXPECT_EQ(host.routeStatus, "2 of 2 connections routed");
  ASSERT_EQ(host.informations.size(), 1u);
  EXPECT_EQ(host.informations[0].first, "2 of 2 connections routed.\n2 vias, 1 passes.");
  EXPECT_EQ(host.progress, (std::vector<std::string>{"Route all", "end"}));
  EXPECT_EQ(host.busy, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Partners(top).empty());
  EXPECT_TRUE(Partners(left).empty());
  EXPECT_EQ(CountOf(otLoetauge), 2u);  // the vias
  for (const TObjekt& e : List()) {
    if (e.Typ == otLoetauge) {
      EXPECT_TRUE(IsThroughPad(e));
    }
    if (e.Typ == otLeiterbahn && e.Autoroute) {
      EXPECT_TRUE(e.RouteStart == Id(top) || e.RouteStart == Id(left));
    }
  }
  EXPECT_TRUE(Selected().empty());
  // The whole run, tracks and vias together, forms a single undo step. One undo therefore removes
  // everything and restores both rubberband pairs.
  EXPECT_EQ(Board().Undo.size(), 1u);
  EXPECT_TRUE(Violations().empty());

  editor->Command("undo");
  EXPECT_EQ(List().size(), before);
  EXPECT_EQ(Partners(top), (std::vector<ObjRef>{Id(bottom)}));
  EXPECT_EQ(Partners(right), (std::vector<ObjRef>{Id(left)}));
  EXPECT_EQ(CountOf(otLoetauge), 0u);
}

// On one layer only top-bottom is routed. The report gives pad centres in hundredths of a
// millimetre with the sign of y dropped: x=120 prints as 1.20, x=15880 as 158.80 and y=-5000 as
// 50.00.
TEST_F(RouteAllCommand, OneLayerLeavesTheCrossingOneSelectedAndListed) {
  editor->Command("route-all");
  EXPECT_EQ(host.routeStatus, "1 of 2 connections routed");
  ASSERT_EQ(host.informations.size(), 1u);
  EXPECT_EQ(host.informations[0].first,
            "1 of 2 connections routed.\n0 vias, 2 passes.\nNot routed (pad centres in mm):\n1.20/50.00 - 158.80/50.00");
  // The unrouted pair keeps its rubberband and is left selected.
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{left, right}));
  EXPECT_EQ(Partners(left), (std::vector<ObjRef>{Id(right)}));
  EXPECT_TRUE(Partners(top).empty());
  for (const TObjekt& e : List()) {
    if (e.Typ == otLeiterbahn && e.Autoroute) {
      EXPECT_EQ(e.Layer, lyC2);
    }
  }
  EXPECT_TRUE(Violations().empty());
}

// Cancelling at the second step discards the partial routing, records no undo step and shows no
// information, yet the progress still ends with "end".
TEST_F(RouteAllCommand, CancelLeavesTheBoardAsItWas) {
  host.routeAll.BothLayers = true;
  host.cancelAtStep = 2;
  const std::size_t before = List().size();
  editor->Command("route-all");
  EXPECT_EQ(List().size(), before);
  EXPECT_EQ(Partners(top), (std::vector<ObjRef>{Id(bottom)}));
  EXPECT_TRUE(Board().Undo.empty());
  EXPECT_TRUE(host.informations.empty());
  EXPECT_EQ(host.progress, (std::vector<std::string>{"Route all", "end"}));
}

// Selecting both left and right limits the run to their connection, so it reports 1 of 1 and
// top-bottom keeps its rubberband.
TEST_F(RouteAllCommand, SelectedPadsLimitTheRunToTheirConnections) {
  host.routeAll.BothLayers = true;
  List()[left].Markiert = List()[right].Markiert = 1;
  editor->Command("route-all");
  EXPECT_EQ(host.routeStatus, "1 of 1 connections routed");
  EXPECT_TRUE(Partners(left).empty());
  EXPECT_EQ(Partners(top), (std::vector<ObjRef>{Id(bottom)}));
}

}  // namespace
}  // namespace corvane::test
