/*
 * Checks the Gerber export in five areas: target names and parsing, which targets a board enables,
 * and the option rules of the export dialog. It also checks the lines written for copper,
 * solder-mask and SMD-mask targets, and the failures on a write cut short or a missing folder.
 * GerberExportTest applies the dialog rules to the options unless told not to. It then plots one
 * target into out.gbr in a scratch folder and reads its lines back; most tests compare the part
 * that Image returns.
 */
#include "cam/gerber_export.h"

#include <signal.h>
#include <sys/resource.h>

#include <cstdio>

#include "gerber_test_files.h"
#include "geom/element_create.h"

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

TObjekt ThroughPad(TFloatPoint centre, double drill, double outer) {
  // Setting Durchkontaktiert makes the pad count on every copper layer, as
  // EnablingAndSelectionRepair shows.
  TObjekt pad = CreatePad(centre, lyC1, psCircular, drill, outer);
  pad.Durchkontaktiert = 1;
  return pad;
}

TPlatine SmallBoard() {
  // 1000 x 500 world units; Gerber y is written as 500 + y, so (100, -100) appears as X100Y400.
  TPlatine b;
  b.Kopf.Breite = 1000;
  b.Kopf.Hoehe = 500;
  return b;
}

class GerberExportTest : public GerberScratch {
 protected:
  // Passing applyRules false lets a test set options after the rules without Export overwriting
  // them.
  Strings Export(TPlatine& board, TGerberTarget t, TGerberOptions o, bool applyRules = true) {
    if (applyRules) ApplyGerberDialogRules(t, o);
    const TCamResult r = PlotteGerberfile(board, t, o, PathOf("out.gbr"), 1);
    EXPECT_TRUE(r.Ok) << r.Error;
    return Lines(PathOf("out.gbr"));
  }
};

TEST(GerberTargets, NamesAndParsing) {
  // The second argument changes the wording of a name, not its target: 0 and 2 give differently
  // spelled names.
  EXPECT_EQ(GerberDefaultFileName(TGerberTarget::C1, 0), "Kupfer1.gbr");
  EXPECT_EQ(GerberDefaultFileName(TGerberTarget::SMD2, 2), "SMD_Masque2.gbr");
  EXPECT_EQ(GerberDefaultFileName(TGerberTarget::O, 1), "Outline.gbr");
  EXPECT_EQ(GerberLayerName(TGerberTarget::LStop2, 2), "MASQUESOUDURE2");
  EXPECT_EQ(GerberLayerName(TGerberTarget::SMD1, 0), "SMD_Maske1");
  // Every target's name parses back to that target.
  for (TGerberTarget t : kGerberTargets) EXPECT_EQ(ParseGerberTarget(GerberTargetName(t)), t);
  // Parsing ignores case; C3 and the empty name are not targets.
  EXPECT_EQ(ParseGerberTarget("lstop1"), TGerberTarget::LStop1);
  EXPECT_EQ(ParseGerberTarget("C3"), std::nullopt);
  EXPECT_EQ(ParseGerberTarget(""), std::nullopt);
}

TEST(GerberTargets, EmptyBoardDisablesEveryTarget) {
  const TPlatine board = SmallBoard();
  for (TGerberTarget t : kGerberTargets) EXPECT_FALSE(GerberTargetEnabled(board, t)) << GerberTargetName(t);
  // With nothing enabled, even a previous selection is dropped.
  EXPECT_EQ(RepairGerberSelection(board, TGerberTarget::C1), std::nullopt);
  EXPECT_EQ(RepairGerberSelection(board, std::nullopt), std::nullopt);
}

