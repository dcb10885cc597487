// corvane-cli edit run as a program on a small board the test writes: the
// pointer through the view, selection, moving by grid steps, undo, context
// menu answers, the status line and the errors that stop a script.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/element_ops.h"
#include "core/project.h"
#include "geom/element_create.h"
#include "geom/smd_geometry.h"
#include "io/lay_load.h"
#include "io/lay_write.h"
#include "edit_cli_fixture.h"
#include "lay_fixtures.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// A 100 x 50 mm board at zoom 0.25 (4 world units a pixel) scrolled by
// (200, 100) pixels: x 800..7200 and y -400..-4400 are visible in the CLI's
// 1600 x 1000 pixels. Grid 1.27 mm, C1 active: two pads, a track below
// them, a text.
TProject Board() {
  TProject p = test_support::BlankBoard(0.25, 200, 100);
  ElementList& list = p.ActiveElements();
  list.Add(CreatePad({1270, -1270}, lyC1, psCircular, 40, 80));
  list.Add(CreatePad({3810, -1270}, lyC1, psCircular, 40, 80));
  list.Add(fixtures::Track({{1270, -2540}, {3810, -2540}}, lyC1, 40));
  list.Add(fixtures::Text("IIII", {6350, -3810}, lyC1));
  p.StoreViewState();
  return p;
}

using Outcome = test_support::CliOutcome;

class Edit : public test_support::EditCliTest {
 protected:
  void SetUp() override {
    EditCliTest::SetUp();
    WriteBoard(Board());
  }
};

TEST_F(Edit, ClickSelectsDragMovesByWholeGridStepsAndUndoRestores) {
  // (330, -230) from the pad's centre is 2.6 and 1.8 grid steps: the pad moves 3 and 2 steps.
  const std::string moves =
      "click 1270 -1270\n"
      "print selection\n"
      "drag 1270 -1270 1600 -1500\n"
      "print undo\n";
  const Outcome moved = Run(moves, "--lang 1 -o " + Path("moved.lay"));
  ASSERT_EQ(moved.status, 0) << moved.err;
  EXPECT_EQ(moved.err, "");
  EXPECT_EQ(moved.out, "0\n1 0\n");
  const ElementList after = Saved("moved.lay");
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[0].X, 1270 + 3 * 127);
  EXPECT_EQ(after[0].Y, -1270 - 2 * 127);
  EXPECT_EQ(after[1].X, 3810);  // the other pad stays

  const Outcome undone = Run(moves + "do undo\nprint undo\nprint selection\n", "--lang 1 -o " + Path("undone.lay"));
  ASSERT_EQ(undone.status, 0) << undone.err;
  EXPECT_EQ(undone.out, "0\n1 0\n0 1\n\n");
  EXPECT_EQ(Saved("undone.lay")[0].X, 1270);
  EXPECT_EQ(Saved("undone.lay")[0].Y, -1270);
}

