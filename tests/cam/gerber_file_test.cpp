/*
 * Checks the Gerber writer by writing small files into a scratch folder and comparing their lines
 * with exact expectations. Each fixture test goes through Write. Write sets mirroring and y offset
 * on a fresh TGerberFile, calls Start before the drawing body and Finish after it, then reads the
 * file back. The header, the aperture table from index 5 on and the drawing commands from Image
 * are checked separately. Together they pin down the format statement, aperture numbering,
 * locale-independent millimetre text, and how tracks, zones, arcs and pads are plotted, grown and
 * mirrored.
 */
#include "cam/gerber_file.h"

#include <algorithm>
#include <clocale>
#include <locale>
#include <sstream>
#include <string>

#include "gerber_test_files.h"
#include "geom/element_create.h"
#include "geom/points.h"
#include "geom/smd_geometry.h"

#include <cmath>
#include <cstdio>

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

class GerberFileTest : public GerberScratch {
 protected:
  // Runs body(g) between Start("TEST") and Finish and returns the file's lines.
  template <typename F>
  Strings Write(F body, bool mirror = false, int32_t mirrorWidth = 0, int32_t yOffset = 0) {
    // A fresh writer per call, so in every file of these tests the first aperture used is D10.
    TGerberFile g;
    g.Path = PathOf("out.gbr");
    g.Mirror = mirror;
    g.MirrorWidth = mirrorWidth;
    g.YOffset = yOffset;
    // EXPECT_TRUE rather than ASSERT_TRUE, since ASSERT cannot return from a function that returns
    // Strings; on failure the body and Finish still run and the error text goes into the message.
    EXPECT_TRUE(g.Start("TEST")) << g.Error();
    body(g);
    EXPECT_TRUE(g.Finish()) << g.Error();
    return Lines(g.Path);
  }
};

TEST_F(GerberFileTest, WholeFileOfOneStroke) {
  const Strings lines = Write([](TGerberFile& g) {
    g.Penwidth(25);
    g.MoveTo(1, 2);
    g.LineTo(-3, 0);
  });
  // Units are hundredths of a millimetre: pen 25 is written as a 0.25 aperture. The move is
  // written with D02 and the draw with D01, each with integer coordinates, after the G54
  // selection.
  const Strings expected = {"%FSLAX32Y32*%", "%MOMM*%", "%LNTEST*%", "G71*",    "G01*", "%ADD10C, 0.25*%",
                            "%LPD*%",        "G54D10*", "X1Y2D02*",  "X-3Y0D01*", "M02*"};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(Entries(), 1u) << "temporary files left beside the output";
}

// A file with nothing drawn still defines one (unused) aperture, so that it
// reads as an extended Gerber file; a file with regions only likewise.
TEST_F(GerberFileTest, FileWithoutStrokesDefinesOneAperture) {
  // The empty file differs from a drawing only by the 0.10 placeholder aperture and by having no
  // selection or coordinate lines.
  const Strings empty = Write([](TGerberFile&) {});
  EXPECT_EQ(empty, (Strings{"%FSLAX32Y32*%", "%MOMM*%", "%LNTEST*%", "G71*", "G01*", "%ADD10C, 0.10*%", "%LPD*%",
                            "M02*"}));
  const Strings region = Write([](TGerberFile& g) {
    g.RegionStart();
    g.MoveTo(0, 0);
    g.LineTo(100, 0);
    g.LineTo(100, -100);
    g.LineTo(0, 0);
    g.RegionEnd();
  });
  // rfind with position 0 is a prefix test: it only finds "%ADD" starting at the first character.
  EXPECT_EQ(std::count_if(region.begin(), region.end(), [](const std::string& l) { return l.rfind("%ADD", 0) == 0; }),
            1);
  EXPECT_NE(std::find(region.begin(), region.end(), "G36*"), region.end());
}

