// The printed page drawn into pictures: plane fill and negative print, copies
// side by side, drill holes and the solder mask.
#include <gtest/gtest.h>

#include "core/element_ops.h"
#include "print_fixtures.h"

namespace corvane::test {
namespace {

// A C1 track across the middle of a 2000 x 2000 board, 100 wide with a
// clearance of 60; far from it lies the plane (or the bare board).
struct PlaneCase {
  const char* name;
  bool plane;
  bool invert;
  TRgb board;      // far from the track
  TRgb clearance;  // in the ring around the track
  TRgb track;      // on the track
};

class PlaneFill : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(PlaneFill, BoardClearanceAndTrackColours) {
  const PlaneCase& c = GetParam();
  TPrintBoard board;
  board.Elements.Add(Track({{500, -1000}, {1500, -1000}}, 100, lyC1, 60));
  board.MasseAn[lyC1 - 1] = c.plane ? 1 : 0;
  TPrintOptions options = OnlyLayers({lyC1});
  options.Invert = c.invert;
  const TPrinted p = PrintInto(board, options);
  EXPECT_EQ(p.At(1000, -400), c.board);
  EXPECT_EQ(p.At(1000, -1000 + 50 + 30), c.clearance);  // between the edge (50) and 50 + 60
  EXPECT_EQ(p.At(1000, -1000), c.track);
}

INSTANTIATE_TEST_SUITE_P(
    Print, PlaneFill,
    ::testing::Values(PlaneCase{"PlaneFilledClearancesWhite", true, false, kC1Colour, kWhite, kC1Colour},
                      PlaneCase{"PlaneInvertedClearancesInColour", true, true, kWhite, kC1Colour, kWhite},
                      PlaneCase{"NoPlaneInvertedBoardFilled", false, true, kC1Colour, kC1Colour, kWhite},
                      PlaneCase{"NoPlanePlain", false, false, kWhite, kWhite, kC1Colour}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintPlane, SpokesJoinThePadToThePrintedPlane) {
  TPrintBoard board;
  TObjekt pad = RoundPad({1000, -1000}, 100, 40, lyC1);
  pad.Freistanz = 80;
  pad.Schalter1 = 1;  // thermal
  pad.Wert2 = 1 | 4;  // two spokes
  pad.Wert3 = 50;
  board.Elements.Add(pad);
  board.MasseAn[lyC1 - 1] = 1;
  const TPrinted p = PrintInto(board, OnlyLayers({lyC1}));
  int spokeSides = 0, gapSides = 0;
  // Midway through the clearance ring on the four sides of the pad.
  for (const auto& [dx, dy] : {std::pair{140, 0}, std::pair{-140, 0}, std::pair{0, 140}, std::pair{0, -140}}) {
    const TRgb c = p.At(1000 + dx, -1000 + dy);
    if (c == kC1Colour) ++spokeSides;
    if (c == kWhite) ++gapSides;
  }
  EXPECT_EQ(spokeSides, 2);
  EXPECT_EQ(gapSides, 2);
}

TEST(PrintPlane, FillColourIsTheLastCheckedPlaneLayerOfI2I1C2C1) {
  TPrintBoard board;
  board.MasseAn[lyC1 - 1] = 1;
  board.MasseAn[lyC2 - 1] = 1;
  const TPrintSettings settings = TestSettings();
  EXPECT_EQ(PlaneFillColour(board.Source(), OnlyLayers({lyC1, lyC2}), settings), kC1Colour);
  EXPECT_EQ(PlaneFillColour(board.Source(), OnlyLayers({lyC2}), settings), kC2Colour);
  // A silkscreen layer alone prints no plane.
  EXPECT_EQ(PlaneFillColour(board.Source(), OnlyLayers({lyS1}), settings), std::nullopt);
  // Inverted, the unplaned layer fills: C1 has a plane, C2 has none.
  board.MasseAn[lyC2 - 1] = 0;
  TPrintOptions inverted = OnlyLayers({lyC2});
  inverted.Invert = true;
  EXPECT_EQ(PlaneFillColour(board.Source(), inverted, settings), kC2Colour);
}

// Three copies of a 1000 x 500 board with a pad near its left edge, gap 5 mm.
TPrintBoard CopyBoard() {
  TPrintBoard board;
  board.W = 1000;
  board.H = 500;
  board.Elements.Add(RoundPad({150, -250}, 80, 0, lyC1));
  return board;
}

TEST(PrintCopies, SecondCopyStartsWidthPlusGapToTheRight) {
  const TPrintBoard board = CopyBoard();
  TPrintOptions options = OnlyLayers({lyC1});
  options.TilesX = 3;
  options.TileGap = 500;
  options.Outline = true;
  const TPrinted p = PrintInto(board, options, TestSettings(), 3 * 1000 + 2 * 500, 500);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.At(150 + i * 1500, -250), kC1Colour);
    EXPECT_EQ(p.At(1000 - 150 + i * 1500, -250), kWhite);  // where the mirrored pad would be
  }
  // The gaps stay empty, bordered by the outlines of the copies.
  EXPECT_EQ(p.At(1250, -250), kWhite);
  EXPECT_EQ(p.At(2750, -250), kWhite);
  EXPECT_EQ(p.At(1500 + 2, -250), kBlack);
  EXPECT_EQ(p.At(1000 + 2, -250), kBlack);
}

TEST(PrintCopies, MirroredTheFirstCopyIsTheRightmost) {
  const TPrintBoard board = CopyBoard();
  TPrintOptions options = OnlyLayers({lyC1});
  options.TilesX = 3;
  options.TileGap = 500;
  options.Mirror = true;
  // Board x 0 of each copy on the device: copy 1 rightmost, 1500 apart.
  const TPrintMapping m = PrinterMapping(254, 254, options);  // 10 pixels per mm, 0.1 per unit
  std::vector<double> left;
  for (int i = 1; i <= 3; ++i) left.push_back((0 - CopyWindowOrigin(board.Source(), options, i, 1).x()) * m.ScaleX);
  EXPECT_NEAR(left[0], 400.0, 1e-6);  // right edge of the block: (3 * 1000 + 2 * 500) * 0.1 pixels
  EXPECT_NEAR(left[0] - left[1], 150.0, 1e-6);
  EXPECT_NEAR(left[1] - left[2], 150.0, 1e-6);

  // In the picture every copy shows its pad mirrored, near its right edge.
  const TPrinted p = PrintInto(board, options, TestSettings(), 4000, 500);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const double copyLeft = i * 1500;  // picture x of the copies from the left, in world units
    EXPECT_EQ(p.At(-(copyLeft + 1000 - 150), -250), kC1Colour);
    EXPECT_EQ(p.At(-(copyLeft + 150), -250), kWhite);
  }
}

