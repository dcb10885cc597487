/*
 * Checks TGcodeProgram, which builds G-code lines, along with number formatting, file naming, file
 * writing and the G-code settings section. A program is made from settings, the board height, a
 * mirror and the bounds. Start writes the header, calls such as Cut, Drill, Spot, Circle,
 * ToolChange and ReferenceMarks append lines, and Finish stops the spindle with M5 and ends with
 * M2. Most tests compare the lines after the header through Body, or replay the cuts.
 */
#include "cam/gcode_file.h"

#include <gtest/gtest.h>

#include "cam/gcode_settings.h"
#include "drill_fixtures.h"
#include "milling_replay.h"

namespace corvane {
namespace {

using Lines = std::vector<std::string>;

// Board height 1000 (10 mm), bounds 0..2000 x -1000..0.
const TIntRect kBounds{0, -1000, 2000, 0};

TGcodeProgram Program(TGcodeSettings s = {}, THpglMirror mirror = THpglMirror::None) {
  // The height of 1000 world units (10 mm) is what y is measured up from.
  return TGcodeProgram(s, 1000, mirror, kBounds);
}

// The lines after the header (comments, modes, safe height, spindle).
Lines Body(const TGcodeProgram& p) {
  const Lines& all = p.Lines();
  // The GRBL header is title, machine, units, modes, safe height and spindle, which is 6 lines;
  // LinuxCNC adds G64 for 7.
  const std::size_t header = p.Settings().Machine == TGcodeMachine::LinuxCnc ? 7 : 6;
  EXPECT_GE(all.size(), header);
  // min keeps the iterator inside the list when a program is shorter than a header, so the failed
  // EXPECT_GE is reported instead of reading past the end.
  return {all.begin() + static_cast<std::ptrdiff_t>(std::min(header, all.size())), all.end()};
}

TEST(GcodeFile, NumbersHaveThreeDecimalsAndNoNegativeZero) {
  const struct {
    double v;
    const char *number, *value;
  } cases[] = {{0, "0.000", "0"},          {12.5, "12.500", "12.5"},     {-3.25, "-3.250", "-3.25"},
               {-0.0004, "0.000", "0"},    {0.0006, "0.001", "0.001"},   {300, "300.000", "300"},
               {1e6, "1000000.000", "1000000"}, {-1e-12, "0.000", "0"}};
  for (const auto& c : cases) {
    // GcodeNumber always writes three decimals; -0.0004 and -1e-12 round to zero and are written
    // without a minus sign. GcodeValue drops trailing zeros and the point, so 12.5 gives "12.5"
    // and 300 gives "300".
    EXPECT_EQ(GcodeNumber(c.v), c.number) << c.v;
    EXPECT_EQ(GcodeValue(c.v), c.value) << c.v;
  }
}

TEST(GcodeFile, WorldPointsBecomeMillimetresFromTheBottomLeftMirroredWithinTheBounds) {
  const TGcodeProgram plain = Program();
  // x is divided by 100; y is measured from the bottom, so -1000 gives 0 and 0 gives 10.
  EXPECT_EQ(plain.Map(150, -1000), (TMmPoint{1.5, 0}));
  EXPECT_EQ(plain.Map(150, 0), (TMmPoint{1.5, 10}));
  const TGcodeProgram x = Program({}, THpglMirror::Horizontal);
  // Horizontal mirroring gives x = 20 - 1.5 = 18.5, while y = (-250 + 1000) / 100 = 7.5 is kept.
  EXPECT_EQ(x.Map(150, -250), (TMmPoint{18.5, 7.5}));
  EXPECT_EQ(x.Convert(150, -250), (TMmPoint{1.5, 7.5}));  // outlines arrive mirrored already
  const TGcodeProgram y = Program({}, THpglMirror::Vertical);
  // Vertical mirroring keeps x and gives y = 10 - 7.5 = 2.5.
  EXPECT_EQ(y.Map(150, -250), (TMmPoint{1.5, 2.5}));
}

TEST(GcodeFile, HeaderAndEndPerPreset) {
  TGcodeSettings grbl;
  grbl.Spindle = 12000;
  TGcodeProgram a = Program(grbl);
  a.Start("PCB outline milling");
  a.Finish();
  // GRBL with default safe height 2 and the spindle set to 12000.
  EXPECT_EQ(a.Lines(), (Lines{"(PCB outline milling)", "(Machine: GRBL)", "(Units: mm)", "G17 G21 G90 G94",
                              "G0 Z2.000", "M3 S12000", "M5", "M2"}));
  TGcodeSettings cnc;
  cnc.Machine = TGcodeMachine::LinuxCnc;
  cnc.SafeHeight = 5;
  TGcodeProgram b = Program(cnc);
  b.Start("Drilling (all)");
  b.Finish();
  // The parentheses in the title become brackets, because a G-code comment ends at the first
  // closing parenthesis.
  EXPECT_EQ(b.Lines(), (Lines{"(Drilling [all])", "(Machine: LinuxCNC)", "(Units: mm)", "G17 G21 G90 G94",
                              "G64 P0.01", "G0 Z5.000", "M3 S10000", "M5", "M2"}));
}

TEST(GcodeFile, ClosedCutsInStepsOfTheStepDownPlungeAtTheStart) {
  TGcodeSettings s;
  s.StepDown = 0.04;
  TGcodeProgram p = Program(s);
  p.Start("t");
  // Depth 0.1 in steps of 0.04 gives -0.04, -0.08 and then -0.1, with the last step cut short to
  // the depth. The closed path ends at (1, 1), so each deeper pass plunges there without lifting,
  // and the tool rises only at the end.
  p.Cut({{1, 1}, {2, 1}, {2, 2}}, true, 0.1);
  EXPECT_EQ(Body(p), (Lines{"G0 X1.000 Y1.000", "G1 Z-0.040 F100", "G1 X2.000 Y1.000 F300", "G1 X2.000 Y2.000",
                            "G1 X1.000 Y1.000", "G1 Z-0.080 F100", "G1 X2.000 Y1.000 F300", "G1 X2.000 Y2.000",
                            "G1 X1.000 Y1.000", "G1 Z-0.100 F100", "G1 X2.000 Y1.000 F300", "G1 X2.000 Y2.000",
                            "G1 X1.000 Y1.000", "G0 Z2.000"}));
}

TEST(GcodeFile, OpenCutsGoBackUpAndToTheStartForEachStep) {
  TGcodeSettings s;
  s.StepDown = 0.06;
  TGcodeProgram p = Program(s);
  p.Start("t");
  // Steps of 0.06 give -0.06, then -0.1; an open path lifts and rapids back to its start before
  // the deeper pass.
  p.Cut({{1, 1}, {3, 1}}, false, 0.1);
  EXPECT_EQ(Body(p), (Lines{"G0 X1.000 Y1.000", "G1 Z-0.060 F100", "G1 X3.000 Y1.000 F300", "G0 Z2.000",
                            "G0 X1.000 Y1.000", "G1 Z-0.100 F100", "G1 X3.000 Y1.000 F300", "G0 Z2.000"}));
}

TEST(GcodeFile, StepDownEqualToTheDepthOrZeroIsOnePass) {
  // A zero step, a step equal to the depth (0.1) and a larger one (0.5) all give a single pass at
  // full depth.
  for (double step : {0.0, 0.1, 0.5}) {
    TGcodeSettings s;
    s.StepDown = step;
    TGcodeProgram p = Program(s);
    p.Start("t");
    p.Cut({{1, 1}, {3, 1}}, false, 0.1);
    EXPECT_EQ(Body(p), (Lines{"G0 X1.000 Y1.000", "G1 Z-0.100 F100", "G1 X3.000 Y1.000 F300", "G0 Z2.000"}))
        << step;
  }
}

TEST(GcodeFile, DrillingPerPreset) {
  TGcodeSettings grbl;
  grbl.Dwell = 0.5;
  TGcodeProgram a = Program(grbl);
  a.Start("t");
  a.Drill({1, 2});
  a.Drill({3, 4});
  a.Finish();
  // GRBL has no drilling cycle: rapid, plunge at F60, dwell with G4, rise. The second plunge omits
  // F60 because the feed is unchanged.
  EXPECT_EQ(Body(a), (Lines{"G0 X1.000 Y2.000", "G1 Z-1.800 F60", "G4 P0.5", "G0 Z2.000", "G0 X3.000 Y4.000",
                            "G1 Z-1.800", "G4 P0.5", "G0 Z2.000", "M5", "M2"}));

  TGcodeSettings cnc;
  cnc.Machine = TGcodeMachine::LinuxCnc;
  TGcodeProgram b = Program(cnc);
  b.Start("t");
  b.Drill({1, 2});
  b.Drill({3, 4});
  b.Spot({5, 5});  // any other move ends the cycle first
  b.Finish();
  // The second G81 omits F60 because the feed is unchanged. No G0 Z line comes before the spot,
  // since the cycle already ends at R2.000.
  EXPECT_EQ(Body(b), (Lines{"G81 X1.000 Y2.000 Z-1.800 R2.000 F60", "G81 X3.000 Y4.000 Z-1.800 R2.000", "G80",
                            "G0 X5.000 Y5.000", "G1 Z-0.100 F100", "G0 Z2.000", "M5", "M2"}));

  // A nonzero Dwell switches to G82 with the dwell as P.
  cnc.Dwell = 0.25;
  TGcodeProgram c = Program(cnc);
  c.Start("t");
  c.Drill({1, 2});
  c.Finish();
  EXPECT_EQ(Body(c), (Lines{"G82 X1.000 Y2.000 Z-1.800 R2.000 P0.25 F60", "G80", "M5", "M2"}));
}

TEST(GcodeFile, ToolChangeIsM6OrAPauseNamingTheTool) {
  TGcodeSettings cnc;
  cnc.Machine = TGcodeMachine::LinuxCnc;
  TGcodeProgram a = Program(cnc);
  a.Start("t");
  a.Drill({1, 1});
  a.ToolChange(3, 1.2);
  // ToolChange first closes the open cycle with G80, then stops the spindle, names the tool,
  // changes it with M6 and restarts.
  EXPECT_EQ(Body(a), (Lines{"G81 X1.000 Y1.000 Z-1.800 R2.000 F60", "G80", "M5", "(Tool 3: 1.2 mm)", "M6 T3",
                            "M3 S10000"}));
  TGcodeProgram b = Program();
  b.Start("t");
  b.ToolChange(2, 0.8);
  // GRBL pauses with M0 so the tool can be changed by hand.
  EXPECT_EQ(Body(b), (Lines{"M5", "(Tool 2: 0.8 mm)", "M0", "M3 S10000"}));
}

TEST(GcodeFile, ReferenceMarksAreSpotsAtTheCornersNeverMirrored) {
  TReferenceMarks marks;
  marks.BottomLeft = marks.TopRight = true;
  TGcodeSettings s;
  s.CutDepth = 1.6;
  s.SpotDepth = 0.25;
  TGcodeProgram p = Program(s, THpglMirror::Horizontal);
  p.Start("t");
  p.ReferenceMarks(marks);
  // Marks plunge to SpotDepth 0.25, not CutDepth 1.6, at (0, 0) and (20, 10) mm, without the
  // horizontal mirror applied.
  EXPECT_EQ(Body(p), (Lines{"G0 X0.000 Y0.000", "G1 Z-0.250 F100", "G0 Z2.000", "G0 X20.000 Y10.000",
                            "G1 Z-0.250", "G0 Z2.000"}));
}

TEST(GcodeFile, CircleIsAClosedPathOfG1SegmentsAtTheRadius) {
  TGcodeProgram p = Program();
  p.Start("t");
  p.Circle({5, 5}, 1.5, 1.8);  // 150 world units: 31 segments
  const auto cuts = replay::GcodeCuts(p.Lines());
  ASSERT_EQ(cuts.size(), 1u);
  ASSERT_EQ(cuts[0].size(), 32u);  // back to the first point
  // The circle starts at angle zero: x = 5 + 1.5 = 6.5.
  EXPECT_NEAR(cuts[0].front().X, 6.5, 1e-9);
  EXPECT_NEAR(cuts[0].back().X, 6.5, 1e-9);
  for (const auto& q : cuts[0]) EXPECT_NEAR(std::hypot(q.X - 5, q.Y - 5), 1.5, 0.001);
  // The third argument is the depth, reached by a plunge at F100.
  EXPECT_NE(std::find(p.Lines().begin(), p.Lines().end(), "G1 Z-1.800 F100"), p.Lines().end());
}

TEST(GcodeFile, FileNamesTakeTheExtensionNc) {
  EXPECT_EQ(GcodeFileName("DRILLING.plt"), "DRILLING.nc");
  EXPECT_EQ(GcodeFileName("BOHR_80.plt"), "BOHR_80.nc");
  // A name without an extension gets .nc appended.
  EXPECT_EQ(GcodeFileName("NAME"), "NAME.nc");
}

class GcodeWrite : public DrillScratch {};

TEST_F(GcodeWrite, LinesEndWithLineFeedAndAFailedFileLeavesNothing) {
  ASSERT_TRUE(WriteGcodeFile(PathOf("a.nc"), {"G21", "M2"}).Ok);
  // Every line ends with a line feed, the last one included.
  EXPECT_EQ(Bytes(PathOf("a.nc")), "G21\nM2\n");
  // The folder does not exist. The error names the file, and only a.nc remains, with no partial
  // b.nc.
  const TCamResult r = WriteGcodeFile(PathOf("missing/b.nc"), {"G21"});
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Error.find("b.nc"), std::string::npos) << r.Error;
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.nc"}));
}

TEST(GcodeSettings, WrittenAndReadBackInSectionGCode) {
  TSettings settings;
  TGcodeSettings g;
  g.Machine = TGcodeMachine::LinuxCnc;
  g.SafeHeight = 3.5;
  g.CutDepth = 0.05;
  g.SpotDepth = 0.2;
  g.StepDown = 0.02;
  g.PlungeFeed = 80;
  g.CutFeed = 450.5;
  g.Spindle = 24000;
  g.DrillDepth = 2;
  g.DrillFeed = 40;
  g.Dwell = 0.2;
  g.ToolDiameter = 0.35;
  WriteGcodeSettings(settings, g);
  EXPECT_FALSE(settings.Section("GCode").empty());
  // Equality needs every field to survive the round trip.
  EXPECT_EQ(ReadGcodeSettings(settings), g);
  // Empty settings give all defaults.
  EXPECT_EQ(ReadGcodeSettings(TSettings{}), TGcodeSettings{});
}

TEST(GcodeSettings, ValuesOutOfRangeOrNoNumberGiveTheDefault) {
  const TGcodeSettings d;
  const struct {
    const char *key, *value;
    // The member pointer lets one table cover every double field.
    double TGcodeSettings::*field;
    double expected;
  } cases[] = {{"SafeHeight", "0", &TGcodeSettings::SafeHeight, d.SafeHeight},
               {"SafeHeight", "7,5", &TGcodeSettings::SafeHeight, 7.5},
               {"CutDepth", "6", &TGcodeSettings::CutDepth, d.CutDepth},
               {"CutDepth", "abc", &TGcodeSettings::CutDepth, d.CutDepth},
               {"SpotDepth", "2.5", &TGcodeSettings::SpotDepth, d.SpotDepth},
               {"StepDown", "0.001", &TGcodeSettings::StepDown, d.StepDown},
               {"StepDown", "-1", &TGcodeSettings::StepDown, d.StepDown},
               {"PlungeFeed", "0", &TGcodeSettings::PlungeFeed, d.PlungeFeed},
               {"CutFeed", "1e9", &TGcodeSettings::CutFeed, d.CutFeed},
               {"CutFeed", "nan", &TGcodeSettings::CutFeed, d.CutFeed},
               {"DrillDepth", "20", &TGcodeSettings::DrillDepth, d.DrillDepth},
               {"DrillFeed", "", &TGcodeSettings::DrillFeed, d.DrillFeed},
               {"Dwell", "61", &TGcodeSettings::Dwell, d.Dwell},
               {"Dwell", "1.5x", &TGcodeSettings::Dwell, d.Dwell},
               {"ToolDiameter", "0", &TGcodeSettings::ToolDiameter, 0.0},
               {"ToolDiameter", "10.5", &TGcodeSettings::ToolDiameter, d.ToolDiameter},
               {"ToolDiameter", "-0.1", &TGcodeSettings::ToolDiameter, d.ToolDiameter}};
  // Each case sets one key, so all other fields keep their defaults. "7,5" shows that a decimal
  // comma is read, and ToolDiameter keeps 0 where SafeHeight 0 falls back.
  for (const auto& c : cases) {
    TSettings settings;
    settings.SetSection("GCode", {{c.key, c.value}});
    EXPECT_EQ(ReadGcodeSettings(settings).*c.field, c.expected) << c.key << "=" << c.value;
  }
  TSettings settings;
  // Section, key and machine names match regardless of case; a spindle of 200000 is out of range
  // and gives the default.
  settings.SetSection("gcode", {{"machine", "linuxcnc"}, {"Spindle", "200000"}});
  EXPECT_EQ(ReadGcodeSettings(settings).Machine, TGcodeMachine::LinuxCnc);
  EXPECT_EQ(ReadGcodeSettings(settings).Spindle, d.Spindle);
  // This replaces the section. An unknown machine falls back to GRBL, and spindle 0 is kept.
  settings.SetSection("GCode", {{"Machine", "Fanuc"}, {"Spindle", "0"}});
  EXPECT_EQ(ReadGcodeSettings(settings).Machine, TGcodeMachine::Grbl);
  EXPECT_EQ(ReadGcodeSettings(settings).Spindle, 0);
}

}  // namespace
}  // namespace corvane
