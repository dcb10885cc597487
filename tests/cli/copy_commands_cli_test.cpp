// Tile and row, the corner commands, Name and the solder-mask reset through
// `corvane-cli edit`: the dialog answers as the script reads them, and the
// commands run as a program on a small board.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/dialog_answers.h"
#include "cli/edit_script.h"
#include "edit_cli_fixture.h"
#include "core/project.h"
#include "geom/element_create.h"
#include "io/lay_load.h"
#include "io/lay_write.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Stands for the values the dialog shows; an answer overwrites only the fields it names, and the
// leading flag follows the dialog it came from: false for tile, true for row.
TEST(TileAnswers, NamedValuesChangeOnlyTheirFields) {
  TScript s = ParseScript({"answer tile nx=3 dx=2,5", "answer row n=4 dy=-1", "answer name  R 12 ", "answer name"});
  ASSERT_TRUE(s.ok()) << s.Error->Message;
  ASSERT_EQ(s.Actions.size(), 4u);
  EXPECT_EQ(s.Actions[0].Answer, TScriptAnswer::Tile);
  const TTileParams shown{true, 2, 5, 7, 100, 200};
  // dx=2,5 takes a decimal comma, so 2.5 mm becomes 250 units; nx turns 2 into 3; the 5, 7 and 200
  // stay as shown.
  EXPECT_EQ(ApplyTileAnswer(s.Actions[0].Tile, shown), (TTileParams{false, 3, 5, 7, 250, 200}));
  // The row answer puts n=4 in place of the 7 and dy=-1, i.e. -100 units, in place of the 200,
  // leaving dx at 100.
  EXPECT_EQ(ApplyTileAnswer(s.Actions[1].Tile, shown), (TTileParams{true, 2, 5, 4, 100, -100}));
  EXPECT_EQ(s.Actions[2].Answer, TScriptAnswer::Name);
  // The spaces around the name are dropped, and a name line with nothing after it still parses,
  // with an empty value.
  EXPECT_EQ(s.Actions[2].Value, "R 12");
  EXPECT_EQ(s.Actions[3].Value, "");
}

TEST(TileAnswers, RefuseWhatTheDialogCannotTake) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Each case pairs a line with the part of the message expected. n belongs only to the row and nx
  // only to the tile. Counts are whole numbers from 1 to 99, so 2.5 gets the range message.
  // Distances stay within ±299.99 mm. A key may come once, and a word without = is refused.
  for (const Case& c : {Case{"answer tile n=3", "unknown value"}, Case{"answer row nx=3", "unknown value"},
                        Case{"answer tile nx=0", "from 1 to 99"}, Case{"answer row n=100", "from 1 to 99"},
                        Case{"answer tile nx=2.5", "from 1 to 99"}, Case{"answer tile dx=300", "-299.99..299.99"},
                        Case{"answer row dy=-300", "-299.99..299.99"}, Case{"answer tile dx=1 dx=2", "twice"},
                        Case{"answer tile dx=mm", "not a number"}, Case{"answer tile 3", "unknown value"}}) {
    const TScript s = ParseScript({c.line});
    ASSERT_FALSE(s.ok()) << c.line;
    EXPECT_NE(s.Error->Message.find(c.message), std::string::npos) << c.line << ": " << s.Error->Message;
  }
  EXPECT_TRUE(ParseScript({"answer tile dx=299.99 dy=-299.99 nx=99 ny=1"}).ok());
}

// A 100 x 50 mm board, grid 1.27 mm, zoom 0.25 scrolled by (200, 100)
// pixels: a pad at (1270, -1270) with solder mask off and a track of five
// corners below it.
using Outcome = test_support::CliOutcome;

class CopyCommandsCli : public test_support::EditCliTest {
 protected:
  void SetUp() override {
    EditCliTest::SetUp();
    TProject p = test_support::BlankBoard(0.25, 200, 100);
    TObjekt pad = CreatePad({1270, -1270}, lyC1, psCircular, 40, 80);
    // The solder mask is switched off here so the reset test can see it come back as 1.
    pad.Loetstopp = 0;
    p.ActiveElements().Add(std::move(pad));
    TObjekt track = CreateTrack(40, lyC1);
    track.Punkte = {{1270, -2540}, {2540, -2540}, {3810, -2540}, {5080, -3810}, {6350, -3810}};
    p.ActiveElements().Add(std::move(track));
    // Keeps the view set by BlankBoard in the project that WriteBoard then encodes.
    p.StoreViewState();
    WriteBoard(p);
  }
  Outcome Run(const std::string& script) const { return EditCliTest::Run(script, "--lang 1 -o " + Path("out.lay")); }
  ElementList Saved() const { return EditCliTest::Saved("out.lay"); }
};

