// Remove connections and the Test mode through `corvane-cli edit`: the counts
// message on standard output as one line, the test result as the selection.
#include <gtest/gtest.h>

#include <string>

#include "core/project.h"
#include "edit_cli_fixture.h"
#include "geom/element_create.h"

namespace corvane {
namespace {

// Four C2 pads stand at the corners of a 3000-unit square, indices 0 to 3 as A, B, C, D;
// rubberbands join A-B and C-D, and a track at index 4 runs from A to B.
class RouteCli : public test_support::EditCliTest {
 protected:
  void SetUp() override {
    EditCliTest::SetUp();
    TProject p;
    p.NewProject(1);
    ElementList& list = p.ActiveElements();
    auto pad = [&](float x, float y) { return list.Add(CreatePad({x, y}, lyC2, psCircular, 30, 90)).Id(); };
    const ObjRef a = pad(1000, -1000), b = pad(4000, -1000), c = pad(1000, -4000), d = pad(4000, -4000);
    // Rubberbands are stored on both pads, each holding the other's id.
    auto connect = [&](ObjRef x, ObjRef y) {
      list.Find(x)->Luftlinien.push_back(y);
      list.Find(y)->Luftlinien.push_back(x);
    };
    connect(a, b);
    connect(c, d);
    TObjekt track = CreateTrack(50, lyC2);
    track.Punkte = {{1000, -1000}, {4000, -1000}};
    list.Add(std::move(track));
    WriteBoard(p);
  }
};

TEST_F(RouteCli, RemoveConnectionsPrintsItsCountsOnOneLine) {
  const test_support::CliOutcome r = Run("do remove-connections\nprint undo\ndo remove-connections\nprint undo\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "2 connections (rubberbands) removed. 2 connections (rubberbands) remaining.\n1 0\n"
            "0 connections (rubberbands) removed. 2 connections (rubberbands) remaining.\n1 0\n");
}

TEST_F(RouteCli, TestModeClickSelectsTheConnectedCopper) {
  const test_support::CliOutcome r =
      Run("mode test\nclick 2500 -1000\nprint selection\nclick 1000 -4000\nprint selection\nmode edit\nprint selection\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // The click at 2500,-1000 hits the track, so pads A, B and the track are selected (0 1 4); pad C
  // has no copper to D, so only 2 is selected; the edit mode prints an empty selection.
  EXPECT_EQ(r.out, "0 1 4\n2\n\n");
}

}  // namespace
}  // namespace corvane
