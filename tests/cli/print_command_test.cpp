// corvane-cli print run as a program: a project with one C1 track printed
// into a PDF, rasterised by pdftoppm at 254 dpi (10 pixels per mm).
#include <gtest/gtest.h>

#include <QImage>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/layers.h"
#include "core/objekt.h"
#include "core/project.h"
#include "io/lay_save.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string err;
};

// The dark pixels of the page's longest horizontal run: its first pixel and length.
struct DarkRun {
  int start = -1;
  int length = 0;
};

class PrintCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) /
           ("print_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // A 50 x 30 mm board with a 10 mm track, 0.2 mm wide, 10 mm from its left edge.
    TProject project;
    project.AddBoard("Main");
    TPlatine& board = project.Boards().front();
    project.View.Breite = 5000;  // the active board's size lives in the project's view state
    project.View.Hoehe = 3000;
    TObjekt track;
    track.Typ = otLeiterbahn;
    track.Layer = lyC1;
    track.Wert1 = 20;
    track.Punkte = {{1000, -1500}, {2000, -1500}};
    board.Elemente.Add(std::move(track));
    ASSERT_TRUE(SaveLayout(Path("board.lay"), project).ok());
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  Outcome Print(const std::string& args) const {
    const std::string err = Path("stderr.txt");
    const std::string command = std::string(CORVANE_CLI) + " print " + args + " >/dev/null 2>" + err;
    Outcome r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;  // a crash is no exit
    std::ifstream in(err);
    r.err = std::string(std::istreambuf_iterator<char>(in), {});
    return r;
  }
  // Prints board.lay with these options and measures the longest dark run.
  DarkRun Measure(const std::string& options) {
    const Outcome r = Print(Path("board.lay") + " -o " + Path("out.pdf") + " --no-info " + options);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string command = "pdftoppm -r 254 -gray -singlefile " + Path("out.pdf") + " " + Path("page");
    if (r.status != 0 || std::system(command.c_str()) != 0) return {};
    const QImage page(QString::fromStdString(Path("page.pgm")));
    DarkRun best;
    for (int y = 0; y < page.height(); ++y) {
      int run = 0;
      for (int x = 0; x < page.width(); ++x) {
        run = qGray(page.pixel(x, y)) < 128 ? run + 1 : 0;
        if (run > best.length) best = {x - run + 1, run};
      }
    }
    return best;
  }
  fs::path dir_;
};

TEST_F(PrintCli, TrueScaleAtTheDefaultOffset) {
  const DarkRun run = Measure("");
  // 10 mm track + 0.2 mm of caps; its left cap 10 mm into the board, 1 mm from the sheet.
  EXPECT_NEAR(run.length / 10.0, 10.2, 0.15);
  EXPECT_NEAR(run.start / 10.0, 10.9, 0.15);
}

TEST_F(PrintCli, ScaleMirrorOffsetAndCentre) {
  EXPECT_NEAR(Measure("--scale 200").length / 10.0, 20.4, 0.15);
  EXPECT_NEAR(Measure("--fx 1.1").length / 10.0, 11.22, 0.15);
  // Mirrored, the track lies 30 mm from the board's right edge, now on the left.
  const DarkRun mirrored = Measure("--mirror --offset 5,5");
  EXPECT_NEAR(mirrored.start / 10.0, 5 + 30 - 0.1, 0.15);
  // Centred on the element bounds: the track's middle on the sheet's middle.
  const DarkRun centred = Measure("--centre");
  EXPECT_NEAR((centred.start + centred.length / 2.0) / 10.0, 595 / 72.0 * 25.4 / 2, 0.3);
}

TEST_F(PrintCli, UncheckedLayerLeavesThePageBlank) {
  EXPECT_EQ(Measure("--layers S1,C2,O").length, 0);
  EXPECT_GT(Measure("--layers k1").length, 0);  // German labels too
}

// A usage error names its reason in a line of its own before the usage; the
// command alone (as --help runs it) shows the usage only.
TEST_F(PrintCli, UsageErrors) {
  const std::string in = Path("board.lay"), out = " -o " + Path("u.pdf");
  const struct {
    std::string args;
    std::string reason;
  } cases[] = {
      {"", ""},
      {in, "-o OUT.pdf is missing"},
      {out, "the project file FILE.lay is missing"},
      {in + out + " --scale 33", "--scale: 100 or 10 to 500 in steps of 5 expected, not \"33\""},
      {in + out + " --scale 600", "--scale: 100 or 10 to 500 in steps of 5 expected, not \"600\""},
      {in + out + " --fx 1.5", "--fx must be from 0.8 to 1.2, not \"1.5\""},
      {in + out + " --fy", "--fy needs a value"},
      {in + out + " --copies 0x1", "--copies: NXxNY, 1 to 20 each expected, not \"0x1\""},
      {in + out + " --copies 3", "--copies: NXxNY, 1 to 20 each expected, not \"3\""},
      {in + out + " --layers C1,X9", "--layers: a list of C1, S1, C2, S2, I1, I2, O expected, not \"C1,X9\""},
      {in + out + " --layers C1,", "--layers: a list of C1, S1, C2, S2, I1, I2, O expected, not \"C1,\""},
      {in + out + " --paper A3", "--paper: A4 or Letter expected, not \"A3\""},
      {in + out + " --gap 51", "--gap: 0 to 50 mm expected, not \"51\""},
      {in + out + " --offset 3", "--offset: X,Y in mm expected, not \"3\""},
      {in + out + " --bogus", "unknown option --bogus"},
      {in + out + " --board -1", "--board: a board index 0, 1, ... expected, not \"-1\""},
      {in + out + " --lang 3", "--lang: 0, 1 or 2 expected, not \"3\""},
      {in + " " + in + out, "one project file expected, not also " + in},
  };
  for (const auto& c : cases) {
    const Outcome r = Print(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    const std::string reason = c.reason.empty() ? "" : "corvane-cli print: " + c.reason + "\n";
    EXPECT_EQ(r.err.substr(0, r.err.find("usage:")), reason) << c.args;
    EXPECT_NE(r.err.find("usage"), std::string::npos) << c.args;
  }
  EXPECT_FALSE(fs::exists(Path("u.pdf")));
}

TEST_F(PrintCli, FailuresNameTheFile) {
  Outcome r = Print(Path("missing.lay") + " -o " + Path("a.pdf"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("missing.lay"), std::string::npos) << r.err;

  r = Print(Path("board.lay") + " -o " + Path("a.pdf") + " --board 1");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no board 1"), std::string::npos) << r.err;

  r = Print(Path("board.lay") + " -o " + Path("a.png"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(".pdf"), std::string::npos) << r.err;

  fs::create_directories(Path("dir.pdf"));
  r = Print(Path("board.lay") + " -o " + Path("dir.pdf"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("dir.pdf"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(Path("a.pdf")));
}

}  // namespace
}  // namespace corvane