TEST_F(Edit, FrameOnEmptySpaceAndShiftClicksToggle) {
  const Outcome r = Run(
      "drag 1000 -2000 4500 -3000   # around the track only\n"
      "print selection\n"
      "click 1270 -1270 shift\n"
      "print selection\n"
      "click 1270 -1270 shift\n"
      "print selection\n"
      "click 3810 -1270 shift\n"
      "print selection\n"
      "click 7000 -4300\n"
      "print selection\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "2\n0 2\n2\n1 2\n\n");
}

TEST_F(Edit, ContextMenuAnswersAndNothingToSaveWithoutChanges) {
  // An edit without lines saves and dumps the project as it was read.
  const Outcome plain = Run("", "--dump");
  const Outcome dump = [&] {
    const std::string command =
        std::string(CORVANE_CLI) + " dump " + Path("board.lay") + " >" + Path("dump.txt") + " 2>&1";
    Outcome o;
    o.status = WEXITSTATUS(std::system(command.c_str()));
    o.out = Slurp(dir_ / "dump.txt");
    return o;
  }();
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_EQ(dump.status, 0);
  EXPECT_EQ(plain.out, dump.out);

  // A right click selects the pad and opens the element menu; the queued answer chooses Delete.
  const Outcome deleted = Run(
      "answer menu delete\n"
      "click 3810 -1270 right\n"
      "print selection\n"
      "print undo\n",
      "-o " + Path("deleted.lay"));
  ASSERT_EQ(deleted.status, 0) << deleted.err;
  EXPECT_EQ(deleted.out, "\n1 0\n");
  const ElementList left = Saved("deleted.lay");
  ASSERT_EQ(left.size(), 3u);
  EXPECT_EQ(left[1].Typ, otLeiterbahn);

  // Without an answer the menu closes and nothing happens.
  const Outcome closed = Run("click 3810 -1270 right\nprint selection\nprint undo\n");
  EXPECT_EQ(closed.status, 0) << closed.err;
  EXPECT_EQ(closed.out, "1\n0 0\n");
}

TEST_F(Edit, ScriptErrorsStopWithTheirLineAndSaveNothing) {
  const struct {
    std::string script;
    int status;
    std::string err;
    std::string out;
  } cases[] = {
      // Read before anything runs: nothing is printed.
      {"print selection\nclick 1270 -1270\njump 1 2\n", 2, "line 3: unknown action \"jump\"\n", ""},
      {"print undo\ndo frobnicate\nprint undo\n", 2, "line 2: unknown command \"frobnicate\"\n", "0 0\n"},
      // A command that takes no arguments does not accept any.
      {"print undo\ndo undo twice\n", 2, "line 2: unknown command \"undo twice\"\n", "0 0\n"},
      // Left of the visible part at the stored scroll position.
      {"click 500 -1270\n", 2, "line 1: the point is outside the visible part of the view\n", ""},
      {"set visible 1 0\n", 2, "line 1: the active layer cannot be hidden\n", ""},
      {"set layer 5\n", 2, "line 1: the board has no inner layers\n", ""},
      // The text is a double-click dialog: it needs an answer.
      {"click 1270 -1270\ndblclick 6350 -3810\n", 1, "line 2: unanswered question: the text dialog\n", ""},
      {"answer yes\ndblclick 6350 -3810\n", 1, "line 1: the answer does not fit the text dialog (ok, cancel or text)\n", ""},
      // The pad the right click selects has no group to split.
      {"answer menu split-group\nclick 3810 -1270 right\n", 1, "line 1: the menu has no enabled entry \"split-group\"\n", ""},
      {"answer ok\nclick 1270 -1270\n", 1, "line 1: the answer was not used\n", ""},
  };
  for (const auto& c : cases) {
    const std::string out = Path("never.lay");
    const Outcome r = Run(c.script, "--lang 1 -o " + out);
    EXPECT_EQ(r.status, c.status) << c.script;
    EXPECT_EQ(r.err, c.err) << c.script;
    EXPECT_EQ(r.out, c.out) << c.script;
    EXPECT_FALSE(fs::exists(out)) << c.script;
  }
  // A dialog answered OK keeps the text as it was and takes one undo step.
  const Outcome ok = Run("answer ok\ndblclick 6350 -3810\nprint undo\n");
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out, "1 0\n");
}