TEST(GerberFormatLine, IntegerDigitsForTheLargestCoordinate) {
  // The integer digits grow with the magnitude of the largest coordinate, sign ignored, and the
  // two decimal digits stay: 99999 (999.99 mm) fits three integer digits, 100000 needs four,
  // 1000000 five.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "%FSLAX32Y32*%"},          {99999, "%FSLAX32Y32*%"},       {-99999, "%FSLAX32Y32*%"},
      {100000, "%FSLAX42Y42*%"},     {-100000, "%FSLAX42Y42*%"},     {999999, "%FSLAX42Y42*%"},
      {1000000, "%FSLAX52Y52*%"},    {10000000, "%FSLAX62Y62*%"},    {536870912, "%FSLAX72Y72*%"},
  };
  for (const auto& [largest, line] : cases) EXPECT_EQ(GerberFormatLine(largest), line) << largest;
}

TEST_F(GerberFileTest, FormatLineFitsTheCoordinatesWritten) {
  struct Case {
    const char* what;
    void (*body)(TGerberFile&);
    const char* line;
  } cases[] = {
      {"within 999.99 mm", [](TGerberFile& g) { g.MoveTo(99999, -99999); }, "%FSLAX32Y32*%"},
      {"x beyond", [](TGerberFile& g) { g.LineTo(100000, 5); }, "%FSLAX42Y42*%"},
      {"y beyond", [](TGerberFile& g) { g.MoveTo(5, -1000000); }, "%FSLAX52Y52*%"},
      // Mirrored: 50 becomes 200000 - 50.
      {"mirrored x", [](TGerberFile& g) { g.MoveTo(50, 0); }, "%FSLAX42Y42*%"},
  };
  for (const Case& c : cases) {
    // The case is picked by its label, so changing the label text turns mirroring off for that
    // case.
    const bool mirror = std::string(c.what) == "mirrored x";
    // With width 200000 the mirrored x of 50 is 199950, beyond five digits, hence the
    // four-integer-digit line.
    const Strings lines = Write(c.body, mirror, mirror ? 200000 : 0);
    ASSERT_FALSE(lines.empty()) << c.what;
    EXPECT_EQ(lines.front(), c.line) << c.what;
  }
  // An arc of 1 degree whose ends (990, 0) and (989.76, 27.75) mm fit but
  // whose offset from the start to the centre (-600, 0) mm does not.
  TObjekt ring = CreateCircle({-60000, 0}, 159500, 158500, lyC1, psCircular);
  // Wert2 and Wert1 are used as start and stop angle, as in ArcsRunCounterClockwiseAlsoMirrored
  // below, so 0 and 1 give the one-degree arc.
  ring.Wert2 = 0;
  ring.Wert1 = 1;
  const Strings arc = Write([&](TGerberFile& g) { g.PlotObjekt(ring, 0, false); });
  EXPECT_EQ(arc.front(), "%FSLAX42Y42*%");
}

TEST_F(GerberFileTest, ApertureTableKeepsKindHoleAndSize) {
  const Strings lines = Write([](TGerberFile& g) {
    g.FlashRound(40, 80);  // D10
    g.FlashRound(30, 80);  // other drill: D11, same definition
    g.FlashRound(40, 80);  // D10 again
    g.Penwidth(160);       // drawing aperture of the same diameter: D12
    g.Penwidth(160);       // selected twice, written twice
    g.Penwidth(5);         // D13
  });
  // The five header lines come first, so indices 5 to 8 are the four aperture definitions.
  const Strings defs(lines.begin() + 5, lines.begin() + 9);
  // Flashes keyed on the second argument 80 give a 1.60 definition, the same text as Penwidth 160.
  // Still they get three numbers: an aperture is told apart by kind and hole as well as size.
  EXPECT_EQ(defs, (Strings{"%ADD10C, 1.60*%", "%ADD11C, 1.60*%", "%ADD12C, 1.60*%", "%ADD13C, 0.05*%"}));
  EXPECT_EQ(Image(lines), (Strings{"G54D10*", "D03*", "G54D11*", "D03*", "G54D10*", "D03*", "G54D12*", "G54D12*",
                                   "G54D13*"}));
}

