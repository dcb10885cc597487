/*
 * Checks the HPGL drill and isolation output: the file names for languages 0 to 2, the drill files
 * for each output mode, the isolation lines of one layer, and companion drill files written beside
 * an isolation file. Coordinates are relative to kBounds and scaled by 0.4. For example, x 500
 * becomes PA200, and y -10000, the bottom of the bounds, becomes 0.
 */
#include "cam/hpgl_drill_files.h"

#include <gtest/gtest.h>

#include "drill_fixtures.h"

namespace corvane {
namespace {

// Board height 10000; bounds chosen by the test, factor 0.4.
const TIntRect kBounds{0, -10000, 1000, 0};

THpglOutputOptions Drill(THpglDrillOutput output) {
  THpglOutputOptions o;
  o.Drill.Output = output;
  return o;
}

// Holes of 1.2 mm at x 500, 0.8 mm at x 1000 and x 0 (nearest to the start).
TPlatine Holes() {
  // DrillPad takes x, y and a diameter in hundredths of a millimetre.
  return BoardOf({DrillPad(500, -10000, 120), DrillPad(1000, -10000, 80, true), DrillPad(0, -10000, 80)});
}

TEST(HpglDrillFiles, FileNamesPerLanguage) {
  struct Case {
    int language;
    const char *all, *diameter, *milling;
  } cases[] = {{0, "BOHRUNG.plt", "BOHR_80.plt", "BOHR_FRS.plt"},
               {1, "DRILLING.plt", "DRIL_80.plt", "DRIL_MIL.plt"},
               {2, "PERCAGES.plt", "PERC_80.plt", "DRIL_MIL.plt"}};
  for (const Case& c : cases) {
    EXPECT_EQ(HpglAllDrillsName(c.language), c.all);
    EXPECT_EQ(HpglDiameterDrillName(c.language, 80), c.diameter);
    EXPECT_EQ(HpglMillingDrillName(c.language), c.milling);
  }
}

TEST(HpglDrillFiles, OneFileWithOwnPensInIncreasingDiameter) {
  TPlatine board = Holes();
  THpglOutputOptions o = Drill(THpglDrillOutput::OneFile);
  // The last argument selects the language, so 1 gives DRILLING.plt. Holes are written from x 0
  // through 500 to 1000, each as a move, a pen down, the same point again and a pen up.
  const auto plain = HpglDrillFiles(board, kBounds, o, 1);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].Name, "DRILLING.plt");
  EXPECT_EQ(plain[0].Lines, (std::vector<std::string>{"IN;", "PT0;", "PU;", "PA0,0;", "PD;", "PA0,0;", "PU;",
                                                      "PA200,0;", "PD;", "PA200,0;", "PU;", "PA400,0;", "PD;",
                                                      "PA400,0;", "PU;"}));
  // With own pens the 0.8 mm holes come first on pen 2, then the 1.2 mm hole on pen 3.
  o.Drill.OwnLayers = true;
  const auto pens = HpglDrillFiles(board, kBounds, o, 0);
  ASSERT_EQ(pens.size(), 1u);
  EXPECT_EQ(pens[0].Name, "BOHRUNG.plt");
  EXPECT_EQ(pens[0].Lines, (std::vector<std::string>{"IN;", "PT0;", "PU;", "SP2;", "PA0,0;", "PD;", "PA0,0;",
                                                     "PU;", "PA400,0;", "PD;", "PA400,0;", "PU;", "SP3;", "PA200,0;",
                                                     "PD;", "PA200,0;", "PU;"}));
}

TEST(HpglDrillFiles, OneFilePerDiameterWithReferenceMarks) {
  TPlatine board = Holes();
  THpglOutputOptions o = Drill(THpglDrillOutput::FilePerDiameter);
  // The top-right reference mark is at (1000 * 0.4, 10000 * 0.4) = (400, 4000), written as PD then
  // PU without moving.
  o.Referenz.TopRight = true;
  const auto files = HpglDrillFiles(board, kBounds, o, 2);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].Name, "PERC_80.plt");
  EXPECT_EQ(files[1].Name, "PERC_120.plt");
  // The 0.8 mm file comes first, and the 1.2 mm file holds only its one hole after the mark.
  EXPECT_EQ(files[1].Lines, (std::vector<std::string>{"IN;", "PT0;", "PU;", "PA400,4000;", "PD;", "PU;",
                                                      "PA200,0;", "PD;", "PA200,0;", "PU;"}));
}