TEST(GerberTargets, EnablingAndSelectionRepair) {
  TPlatine board = SmallBoard();
  TObjekt silk = CreateTrack(10, lyS1);
  silk.Punkte = {{0, 0}, {10, 0}};
  board.Elemente.Add(silk);
  TObjekt track = CreateTrack(10, lyC2);
  track.Punkte = {{0, 0}, {10, 0}};
  track.Loetstopp = 0;
  board.Elemente.Add(track);
  // S2 was checked in an earlier export: the first enabled target takes over.
  EXPECT_EQ(RepairGerberSelection(board, TGerberTarget::S2), TGerberTarget::S1);
  // A selection that is still enabled is kept.
  EXPECT_EQ(RepairGerberSelection(board, TGerberTarget::C2), TGerberTarget::C2);
  EXPECT_FALSE(GerberTargetEnabled(board, TGerberTarget::LStop2));  // no element with a solder opening
  board.Elemente.Add(CreateSmdPad({50, -50}, 40, 20, lyC1));
  // An SMD pad on C1 enables SMD1 and LStop1, but not SMD2.
  EXPECT_TRUE(GerberTargetEnabled(board, TGerberTarget::SMD1));
  EXPECT_TRUE(GerberTargetEnabled(board, TGerberTarget::LStop1));
  EXPECT_FALSE(GerberTargetEnabled(board, TGerberTarget::SMD2));
  // A through-plated pad counts on every copper layer, not on silk or outline;
  // on the inner layers only while the board has them.
  board.Elemente.Add(ThroughPad({100, -100}, 20, 40));
  EXPECT_TRUE(GerberTargetEnabled(board, TGerberTarget::LStop2));
  EXPECT_FALSE(GerberTargetEnabled(board, TGerberTarget::I1));
  EXPECT_FALSE(GerberTargetEnabled(board, TGerberTarget::I2));
  board.Kopf.Innenlagen = 1;
  for (TGerberTarget t : {TGerberTarget::I1, TGerberTarget::I2, TGerberTarget::LStop2})
    EXPECT_TRUE(GerberTargetEnabled(board, t)) << GerberTargetName(t);
  // The outline target stays off without any outline element.
  EXPECT_FALSE(GerberTargetEnabled(board, TGerberTarget::O));
}

TEST(GerberTargets, InnerLayerElementsWithoutInnerLayersEnableNothing) {
  // An element stored on I1 of a board whose inner layers were switched off.
  TPlatine board = SmallBoard();
  TObjekt track = CreateTrack(10, lyI1);
  track.Punkte = {{0, 0}, {10, 0}};
  board.Elemente.Add(track);
  EXPECT_FALSE(GerberTargetEnabled(board, TGerberTarget::I1));
  board.Kopf.Innenlagen = 1;
  // Inner layers on enables I1, but not I2, which has no element.
  EXPECT_TRUE(GerberTargetEnabled(board, TGerberTarget::I1));
  EXPECT_FALSE(GerberTargetEnabled(board, TGerberTarget::I2));
}

TEST(GerberDialog, RulesPerTarget) {
  struct Case {
    TGerberTarget t;
    bool punch, pads, smd, others;
    double smdOffset;
  } cases[] = {
      {TGerberTarget::C1, true, false, false, false, 0.10},   {TGerberTarget::I2, true, false, false, false, 0.10},
      {TGerberTarget::S1, false, false, false, false, 0.10},  {TGerberTarget::O, false, false, false, false, 0.10},
      {TGerberTarget::LStop1, false, true, true, true, 0.10}, {TGerberTarget::SMD2, false, false, true, false, -0.10},
  };
  for (const Case& c : cases) {
    // The caller has punch and mark checked; the rules may disable and uncheck them per target.
    const TGerberDialogState s = GerberDialogRules(c.t, true, true);
    SCOPED_TRACE(GerberTargetName(c.t));
    EXPECT_EQ(s.PunchEnabled, c.punch);
    // Mark follows punch in both enabled and checked.
    EXPECT_EQ(s.MarkEnabled, c.punch);
    EXPECT_EQ(s.MarkChecked, c.punch);
    EXPECT_EQ(s.PadsEnabled, c.pads);
    EXPECT_EQ(s.PadsChecked, c.pads);
    EXPECT_EQ(s.SmdPadsEnabled, c.smd);
    EXPECT_EQ(s.SmdPadsChecked, c.smd);
    EXPECT_EQ(s.OthersEnabled, c.others);
    // Invert is enabled whenever pads, SMD pads or other openings are.
    EXPECT_EQ(s.InvertEnabled, c.pads || c.smd || c.others);
    // Only SMD2 gets a negative offset of -0.10, which shrinks the openings; every other case gets
    // 0.10.
    EXPECT_DOUBLE_EQ(s.SmdOffset, c.smdOffset);
  }
  // "Mark drill holes" needs "Punch drill holes" checked.
  const TGerberDialogState unpunched = GerberDialogRules(TGerberTarget::C1, false, true);
  EXPECT_FALSE(unpunched.MarkEnabled);
  EXPECT_FALSE(unpunched.MarkChecked);
}