// A decimal comma for the C++ locale, available on every machine.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

// GerberMillimetres and the written file must keep a decimal point while both the C and the C++
// locale use a comma.
TEST_F(GerberFileTest, MillimetresIgnoreTheLocale) {
  struct Case {
    int64_t hundredths;
    const char* text;
  } cases[] = {{25, "0.25"}, {0, "0.00"}, {5, "0.05"}, {100, "1.00"}, {12345, "123.45"}, {-105, "-1.05"}};
  for (const Case& c : cases) EXPECT_EQ(GerberMillimetres(c.hundredths), c.text);
  // The C library's number formatting follows setlocale, the C++ one the
  // global locale: both get a decimal comma (the C one where installed).
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  // setlocale returns null for a locale that is not installed; if none of the names exists, the
  // C-library check below is skipped.
  bool cComma = false;
  for (const char* n : names)
    if (std::setlocale(LC_ALL, n) != nullptr) {
      cComma = true;
      break;
    }
  // The facet is handed over as a raw pointer; std::locale owns it and deletes it with the last
  // locale copy.
  std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  std::ostringstream probe;
  probe.imbue(std::locale());
  probe << 0.5;
  EXPECT_EQ(probe.str(), "0,5");  // the comma really is in effect
  if (cComma) {
    // std::to_string formats like printf with %f, so under a comma locale 0.5 becomes "0,500000"
    // with the comma at index 1.
    EXPECT_EQ(std::to_string(0.5).find(','), 1u);
  }
  for (const Case& c : cases) EXPECT_EQ(GerberMillimetres(c.hundredths), c.text);
  // The file is written while both comma locales are still active.
  const Strings lines = Write([](TGerberFile& g) { g.Penwidth(37); });
  // Both locales go back to the classic ones, so later tests in the same process see a decimal
  // point.
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(lines[5], "%ADD10C, 0.37*%");
}

TEST_F(GerberFileTest, TracksAreOpenPolylinesAndOnePointIsAMove) {
  // CreateTrack's points are replaced here, so only these coordinates decide the output.
  TObjekt one = CreateTrack(30, 1);
  one.Punkte = {{10.5f, -20.5f}};  // ties to even: 10, -20
  TObjekt three = CreateTrack(30, 1);
  three.Punkte = {{0, 0}, {100, 0}, {100, -100}};
  // The y offset of 1000 moves every y up: -20 becomes 980, -100 becomes 900. Each track selects
  // D10 again, and the one-point track gives only a D02 move.
  const Strings lines = Write(
      [&](TGerberFile& g) {
        g.PlotObjekt(one, 0, false);
        g.PlotObjekt(three, 0, false);
      },
      false, 0, 1000);
  EXPECT_EQ(Image(lines), (Strings{"G54D10*", "X10Y980D02*", "G54D10*", "X0Y1000D02*", "X100Y1000D01*",
                                   "X100Y900D01*"}));
}