TEST(HpglDrillFiles, MillingCirclesOrPlungesForHolesNarrowerThanTheTool) {
  TPlatine board = Holes();
  THpglOutputOptions o = Drill(THpglDrillOutput::Milling);
  o.Drill.SecondLayer = true;
  // Mirrored x is 1000 - x, so the holes at 0, 500 and 1000 are written at 400, 200 and 0; only
  // the 1.2 mm hole gets a CI circle, and SP2 precedes PT0 in this mode.
  o.Drill.MillingWidthMm = 1.0;  // half width 50: 0.8 mm holes (radius 40) are plunged
  o.Spiegeln = THpglMirror::Horizontal;
  const auto files = HpglDrillFiles(board, kBounds, o, 1);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].Name, "DRIL_MIL.plt");
  // Mirrored in x within 0..1000; the 1.2 mm hole: (60 - 50) * 0.4 = 4.
  EXPECT_EQ(files[0].Lines, (std::vector<std::string>{"IN;", "SP2;", "PT0;", "PU;", "PA400,0;", "PD;", "PA400,0;",
                                                      "PU;", "PA200,0;", "PD;", "CI4;", "PU;", "PA0,0;", "PD;",
                                                      "PA0,0;", "PU;"}));
  // Output None writes no file at all.
  EXPECT_TRUE(HpglDrillFiles(board, kBounds, Drill(THpglDrillOutput::None), 1).empty());
}

TEST(HpglIsolation, OutlinesClosedTextsStrokedAndPilotHolesOfTheLayer) {
  TPlatine board = BoardOf({DrillPad(500, -10000, 120, false, lyC2), DrillPad(1000, -10000, 80, false, lyC1)});
  TObjekt text;
  text.Typ = otText;
  text.Layer = lyC1;
  text.Striche.push_back(OutlineTrack({{0, -9000}, {100, -9000}}));
  text.Striche.push_back(OutlineTrack({{50, -9000}}));  // a single point is not milled
  TObjekt other = text;
  other.Layer = lyC2;
  THpglOutputOptions o;
  o.PilotHoles = true;
  // The first outline is closed back to its start point; the empty second outline adds nothing.
  const std::vector<TOutline> outlines{{{0, -10000}, {1000, -10000}, {1000, -9000}}, {}};
  // y -9000 lies 1000 above the bottom, giving 400. The text stroke runs from PA0,400 to PA40,400;
  // the C2 text and C2 pad are skipped, and the C1 pad gives a pilot hole at PA400,0.
  EXPECT_EQ(IsolationLines(board, outlines, {&text, &other}, lyC1, kBounds, o),
            (std::vector<std::string>{"IN;", "PT0;", "PU;", "PA0,0;", "PD;", "PA400,0;", "PA400,400;", "PA0,0;",
                                      "PU;", "PA0,400;", "PD;", "PA40,400;", "PU;", "PA400,0;", "PD;", "PA400,0;",
                                      "PU;"}));
}

class HpglIsolationWrite : public DrillScratch {};

TEST_F(HpglIsolationWrite, CompanionFilesGoBesideTheIsolationFile) {
  TPlatine board = Holes();
  THpglOutputOptions o = Drill(THpglDrillOutput::FilePerDiameter);
  // In file-per-diameter mode the drill files for language 1 are written into the isolation file's
  // folder.
  const TCamResult r = WriteIsolationFile(board, {{{0, 0}, {10, 0}}}, {}, lyC1, o, false, 1, PathOf("iso.plt"));
  ASSERT_TRUE(r.Ok) << r.Error;
  auto names = Entries();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"DRIL_120.plt", "DRIL_80.plt", "iso.plt"}));
  // CrLf shows that the lines on disk end in CR LF; this file holds only the 1.2 mm hole at x 500,
  // written as 200.
  EXPECT_EQ(Bytes(PathOf("DRIL_120.plt")), CrLf({"IN;", "PT0;", "PU;", "PA200,0;", "PD;", "PA200,0;", "PU;"}));

  // A path in a folder that does not exist makes the write fail.
  EXPECT_FALSE(WriteIsolationFile(board, {}, {}, lyC1, o, false, 1, PathOf("none/iso.plt")).Ok);
}

}  // namespace
}  // namespace corvane