TEST(PrintHoles, DrillOnlyPadOutlinedWithCrossNormalPadWhiteDisc) {
  TPrintBoard board;
  board.Elements.Add(RoundPad({500, -1000}, 100, 100, lyC1));   // drill only
  board.Elements.Add(RoundPad({1500, -1000}, 200, 80, lyC1));   // copper ring around the hole
  const TPrinted p = PrintInto(board, OnlyLayers({lyC1}));

  // Drill-only pad: no copper around, white inside, a ring and a cross in the colour.
  EXPECT_EQ(p.At(500 + 150, -1000), kWhite);
  EXPECT_EQ(p.At(500 + 60, -1000), kWhite);
  EXPECT_EQ(p.At(500, -1000), kC1Colour);         // the cross's centre
  EXPECT_EQ(p.At(500 + 30, -1000 - 30), kC1Colour);  // on its diagonal
  bool ring = false;
  for (int dx = 80; dx <= 110 && !ring; dx += 5) ring = p.At(500 + dx, -1000) == kC1Colour;
  EXPECT_TRUE(ring);

  // Normal pad: copper between hole and edge, a white disc for the hole.
  EXPECT_EQ(p.At(1500 + 150, -1000), kC1Colour);
  EXPECT_EQ(p.At(1500, -1000), kWhite);
  EXPECT_EQ(p.At(1500 + 50, -1000 + 10), kWhite);
}

TEST(PrintHoles, InvertedHolesPrintInTheLayerColour) {
  TPrintBoard board;
  board.Elements.Add(RoundPad({1000, -1000}, 200, 80, lyC1));
  TPrintOptions options = OnlyLayers({lyC1});
  options.Invert = true;
  const TPrinted p = PrintInto(board, options);
  EXPECT_EQ(p.At(1000, -1000), kC1Colour);
  EXPECT_EQ(p.At(1000 + 150, -1000), kWhite);
  EXPECT_EQ(p.At(1000 + 500, -1000), kC1Colour);
}