TEST_F(CopyCommandsCli, TileThreeByTwoIsOneUndoStep) {
  const Outcome r = Run(
      "click 1270 -1270\n"
      "answer tile nx=3 ny=2 dx=5 dy=5\n"
      "do tile\n"
      "print undo\n"
      "print selection\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // All six copies make one undo step with no redo, and the new selection is elements 1 to 6.
  EXPECT_EQ(r.out, "1 0\n1 2 3 4 5 6\n");
  const ElementList list = Saved();
  // Seven elements, not eight: the first tile lies at the pad's own position and is counted among
  // positions 1 to 6, in row order.
  ASSERT_EQ(list.size(), 7u);
  for (int k = 0; k < 6; ++k) {
    const TObjekt& p = list[static_cast<std::size_t>(1 + k)];
    // dx=5 mm is 500 units and dy moves downward; k=4 is column 1, row 1, at (1770, -1770).
    EXPECT_EQ(p.X, 1270.0f + 500.0f * static_cast<float>(k % 3)) << k;
    EXPECT_EQ(p.Y, -1270.0f - 500.0f * static_cast<float>(k / 3)) << k;
  }
}

TEST_F(CopyCommandsCli, RowKeepsTheDialogsValuesAndNameTrims) {
  // At the second tile, the plain ok takes the values the undone row left in the dialog, n=4 and
  // dx=2. That gives four pads 200 units apart, and the name then goes to all four selected pads.
  const Outcome r = Run(
      "click 1270 -1270\n"
      "answer row n=4 dx=2 dy=0\n"
      "do tile\n"
      "do undo\n"
      "click 1270 -1270\n"
      "answer ok\n"
      "do tile\n"
      "answer name   R 1  \n"
      "do name\n"
      "print undo\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1 0\n");  // the second row's step (the redo went with it); naming makes none
  const ElementList list = Saved();
  ASSERT_EQ(list.size(), 5u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(list[static_cast<std::size_t>(1 + k)].X, 1270.0f + 200.0f * static_cast<float>(k));
    EXPECT_EQ(list[static_cast<std::size_t>(1 + k)].Name, "R 1");
  }
  // Element 0 was not selected, so it keeps an empty name.
  EXPECT_EQ(list[0].Name, "");
}

TEST_F(CopyCommandsCli, CornerCommandsActOnTheCornerOfTheLastRightClick) {
  const Outcome r = Run(
      "click 2540 -2540\n"
      "click 3810 -2540 right\n"
      "do split-track\n"
      "click 1270 -2540\n"
      "click 1270 -2540 right\n"
      "do add-corner\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const ElementList list = Saved();
  ASSERT_EQ(list.size(), 3u);
  // The split at (3810, -2540) keeps that corner in both halves. The first half also gains a
  // corner at (1016, -2286), 254 units left of and above its end at 1270.
  EXPECT_EQ(list[1].Punkte, (std::vector<TFloatPoint>{{1016, -2286}, {1270, -2540}, {2540, -2540}, {3810, -2540}}));
  // The second half lists its corners from the far end back to the split corner.
  EXPECT_EQ(list[2].Punkte, (std::vector<TFloatPoint>{{6350, -3810}, {5080, -3810}, {3810, -2540}}));
}

TEST_F(CopyCommandsCli, ResetSolderMaskNeedsItsAnswer) {
  const Outcome unanswered = Run("do reset-solder-mask\n");
  EXPECT_EQ(unanswered.status, 1);
  EXPECT_NE(unanswered.err.find("unanswered question: This function will undo"), std::string::npos) << unanswered.err;

  // A name answer does not fit the yes/no question, so the script stops with status 1.
  const Outcome wrong = Run("answer name X\ndo reset-solder-mask\n");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.err.find("does not fit"), std::string::npos) << wrong.err;

  const Outcome done = Run("answer yes\ndo reset-solder-mask\nprint undo\n");
  ASSERT_EQ(done.status, 0) << done.err;
  // The reset prints its message and makes no undo step.
  EXPECT_EQ(done.out, "The soldermask is resetted.\n0 0\n");
  const ElementList list = Saved();
  // The pad switched off in SetUp has its mask back.
  EXPECT_EQ(list[0].Loetstopp, 1);
}

}  // namespace
}  // namespace corvane
