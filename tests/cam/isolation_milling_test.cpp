#include "cam/isolation_milling.h"

#include <gtest/gtest.h>

#include "cam/gcode_file.h"
#include "geom/element_bounds.h"
#include "drill_fixtures.h"
#include "milling_replay.h"

namespace corvane {
namespace {

using Outlines = std::vector<TIsolationOutline>;

std::vector<std::string> FileLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Two SMD pads and a drilled pad on C1 of a board of 30 x 20 mm, a track on C2.
TPlatine Board() {
  TPlatine board = BoardOf({CreateSmdPad({800, -600}, 300, 200, lyC1), CreateSmdPad({2000, -1500}, 200, 400, lyC1),
                            DrillPad(1500, -1000, 80)},
                           3000, 2000);
  TObjekt track = CreateTrack(50, lyC2);
  track.Punkte = {{100, -100}, {2900, -1900}};
  board.Elemente.Add(std::move(track));
  return board;
}

struct TElementPlace {
  float X, Y;
  std::vector<TFloatPoint> Punkte;
  friend bool operator==(const TElementPlace&, const TElementPlace&) = default;
};

std::vector<TElementPlace> Places(const TPlatine& board) {
  std::vector<TElementPlace> places;
  for (const TObjekt& e : board.Elemente) places.push_back({e.X, e.Y, e.Punkte});
  return places;
}

void ExpectSameOutlines(const Outlines& a, const Outlines& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].size(), b[i].size()) << i;
    for (std::size_t j = 0; j < a[i].size(); ++j) {
      EXPECT_NEAR(a[i][j].x, b[i][j].x, 1e-3) << i << "/" << j;
      EXPECT_NEAR(a[i][j].y, b[i][j].y, 1e-3) << i << "/" << j;
    }
  }
}

// The outlines' strokes in mm as the files hold them (closed: the first point again).
std::vector<replay::TStroke> Strokes(const Outlines& outlines, int32_t height) {
  std::vector<replay::TStroke> strokes;
  for (const auto& o : outlines) {
    replay::TStroke& s = strokes.emplace_back();
    for (const TFloatPoint& p : o) s.push_back({p.x * 0.01, (p.y + height) * 0.01});
    s.push_back(s.front());
  }
  return strokes;
}

class RecordedProgress : public TIsolationProgress {
 public:
  void Step(TIsolationStep step, int64_t) override { steps.push_back(step); }
  void Position(int64_t) override {}
  std::vector<TIsolationStep> steps;
};

class IsolationMilling : public DrillScratch {};

TEST_F(IsolationMilling, OutlinesComeBackAtTheirPlaceWhenMovedToTheOrigin) {
  TPlatine board = Board();
  board.Kopf.UrsprungX = 200000;   // the elements move by (-200, 300 - height)
  board.Kopf.UrsprungY = -300000;
  TIsolationOptions options;
  const Outlines expected = ComputeIsolationOutlines(board, options);
  ASSERT_FALSE(expected.empty());
  const auto before = Places(board);
  TIsolationOutput output;
  output.UseOrigin = true;
  RecordedProgress progress;
  const TIsolationRun run = RunIsolationMilling(board, options, output, PathOf("iso.plt"), 1, &progress);
  ASSERT_TRUE(run.Written.Ok) << run.Written.Error;
  EXPECT_FALSE(progress.steps.empty());
  EXPECT_EQ(Places(board), before);
  ExpectSameOutlines(run.Outlines, expected);
  // The file holds them moved: the first outline's first point, 200 units left.
  const auto cuts = replay::HpglCuts(FileLines(PathOf("iso.plt")), kHpglFactor);
  ASSERT_EQ(cuts.size(), expected.size());
  EXPECT_NEAR(cuts[0][0].X, (expected[0][0].x - 200) * 0.01, 0.013);
}

TEST_F(IsolationMilling, TheFileIsMirroredTheReturnedOutlinesAreNot) {
  TPlatine board = Board();
  TIsolationOptions options;
  const Outlines expected = ComputeIsolationOutlines(board, options);
  for (THpglMirror mirror : {THpglMirror::Horizontal, THpglMirror::Vertical}) {
    TIsolationOutput output;
    output.Hpgl.Spiegeln = mirror;
    const TIsolationRun run = RunIsolationMilling(board, options, output, PathOf("iso.plt"), 1);
    ASSERT_TRUE(run.Written.Ok) << run.Written.Error;
    ExpectSameOutlines(run.Outlines, expected);
    const TIntRect bounds = *ListBounds(board.Elemente, board.Kopf.LayerState());
    Outlines mirrored = expected;
    for (auto& o : mirrored)
      for (auto& p : o) p = MirrorPoint(p.x, p.y, mirror, bounds);
    replay::ExpectSameCuts(replay::HpglCuts(FileLines(PathOf("iso.plt")), kHpglFactor),
                           Strokes(mirrored, board.Kopf.Hoehe), 0.013);
  }
}

TEST_F(IsolationMilling, PassesFollowTheOutlinesInBothFormats) {
  TPlatine board = Board();
  TIsolationOptions options;
  TIsolationOutput output;
  output.Passes = {2, 0, 0.3};
  output.Hpgl.Referenz.BottomLeft = true;
  output.Hpgl.PilotHoles = true;
  output.Hpgl.Drill.Output = THpglDrillOutput::OneFile;
  const TIsolationRun hpgl = RunIsolationMilling(board, options, output, PathOf("iso.plt"), 1);
  ASSERT_TRUE(hpgl.Written.Ok) << hpgl.Written.Error;
  const Outlines computed = ComputeIsolationOutlines(board, options);
  ExpectSameOutlines(hpgl.Outlines, IsolationPasses(computed, output.Passes));
  EXPECT_GT(hpgl.Outlines.size(), computed.size());

  output.Format = TMillingFormat::Gcode;
  output.Gcode.Machine = TGcodeMachine::LinuxCnc;
  const TIsolationRun gcode = RunIsolationMilling(board, options, output, PathOf("iso.nc"), 1);
  ASSERT_TRUE(gcode.Written.Ok) << gcode.Written.Error;
  ExpectSameOutlines(gcode.Outlines, hpgl.Outlines);
  // The same cuts: the reference mark, every outline of both passes, the pilot hole.
  const auto cuts = replay::GcodeCuts(FileLines(PathOf("iso.nc")));
  EXPECT_EQ(cuts.size(), 1 + hpgl.Outlines.size() + 1);
  std::vector<replay::TStroke> outlineCuts(cuts.begin() + 1, cuts.end() - 1);
  replay::ExpectSameCuts(outlineCuts, Strokes(gcode.Outlines, board.Kopf.Hoehe), 0.0006);
  replay::ExpectSameCuts(replay::GcodeCuts(FileLines(PathOf("DRILLING.nc"))),
                         replay::HpglCuts(FileLines(PathOf("DRILLING.plt")), kHpglFactor), 0.013);
}

TEST_F(IsolationMilling, AFailedWriteStillReturnsTheOutlinesAndRestoresTheBoard) {
  TPlatine board = Board();
  board.Kopf.UrsprungX = 100000;
  const auto before = Places(board);
  TIsolationOutput output;
  output.UseOrigin = true;
  const TIsolationRun run = RunIsolationMilling(board, {}, output, PathOf("missing/iso.plt"), 1);
  EXPECT_FALSE(run.Written.Ok);
  EXPECT_NE(run.Written.Error.find("iso.plt"), std::string::npos) << run.Written.Error;
  EXPECT_FALSE(run.Outlines.empty());
  EXPECT_EQ(Places(board), before);
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace corvane
