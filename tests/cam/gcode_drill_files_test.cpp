/*
 * Checks the G-code isolation, drill and contour files made from a board, in both the GRBL and
 * LinuxCNC presets. Each file is checked against exact expected lines or against the cut paths of
 * the matching HPGL output. Header and Join build the expected lines, so each test writes only the
 * body it expects. The replay helpers turn G-code or HPGL lines into the lists of points cut while
 * the tool is down, and ExpectSameCuts compares them within a tolerance. The last test writes into
 * a scratch folder through the DrillScratch fixture and lists what was left there.
 */
#include "cam/gcode_drill_files.h"

#include <gtest/gtest.h>

#include "cam/contour_milling.h"
#include "cam/gcode_file.h"
#include "drill_fixtures.h"
#include "milling_replay.h"

namespace corvane {
namespace {

using Lines = std::vector<std::string>;

// A board of 20 x 10 mm; bounds chosen by the test.
const TIntRect kBounds{0, -1000, 2000, 0};

// Only Machine differs from the defaults, so every other expected value comes from TGcodeSettings'
// defaults: safe height Z2, spindle S10000, cut depth 0.1, drill depth 1.8 and feeds 100, 300 and
// 60.
TGcodeSettings Preset(TGcodeMachine machine) {
  TGcodeSettings s;
  s.Machine = machine;
  return s;
}

// The header of a file of either preset, after its title.
Lines Header(const std::string& title, TGcodeMachine machine) {
  // The title is wrapped in parentheses, so it is a G-code comment line.
  Lines l{"(" + title + ")"};
  // LinuxCNC adds the G64 P0.01 line, which makes its header 7 lines against GRBL's 6.
  if (machine == TGcodeMachine::LinuxCnc) {
    l.insert(l.end(), {"(Machine: LinuxCNC)", "(Units: mm)", "G17 G21 G90 G94", "G64 P0.01"});
  } else {
    l.insert(l.end(), {"(Machine: GRBL)", "(Units: mm)", "G17 G21 G90 G94"});
  }
  // Both presets end the header by rising to the safe height and starting the spindle.
  l.insert(l.end(), {"G0 Z2.000", "M3 S10000"});
  return l;
}

// Taking a by value leaves the caller's list alone and lets calls nest, as in Join(Join(header,
// mark), body).
Lines Join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A hole of 0.8 mm at (5, 5) mm and one of 1.2 mm at (2, 5) mm (drilled first:
// nearer to the bottom left).
TPlatine Holes() { return BoardOf({DrillPad(500, -500, 80), DrillPad(200, -500, 120, true)}, 2000, 1000); }

// A 2 x 2 mm square from 4 to 6 mm on each axis; the expected lines cut it back to its first
// corner.
const std::vector<TOutline> kSquare{{{400, -600}, {600, -600}, {600, -400}, {400, -400}}};

TEST(GcodeDrillFiles, IsolationFileWithAReferenceMarkAndAPilotHolePerPreset) {
  TPlatine board = BoardOf({DrillPad(500, -500, 80)}, 2000, 1000);
  THpglOutputOptions o;
  o.Referenz.BottomLeft = true;
  o.PilotHoles = true;
  // World units are 100 per mm, and y is measured up from the bottom edge, so pad (500, -500) maps
  // to (5, 5). A feed word is written only when the feed changes: the mark's plunge sets F100 and
  // the outline's plunge reuses it. The first side sets F300, so the pilot plunge must set F100
  // again.
  const Lines body{"G0 X0.000 Y0.000", "G1 Z-0.100 F100", "G0 Z2.000",                        // reference mark
                   "G0 X4.000 Y4.000", "G1 Z-0.100", "G1 X6.000 Y4.000 F300", "G1 X6.000 Y6.000",  // outline
                   "G1 X4.000 Y6.000", "G1 X4.000 Y4.000", "G0 Z2.000",
                   "G0 X5.000 Y5.000", "G1 Z-0.100 F100", "G0 Z2.000",  // pilot hole
                   "M5", "M2"};
  // Both presets give the same body; only the header differs.
  for (TGcodeMachine m : {TGcodeMachine::Grbl, TGcodeMachine::LinuxCnc}) {
    EXPECT_EQ(IsolationGcode(board, kSquare, {}, lyC1, kBounds, o, Preset(m)),
              Join(Header("Isolation milling, layer C1", m), body));
  }
}

TEST(GcodeDrillFiles, PilotHolesOnlyOfTheMilledLayerAndMirrored) {
  // Unplated on C1, unplated on C2, plated (on every copper layer).
  TPlatine board = BoardOf(
      {DrillPad(500, -500, 80), DrillPad(300, -500, 80, false, lyC2), DrillPad(800, -500, 80, true)}, 2000, 1000);
  THpglOutputOptions o;
  o.PilotHoles = true;
  // Horizontal mirroring maps x to 20 - x mm. The C2 hole at 3 mm goes to 17 and the plated hole
  // at 8 mm goes to 12, while the unplated C1 hole is left out.
  o.Spiegeln = THpglMirror::Horizontal;
  const Lines lines = IsolationGcode(board, {}, {}, lyC2, kBounds, o, Preset(TGcodeMachine::Grbl));
  EXPECT_EQ(lines[0], "(Isolation milling, layer C2)");
  // Skips the title and the other five lines of the GRBL header.
  EXPECT_EQ(Lines(lines.begin() + 6, lines.end()),
            (Lines{"G0 X17.000 Y5.000", "G1 Z-0.100 F100", "G0 Z2.000", "G0 X12.000 Y5.000", "G1 Z-0.100",
                   "G0 Z2.000", "M5", "M2"}));
}

TEST(GcodeDrillFiles, OneFileWithOwnToolsPerPreset) {
  TPlatine board = Holes();
  THpglOutputOptions o;
  o.Referenz.BottomLeft = true;
  o.Drill.Output = THpglDrillOutput::OneFile;
  o.Drill.OwnLayers = true;
  const Lines mark{"G0 X0.000 Y0.000", "G1 Z-0.100 F100", "G0 Z2.000"};
  // Here the last argument changes only the file name: 1 gives DRILLING.nc and 0 gives BOHRUNG.nc,
  // while the title stays the same.
  const auto grbl = GcodeDrillFiles(board, kBounds, o, Preset(TGcodeMachine::Grbl), 1);
  ASSERT_EQ(grbl.size(), 1u);
  EXPECT_EQ(grbl[0].Name, "DRILLING.nc");
  // With OwnLayers each diameter gets its own tool, numbered from 2 in rising diameter. For each
  // tool change GRBL stops the spindle, names the tool, pauses with M0 and restarts.
  EXPECT_EQ(grbl[0].Lines, Join(Join(Header("Drilling, all holes", TGcodeMachine::Grbl), mark),
                                {"M5", "(Tool 2: 0.8 mm)", "M0", "M3 S10000",  //
                                 "G0 X5.000 Y5.000", "G1 Z-1.800 F60", "G0 Z2.000",
                                 "M5", "(Tool 3: 1.2 mm)", "M0", "M3 S10000",  //
                                 "G0 X2.000 Y5.000", "G1 Z-1.800", "G0 Z2.000", "M5", "M2"}));
  const auto cnc = GcodeDrillFiles(board, kBounds, o, Preset(TGcodeMachine::LinuxCnc), 0);
  ASSERT_EQ(cnc.size(), 1u);
  EXPECT_EQ(cnc[0].Name, "BOHRUNG.nc");
  // LinuxCNC drills with the G81 cycle, whose R2.000 is the safe height. It closes the cycle with
  // G80 before each tool change and before the end.
  EXPECT_EQ(cnc[0].Lines, Join(Join(Header("Drilling, all holes", TGcodeMachine::LinuxCnc), mark),
                               {"M5", "(Tool 2: 0.8 mm)", "M6 T2", "M3 S10000",  //
                                "G81 X5.000 Y5.000 Z-1.800 R2.000 F60",
                                "G80", "M5", "(Tool 3: 1.2 mm)", "M6 T3", "M3 S10000",  //
                                "G81 X2.000 Y5.000 Z-1.800 R2.000", "G80", "M5", "M2"}));
}

TEST(GcodeDrillFiles, FilePerDiameterAndMillingFileNames) {
  TPlatine board = Holes();
  THpglOutputOptions o;
  o.Drill.Output = THpglDrillOutput::FilePerDiameter;
  // One file per diameter, in rising diameter, each with only a header and its holes and no tool
  // change.
  const auto each = GcodeDrillFiles(board, kBounds, o, Preset(TGcodeMachine::LinuxCnc), 2);
  ASSERT_EQ(each.size(), 2u);
  EXPECT_EQ(each[0].Name, "PERC_80.nc");
  EXPECT_EQ(each[1].Name, "PERC_120.nc");
  // The second file sets F60 again because it starts with its own header.
  EXPECT_EQ(each[1].Lines, Join(Header("Drilling, 1.2 mm", TGcodeMachine::LinuxCnc),
                                {"G81 X2.000 Y5.000 Z-1.800 R2.000 F60", "G80", "M5", "M2"}));
  o.Drill.Output = THpglDrillOutput::Milling;
  // The milling file takes the name BOHR_FRS.nc with last argument 0.
  EXPECT_EQ(GcodeDrillFiles(board, kBounds, o, Preset(TGcodeMachine::Grbl), 0)[0].Name, "BOHR_FRS.nc");
  o.Drill.Output = THpglDrillOutput::None;
  // With no drill output, no files come back at all.
  EXPECT_TRUE(GcodeDrillFiles(board, kBounds, o, Preset(TGcodeMachine::Grbl), 1).empty());
}

TEST(GcodeDrillFiles, MillingCutsCirclesLessHalfTheToolOrPlungesNarrowHoles) {
  TPlatine board = Holes();
  THpglOutputOptions o;
  o.Drill.Output = THpglDrillOutput::Milling;
  o.Drill.SecondLayer = true;
  o.Drill.MillingWidthMm = 1.0;  // half width 0.5 mm: the 0.8 mm hole is plunged
  for (TGcodeMachine m : {TGcodeMachine::Grbl, TGcodeMachine::LinuxCnc}) {
    const auto files = GcodeDrillFiles(board, kBounds, o, Preset(m), 1);
    ASSERT_EQ(files.size(), 1u);
    const Lines& l = files[0].Lines;
    // The title gives the milling tool width from MillingWidthMm.
    EXPECT_EQ(l[0], "(Drill milling, tool 1 mm)");
    const std::string tool = m == TGcodeMachine::LinuxCnc ? "M6 T2" : "M0";
    // A tool change appears in either preset: M6 T2 for LinuxCNC and the M0 pause for GRBL.
    EXPECT_NE(std::find(l.begin(), l.end(), tool), l.end());
    const auto cuts = replay::GcodeCuts(l);
    // Two cuts: a circle for the 1.2 mm hole, then a single plunge point for the 0.8 mm hole,
    // whose radius of 0.4 mm is less than half the tool.
    ASSERT_EQ(cuts.size(), 2u);
    // The 1.2 mm hole first: a circle of radius 0.6 - 0.5 mm around (2, 5).
    ASSERT_EQ(cuts[0].size(), 31u);
    for (const auto& p : cuts[0]) EXPECT_NEAR(std::hypot(p.X - 2, p.Y - 5), 0.1, 0.001);
    // A hole narrower than the tool becomes one point at its centre.
    ASSERT_EQ(cuts[1].size(), 1u);
    EXPECT_NEAR(cuts[1][0].X, 5, 1e-9);
    EXPECT_NEAR(cuts[1][0].Y, 5, 1e-9);
  }
}

TEST(GcodeDrillFiles, AHugeDamagedHoleIsMilledWithABoundedNumberOfSegments) {
  // The diameter is far beyond any board; the test asserts only the point count, so this hole
  // yields a fixed number of segments.
  TPlatine board = BoardOf({DrillPad(500, -500, 2000000000)}, 2000, 1000);
  THpglOutputOptions o;
  o.Drill.Output = THpglDrillOutput::Milling;
  o.Drill.MillingWidthMm = 1.0;
  const auto files = GcodeDrillFiles(board, kBounds, o, Preset(TGcodeMachine::Grbl), 1);
  ASSERT_EQ(files.size(), 1u);
  const auto cuts = replay::GcodeCuts(files[0].Lines);
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_EQ(cuts[0].size(), 1031u);  // the segments of a circle of 1 m, back to the start
}

// The text milled as a single line: one stroke of three points.
TObjekt SingleLineText() {
  // Builds a text on C1 whose strokes are milled as open paths.
  TObjekt text;
  text.Typ = otText;
  text.Layer = lyC1;
  TObjekt stroke;
  // The stroke maps to (1, 9), (3, 9) and (3, 7) mm.
  stroke.Punkte = {{100, -100}, {300, -100}, {300, -300}};
  text.Striche.push_back(stroke);
  TObjekt dot;
  dot.Punkte = {{50, -50}};  // a stroke of one point is not milled
  text.Striche.push_back(dot);
  return text;
}

// The G-code cut path equals the HPGL pen-down path of the same board and
// options, for both presets, every mirror and both factors.
TEST(GcodeDrillFiles, CutPathsEqualTheHpglPenDownPaths) {
  TPlatine board = Holes();
  // The text is the last element added and is passed as the text to mill.
  board.Elemente.Add(SingleLineText());
  const TObjekt* text = &board.Elemente.back();
  const std::vector<TOutline> outlines{{{400, -600}, {600, -600}, {600, -400}, {400, -400}},
                                       {{1013, -217}, {1187.5, -231}, {1100, -90}}};
  for (TGcodeMachine m : {TGcodeMachine::Grbl, TGcodeMachine::LinuxCnc})
    for (THpglMirror mirror : {THpglMirror::None, THpglMirror::Horizontal, THpglMirror::Vertical})
      for (double factor : {kHpglFactor, kHpglSpecialFactor})
        for (THpglDrillOutput drills : {THpglDrillOutput::OneFile, THpglDrillOutput::FilePerDiameter}) {
          // Names the combination so a failure shows which of the 24 cases (2 presets x 3 mirrors
          // x 2 factors x 2 drill modes) broke.
          SCOPED_TRACE(testing::Message() << "preset " << static_cast<int>(m) << " mirror " << static_cast<int>(mirror)
                                          << " factor " << factor << " drills " << static_cast<int>(drills));
          THpglOutputOptions o;
          o.Factor = factor;
          o.Spiegeln = mirror;
          o.Referenz.BottomLeft = o.Referenz.TopRight = true;
          o.PilotHoles = true;
          o.Drill.Output = drills;
          o.Drill.OwnLayers = true;
          const TGcodeSettings s = Preset(m);
          // 0.5 plotter units, converted to mm, plus the last G-code decimal.
          const double tolerance = 0.5 / factor * 0.01 + 0.0005;
          replay::ExpectSameCuts(replay::GcodeCuts(IsolationGcode(board, outlines, {text}, lyC1, kBounds, o, s)),
                                 replay::HpglCuts(IsolationLines(board, outlines, {text}, lyC1, kBounds, o), factor),
                                 tolerance);
          // Drill files must match the HPGL drill files one for one, in number and in order.
          const auto gcode = GcodeDrillFiles(board, kBounds, o, s, 1);
          const auto hpgl = HpglDrillFiles(board, kBounds, o, 1);
          ASSERT_EQ(gcode.size(), hpgl.size());
          for (std::size_t i = 0; i < gcode.size(); ++i) {
            // Each G-code name is the HPGL name with its extension changed to .nc.
            EXPECT_EQ(gcode[i].Name, GcodeFileName(hpgl[i].Name));
            replay::ExpectSameCuts(replay::GcodeCuts(gcode[i].Lines), replay::HpglCuts(hpgl[i].Lines, factor),
                                   tolerance);
          }
        }
}

// Wert2 takes the start and Wert1 the stop; with both 0, the element is counted as a full circle
// in the cut list below.
TObjekt Arc(float x, float y, double outer, double inner, int start, int stop) {
  TObjekt c = CreateCircle({x, y}, outer, inner, lyO, psCircular);
  c.Wert2 = start;
  c.Wert1 = stop;
  return c;
}

TEST(GcodeContour, CutPathsEqualTheHpglContourFile) {
  // The outline is a closed track around the whole 20 x 10 mm board.
  TPlatine board = BoardOf({OutlineTrack({{0, 0}, {2000, 0}, {2000, -1000}, {0, -1000}, {0, 0}}),
                            Arc(1000, -500, 330, 270, 30, 300), Arc(500, -500, 130, 70, 0, 0)},
                           2000, 1000);
  for (TGcodeMachine m : {TGcodeMachine::Grbl, TGcodeMachine::LinuxCnc})
    for (THpglMirror mirror : {THpglMirror::None, THpglMirror::Vertical}) {
      TKonturFraesenOptions o;
      o.Spiegeln = mirror;
      o.Referenz.BottomLeft = o.Referenz.BottomRight = true;
      const auto cuts = replay::GcodeCuts(ContourGcode(board, o, Preset(m)));
      ASSERT_EQ(cuts.size(), 5u);  // two marks, the track, the arc, the circle
      // The tolerance is fixed because only kHpglFactor is used here.
      replay::ExpectSameCuts(cuts, replay::HpglCuts(ContourLines(board, o, kHpglFactor), kHpglFactor), 0.013);
    }
}

TEST(GcodeContour, LinesOfATrackPerPreset) {
  // An open track maps to (0, 10), (20, 10) and (20, 0) mm.
  TPlatine board = BoardOf({OutlineTrack({{0, 0}, {2000, 0}, {2000, -1000}})}, 2000, 1000);
  TGcodeSettings s = Preset(TGcodeMachine::LinuxCnc);
  s.CutDepth = 1.6;
  s.StepDown = 0.8;
  // A depth of 1.6 in steps of 0.8 gives passes at -0.8 and -1.6. Because the track is open, the
  // tool rises and rapids back to its start before the second pass. Default options give no
  // reference marks.
  EXPECT_EQ(ContourGcode(board, {}, s),
            Join(Header("PCB outline milling", TGcodeMachine::LinuxCnc),
                 {"G0 X0.000 Y10.000", "G1 Z-0.800 F100", "G1 X20.000 Y10.000 F300", "G1 X20.000 Y0.000",
                  "G0 Z2.000", "G0 X0.000 Y10.000", "G1 Z-1.600 F100", "G1 X20.000 Y10.000 F300",
                  "G1 X20.000 Y0.000", "G0 Z2.000", "M5", "M2"}));
}

class GcodeFiles : public DrillScratch {};

TEST_F(GcodeFiles, IsolationAndDrillFilesWrittenBesideOrNothingWithoutContour) {
  TPlatine board = Holes();
  THpglOutputOptions o;
  o.Drill.Output = THpglDrillOutput::FilePerDiameter;
  const TCamResult r =
      WriteIsolationGcode(board, kSquare, {}, lyC1, o, Preset(TGcodeMachine::Grbl), false, 0, PathOf("iso.nc"));
  ASSERT_TRUE(r.Ok) << r.Error;
  std::vector<std::string> names = Entries();
  std::sort(names.begin(), names.end());
  // Drill files are written beside iso.nc with names of the form BOHR_ plus the diameter in world
  // units. Sorting puts BOHR_120 before BOHR_80 by character order.
  EXPECT_EQ(names, (std::vector<std::string>{"BOHR_120.nc", "BOHR_80.nc", "iso.nc"}));
  // rfind from position 0 checks that the file starts with these two lines.
  EXPECT_EQ(Bytes(PathOf("iso.nc")).rfind("(Isolation milling, layer C1)\n(Machine: GRBL)\n", 0), 0u);

  TPlatine none = Holes();
  // A board with only holes has nothing to contour, so the call fails with kNoContourElements and
  // creates no file.
  const TCamResult c = WriteContourGcode(none, {}, {}, false, PathOf("contour.nc"));
  EXPECT_FALSE(c.Ok);
  EXPECT_EQ(c.Error, kNoContourElements);
  EXPECT_FALSE(std::filesystem::exists(PathOf("contour.nc")));
}

}  // namespace
}  // namespace corvane