TEST_F(GerberFileTest, ZoneRegionClosedOnceAndHatchedOnlyOutsideTheClearancePass) {
  TObjekt open = CreateZone(10, 1);
  open.Punkte = {{0, 0}, {200, 0}, {200, -100}, {0, -100}};
  TObjekt closed = open;
  closed.Punkte.push_back({0, 0});
  const Strings region = {"G36*", "X0Y0D02*", "X200Y0D01*", "X200Y-100D01*", "X0Y-100D01*", "X0Y0D01*", "G37*"};
  const Strings border = {"X0Y0D02*", "X200Y0D01*", "X200Y-100D01*", "X0Y-100D01*", "X0Y0D01*"};
  // The open outline gets its closing point added, and the closed one is not closed a second time.
  // Both must give the same G36/G37 region followed by the border stroked with D10.
  for (const TObjekt* z : {&open, &closed}) {
    const Strings image = Image(Write([&](TGerberFile& g) { g.PlotObjekt(*z, 0, false); }));
    Strings expected = region;
    expected.push_back("G54D10*");
    expected.insert(expected.end(), border.begin(), border.end());
    EXPECT_EQ(image, expected) << "points: " << z->Punkte.size();
  }
  // Hatched with pitch 100: the vertices lie on hatch lines and are moved
  // 2 units first, so the lines at x = 0 and y = -100 miss the zone.
  TObjekt hatched = open;
  // With Schalter1 = 1, Schalter2 = 0 and Wert3 = 100, the zone is expected as hatch strokes and a
  // border instead of a filled region.
  hatched.Schalter1 = 1;
  hatched.Schalter2 = 0;
  hatched.Wert3 = 100;
  Strings expected = {"G54D10*",      "X100Y-100D02*", "X100Y0D01*", "X200Y-100D02*", "X200Y0D01*",
                      "X0Y0D02*",     "X200Y0D01*",    "G54D11*"};
  expected.insert(expected.end(), border.begin(), border.end());
  const Strings hatchLines = Write([&](TGerberFile& g) { g.PlotObjekt(hatched, 0, false); });
  EXPECT_EQ(Image(hatchLines), expected);
  // The hatch strokes use D10 with a 0.50 aperture, so the border comes second as D11.
  EXPECT_EQ(hatchLines[5], "%ADD10C, 0.50*%");
  // In the clearance pass the hatched zone is a solid region plus border.
  Strings cleared = region;
  cleared.push_back("G54D10*");
  cleared.insert(cleared.end(), border.begin(), border.end());
  // The third argument true marks the clearance pass, where the same zone is a solid region again.
  EXPECT_EQ(Image(Write([&](TGerberFile& g) { g.PlotObjekt(hatched, 0, true); })), cleared);
}

TEST_F(GerberFileTest, ArcsRunCounterClockwiseAlsoMirrored) {
  struct Case {
    int32_t start, stop;
    bool mirror;
    bool filled;
    Strings image;
  } cases[] = {
      {0, 90, false, false, {"G54D10*", "G75*", "G01X1090Y500D02*", "G03X1000Y590I-90J0D01*", "G01*"}},
      {0, 90, true, false, {"G54D10*", "G75*", "G01X2000Y590D02*", "G03X1910Y500I0J-90D01*", "G01*"}},
      {0, 0, true, false, {"G54D10*", "G75*", "G01X1910Y500D02*", "G03X1910Y500I90J0D01*", "G01*"}},
      {0, 90, false, true, {"G54D10*", "G75*", "G01X1090Y500D02*", "G03X1000Y590I-90J0D01*", "G01*", "G36*",
                            "G75*", "G01X1090Y500D02*", "G03X1000Y590I-90J0D01*", "G01*", "G37*",
                            "X1090Y500D01*"}},
  };
  for (const Case& c : cases) {
    // Start angle 0 lies at (1090, -500), written as Y500 after the y offset of 1000; mirroring
    // with width 3000 maps x to 3000 - x, so 1090 becomes 1910 and the centre 1000 becomes 2000.
    TObjekt ring = CreateCircle({1000, -500}, 100, 80, 1, psCircular);  // pen 20, path radius 90
    ring.Wert2 = c.start;
    ring.Wert1 = c.stop;
    ring.Fuellung = c.filled ? 1 : 0;
    // Mirrored, the ends swap so the arc is still drawn with G03: it runs from (2000, 590) to
    // (1910, 500), and I0 J-90 is the offset from the start to the centre (2000, 500). G75 comes
    // before each arc and G01 after it.
    const Strings lines = Write([&](TGerberFile& g) { g.PlotObjekt(ring, 0, false); }, c.mirror, 3000, 1000);
    EXPECT_EQ(Image(lines), c.image) << c.start << ".." << c.stop << " mirror " << c.mirror;
    EXPECT_EQ(lines[5], "%ADD10C, 0.20*%");
  }
}