TEST_F(GerberExportTest, CopperWithoutGroundPlane) {
  TPlatine board = SmallBoard();
  board.Elemente.Add(CreatePad({100, -100}, lyC1, psCircular, 20, 40));
  TObjekt keepOut = CreateZone(10, lyC1);
  keepOut.Sperrflaeche = 1;
  keepOut.Punkte = {{0, 0}, {50, 0}, {50, -50}};
  board.Elemente.Add(keepOut);
  const Strings lines = Export(board, TGerberTarget::C1, {});
  // The layer name for C1 comes as the third line.
  EXPECT_EQ(lines[2], "%LNCOPPER1*%");
  // No dark fill, no clearances, no keep-out element, no spokes: just the pad.
  EXPECT_EQ(Image(lines), (Strings{"X100Y400D02*", "G54D10*", "D03*"}));
}

TEST_F(GerberExportTest, GroundPlaneClearancesThermalsAndKeepOut) {
  TPlatine board = SmallBoard();
  // MasseAn is indexed by layer minus one.
  board.Kopf.MasseAn[lyC1 - 1] = 1;
  TObjekt pad = CreatePad({100, -100}, lyC1, psCircular, 20, 40);
  pad.Freistanz = 30;
  pad.Schalter1 = 1;
  pad.Wert2 = 0x01;  // north
  pad.Wert3 = 150;   // rnd(40 / 1.5 * 1.5) = 40
  board.Elemente.Add(pad);
  TObjekt keepOut = CreateZone(10, lyC1);
  keepOut.Sperrflaeche = 1;
  keepOut.Freistanz = 99;  // a keep-out element clears without its clearance
  keepOut.Punkte = {{0, 0}, {50, 0}, {50, -50}};
  board.Elemente.Add(keepOut);
  const Strings lines = Export(board, TGerberTarget::C1, {});
  const Strings expected = {
      "G36*", "X0Y500D02*", "X1000Y500D01*", "X1000Y0D01*", "X0Y0D01*", "X0Y500D01*", "G37*",  // whole board dark
      "%LPC*%",
      "X100Y400D02*", "G54D10*", "D03*",                                                         // pad + 30
      "G36*", "X0Y500D02*", "X50Y500D01*", "X50Y450D01*", "X0Y500D01*", "G37*",                  // keep-out region
      "G54D11*", "X0Y500D02*", "X50Y500D01*", "X50Y450D01*", "X0Y500D01*",                       // and its border
      "%LPD*%",
      "G54D12*", "X100Y470D02*", "X100Y400D01*",                                                 // spoke
      "X100Y400D02*", "G54D13*", "D03*"};                                                        // the pad itself
  EXPECT_EQ(Image(lines), expected);
  // The apertures are numbered in the order they are first used here. Their sizes scale at 0.02
  // per world unit: the pad's 40 gives 0.80, and 40 + 30 clearance = 70 gives 1.40.
  EXPECT_EQ(Strings(lines.begin() + 5, lines.begin() + 9),
            (Strings{"%ADD10C, 1.40*%", "%ADD11C, 0.10*%", "%ADD12C, 0.40*%", "%ADD13C, 0.80*%"}));
}

