/*
 * Runs the whole isolation milling, from outlines to an HPGL or G-code file, on one fixed board,
 * then reads the written file back with the replay helpers and compares its cuts with outlines
 * computed separately. Each test checks that the returned outlines stay in board coordinates while
 * the file holds them moved, mirrored, repeated as passes or offset by the tool. The board must be
 * left as it was, even when the write fails. Board units go to file millimetres by a factor of
 * 0.01, with y shifted up by the board height.
 */
#include "cam/isolation_milling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cam/gcode_file.h"
#include "geom/element_bounds.h"
#include "drill_fixtures.h"
#include "milling_replay.h"

namespace corvane {
namespace {

using Outlines = std::vector<TIsolationOutline>;

// Reads a written file as lines and drops a trailing carriage return, so CRLF and LF files compare
// alike; a file that cannot be opened yields no lines.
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

// Where one element sits: its position and its points. The defaulted == lets a test prove that a
// run leaves the board as it found it.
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
  // ASSERT leaves the helper at the first count mismatch, so the loops never index past the
  // shorter list; points must agree within 0.001 board units.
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
    // y is negative on the board, so adding the height lifts it into the file's frame: (800, -600)
    // on a board 2000 high becomes (8.00, 14.00) mm.
    for (const TFloatPoint& p : o) s.push_back({p.x * 0.01, (p.y + height) * 0.01});
    s.push_back(s.front());
  }
  return strokes;
}

// How deep the cuts reach into the copper, in mm, for a tool of `tool` mm:
// tool / 2 less the distance of the nearest cut point (vertices and segment
// midpoints) from the copper's edge, the distance counted negative inside the
// copper (the even-odd fill of `copper`). <= 0: the tool stays off the copper.
double DeepestCut(const std::vector<replay::TStroke>& cuts, const Outlines& copper, int32_t height, double tool) {
  const std::vector<replay::TStroke> edges = Strokes(copper, height);
  // Even-odd test by a ray toward +x, plus the distance to the nearest edge, found by projecting
  // onto each segment and clamping to its ends; a zero-length segment measures from its start
  // point.
  auto signedDistance = [&](double x, double y) {
    double nearest = 1e30;
    bool inside = false;
    for (const replay::TStroke& e : edges)
      for (std::size_t i = 0; i + 1 < e.size(); ++i) {
        const replay::TPoint a = e[i], b = e[i + 1];
        if ((a.Y > y) != (b.Y > y) && x < a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y)) inside = !inside;
        const double dx = b.X - a.X, dy = b.Y - a.Y, len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / len2, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, std::hypot(x - a.X - t * dx, y - a.Y - t * dy));
      }
    return inside ? -nearest : nearest;
  };
  // Starts far below any real value, so a list without cuts returns -1e30. With a 0.2 mm tool, a
  // cut point 0.1 mm outside the copper gives 0.1 - 0.1 = 0, the tool's edge just touching; a
  // point 0.05 mm inside gives 0.15.
  double deepest = -1e30;
  for (const replay::TStroke& s : cuts)
    for (std::size_t i = 0; i < s.size(); ++i) {
      deepest = std::max(deepest, tool / 2 - signedDistance(s[i].X, s[i].Y));
      if (i + 1 < s.size())
        deepest = std::max(deepest, tool / 2 - signedDistance((s[i].X + s[i + 1].X) / 2, (s[i].Y + s[i + 1].Y) / 2));
    }
  return deepest;
}

