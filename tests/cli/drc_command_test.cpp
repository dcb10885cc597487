// corvane-cli drc on small boards with known violations: the lines, the
// rules switched off or given other limits, the window, the board, the
// language, and the exit status of damaged files and bad usage.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "edit_cli_fixture.h"
#include "geom/element_create.h"

namespace corvane {
namespace {

class DrcCommandTest : public test_support::EditCliTest {
 protected:
  // Board 0: three pads on C1, each breaking one drill rule and no other.
  // Board 1: one pad whose drill is too small. The file's active board is 0.
  void SetUp() override {
    EditCliTest::SetUp();
    project.NewProject(1);
    AddPad(0, {1000, -1000}, 10, 60);   // drill 0.20 mm < 0.30: "Drilling too small"
    AddPad(0, {3000, -1000}, 500, 600);  // drill 10 mm > 8: "Drilling too big"
    AddPad(0, {5000, -1000}, 30, 40);    // ring 0.10 mm < 0.20: "Annular ring too small"
    project.AddBoard("Second");
    AddPad(1, {2000, -2000}, 5, 60);
    project.SwitchBoard(0);
    WriteBoard(project);
  }

  void AddPad(std::size_t board, TFloatPoint centre, double drillRadius, double outerRadius) {
    project.Boards()[board].Elemente.Add(CreatePad(centre, lyC1, psCircular, drillRadius, outerRadius));
  }

  test_support::CliOutcome Drc(const std::string& args, const std::string& file = "board.lay") const {
    const std::string command = std::string(CORVANE_CLI) + " drc " + Path(file) + " " + args + " >" +
                                Path("out.txt") + " 2>" + Path("err.txt");
    const int raw = std::system(command.c_str());
    test_support::CliOutcome r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Slurp(dir_ / "out.txt");
    r.err = Slurp(dir_ / "err.txt");
    return r;
  }

  TProject project;
};

const std::string kSmall = "Drilling too small\t1\t970\t-1030\t1030\t-970\n";  // grown by 20 per side
const std::string kBig = "Drilling too big\t1\t2500\t-1500\t3500\t-500\n";
const std::string kRing = "Annular ring too small\t1\t4960\t-1040\t5040\t-960\n";

TEST_F(DrcCommandTest, ListsEachViolationWithItsLayerAndMarkerThenTheCount) {
  const test_support::CliOutcome r = Drc("--lang 1");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kSmall + kBig + kRing + "3 Entries\n");
  EXPECT_EQ(r.err, "");
}

// Limits typed in mm become round(mm × 100) with ties to even on the digits
// as typed: 9.995 is a tie between 999 and 1000 and goes to 1000.
TEST_F(DrcCommandTest, RulesSwitchedOffOrGivenOtherLimits) {
  struct Case {
    const char* args;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"--no drill-min", kBig + kRing + "2 Entries\n"},
      {"--no drill-min --no drill-max --no ring-min", "0 Entries\n"},
      {"--set drill-max=10", kSmall + kRing + "2 Entries\n"},
      {"--set drill-max=9.99", kSmall + kBig + kRing + "3 Entries\n"},
      {"--set drill-max=9.995", kSmall + kRing + "2 Entries\n"},
      {"--set drill-max=9,985", kSmall + kBig + kRing + "3 Entries\n"},
      {"--set drill-min=0.2 --set ring-min=0.1", kBig + "1 Entries\n"},
      {"--set drill-min=0.205", kBig + kRing + "2 Entries\n"},  // 20.5 goes to 20
      {"--set drill-min=0.215", kSmall + kBig + kRing + "3 Entries\n"},  // 21.5 goes to 22
  };
  for (const Case& c : cases) {
    const test_support::CliOutcome r = Drc(std::string(c.args) + " --lang 1");
    EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args;
  }
}

TEST_F(DrcCommandTest, WindowAndBoard) {
  // Only the third pad's bounds meet the window.
  test_support::CliOutcome r = Drc("--window 4000,-2000,6000,0 --lang 1");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kRing + "1 Entries\n");
  // The corners may come in any order.
  r = Drc("--window 6000,0,4000,-2000 --lang 1");
  EXPECT_EQ(r.out, kRing + "1 Entries\n");
  r = Drc("--board 1 --lang 1");
  EXPECT_EQ(r.status, 0) << r.err;
  // Drill radius 5: the square grows by (50 - 5) div 2 per side.
  EXPECT_EQ(r.out, "Drilling too small\t1\t1973\t-2027\t2027\t-1973\n1 Entries\n");
  r = Drc("--board 2 --lang 1");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no board 2"), std::string::npos) << r.err;
}

TEST_F(DrcCommandTest, GermanAndFrenchTexts) {
  test_support::CliOutcome r = Drc("--lang 0 --no drill-max");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Bohrung zu klein\t1\t970\t-1030\t1030\t-970\n"
            "Restring zu klein\t1\t4960\t-1040\t5040\t-960\n"
            "2 Einträge\n");
  r = Drc("--lang 2 --no drill-min --no ring-min");
  EXPECT_EQ(r.out, "Perçage trop grand\t1\t2500\t-1500\t3500\t-500\n1 entrées\n");
}