TEST_F(GerberExportTest, HoleOnlyPadsArePunchedButNeverCopper) {
  TPlatine board = SmallBoard();
  board.Kopf.MasseAn[lyC2 - 1] = 1;
  // The drill equals the outer diameter, so the pad is a hole only.
  board.Elemente.Add(ThroughPad({200, -200}, 50, 50));  // hole only
  board.Elemente.Add(ThroughPad({300, -300}, 20, 45));
  for (bool mark : {false, true}) {
    TGerberOptions o;
    o.Punch = true;
    o.Mark = mark;
    const Strings lines = Export(board, TGerberTarget::C2, o);
    const Strings image = Image(lines);
    // begin + 8 skips the seven-line dark fill and %LPC*%, so the search finds the dark line after
    // the clearances.
    const auto dark = std::find(image.begin() + 8, image.end(), "%LPD*%");  // after the clearances
    // This layer name starts the punched holes.
    const auto holes = std::find(image.begin(), image.end(), "%LNAUGENFREISTANZEN*%");
    ASSERT_NE(dark, image.end());
    ASSERT_NE(holes, image.end());
    // Both pads are cleared, only the real one is copper, both are punched.
    EXPECT_EQ(std::count(image.begin(), dark, "X200Y300D02*"), 1);
    EXPECT_EQ(std::count(dark, holes, "X200Y300D02*"), 0);
    EXPECT_EQ(std::count(dark, holes, "X300Y200D02*"), 1);
    const Strings punched(holes, image.end());
    // D10 and D11 are the two flashes; the hole pens follow.
    const std::string pen200 = mark ? "%ADD12C, 0.30*%" : "%ADD12C, 1.00*%";
    const std::string pen300 = mark ? "%ADD12C, 0.30*%" : "%ADD13C, 0.40*%";
    EXPECT_EQ(punched, (Strings{"%LNAUGENFREISTANZEN*%", "%LPC*%", "X200Y300D02*", "G54D12*", "D03*",
                                "X300Y200D02*", mark ? "G54D12*" : "G54D13*", "D03*"}))
        << "mark " << mark;
    // Each aperture is defined once.
    EXPECT_EQ(Count(lines, pen200), 1u);
    EXPECT_EQ(Count(lines, pen300), 1u);
  }
}

TEST_F(GerberExportTest, SmdMaskShrinkIsLimited) {
  struct Case {
    float width;
    double offset;
    int expectedWidth;
    float centre;  // odd widths sit half a unit off, so their corners are whole units
  } cases[] = {{8, -0.10, 4, 500}, {3, -0.10, 5, 500.5f}, {100, -0.10, 80, 500}, {100, 0.20, 140, 500},
               {8, -0.02, 4, 500}};
  for (const Case& c : cases) {
    TPlatine board = SmallBoard();
    board.Elemente.Add(CreateSmdPad({c.centre, -250}, c.width, 100, lyC1));
    TGerberOptions o;
    // The rules are applied first, then the offset is set; Export is called with false so it does
    // not reset the offset.
    ApplyGerberDialogRules(TGerberTarget::SMD1, o);
    o.SmdOffset = c.offset;
    const Strings image = Image(Export(board, TGerberTarget::SMD1, o, false));
    // One region: G36, five points closing the rectangle, and G37.
    ASSERT_EQ(image.size(), 7u) << c.width;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_EQ(std::sscanf(image[1].c_str(), "X%dY%dD02*", &x0, &y0), 2);
    ASSERT_EQ(std::sscanf(image[2].c_str(), "X%dY%dD01*", &x1, &y1), 2);
    // An offset of 0.10 moves each side by 10 units, so 100 becomes 80, and +0.20 makes it 140. At
    // -0.10 an 8-unit pad would lose 20 but keeps 4, the same width -0.02 gives.
    EXPECT_EQ(x1 - x0, c.expectedWidth) << "width " << c.width << " offset " << c.offset;
  }
}

TEST_F(GerberExportTest, SolderMaskOpeningsAndInversion) {
  TPlatine board = SmallBoard();
  board.Elemente.Add(CreatePad({100, -100}, lyC1, psCircular, 20, 40));
  // The SMD pad is 100 x 60 at (500, -250); 0.10 more per side gives X440..X560 and Y210..Y290.
  board.Elemente.Add(CreateSmdPad({500, -250}, 100, 60, lyC1));
  TObjekt track = CreateTrack(20, lyC1);
  track.Punkte = {{0, -10}, {100, -10}};
  track.Loetstopp = 1;
  board.Elemente.Add(track);
  TObjekt covered = track;
  // The copy without Loetstopp gets no opening and must not appear.
  covered.Loetstopp = 0;
  board.Elemente.Add(covered);
  TGerberOptions o;
  // Invert darkens the whole board first and clears the openings from it.
  o.Invert = true;
  const Strings lines = Export(board, TGerberTarget::LStop1, o);
  const Strings expected = {"G36*", "X0Y500D02*", "X1000Y500D01*", "X1000Y0D01*", "X0Y0D01*", "X0Y500D01*",
                            "G37*", "%LPC*%",
                            "X100Y400D02*", "G54D10*", "D03*",                                    // pad + 0.30 mm
                            "G36*", "X440Y290D02*", "X560Y290D01*", "X560Y210D01*", "X440Y210D01*",
                            "X440Y290D01*", "G37*",                                                // SMD + 0.10 mm
                            "G54D11*", "X0Y490D02*", "X100Y490D01*"};                             // track + 0.10 mm
  EXPECT_EQ(Image(lines), expected);
  EXPECT_EQ(Strings(lines.begin() + 5, lines.begin() + 7), (Strings{"%ADD10C, 1.40*%", "%ADD11C, 0.40*%"}));
}