// The circular pad of 50 grown by 10 is flashed with a diameter of 2 * (50 + 10) = 120, shown as
// 1.20; shrunk by 10 it is 2 * 40 = 80. The square pad's corners move from 450..550 out to
// 440..560 when grown.
TEST_F(GerberFileTest, PadGrowByShape) {
  struct Case {
    uint8_t shape;
    int32_t grow;
    Strings image;
    const char* definition;
  } cases[] = {
      {psCircular, 10, {"X500Y-500D02*", "G54D10*", "D03*"}, "%ADD10C, 1.20*%"},
      {psCircular, -10, {"X500Y-500D02*", "G54D10*", "D03*"}, "%ADD10C, 0.80*%"},
      {psRoundedH, -10, {"G54D10*", "X450Y-500D02*", "X550Y-500D01*"}, "%ADD10C, 0.80*%"},
      // A polygon pad never shrinks: its own corners.
      {psSquare, -10, {"G36*", "X450Y-450D02*", "X550Y-450D01*", "X550Y-550D01*", "X450Y-550D01*",
                       "X450Y-450D01*", "G37*"}, nullptr},
      {psSquare, 10, {"G36*", "X440Y-440D02*", "X560Y-440D01*", "X560Y-560D01*", "X440Y-560D01*",
                      "X440Y-440D01*", "G37*"}, nullptr},
  };
  for (const Case& c : cases) {
    // Plain pads from CreatePad with 20 and 50 as their last arguments; the pad stands at (500,
    // -500) and no y offset is set.
    const TObjekt pad = CreatePad({500, -500}, 1, c.shape, 20, 50);
    const Strings lines = Write([&](TGerberFile& g) { g.PlotObjekt(pad, c.grow, false); });
    EXPECT_EQ(Image(lines), c.image) << "shape " << int{c.shape} << " grow " << c.grow;
    if (c.definition != nullptr) {
      EXPECT_EQ(lines[5], c.definition);
    }
  }
}

TEST_F(GerberFileTest, OctagonGrownKeepsItsRotation) {
  TObjekt pad = CreatePad({0, 0}, 1, psOctagon, 20, 100);
  // (x, y) -> (-y, x) turns each stored corner 90 degrees counter-clockwise about the pad centre
  // at the origin.
  for (TFloatPoint& p : pad.Punkte) p = {-p.y, p.x};  // turned by 90 degrees
  const Strings image = Image(Write([&](TGerberFile& g) { g.PlotObjekt(pad, 20, false); }));
  // G36, the eight corners, the closing point and G37.
  ASSERT_EQ(image.size(), 11u);
  // Grown by 20: every corner lies 20 units further out along the pad's own
  // axes, so the outline is the stored one scaled by 120/100 (k rounds to 70
  // instead of 58.5 -> 59 and 70.2 -> 70, hence the tolerance of 1).
  for (std::size_t i = 0; i < 8; ++i) {
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(image[1 + i].c_str(), "X%dY%d", &x, &y), 2) << image[1 + i];
    EXPECT_NEAR(x, pad.Punkte[i].x * 1.2, 1.5) << i;
    EXPECT_NEAR(y, pad.Punkte[i].y * 1.2, 1.5) << i;
  }
}

TEST_F(GerberFileTest, HoleOnlyPadIsWrittenOnlyInTheClearancePass) {
  const TObjekt hole = CreatePad({100, -100}, 1, psCircular, 50, 50);
  // Drill 50 equals pad size 50, so outside the clearance pass nothing is written at all, not even
  // an aperture selection.
  EXPECT_EQ(Image(Write([&](TGerberFile& g) { g.PlotObjekt(hole, 0, false); })), Strings{});
  EXPECT_EQ(Image(Write([&](TGerberFile& g) { g.PlotObjekt(hole, 20, true); })),
            (Strings{"X100Y-100D02*", "G54D10*", "D03*"}));
}