TEST_F(DrcCommandTest, DamagedOrMissingFileIsStatusOneNamingTheFile) {
  const std::string whole = Slurp(dir_ / "board.lay");
  std::ofstream(dir_ / "cut.lay", std::ios::binary) << whole.substr(0, whole.size() / 2);
  test_support::CliOutcome r = Drc("--lang 1", "cut.lay");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("cut.lay"), std::string::npos) << r.err;
  r = Drc("--lang 1", "missing.lay");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("missing.lay"), std::string::npos) << r.err;
}

TEST_F(DrcCommandTest, BadUsageIsStatusTwo) {
  for (const char* args : {"--no copper-min", "--set nothing=1", "--set copper=100", "--set copper=-1",
                           "--set copper=0.1x", "--set copper", "--set silk-on-pad=1", "--window 1,2,3",
                           "--window 1,2,3,x", "--board -1", "--lang 3", "--colour red", "--no"}) {
    const test_support::CliOutcome r = Drc(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_NE(r.err.find("usage: corvane-cli drc"), std::string::npos) << args;
  }
  // The rule's name is said.
  EXPECT_NE(Drc("--no copper-min").err.find("unknown rule \"copper-min\""), std::string::npos);
}

// The shipped demo is what a beginner checks first: both of its boards pass
// every rule at the default limits.
TEST_F(DrcCommandTest, TheShippedDemoIsCleanUnderTheDefaultRules) {
  const std::string demo = std::string(CORVANE_SOURCE_DIR) + "/examples/demo.lay";
  for (const char* board : {"--board 0", "--board 1"}) {
    const test_support::CliOutcome r = Drc(std::string(board) + " --lang 1", demo);
    EXPECT_EQ(r.status, 0) << board << r.err;
    EXPECT_EQ(r.out, "0 Entries\n") << board;
  }
}

// corvane-cli edit with the check while drawing: a track drawn 5 units of
// copper clearance from a pad of another net is listed by print drc exactly
// as corvane-cli drc lists the saved board.
TEST_F(DrcCommandTest, EditScriptPrintsTheLiveViolationsAsTheCommandDoes) {
  TProject live;
  live.NewProject(1);
  live.ActiveElements().Add(CreatePad({2000, -5000}, lyC2, psCircular, 30, 90));
  WriteBoard(live);
  const std::string draw =
      "set grid 0.1\nset width 0.5\nset bend 4\nset clearance 0\nmode track\n"
      "click 2120 -5000\nclick 2600 -5000\nclick 2600 -5000 right\nprint drc\n";
  const test_support::CliOutcome on = Run("set option DRCLive 1\n" + draw, "--lang 1 -o " + Path("drawn.lay"));
  ASSERT_EQ(on.status, 0) << on.err;
  EXPECT_EQ(on.out.rfind("Distance\t3\t", 0), 0u) << on.out;
  EXPECT_NE(on.out.find("\n1 Entries\n"), std::string::npos) << on.out;
  const test_support::CliOutcome full = Drc("--lang 1", "drawn.lay");
  EXPECT_EQ(full.status, 0) << full.err;
  EXPECT_EQ(on.out, full.out);

  // Off (the start), or with the copper rule off, nothing is listed.
  for (const std::string& setting : {std::string(), std::string("set option DRCLive 1\nset drc copper off\n")}) {
    const test_support::CliOutcome r = Run(setting + draw);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0 Entries\n") << setting;
  }
  // A narrower limit: 0.05 mm is less than the 5 units left.
  const test_support::CliOutcome narrow = Run("set option DRCLive 1\nset drc copper 0.05\n" + draw);
  EXPECT_EQ(narrow.out, "0 Entries\n");
  // Bad rule names and values stop before anything runs.
  for (const char* line : {"set drc nothing on", "set drc copper 100", "set drc silk-on-pad 0.1", "set drc copper"})
    EXPECT_EQ(Run(std::string(line) + "\n").status, 2) << line;
}


// 10,001 pads whose drills are too small, 1 mm apart: the check lists the
// first 10,000 in list order, the count, and a last line saying it stopped.
TEST_F(DrcCommandTest, MoreThanTenThousandViolationsEndWithTheLineThatTheCheckStopped) {
  TProject many;
  many.NewProject(1);
  for (int k = 0; k <= 10000; ++k)
    many.ActiveElements().Add(CreatePad({static_cast<float>(100 + 100 * (k % 125)),
                                         -static_cast<float>(100 + 100 * (k / 125))},
                                        lyC1, psCircular, 10, 30));
  WriteBoard(many);
  const test_support::CliOutcome r = Drc("--lang 1", "board.lay");
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 10002u);
  EXPECT_EQ(lines[0], "Drilling too small\t1\t70\t-130\t130\t-70");
  // Pad 9999: column 124, row 79.
  EXPECT_EQ(lines[9999], "Drilling too small\t1\t12470\t-8030\t12530\t-7970");
  EXPECT_EQ(lines[10000], "10000 Entries");
  EXPECT_EQ(lines[10001], "The check stopped after 10000 findings.");
  const std::string tail = "\n10000 Einträge\nDie Prüfung wurde nach 10000 Befunden beendet.\n";
  std::string out = Drc("--lang 0", "board.lay").out;
  EXPECT_EQ(out.substr(out.size() - std::min(out.size(), tail.size())), tail);
  const std::string queue = "\n10000 entrées\nLa vérification s'est arrêtée après 10000 constats.\n";
  out = Drc("--lang 2", "board.lay").out;
  EXPECT_EQ(out.substr(out.size() - std::min(out.size(), queue.size())), queue);
}

}  // namespace
}  // namespace corvane