TEST_F(GerberExportTest, OriginAndMirror) {
  struct Case {
    bool origin, mirror;
    const char* pad;
    const char* corner;  // first point of the board outline
  } cases[] = {
      {false, false, "X100Y400D02*", "X0Y500D02*"},
      {false, true, "X900Y400D02*", "X1000Y500D02*"},
      {true, false, "X-100Y-100D02*", "X-200Y0D02*"},
      {true, true, "X100Y-100D02*", "X200Y0D02*"},
  };
  for (const Case& c : cases) {
    TPlatine board = SmallBoard();
    board.Kopf.UrsprungX = 200000;   // (200, 0) in world units
    board.Kopf.UrsprungY = 0;
    board.Elemente.Add(CreatePad({100, -100}, lyC1, psCircular, 20, 40));
    TGerberOptions o;
    o.UseOrigin = c.origin;
    // Mirror maps x to 1000 - x, so the pad goes to 900. With the origin, 200 is subtracted from x
    // and y is not offset by the height, giving (-100, -100). With both, x becomes 200 - 100 =
    // 100.
    o.Mirror = c.mirror;
    o.Outline = true;
    const Strings image = Image(Export(board, TGerberTarget::C1, o));
    ASSERT_EQ(image.size(), 9u);
    EXPECT_EQ(image[1], c.corner) << "origin " << c.origin << " mirror " << c.mirror;
    EXPECT_EQ(image[6], c.pad) << "origin " << c.origin << " mirror " << c.mirror;
    // The export leaves the board's elements where they were.
    EXPECT_EQ(board.Elemente[0].X, 100.0f);
  }
}

// A write failure after a successful start (the file-size limit stands in for
// a full disk): failure, no file left, the shifted board moved back.
TEST_F(GerberExportTest, FailedWriteLeavesNoFileAndTheBoardUnchanged) {
  TPlatine board = SmallBoard();
  board.Kopf.UrsprungX = 123456;
  board.Kopf.UrsprungY = -7891;
  // 2000 tracks with fractional coordinates make the output larger than the 8192-byte limit below.
  for (int i = 0; i < 2000; ++i) {
    TObjekt t = CreateTrack(20, lyC1);
    t.Punkte = {{i * 0.37f, -i * 0.11f}, {i * 0.5f + 1.3f, -7.7f}};
    board.Elemente.Add(t);
  }
  std::vector<std::vector<TFloatPoint>> before;
  for (const TObjekt& e : board.Elemente) before.push_back(e.Punkte);
  TGerberOptions o;
  // UseOrigin shifts the board during export, so the test can check that the shift is undone after
  // the failure.
  o.UseOrigin = true;
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
  // process.
  auto* oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 8192;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The limit and the handler are restored right after the call, before any assertion, so later
  // tests can write files.
  const TCamResult r = PlotteGerberfile(board, TGerberTarget::C1, o, PathOf("out.gbr"), 1);
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(r.Error.empty());
  // No out.gbr is left behind.
  EXPECT_EQ(Entries(), 0u);
  // Points are compared exactly, so undoing the shift must give back every coordinate unchanged.
  for (std::size_t i = 0; i < board.Elemente.size(); ++i) ASSERT_EQ(board.Elemente[i].Punkte, before[i]) << i;
}

TEST_F(GerberExportTest, MissingFolderIsAFailure) {
  TPlatine board = SmallBoard();
  board.Elemente.Add(CreatePad({100, -100}, lyC1, psCircular, 20, 40));
  const TCamResult r = PlotteGerberfile(board, TGerberTarget::C1, {}, PathOf("no/such/out.gbr"), 1);
  EXPECT_FALSE(r.Ok);
  // The error names the path that could not be written.
  EXPECT_NE(r.Error.find("no/such/out.gbr"), std::string::npos) << r.Error;
}

}  // namespace
}  // namespace corvane
