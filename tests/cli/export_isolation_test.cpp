// corvane-cli export isolation (and the contour's defaults) run as a program
// on boards the test writes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/layers.h"
#include "core/project.h"
#include "geom/element_create.h"
#include "io/lay_write.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// The status stays -1 when the program does not exit normally.
struct Outcome {
  int status = -1;
  std::string err;
};

// A board of 30 x 20 mm: an SMD pad and a drilled pad (0.8 mm) on C1, a
// track on C2, the board outline as a track on O.
TProject Project(bool groundPlaneC1 = false) {
  // Lengths are in 0.01 mm, so 3000 x 2000 is 30 x 20 mm, and y runs down from 0 to -2000.
  // groundPlaneC1 sets the first ground-plane flag, which makes isolation on C1 warn.
  TProject p;
  p.NewProject(1);
  TPlatine& board = p.Boards()[0];
  board.Kopf.Breite = 3000;
  board.Kopf.Hoehe = 2000;
  board.Kopf.MasseAn[0] = groundPlaneC1 ? 1 : 0;
  TObjekt smd = CreateSmdPad({800, -600}, 300, 200, lyC1);
  smd.Freistanz = 20;
  board.Elemente.Add(std::move(smd));
  TObjekt pad = CreatePad({1500, -1000}, lyC1, psCircular, 40, 90);
  pad.Freistanz = 20;
  board.Elemente.Add(std::move(pad));
  TObjekt track = CreateTrack(50, lyC2);
  track.Punkte = {{100, -100}, {2900, -1900}};
  board.Elemente.Add(std::move(track));
  TObjekt outline = CreateTrack(20, lyO);
  // The outline closes by repeating its first point, the board's top-left corner at 0,0.
  outline.Punkte = {{0, 0}, {3000, 0}, {3000, -2000}, {0, -2000}, {0, 0}};
  board.Elemente.Add(std::move(outline));
  return p;
}

class IsolationCli : public ::testing::Test {
 protected:
  // Each test starts with an emptied folder named after it, an out/ folder for the exports, and
  // board.lay written from Project().
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) /
           ("isolation_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "out");
    Write(Project(), "board.lay");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Encodes the project in the layout format the CLI reads and writes the bytes unchanged.
  void Write(const TProject& project, const std::string& name) const {
    const std::vector<uint8_t> bytes = EncodeLayout(project);
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Out(const std::string& name) const { return (dir_ / "out" / name).string(); }
  static std::string Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The files written into out/, sorted.
  std::vector<std::string> Written() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_ / "out")) names.push_back(e.path().filename());
    // Sorting makes the comparisons independent of directory order.
    std::sort(names.begin(), names.end());
    return names;
  }
  Outcome Run(const std::string& args) const {
    // stdout is discarded; only the status and stderr are kept.
    const std::string command =
        std::string(CORVANE_CLI) + " export " + args + " >/dev/null 2>" + Path("stderr.txt");
    Outcome r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = Text(Path("stderr.txt"));
    return r;
  }
  fs::path dir_;
};

TEST_F(IsolationCli, DefaultsLayerC1BottomLeftMarkNoDrillFiles) {
  const Outcome r = Run("isolation " + Path("board.lay") + " -o " + Out("iso.plt"));
  ASSERT_EQ(r.status, 0) << r.err;
  // A plain run prints nothing to stderr and writes only the one file, with no drill files.
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Written(), (std::vector<std::string>{"iso.plt"}));
  const std::string plt = Text(Out("iso.plt"));
  // The mark at the bounds' bottom left, then the first outline.
  EXPECT_EQ(plt.rfind("IN;\r\nPT0;\r\nPU;\r\nPA", 0), 0u) << plt.substr(0, 80);
  // mark is the ';' that ends the mark's PA line, followed by PD and PU.
  const std::size_t mark = plt.find(";\r\nPD;\r\nPU;\r\nPA");
  // The first PA line ends right after mark, so the mark is a single move before the pen goes
  // down.
  EXPECT_EQ(plt.find("\r\n", plt.find("PA")), mark + 1);
  EXPECT_NE(plt.find("PD;\r\nPA", mark), std::string::npos);
  // Without marks the file starts with the first outline.
  ASSERT_EQ(Run("isolation " + Path("board.lay") + " --ref none -o " + Out("none.plt")).status, 0);
  const std::string none = Text(Out("none.plt"));
  EXPECT_EQ(none.find("PD;\r\nPU;"), std::string::npos);
  // plt from mark + 12 and none from 15 both start at the "\n" before the first outline's PA:
  // ";\r\nPD;\r\nPU;\r\n" is 13 characters and "IN;\r\nPT0;\r\nPU;\r\n" is 16, so each start is
  // one character before the PA.
  EXPECT_EQ(plt.substr(mark + 12), none.substr(15));  // the same after the mark
  // The C2 track alone: a file of its own outline.
  ASSERT_EQ(Run("isolation " + Path("board.lay") + " --layer C2 -o " + Out("c2.plt")).status, 0);
  EXPECT_NE(Text(Out("c2.plt")), plt);
}