TEST_F(Edit, StatusLineInGermanDashELinesAndBoardChoice) {
  const Outcome r = Run("move 1280 -2540\nprint status\nset unit mil\nmode track\nprint status\n", "--lang 0");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "X: 12.8 mm Y: 25.4 mm | Bearbeiten: Objekte ausw\xC3\xA4hlen, verschieben, l\xC3\xB6schen, kopieren oder "
            "einf\xC3\xBCgen. <LEERTASTE>=Zoom\n"
            "X: 504 mil Y: 1000 mil | Leiterbahn: Startpunkt anklicken\n");

  // Space held is the temporary Zoom mode.
  const Outcome space = Run("key space-down\nprint status\nkey space-up\nprint status\n");
  EXPECT_EQ(space.out,
            "X: 0 mm Y: 0 mm | Zoom: Left=Zoom + / Right=Zoom - / Select range\n"
            "X: 0 mm Y: 0 mm | Edit: Select, move, delete, copy or paste objects. <SPACE>=Zoom\n");

  // -e lines run before the script and are counted first.
  const Outcome e = Run("print selection\nbogus\n", "--lang 1 -e 'click 3810 -1270' -e 'print selection'");
  EXPECT_EQ(e.status, 2);
  EXPECT_EQ(e.err, "line 4: unknown action \"bogus\"\n");
  const Outcome both = Run("print selection\n", "--lang 1 -e 'click 3810 -1270'");
  EXPECT_EQ(both.out, "1\n");

  // Boards count from 0; the board file has one. (A byte order mark and CR LF line ends are read.)
  EXPECT_EQ(Run("\xEF\xBB\xBFprint undo\r\n", "--board 0").out, "0 0\n");
  const Outcome missing = Run("print undo\n", "--board 1");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "corvane-cli edit: " + Path("board.lay") + " has 1 board(s); there is no board 1\n");
  EXPECT_EQ(Run("", "--board -1").status, 2);
}

TEST_F(Edit, FieldTypedWithATrackSelectedChangesItInOneStepAndIsRemembered) {
  const Outcome r = Run(
      "set width 0.8\n"
      "click 2540 -2540\n"  // the track, width 0.40
      "print sizes\n"
      "field breite 1.2\n"
      "print undo\n"
      "click 7000 -4300\n"  // nothing selected: the field keeps what was typed
      "print sizes\n",
      "--lang 1 -o " + Path("wide.lay"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "0.40 1.80 0.60 0.90 1.80 0.4 1 0\n"
            "1 0\n"
            "1.20 1.80 0.60 0.90 1.80 0.4 1 0\n");
  EXPECT_EQ(Saved("wide.lay")[2].Wert1, 120);
  // The pads are not touched by the width.
  EXPECT_FLOAT_EQ(Saved("wide.lay")[0].Mass1, 80.0f);

  // In mil the value typed is in mil.
  const Outcome mil = Run("set unit mil\nclick 2540 -2540\nfield breite 47.2\n", "--lang 1 -o " + Path("mil.lay"));
  ASSERT_EQ(mil.status, 0) << mil.err;
  EXPECT_EQ(Saved("mil.lay")[2].Wert1, 120);
}

TEST_F(Edit, SelectionValuesBecomeRememberedWithCtrlOrWithoutStrgZumFangen) {
  const std::string select = "set width 0.8\nclick 2540 -2540";
  const struct {
    std::string lines;
    std::string width;  // after deselecting
  } cases[] = {
      {select + "\n", "0.80"},
      {select + " ctrl\n", "0.40"},
      {"set option StrgZumFangen 0\n" + select + "\n", "0.40"},
  };
  for (const auto& c : cases) {
    const Outcome r = Run(c.lines + "print selection\nclick 7000 -4300\nprint sizes\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2\n" + c.width + " 1.80 0.60 0.90 1.80 0.4 1 0\n") << c.lines;
  }
}

TEST_F(Edit, ThroughPadAndPresetsChangeTheSelectionInOneStepEach) {
  const Outcome r = Run(
      "click 1270 -1270\n"
      "do through-pad\n"
      "print undo\n"
      "set width 0.5\n"
      "preset add track\n"
      "set width 0.3\n"
      "preset add track\n"
      "click 2540 -2540\n"
      "preset choose track 2\n"  // sorted: 0.30, 0.50
      "print undo\n"
      "preset remove track\n"
      "print sizes\n",
      "--lang 1 -o " + Path("out.lay"));
  ASSERT_EQ(r.status, 0) << r.err;
  // The pad's sizes stay in the pad fields while the track is selected.
  EXPECT_EQ(r.out, "1 0\n2 0\n0.50 1.60 0.80 0.90 1.80 0.4 1 1\n");
  const ElementList saved = Saved("out.lay");
  EXPECT_EQ(saved[0].Durchkontaktiert, 1);
  EXPECT_EQ(saved[1].Durchkontaktiert, 0);
  EXPECT_EQ(saved[2].Wert1, 50);

  const Outcome added = Run("set width 0.5\npreset add track\npreset add track\n");
  EXPECT_EQ(added.status, 1);
  EXPECT_EQ(added.err, "line 3: \"Add\" is disabled: an item holds the current value\n");
  const Outcome none = Run("preset remove pad\n");
  EXPECT_EQ(none.err, "line 1: \"Remove\" is disabled: no item holds the current value\n");
  const Outcome beyond = Run("preset add smd\npreset choose smd 2\n");
  EXPECT_EQ(beyond.err, "line 2: the list has 1 item(s)\n");
}

TEST_F(Edit, TextAnswerGivesTheNewTextItsValues) {
  const Outcome r = Run(
      "answer text R 7 height=2.5 thickness=2 angle=90\n"
      "answer cancel\n"  // the dialog asks again for the next text
      "mode text\n"
      "click 5080 -2540\n",
      "--lang 1 -o " + Path("text.lay"));
  ASSERT_EQ(r.status, 0) << r.err;
  const ElementList saved = Saved("text.lay");
  ASSERT_EQ(saved.size(), 5u);
  EXPECT_EQ(saved[4].Typ, otText);
  EXPECT_EQ(saved[4].Text, "R 7");
  EXPECT_FLOAT_EQ(saved[4].Mass1, 250.0f);
  EXPECT_FLOAT_EQ(saved[4].Mass2, 2.0f);
  EXPECT_EQ(saved[4].Wert3, 90);

  // Cancel returns to Edit at once; a menu answer does not fit the dialog.
  const Outcome cancelled = Run("answer cancel\nmode text\nprint status\n");
  EXPECT_EQ(cancelled.err, "");
  ASSERT_EQ(cancelled.status, 0) << cancelled.err;
  EXPECT_NE(cancelled.out.find("| Edit:"), std::string::npos) << cancelled.out;
  const Outcome wrong = Run("answer menu delete\nmode text\n");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.err, "line 1: the answer does not fit the text dialog (ok, cancel or text)\n");
}