TEST(PrintMask, WithoutSmdPadsOnlyPadsAndOthersWithOpenings) {
  TPrintBoard board;
  TObjekt pad = RoundPad({400, -1000}, 100, 0, lyC1);
  pad.Loetstopp = 1;
  TObjekt smd = CreateSmdPad({1000, -1000}, 200, 200, lyC1);
  smd.Loetstopp = 1;
  TObjekt track = Track({{1400, -1000}, {1800, -1000}}, 100, lyC1);
  track.Loetstopp = 1;
  TObjekt closed = Track({{1400, -1500}, {1800, -1500}}, 100, lyC1);
  closed.Loetstopp = 0;
  for (TObjekt* e : {&pad, &smd, &track, &closed}) board.Elements.Add(*e);

  TPrintOptions options = OnlyLayers({});
  options.Mask1 = true;
  options.MaskSmdPads = false;
  TPrintSettings settings = TestSettings();
  settings.LS_LA = 60;
  const TPrinted p = PrintInto(board, options, settings);
  EXPECT_EQ(p.At(400, -1000), kMaskColour);
  EXPECT_EQ(p.At(400 + 100 + 40, -1000), kMaskColour);  // grown by LS_LA beyond the radius
  EXPECT_EQ(p.At(400 + 100 + 80, -1000), kWhite);
  EXPECT_EQ(p.At(1000, -1000), kWhite);  // the SMD pad is left out
  EXPECT_EQ(p.At(1600, -1000), kMaskColour);
  EXPECT_EQ(p.At(1600, -1500), kWhite);  // no opening

  options.MaskSmdPads = true;
  EXPECT_EQ(PrintInto(board, options, settings).At(1000, -1000), kMaskColour);
}

TEST(PrintLayers, UncheckedLayersAndKeepOutZonesDoNotPrint) {
  TPrintBoard board;
  board.Elements.Add(Track({{200, -500}, {800, -500}}, 100, lyC2));
  TObjekt keepOut = CreateZone(10, lyC1);
  keepOut.Punkte = {{1200, -1200}, {1800, -1200}, {1800, -1800}, {1200, -1800}};
  keepOut.Sperrflaeche = 1;
  board.Elements.Add(keepOut);
  const TPrinted p = PrintInto(board, OnlyLayers({lyC1}));
  EXPECT_EQ(p.At(500, -500), kWhite);
  EXPECT_EQ(p.At(1500, -1500), kWhite);
  EXPECT_EQ(PrintInto(board, OnlyLayers({lyC2})).At(500, -500), kC2Colour);
}

TEST(PrintClip, ElementsBeyondTheBoardAreCutAtItsEdge) {
  TPrintBoard board;
  board.W = 1000;
  board.H = 1000;
  board.Elements.Add(Track({{500, -500}, {1500, -500}}, 100, lyC1));
  const TPrinted p = PrintInto(board, OnlyLayers({lyC1}), TestSettings(), 2000, 1000);
  EXPECT_EQ(p.At(900, -500), kC1Colour);
  EXPECT_EQ(p.At(1100, -500), kWhite);
}

// The outline on the board's edge prints whole, as on the screen: its outer
// half beyond the edge too, but nothing further out; copper stays cut.
TEST(PrintClip, TheBoardOutlinePrintsWhole) {
  TPrintBoard board;
  board.W = 1000;
  board.H = 1000;
  board.Elements.Add(Track({{1000, 0}, {1000, -1000}}, 100, lyO));
  board.Elements.Add(Track({{500, -800}, {1500, -800}}, 100, lyC1));
  TPrintSettings settings = TestSettings();
  const TRgb outline{200, 0, 200};
  settings.LayerColours[lyO - 1] = outline;
  const TPrinted p = PrintInto(board, OnlyLayers({lyO, lyC1}), settings, 2000, 1000);
  EXPECT_EQ(p.At(970, -500), outline);
  EXPECT_EQ(p.At(1030, -500), outline);
  EXPECT_EQ(p.At(1080, -500), kWhite);
  EXPECT_EQ(p.At(1100, -800), kWhite);
  EXPECT_EQ(p.At(900, -800), kC1Colour);
}

TEST(PrintBitmap, ThreeHundredDpiOfOneBoard) {
  TPrintBoard board;
  board.W = 2540;  // 1 inch: 300 pixels
  board.H = 1270;
  board.Elements.Add(Track({{1270, -200}, {1270, -1000}}, 254, lyC1));
  const QImage image = PreviewBitmap(board.Source(), OnlyLayers({lyC1}), TestSettings());
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(300, 150));
  EXPECT_EQ(image.depth(), 24);
  EXPECT_EQ(TRgb::FromRgb32(image.pixel(150, 75) & 0xFFFFFFu), kC1Colour);
  EXPECT_EQ(TRgb::FromRgb32(image.pixel(100, 75) & 0xFFFFFFu), kWhite);
}

}  // namespace
}  // namespace corvane::test