TEST_F(GerberFileTest, GrownElementsStayUnchanged) {
  TObjekt smd = CreateSmdPad({333.3f, -444.4f}, 120, 60, 1);
  for (TFloatPoint& p : smd.Punkte) p = RotatePoint(p, {333.3f, -444.4f}, 30);
  // PlotObjekt must grow a copy: the caller's points and sizes are compared with these copies
  // afterward.
  const TObjekt smdBefore = smd;
  TObjekt ring = CreateCircle({10, -10}, 100, 80, 1, psCircular);
  const TObjekt ringBefore = ring;
  const Strings lines = Write([&](TGerberFile& g) {
    g.PlotObjekt(smd, 7, false);
    g.PlotObjekt(ring, 5, false);
  });
  EXPECT_EQ(smd.Punkte, smdBefore.Punkte);
  EXPECT_EQ(smd.Mass1, smdBefore.Mass1);
  EXPECT_EQ(smd.Mass2, smdBefore.Mass2);
  EXPECT_EQ(ring.Mass1, ringBefore.Mass1);
  EXPECT_EQ(ring.Mass2, ringBefore.Mass2);
  // The SMD pad came out 134 x 74, the ring with a pen of 20 + 2 * 5.
  const Strings image = Image(lines);
  ASSERT_GE(image.size(), 7u);
  int x[4], y[4];
  for (int i = 0; i < 4; ++i) ASSERT_EQ(std::sscanf(image[1 + i].c_str(), "X%dY%d", &x[i], &y[i]), 2);
  // Side lengths are measured between written corners, so the 30-degree rotation does not matter:
  // 120 + 2 * 7 = 134 and 60 + 2 * 7 = 74, within 1.5 for rounding at both ends.
  EXPECT_NEAR(std::hypot(x[1] - x[0], y[1] - y[0]), 134, 1.5);
  EXPECT_NEAR(std::hypot(x[2] - x[1], y[2] - y[1]), 74, 1.5);
  EXPECT_EQ(lines[5], "%ADD10C, 0.30*%");
}

TEST_F(GerberFileTest, ThermalSpokesFollowTheMask) {
  TObjekt pad = CreatePad({1000, -1000}, 1, psCircular, 20, 60);
  pad.Freistanz = 40;
  pad.Wert2 = 0x05;   // north and east
  pad.Wert3 = 100;    // spoke width rnd(60 / 1.5) = 40
  const Strings lines = Write([&](TGerberFile& g) { g.PlotThermalPad(pad); });
  // Each spoke is a move to its outer end, 100 units from the centre, and a draw back to the
  // centre. Only the two directions set in the mask appear, all drawn with one aperture.
  EXPECT_EQ(Image(lines), (Strings{"G54D10*", "X1000Y-900D02*", "X1000Y-1000D01*", "X1100Y-1000D02*",
                                   "X1000Y-1000D01*"}));
  EXPECT_EQ(lines[5], "%ADD10C, 0.40*%");
  TObjekt smd = CreateSmdPad({0, 0}, 90, 60, 1);
  smd.Freistanz = 10;
  smd.Wert2 = 0x10;  // south
  smd.Wert3 = 50;    // rnd(60 / 3 / 2) = 10
  // The SMD spoke runs 40 units south of the pad centre and uses a 0.10 aperture.
  const Strings smdLines = Write([&](TGerberFile& g) { g.PlotThermalSMD(smd); });
  EXPECT_EQ(Image(smdLines), (Strings{"G54D10*", "X0Y-40D02*", "X0Y0D01*"}));
  EXPECT_EQ(smdLines[5], "%ADD10C, 0.10*%");
}

TEST_F(GerberFileTest, StartFailsInAMissingFolderAndLeavesNothing) {
  TGerberFile g;
  g.Path = PathOf("missing/out.gbr");
  EXPECT_FALSE(g.Start("X"));
  EXPECT_NE(g.Error().find("missing/out.gbr"), std::string::npos) << g.Error();
  // Finish after a failed Start also fails, and the empty folder shows that no partial or
  // temporary file remains.
  EXPECT_FALSE(g.Finish());
  EXPECT_EQ(Entries(), 0u);
}

}  // namespace
}  // namespace corvane