TEST_F(Edit, SetBendShapesTheKneeOfTheNextCorner) {
  // Bend mode 4 draws the segment straight; mode 2 bends first along y.
  const auto corners = [&](int bend) {
    const Outcome r = Run("set bend " + std::to_string(bend) +
                              "\nmode track\nclick 1270 -3810\nclick 3810 -3048\nclick 3810 -3048 right\n",
                          "--lang 1 -o " + Path("bend.lay"));
    EXPECT_EQ(r.status, 0) << r.err;
    const ElementList saved = Saved("bend.lay");
    return saved.size() == 5 ? saved[4].Punkte : std::vector<TFloatPoint>{};
  };
  EXPECT_EQ(corners(4).size(), 2u);
  const std::vector<TFloatPoint> bent = corners(2);
  ASSERT_EQ(bent.size(), 3u);
  EXPECT_EQ(bent[1].x, 1270);
  EXPECT_EQ(bent[1].y, -3048);
}

// The properties panel through `prop`: a pad's outer diameter and its
// centre change the pad in one undo step each, `print prop` reads the
// panel back, in mil the lengths are in mil, and a control the page does
// not show stops the script.
TEST_F(Edit, PropChangesTheSelectedElementAsThePanelDoes) {
  const Outcome r = Run(
      "click 1270 -1270\n"
      "print prop aussen\n"
      "prop aussen 2.5\n"
      "prop x 20\n"
      "print prop x\n"
      "print undo\n"
      "set unit mil\n"
      "print prop aussen\n"
      "prop innen 31.5\n"
      "click 7000 -4300\n"
      "print prop boardx\n",
      "--lang 1 -o " + Path("prop.lay"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1.60\n20.00\n2 0\n98.4\n3937.0\n");
  const ElementList saved = Saved("prop.lay");
  EXPECT_FLOAT_EQ(saved[0].Mass1, 125.0f);  // outer radius: 2.5 mm / 2
  EXPECT_FLOAT_EQ(saved[0].Mass2, 40.0f);   // 31.5 mil is 0.80 mm: drill radius 40
  EXPECT_EQ(saved[0].X, 2000);
  EXPECT_EQ(saved[0].Y, -1270);

  const struct {
    std::string script;
    std::string error;
  } refused[] = {
      {"click 1270 -1270\nprop breite1 1\n",
       "line 2: prop breite1: the control is not on the page the panel shows for this selection\n"},
      {"click 1270 -1270\nprop aussen wide\n", "line 2: prop aussen: \"wide\" does not fit the control\n"},
      {"prop gross 1\n", "line 1: prop: unknown control \"gross\" of the properties panel\n"},
  };
  for (const auto& c : refused) {
    const Outcome o = Run(c.script);
    EXPECT_EQ(o.status, 2) << c.script;
    EXPECT_EQ(o.err, c.error) << c.script;
  }
}

// Shrinking the board on the board page says how many elements saving removes.
TEST_F(Edit, BoardSizeLeavingElementsOutsideIsSaid) {
  const Outcome r = Run("prop boardx 30\nprint prop boardx\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "30.00\n");
  EXPECT_EQ(r.err, "2 element(s) now lie wholly outside the board; saving the project removes them.\n");
}

// A measurement of (100, -100) read from the information box while the
// button is held, and nothing after the release.
TEST_F(Edit, MeasureShowsDistanceAndAngleWhileTheButtonIsHeld) {
  const Outcome r = Run(
      "mode measure\n"
      "press 2540 -2540 ctrl\n"
      "move 2640 -2640 ctrl\n"
      "print measure\n"
      "release 2640 -2640 ctrl\n"
      "print measure\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "dX: 1 mm dY: 1 mm Distance: 1.41 mm Angle: 45 \u00b0\nnone\n");
}

// The special-form dialog answered on both pages, values kept between uses;
// the shapes on the active layer, each spiral one group.
TEST_F(Edit, SpecialFormsArePlacedFromTheDialogsAnswers) {
  const Outcome r = Run(
      "set layer 2\n"
      "set clearance 0.3\n"
      "answer polygon corners=4 radius=10 offset=45 width=0.5 fill=1\n"
      "do special-form\n"
      "click 3810 -2540\n"
      "answer spiral turns=1\n"
      "mode special-form\n"
      "click 2540 -1270\n"
      "answer ok\n"
      "do special-form\n"
      "click 5080 -1270\n"
      "print undo\n",
      "--lang 1 -o " + Path("shapes.lay"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "3 0\n");
  const ElementList after = Saved("shapes.lay");
  ASSERT_EQ(after.size(), 4u + 1u + 8u);
  const TObjekt& zone = after[4];
  EXPECT_EQ(zone.Typ, otFlaeche);
  EXPECT_EQ(zone.Layer, 2);
  EXPECT_EQ(zone.Wert1, 50);
  EXPECT_EQ(zone.Freistanz, 30);
  EXPECT_EQ(zone.Punkte, (std::vector<TFloatPoint>{{4517, -1833}, {3103, -1833}, {3103, -3247}, {4517, -3247}}));
  for (std::size_t i = 5; i < after.size(); ++i) {
    EXPECT_EQ(after[i].Typ, otKreis);
    EXPECT_EQ(after[i].Layer, 2);
    EXPECT_EQ(after[i].LastGroupId(), after[i < 9 ? 5 : 9].LastGroupId());
  }
  EXPECT_NE(after[5].LastGroupId(), after[9].LastGroupId());
  EXPECT_EQ(after[5].X, 2540);
  EXPECT_EQ(after[9].X, 5080);
}

// The wizard's footprint is placed like a paste; after Cancel the clipboard
// still holds it and the wizard shows the same values.
TEST_F(Edit, FootprintWizardResultIsPastedAndKeptAfterCancel) {
  const Outcome r = Run(
      "answer wizard type=quad pads=smd h=2 v=3 d=2.54 x=10 y=12\n"
      "do footprint-wizard\n"
      "click 3810 -2540\n"
      "answer cancel\n"
      "do footprint-wizard\n"
      "print undo\n"
      "do paste\n"
      "click 6350 -2540\n"
      "print undo\n",
      "--lang 1 -o " + Path("wizard.lay"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1 0\n2 0\n");
  const ElementList after = Saved("wizard.lay");
  ASSERT_EQ(after.size(), 4u + 20u);
  int turned = 0;
  for (std::size_t i = 4; i < after.size(); ++i) {
    EXPECT_EQ(after[i].Typ, otSmdPad);
    if (after[i].Punkte[0].x == after[i].Punkte[1].x) ++turned;
  }
  EXPECT_EQ(turned, 12);  // 2 x 3 column pads each time
  // Rows 12 mm apart, columns 10 mm apart, in both copies.
  EXPECT_FLOAT_EQ(SmdCentre(after[5]).y - SmdCentre(after[4]).y, 1200);
  EXPECT_FLOAT_EQ(SmdCentre(after[9]).x - SmdCentre(after[8]).x, 1000);
  EXPECT_FLOAT_EQ(SmdCentre(after[15]).y - SmdCentre(after[14]).y, 1200);
}

TEST_F(Edit, ShapeDialogsRefuseAnswersOfOtherDialogs) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"answer polygon\ndo footprint-wizard\n", "line 1: the answer does not fit the footprint wizard (ok, cancel or wizard)\n"},
      {"answer wizard\ndo special-form\n",
       "line 1: the answer does not fit the special-form dialog (ok, cancel, polygon or spiral)\n"},
      {"do footprint-wizard\n", "line 1: unanswered question: the footprint wizard\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = Run(c.script);
    EXPECT_EQ(o.status, 1) << c.script;
    EXPECT_EQ(o.err, c.error) << c.script;
  }
}

TEST_F(Edit, WholeSelectionCommandsAndTheRotationAngle) {
  // The pads' boxes span x 1190..3890 at y -1270: the pivot is (2540, -1270).
  const Outcome r = Run(
      "click 1270 -1270\n"
      "click 3810 -1270 shift\n"
      "set rotation 90\n"
      "do rotate\n"
      "do set-layer 2\n"
      "print undo\n"
      "do select-name nobody\n"
      "print selection\n",
      "--lang 1 -o " + Path("turned.lay"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "2 0\n\n");
  const ElementList after = Saved("turned.lay");
  ASSERT_EQ(after.size(), 4u);
  // A quarter turn clockwise on screen: the left pad goes up, the right one down.
  EXPECT_EQ(after[0].X, 2540);
  EXPECT_EQ(after[0].Y, 0);
  EXPECT_EQ(after[1].X, 2540);
  EXPECT_EQ(after[1].Y, -2540);
  EXPECT_EQ(after[0].Layer, lyS1);
  EXPECT_EQ(after[2].Layer, lyC1);  // not selected

  const struct {
    std::string script, err;
  } errors[] = {
      {"set rotation 361\n", "line 1: set rotation: a value in -360..360 expected\n"},
      {"do set-layer 8\n", "line 1: unknown command \"set-layer 8\"\n"},
      {"do select-name\n", "line 1: unknown command \"select-name\"\n"},
  };
  for (const auto& c : errors) {
    const Outcome e = Run(c.script);
    EXPECT_EQ(e.status, 2) << c.script;
    EXPECT_EQ(e.err, c.err) << c.script;
  }
}

}  // namespace
}  // namespace corvane