class RecordedProgress : public TIsolationProgress {
 public:
  // Keeps only which steps were reported, enough to see that a run reports progress at all; maxima
  // and positions are dropped.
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
  // Computed on the unmoved board, so it is the reference for outlines in board coordinates.
  const Outlines expected = ComputeIsolationOutlines(board, options);
  ASSERT_FALSE(expected.empty());
  const auto before = Places(board);
  TIsolationOutput output;
  output.UseOrigin = true;
  RecordedProgress progress;
  const TIsolationRun run = RunIsolationMilling(board, options, output, PathOf("iso.plt"), 1, &progress);
  ASSERT_TRUE(run.Written.Ok) << run.Written.Error;
  EXPECT_FALSE(progress.steps.empty());
  // The origin shift must be undone: every element is back at its place and the returned outlines
  // are unmoved.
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
  // Each mirror mode writes the same path anew, so every pass reads only its own output.
  for (THpglMirror mirror : {THpglMirror::Horizontal, THpglMirror::Vertical}) {
    TIsolationOutput output;
    output.Hpgl.Spiegeln = mirror;
    const TIsolationRun run = RunIsolationMilling(board, options, output, PathOf("iso.plt"), 1);
    ASSERT_TRUE(run.Written.Ok) << run.Written.Error;
    ExpectSameOutlines(run.Outlines, expected);
    // The file is mirrored within the elements' bounds under the board's layer state, so the
    // expected outlines are mirrored by that same box.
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
  // The returned outlines are the computed ones repeated by IsolationPasses, so there are more of
  // them than single outlines.
  ExpectSameOutlines(hpgl.Outlines, IsolationPasses(computed, output.Passes));
  EXPECT_GT(hpgl.Outlines.size(), computed.size());

  // The G-code run keeps every other setting (passes, reference mark, pilot holes, drill output),
  // so both files must describe the same work.
  output.Format = TMillingFormat::Gcode;
  output.Gcode.Machine = TGcodeMachine::LinuxCnc;
  output.Gcode.ToolDiameter = 0;  // the tool's centre on the copper edge, as in HPGL
  const TIsolationRun gcode = RunIsolationMilling(board, options, output, PathOf("iso.nc"), 1);
  ASSERT_TRUE(gcode.Written.Ok) << gcode.Written.Error;
  ExpectSameOutlines(gcode.Outlines, hpgl.Outlines);
  // The same cuts: the reference mark, every outline of both passes, the pilot hole.
  const auto cuts = replay::GcodeCuts(FileLines(PathOf("iso.nc")));
  EXPECT_EQ(cuts.size(), 1 + hpgl.Outlines.size() + 1);
  // Drops the first cut, the reference mark, and the last, the pilot hole, leaving only the
  // outline passes.
  std::vector<replay::TStroke> outlineCuts(cuts.begin() + 1, cuts.end() - 1);
  replay::ExpectSameCuts(outlineCuts, Strokes(gcode.Outlines, board.Kopf.Hoehe), 0.0006);
  // Each run also wrote its drilling file; the G-code one must hold the HPGL one's cuts within
  // 0.013 mm.
  replay::ExpectSameCuts(replay::GcodeCuts(FileLines(PathOf("DRILLING.nc"))),
                         replay::HpglCuts(FileLines(PathOf("DRILLING.plt")), kHpglFactor), 0.013);
}

TEST_F(IsolationMilling, GcodeKeepsHalfTheToolOffTheCopperByDefault) {
  TPlatine board = Board();
  TIsolationOptions options;
  const Outlines copper = ComputeIsolationOutlines(board, options);
  ASSERT_FALSE(copper.empty());
  // The G-code settings' default tool diameter, which a default output uses.
  const double tool = TGcodeSettings{}.ToolDiameter;
  ASSERT_GT(tool, 0);
  struct Case {
    TMillingFormat format;
    const char* file;
  } cases[] = {{TMillingFormat::Gcode, "iso.nc"}, {TMillingFormat::Hpgl, "iso.plt"}};
  for (const Case& c : cases) {
    TIsolationOutput output;
    output.Format = c.format;
    const TIsolationRun run = RunIsolationMilling(board, options, output, PathOf(c.file), 1);
    ASSERT_TRUE(run.Written.Ok) << run.Written.Error;
    const auto cuts = c.format == TMillingFormat::Gcode ? replay::GcodeCuts(FileLines(PathOf(c.file)))
                                                        : replay::HpglCuts(FileLines(PathOf(c.file)), kHpglFactor);
    ASSERT_FALSE(cuts.empty());
    const double deepest = DeepestCut(cuts, copper, board.Kopf.Hoehe, tool);
    // G-code moves each cut outward by half the tool, so the deepest reach is about zero; HPGL
    // leaves the tool's centre on the copper edge, so it reaches half the tool into the copper.
    if (c.format == TMillingFormat::Gcode) {
      // The tool's edge touches the copper (within the arcs' chords and the file's rounding).
      EXPECT_LE(deepest, 0.004);
      EXPECT_GE(deepest, -0.004);
    } else {
      EXPECT_NEAR(deepest, tool / 2, 0.013);  // HPGL: the centre on the copper edge
    }
  }
  // A milling width of its own already keeps the tool off the copper: no further offset.
  TIsolationOptions wide;
  wide.MillingWidth = 20;
  TIsolationOutput output;
  output.Format = TMillingFormat::Gcode;
  const TIsolationRun run = RunIsolationMilling(board, wide, output, PathOf("wide.nc"), 1);
  ASSERT_TRUE(run.Written.Ok) << run.Written.Error;
  ExpectSameOutlines(run.Outlines, ComputeIsolationOutlines(board, wide));
}

TEST_F(IsolationMilling, AFailedWriteStillReturnsTheOutlinesAndRestoresTheBoard) {
  TPlatine board = Board();
  board.Kopf.UrsprungX = 100000;
  const auto before = Places(board);
  TIsolationOutput output;
  output.UseOrigin = true;
  // A directory that does not exist makes the write fail; the error must still name the file, the
  // outlines must still come back and the origin shift of 100000 must be undone.
  const TIsolationRun run = RunIsolationMilling(board, {}, output, PathOf("missing/iso.plt"), 1);
  EXPECT_FALSE(run.Written.Ok);
  EXPECT_NE(run.Written.Error.find("iso.plt"), std::string::npos) << run.Written.Error;
  EXPECT_FALSE(run.Outlines.empty());
  EXPECT_EQ(Places(board), before);
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace corvane
