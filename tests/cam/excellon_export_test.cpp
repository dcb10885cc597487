/*
 * Checks the Excellon drill export. ExcellonNumber and ExcellonToolDiameter format coordinates and
 * tool sizes for each format. ExcellonLines builds the whole file as lines from a board and its
 * options, and WriteExcellonFile writes those lines to disk. The settings functions carry the
 * special options through the "Excellon" section. Board units here are 0.01 mm: 2540 is one inch
 * and 1250 is 12.5 mm. The line tests fix the header order, the tool numbering by diameter and the
 * order of holes within each tool.
 */
#include "cam/excellon_export.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "drill_fixtures.h"
#include "geom/element_bounds.h"

namespace corvane {
namespace {

using F = TExcellonFormat;

// MM32 prints 12.50 mm as "01250", and MM33 prints it as "012500". A minus sign goes before the
// zeros.
TEST(ExcellonNumber, FormatsLeadingZerosSignsAndUnits) {
  struct Case {
    int32_t n;
    F format;
    bool noLeadingZeros;
    const char* text;
  } cases[] = {
      {2540, F::Inch24, false, "010000"},   // 1.0 inch
      {2540, F::Inch24, true, "10000"},
      {254, F::Inch24, false, "001000"},    // 0.1 inch
      {1, F::Inch24, false, "000000"},      // below half a thousandth
      {-2540, F::Inch24, false, "-010000"},
      {-1250, F::MM32, false, "-01250"},    // -12.5 mm
      {1250, F::MM32, true, "1250"},
      {-3, F::MM32, true, "-3"},
      {0, F::MM32, false, "00000"},
      {0, F::MM33, true, "00"},
      {1250, F::MM33, false, "012500"},
      {-1250, F::MM33, true, "-12500"},
      {123456, F::MM32, false, "123456"},  // 1234.56 mm: more digits than the format, none lost
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExcellonNumber(c.n, c.format, c.noLeadingZeros), c.text) << c.n;
}

// Sizes print with three decimals in the chosen unit. 12345 is 123.45 mm and 12355 is 123.55 mm;
// cut to four significant digits they become 123.4 and 123.6. 100000 keeps all its digits as
// 1000.000.
TEST(ExcellonNumber, ToolDiametersHaveAtMostFourSignificantDigits) {
  struct Case {
    int32_t d;
    F format;
    const char* text;
  } cases[] = {
      {80, F::Inch24, "0.031"},  // 0.031496... inch
      {80, F::MM32, "0.800"},         {120, F::MM33, "1.200"},  {2540, F::Inch24, "1.000"},
      {105, F::MM32, "1.050"},        {12345, F::MM32, "123.400"},  // tie to even
      {12355, F::MM32, "123.600"},    {100000, F::MM32, "1000.000"}, {0, F::MM33, "0.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExcellonToolDiameter(c.d, c.format), c.text) << c.d;
}

TEST(ExcellonFile, BoardWithoutHolesGivesHeaderAndEmptyBody) {
  // An outline track and a pad on lyS1 give no holes, so the header, "%", G05, G90 and M30 remain.
  TPlatine board = BoardOf({OutlineTrack({{0, 0}, {100, 0}}), DrillPad(0, 0, 80, false, lyS1)});
  EXPECT_EQ(ExcellonLines(board, {}, false),
            (std::vector<std::string>{"; Drill file", "; Format: 2.4 (00.0000)", "M48", ";FILE_FORMAT=2:4",
                                      "INCH,LZ", "%", "G05",
                                      "G90", "M30"}));
}

// C and A (0.8 mm, unplated), B (1.2 mm, plated) on a 160 x 100 mm board.
TPlatine ThreeHoles() {
  // The 160 x 100 mm board is 16000 by 10000 units. A is at (1000, -9000), B at (2000, -5000) and
  // C at (500, -9500).
  return BoardOf({DrillPad(1000, -9000, 80), DrillPad(2000, -5000, 120, true), DrillPad(500, -9500, 80)});
}

TEST(ExcellonFile, ToolsSortedHolesAndTheSpecialOptions) {
  TPlatine board = ThreeHoles();
  TExcellonOptions mm;
  mm.Format = F::MM32;
  // Y is printed from the bottom edge: -9000 plus the height 10000 gives 1000 for A. C lies nearer
  // the lower left corner, so it comes first under T01.
  EXPECT_EQ(ExcellonLines(board, mm, false),
            (std::vector<std::string>{"; Drill file", "; Format: 3.2 (000.00)", "M48", ";FILE_FORMAT=3:2",
                                      "METRIC,LZ", "T01C0.800", "T02C1.200", "%", "G05", "G90", "T01", "X00500Y00500", "X01000Y01000",
                                      "T02", "X02000Y05000", "M30"}));

  TExcellonOptions special = mm;
  special.Format = F::MM33;
  // With Sortieren off, A stays before C as in the list. M71 replaces the unit line after M48,
  // NoG90 drops G90, and NoComments drops the two ";" header lines. The ";FILE_FORMAT" line stays.
  special.Sortieren = false;
  special.M71 = true;
  special.NoG90 = true;
  special.NoComments = true;
  special.NoLeadingZeros = true;
  EXPECT_EQ(ExcellonLines(board, special, false),
            (std::vector<std::string>{"M48", "M71", ";FILE_FORMAT=3:3", "T01C0.800", "T02C1.200", "%", "G05", "T01",
                                      "X10000Y10000",
                                      "X5000Y5000", "T02", "X20000Y50000", "M30"}));

  TExcellonOptions inch;
  inch.M71 = true;
  const auto inchLines = ExcellonLines(board, inch, false);
  ASSERT_GE(inchLines.size(), 6u);
  // In inch, M71 gives "M72" after the two comment lines and M48. 0.8 mm becomes 0.031 inch.
  EXPECT_EQ(inchLines[3], "M72");
  EXPECT_EQ(inchLines[4], ";FILE_FORMAT=2:4");
  EXPECT_EQ(inchLines[5], "T01C0.031");

  // Without leading zeros the trailing ones are kept: "TZ".
  TExcellonOptions bare;
  bare.NoLeadingZeros = true;
  bare.NoComments = true;
  const auto bareLines = ExcellonLines(board, bare, false);
  ASSERT_GE(bareLines.size(), 3u);
  EXPECT_EQ(bareLines[1], ";FILE_FORMAT=2:4");
  EXPECT_EQ(bareLines[2], "INCH,TZ");
}

TEST(ExcellonFile, OnlyThroughHolesLeaveOutUnplatedPads) {
  TPlatine board = ThreeHoles();
  TExcellonOptions o;
  o.Format = F::MM32;
  // With Bohrungen off, only the plated pad stays, so 1.2 mm becomes T01.
  o.Bohrungen = false;
  o.NoComments = true;
  EXPECT_EQ(ExcellonLines(board, o, false),
            (std::vector<std::string>{"M48", ";FILE_FORMAT=3:2", "METRIC,LZ", "T01C1.200", "%", "G05", "G90", "T01",
                                      "X02000Y05000",
                                      "M30"}));
}

TEST(ExcellonFile, MirroredDrillSides) {
  TPlatine board = ThreeHoles();
  TExcellonOptions o;
  o.Format = F::MM32;
  o.NoComments = true;
  o.Bohrungen = false;
  o.Side = TExcellonSide::GerberMirror;
  // Index 8 is B's coordinate line once the comments and the other tool are gone. GerberMirror
  // reflects X across the board width.
  EXPECT_EQ(ExcellonLines(board, o, false)[8], "X14000Y05000");  // 16000 - 2000

  o.Side = TExcellonSide::HpglMirror;
  const TIntRect b = *ListBounds(board.Elemente, board.Kopf.LayerState());
  // HpglMirror reflects inside the elements' bounds, giving right + left - x. The EXPECT_NE shows
  // that B really moves.
  const int32_t x = b.right - 2000 + b.left;
  EXPECT_EQ(ExcellonLines(board, o, false)[8], "X" + ExcellonNumber(x, F::MM32, false) + "Y05000");
  EXPECT_NE(x, 2000);
}

class ExcellonWrite : public DrillScratch {};

TEST_F(ExcellonWrite, OriginMovesTheHolesAndGerberMirrorNegatesX) {
  TPlatine board = ThreeHoles();
  // The origin fields hold 1000 times the board units.
  board.Kopf.UrsprungX = 1000 * 1000;   // origin at (1000, -5000)
  board.Kopf.UrsprungY = -5000 * 1000;
  TExcellonOptions o;
  o.Format = F::MM32;
  o.NoComments = true;
  o.NoLeadingZeros = true;
  o.Side = TExcellonSide::GerberMirror;
  const std::string path = PathOf("board.drl");
  const TCamResult r = WriteExcellonFile(board, o, true, path);
  ASSERT_TRUE(r.Ok) << r.Error;
  // Relative to the origin A lies at (0, -4000), C at (-500, -4500), B at
  // (1000, 0); A is nearest to the start corner in moved coordinates.
  EXPECT_EQ(Bytes(path), CrLf({"M48", ";FILE_FORMAT=3:2", "METRIC,TZ", "T01C0.800", "T02C1.200", "%", "G05", "G90", "T01", "X0Y-4000",
                               "X500Y-4500", "T02", "X-1000Y0", "M30"}));
  // After writing, the element keeps its board position, and the origin shift does not remain in
  // the board.
  EXPECT_EQ(board.Elemente[0].X, 1000.0f);  // moved back
  EXPECT_EQ(board.Elemente[0].Y, -9000.0f);
}

TEST_F(ExcellonWrite, FileThatCannotBeCreatedIsAFailureAndLeavesNothing) {
  TPlatine board = ThreeHoles();
  const std::string path = PathOf("missing/board.drl");
  const TCamResult r = WriteExcellonFile(board, {}, false, path);
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Error.find("board.drl"), std::string::npos) << r.Error;
  // The scratch folder stays empty, so no partial file was left.
  EXPECT_TRUE(Entries().empty());
}

TEST(ExcellonSettings, SpecialOptionsRoundTripThroughTheExcellonSection) {
  TSettings settings;
  TExcellonOptions read;
  ReadExcellonSettings(settings, read);
  // Settings without an Excellon section turn every special option off.
  EXPECT_FALSE(read.M71 || read.NoG90 || read.NoComments);

  // The key "g90" holds NoG90 and "Kommentare" holds NoComments.
  settings.SetSection("Excellon", {{"g90", "1"}, {"Kommentare", "x"}});
  ReadExcellonSettings(settings, read);
  EXPECT_TRUE(read.NoG90);
  EXPECT_FALSE(read.NoComments);  // unreadable: off
  EXPECT_FALSE(read.M71);

  TExcellonOptions written;
  written.M71 = true;
  written.NoComments = true;
  // Writing replaces the whole section with "0" or "1" values in the order g90, Kommentare, M71.
  WriteExcellonSettings(settings, written);
  EXPECT_EQ(settings.Section("Excellon"),
            (TKeyValueList{{"g90", "0"}, {"Kommentare", "1"}, {"M71", "1"}}));
  TExcellonOptions again;
  ReadExcellonSettings(settings, again);
  EXPECT_TRUE(again.M71 && again.NoComments && !again.NoG90);
}

}  // namespace
}  // namespace corvane