TEST_F(IsolationCli, GcodeFilesWithDrillFilesBeside) {
  // --drills each with --pilot writes a drill file beside the G-code, named BOHR_80.nc under
  // --lang 0.
  const Outcome r = Run("isolation " + Path("board.lay") + " --gcode linuxcnc --drills each --pilot --depth 0.05"
                        " --safe 3 --feed 250 --plunge 50 --spindle 20000 --passes 2 --tool 0.3 --overlap 10"
                        " --lang 0 -o " + Out("iso.nc"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Written(), (std::vector<std::string>{"BOHR_80.nc", "iso.nc"}));
  const std::string nc = Text(Out("iso.nc"));
  EXPECT_EQ(nc.rfind("(Isolation milling, layer C1)\n(Machine: LinuxCNC)\n(Units: mm)\nG17 G21 G90 G94\n"
                     "G64 P0.01\nG0 Z3.000\nM3 S20000\nG0 X",
                     0),
            0u)
      << nc.substr(0, 200);
  EXPECT_NE(nc.find("G1 Z-0.050 F50\n"), std::string::npos);
  EXPECT_NE(nc.find(" F250\n"), std::string::npos);
  // The G-code lines end in LF only, unlike the HPGL files.
  EXPECT_EQ(nc.find('\r'), std::string::npos);
  // The pad at board 1500,-1000 lands at X15 Y10 because y is measured up from the bottom edge:
  // -1000 + 2000 = 1000, which is 10 mm. R3.000 is the --safe height.
  EXPECT_NE(Text(Out("BOHR_80.nc")).find("G81 X15.000 Y10.000 Z-1.800 R3.000 F60\nG80\n"), std::string::npos);
  // Two passes: more cuts than with one.
  ASSERT_EQ(Run("isolation " + Path("board.lay") + " --gcode grbl -o " + Out("one.nc")).status, 0);
  // Counts the plunges, each being a line that starts with "G1 Z-".
  const auto plunges = [](const std::string& s) {
    std::size_t n = 0;
    for (std::size_t at = s.find("G1 Z-"); at != std::string::npos; at = s.find("G1 Z-", at + 1)) ++n;
    return n;
  };
  EXPECT_GT(plunges(nc), plunges(Text(Out("one.nc"))));
  // A wider tool moves the first pass further off the copper: by half the
  // difference of the diameters (0.6 - 0.2) / 2 at the leftmost cut.
  ASSERT_EQ(Run("isolation " + Path("board.lay") + " --gcode grbl --tool-diameter 0.6 -o " + Out("wide.nc")).status, 0);
  // Finds the smallest X of the G1 lines, parsed after " X"; stod stops at the space before the
  // next word, and 1e9 remains if no G1 line has an X.
  const auto leftmost = [](const std::string& s) {
    double x = 1e9;
    std::istringstream lines(s);
    for (std::string line; std::getline(lines, line);) {
      const std::size_t at = line.find(" X");
      if (line.rfind("G1 ", 0) == 0 && at != std::string::npos) x = std::min(x, std::stod(line.substr(at + 2)));
    }
    return x;
  };
  // one.nc uses the 0.2 mm default diameter, so the leftmost cut moves by (0.6 - 0.2) / 2 = 0.2
  // mm.
  EXPECT_NEAR(leftmost(Text(Out("one.nc"))) - leftmost(Text(Out("wide.nc"))), 0.2, 0.002);
}

TEST_F(IsolationCli, GroundPlaneWarnsNothingToMillFails) {
  Write(Project(true), "plane.lay");
  // The ground plane is ignored with a warning; the run returns status 0 and still writes the
  // file.
  const Outcome warned = Run("isolation " + Path("plane.lay") + " -o " + Out("plane.plt"));
  EXPECT_EQ(warned.status, 0) << warned.err;
  EXPECT_EQ(warned.err,
            "corvane-cli export isolation: warning: The automatic ground plane on the selected layer will be ignored.\n");
  EXPECT_TRUE(fs::exists(Out("plane.plt")));

  // No element of this board lies on I1, so the run fails with status 1 and writes nothing.
  const Outcome nothing = Run("isolation " + Path("board.lay") + " --layer I1 -o " + Out("i1.plt"));
  EXPECT_EQ(nothing.status, 1);
  EXPECT_EQ(nothing.err, "corvane-cli export isolation: There are no milling-elements on the selected layer.\n");
  EXPECT_FALSE(fs::exists(Out("i1.plt")));
}

TEST_F(IsolationCli, BadOptionsAreUsageErrors) {
  const std::string board = Path("board.lay");
  const struct {
    std::string args;
    const char* message;
  } cases[] = {
      {"--layer C3", "--layer C3"},
      {"--layer", "--layer needs a value"},
      {"--width 5", "--width 5"},
      {"--ref BL,XX", "--ref BL,XX"},
      {"--ref", "--ref needs"},
      {"--drills some", "--drills some"},
      {"--mill-width 0.5", "--mill-width needs --drills mill"},
      {"--passes 11 --tool 0.2", "--passes 11"},
      {"--passes 1.5 --tool 0.2", "--passes"},
      {"--passes 2", "needs --tool"},
      {"--tool 0.2", "need --passes"},
      {"--passes 2 --tool 0.2 --overlap 95", "--overlap 95"},
      {"--gcode fanuc", "--gcode fanuc"},
      {"--depth 0.1", "--depth applies to G-code files only"},
      {"--gcode grbl --factor 0.4", "--factor applies to HPGL"},
      {"--gcode grbl --depth 6", "--depth 6"},
      {"--gcode grbl --spindle 100.5", "--spindle"},
      {"--gcode grbl --tool-diameter 11", "--tool-diameter 11"},
      {"--tool-diameter 0.3", "--tool-diameter applies to G-code files only"},
      {"--gcode grbl --feed x", "--feed x"},
      {"--factor 0.5", "--factor 0.5"},
      {"--frobnicate", "--frobnicate"},
  };
  for (const auto& c : cases) {
    // Each case is placed into an otherwise valid isolation command with -o; each must end with
    // status 2 and an error quoting the bad option.
    const Outcome r = Run("isolation " + board + " " + c.args + " -o " + Out("x.plt"));
    EXPECT_EQ(r.status, 2) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
  }
  // Leaving out -o is a usage error, while a missing output folder fails the run with status 1.
  const Outcome noOut = Run("isolation " + board);
  EXPECT_EQ(noOut.status, 2);
  EXPECT_NE(noOut.err.find("-o OUT is missing"), std::string::npos) << noOut.err;
  const Outcome folder = Run("isolation " + board + " -o " + Out("missing/x.plt"));
  EXPECT_EQ(folder.status, 1);
  EXPECT_NE(folder.err.find("x.plt"), std::string::npos) << folder.err;
  // None of the runs above wrote into out/.
  EXPECT_TRUE(Written().empty());
}

TEST_F(IsolationCli, ContourStartsWithTheBottomLeftMarkUnlessNone) {
  ASSERT_EQ(Run("contour " + Path("board.lay") + " -o " + Out("c.plt")).status, 0);
  const std::string plt = Text(Out("c.plt"));
  // The bounds' bottom left is the outline track's corner less half its width.
  EXPECT_EQ(plt.rfind("IN;\r\nPT0;\r\nPU;\r\nPA-4,-4;\r\nPD;\r\nPU;\r\nPA0,800;\r\nPD;\r\n", 0), 0u)
      << plt.substr(0, 80);
  ASSERT_EQ(Run("contour " + Path("board.lay") + " --ref none -o " + Out("n.plt")).status, 0);
  EXPECT_EQ(Text(Out("n.plt")).rfind("IN;\r\nPT0;\r\nPU;\r\nPA0,800;\r\nPD;\r\n", 0), 0u);

  // In G-code the mark becomes a shallow plunge at -0.1,-0.1, and a depth of 1.6 mm in steps of
  // 0.8 mm cuts first at Z-0.8 and then at Z-1.6.
  const Outcome g = Run("contour " + Path("board.lay") + " --gcode grbl --depth 1.6 --step-down 0.8 -o " + Out("c.nc"));
  ASSERT_EQ(g.status, 0) << g.err;
  const std::string nc = Text(Out("c.nc"));
  EXPECT_EQ(nc.rfind("(PCB outline milling)\n(Machine: GRBL)\n(Units: mm)\nG17 G21 G90 G94\nG0 Z2.000\nM3 S10000\n"
                     "G0 X-0.100 Y-0.100\nG1 Z-0.100 F100\nG0 Z2.000\nG0 X0.000 Y20.000\nG1 Z-0.800\n",
                     0),
            0u)
      << nc.substr(0, 300);
  EXPECT_NE(nc.find("G1 Z-1.600 F100\n"), std::string::npos);
  // --step-down without --gcode is a usage error.
  EXPECT_EQ(Run("contour " + Path("board.lay") + " --step-down 0.8 -o " + Out("x.nc")).status, 2);
}

}  // namespace
}  // namespace corvane
