#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"

namespace corvane::test {
namespace {

class RouteCommands : public EditorFixture {
 protected:

  void Connect(std::size_t a, std::size_t b) {
    List()[a].Luftlinien.push_back(List()[b].Id());
    List()[b].Luftlinien.push_back(List()[a].Id());
  }
  std::vector<ObjRef> Partners(std::size_t i) { return List()[i].Luftlinien; }
  ObjRef Id(std::size_t i) { return List()[i].Id(); }
};

TEST_F(RouteCommands, TestClickSelectsTheConnectedCopperUntilTheNextClickOrMode) {
  const std::size_t a = AddTrack({{1000, -1000}, {3000, -1000}}, 50, lyC1);
  const std::size_t b = AddTrack({{3000, -1000}, {3000, -3000}}, 50, lyC1);
  const std::size_t other = AddTrack({{3000, -3000}, {5000, -3000}}, 50, lyC2);
  AddTrack({{1000, -5000}, {3000, -5000}}, 50, lyC1);
  TObjekt& keepOut = List()[AddTrack({{6000, -1000}, {8000, -1000}}, 50, lyC1)];
  keepOut.Sperrflaeche = 1;
  editor->SelectMode(ToolMode::Test);
  Click(2000, -1000);
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{a, b})) << "the C2 track touches but on another layer";
  Click(4000, -3000);
  EXPECT_EQ(Selected(), (std::vector<std::size_t>{other}));
  Click(7000, -1000);
  EXPECT_TRUE(Selected().empty()) << "keep-out: only deselects";
  Click(2000, -1000);
  Click(12000, -8000);
  EXPECT_TRUE(Selected().empty()) << "nothing under the pointer: only deselects";
  Click(2000, -1000);
  editor->SelectMode(ToolMode::Edit);
  EXPECT_TRUE(Selected().empty()) << "the result goes with the mode";
}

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
  EXPECT_EQ(Partners(c), (std::vector<ObjRef>{Id(d), Id(a)}));
  EXPECT_TRUE(Selected().empty());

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
  EXPECT_EQ(host.informations.back().first, "2 connections (rubberbands) removed.\n0 connections (rubberbands) remaining.");
  EXPECT_FALSE(editor->CommandEnabled("remove-connections"));
}

TEST_F(RouteCommands, DeletedPadLeavesItsPartnersListsAndUndoRestoresBothSides) {
  for (const char* command : {"delete", "cut"}) {
    const std::size_t first = List().size();
    const std::size_t a = AddPad(1000, -1000), b = AddPad(4000, -1000), c = AddPad(1000, -4000);
    Connect(a, b);
    Connect(c, a);
    Connect(b, c);
    const ObjRef idA = Id(a), idB = Id(b), idC = Id(c);
    List()[a].Markiert = 1;
    editor->Command(command);
    ASSERT_EQ(List().size(), first + 2) << command;
    EXPECT_EQ(List()[first].Luftlinien, (std::vector<ObjRef>{idC})) << command;
    EXPECT_EQ(List()[first + 1].Luftlinien, (std::vector<ObjRef>{idB})) << command;
    editor->Command("undo");
    ASSERT_EQ(List().size(), first + 3) << command;
    EXPECT_EQ(List().Find(idA)->Luftlinien, (std::vector<ObjRef>{idB, idC})) << command;
    EXPECT_EQ(List().Find(idB)->Luftlinien, (std::vector<ObjRef>{idA, idC})) << command;
    EXPECT_EQ(List().Find(idC)->Luftlinien, (std::vector<ObjRef>{idA, idB})) << command;
    for (TObjekt& e : List()) e.Markiert = 0;
    while (List().size() > first) List().Erase(List().size() - 1);
  }
}

}  // namespace
}  // namespace corvane::test
