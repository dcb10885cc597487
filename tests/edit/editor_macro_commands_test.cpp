// The editor's macro commands `save-macro FILE` and `drop-macro FILE X Y`:
// what is saved, the questions asked, the dropped group and its undo step,
// and files that cannot be read or written.
#include <gtest/gtest.h>

#include <optional>

#include "core/grouping.h"
#include "core/project.h"
#include "edit/editor.h"
#include "edit/macro_commands.h"
#include "geom/element_create.h"
#include "io/macro_file.h"
#include "editor_fixture.h"
#include "macro_test_util.h"

namespace corvane {
namespace {

using macro_test::TempFolder;

// Answers the Yes/No questions from a queue and records warnings and file errors.
class MacroHost : public TEditorHost {
 public:
  // Each question is logged as "message|caption". Answers come from the front of answers, and an
  // empty queue answers No.
  bool AskYesNo(const std::string& message, const std::string& caption) override {
    questions.push_back(message + "|" + caption);
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  // Warnings are stored as single "message|caption" strings so a test can compare the whole vector
  // at once.
  void Warn(const std::string& message, const std::string& caption) override {
    warnings.push_back(message + "|" + caption);
  }
  // Read and write errors, in the order they are reported, so tests can check the error kind.
  void FileFailed(const IoError& error) override { failures.push_back(error); }

  std::vector<bool> answers;
  std::vector<std::string> questions;
  std::vector<std::string> warnings;
  std::vector<IoError> failures;
};

// Fixture for the macro commands. Its own host member hides the base fixture's host, and the
// editor the base constructor built is replaced by one wired to this host.
class MacroCommandsTest : public test::EditorFixture {
 protected:
  // The editor asks this host instead of the fixture's.
  MacroCommandsTest() { editor = std::make_unique<TEditor>(project, view, undo, clipboard, hotkeys, host); }
  // Returns whether the editor recognised the command line, not whether the save or drop
  // succeeded.
  bool Run(const std::string& line) {
    bool known = false;
    editor->Command(line, &known);
    return known;
  }
  // A read error fails the test through EXPECT and returns whatever data was read, possibly empty.
  TMacroData Read(const std::filesystem::path& file) {
    TMacroData data;
    EXPECT_TRUE(ReadMacroFile(file.string(), TMacroReadOptions{}, data).ok()) << file;
    return data;
  }

  TempFolder dir;
  MacroHost host;
};

// Each case expects either no parse (kind nullopt) or the given kind, file and point. File names
// may contain slashes and spaces, and for drop-macro the last two words are the coordinates. A
// missing coordinate, a missing file name, a non-number, "inf", "1e30", "5mm" and the longer word
// "save-macros" are all rejected.
TEST(MacroCommandLine, Parsing) {
  using K = TMacroCommandLine::TKind;
  struct Case {
    const char* line;
    std::optional<K> kind;
    const char* file;
    float x, y;
  } cases[] = {
      {"save-macro a.lmk", K::Save, "a.lmk", 0, 0},
      {"save-macro My Parts/a b.lmk", K::Save, "My Parts/a b.lmk", 0, 0},
      {"drop-macro a.lmk 1270 -2540", K::Drop, "a.lmk", 1270, -2540},
      {"drop-macro My Parts/a b.lmk 12.5 -0.5", K::Drop, "My Parts/a b.lmk", 12.5f, -0.5f},
      {"save-macro", std::nullopt, "", 0, 0},
      {"save-macro ", std::nullopt, "", 0, 0},
      {"drop-macro a.lmk 1270", std::nullopt, "", 0, 0},
      {"drop-macro 1270 -2540", std::nullopt, "", 0, 0},
      {"drop-macro a.lmk x -2540", std::nullopt, "", 0, 0},
      {"drop-macro a.lmk 10 inf", std::nullopt, "", 0, 0},
      {"drop-macro a.lmk 10 1e30", std::nullopt, "", 0, 0},
      {"drop-macro a.lmk 10 5mm", std::nullopt, "", 0, 0},
      {"save-macros a.lmk", std::nullopt, "", 0, 0},
  };
  // Presence is asserted first, so the fields are compared only for lines that parsed.
  for (const Case& c : cases) {
    const std::optional<TMacroCommandLine> parsed = ParseMacroCommand(c.line);
    ASSERT_EQ(parsed.has_value(), c.kind.has_value()) << c.line;
    if (!parsed) continue;
    EXPECT_EQ(parsed->Kind, *c.kind) << c.line;
    EXPECT_EQ(parsed->File, c.file) << c.line;
    EXPECT_EQ(parsed->At.x, c.x) << c.line;
    EXPECT_EQ(parsed->At.y, c.y) << c.line;
  }
}

// The two incomplete lines are not known as commands. The complete one is known, but with nothing
// on the board it only warns: no question is asked and no file appears.
TEST_F(MacroCommandsTest, AnEmptyBoardIsNotSavedAndWarns) {
  EXPECT_FALSE(Run("save-macro")) << "a command without its file is not known";
  EXPECT_FALSE(Run("drop-macro a.lmk 10"));
  ASSERT_TRUE(Run("save-macro " + (dir / "e.lmk").string()));
  EXPECT_EQ(host.warnings, std::vector<std::string>{"There are no elements on the board.|Savce macro"});
  EXPECT_TRUE(host.questions.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "e.lmk"));
}

// Saved elements are placed relative to the first selected pad at (5000, -3000): that pad comes
// out at (0, 0) and the track end at 7000 - 5000 = 2000. The one-point track is left out, so two
// elements remain, and they are written unmarked.
TEST_F(MacroCommandsTest, TheSelectionIsSavedAroundItsFirstPadAndTheBoardStaysAsItIs) {
  List().Add(CreatePad({5000, -3000}, lyC2, 1, 30, 90));
  TObjekt broken = CreateTrack(50, lyC2);  // one point: the clean-up removes it from what is written
  broken.Punkte = {{100, -100}};
  List().Add(std::move(broken));
  TObjekt track = CreateTrack(50, lyC2);
  track.Punkte = {{5000, -3000}, {7000, -3000}};
  List().Add(std::move(track));
  List().Add(CreatePad({9000, -3000}, lyC1, 1, 30, 90));  // not selected
  for (std::size_t i : {0u, 1u, 2u}) List()[i].Markiert = 1;

  ASSERT_TRUE(Run("save-macro " + (dir / "sel.lmk").string()));
  EXPECT_TRUE(host.questions.empty());
  EXPECT_TRUE(host.failures.empty());
  const TMacroData data = Read(dir / "sel.lmk");
  ASSERT_EQ(data.Elemente.size(), 2u);
  EXPECT_EQ(data.Elemente[0].X, 0.0f);
  EXPECT_EQ(data.Elemente[0].Y, 0.0f);
  EXPECT_EQ(data.Elemente[1].Punkte.back().x, 2000.0f);
  EXPECT_EQ(data.Elemente[0].Markiert, 0);
  // The board keeps every element, its selection, and has no undo step.
  ASSERT_EQ(List().size(), 4u);
  EXPECT_EQ(List()[1].Punkte.size(), 1u);
  EXPECT_EQ(List()[2].Markiert, 1);
  EXPECT_EQ(List()[3].Markiert, 0);
  EXPECT_TRUE(project.ActiveBoard().Undo.empty());
  EXPECT_FALSE(project.Modified);
}

// With nothing selected the command asks first. The first run answers No and writes nothing; the
// second answers Yes and saves both pads.
TEST_F(MacroCommandsTest, WithoutASelectionTheWholeBoardIsSavedOnlyAfterYes) {
  List().Add(CreatePad({5000, -3000}, lyC2, 1, 30, 90));
  List().Add(CreatePad({6000, -3000}, lyC2, 1, 30, 90));
  const std::string line = "save-macro " + (dir / "all.lmk").string();
  host.answers = {false};
  ASSERT_TRUE(Run(line));
  EXPECT_EQ(host.questions, std::vector<std::string>{"No objects selected.\rSave whole layout as macro?|Save as macro"});
  EXPECT_FALSE(std::filesystem::exists(dir / "all.lmk"));
  host.answers = {true};
  ASSERT_TRUE(Run(line));
  EXPECT_EQ(Read(dir / "all.lmk").Elemente.size(), 2u);
}

// The file cannot be created in a folder that does not exist; this comes back through FileFailed
// as CannotWrite, not as a warning.
TEST_F(MacroCommandsTest, AFolderThatDoesNotExistIsAFileFailure) {
  List().Add(CreatePad({5000, -3000}, lyC2, 1, 30, 90));
  List()[0].Markiert = 1;
  ASSERT_TRUE(Run("save-macro " + (dir / "missing" / "a.lmk").string()));
  ASSERT_EQ(host.failures.size(), 1u);
  EXPECT_EQ(host.failures[0].Kind, IoErrorKind::CannotWrite);
}

// The macro holds two pads 500 apart. With a 127-unit grid, 3000 / 127 ≈ 23.6 rounds to 24, giving
// 3048, and -2000 rounds to -16 × 127 = -2032. The second pad lands at 3048 + 500 = 3548.
TEST_F(MacroCommandsTest, ADroppedMacroIsOneSelectedGroupInOneUndoStep) {
  ElementList macro;
  macro.Add(CreatePad({0, 0}, lyC2, 1, 30, 90));
  macro.Add(CreatePad({500, 0}, lyC2, 1, 30, 90));
  ASSERT_TRUE(WriteMacroFile((dir / "pair.lmk").string(), macro, false, {0, 0}, "", "").ok());
  List().Add(CreatePad({100, -100}, lyC2, 1, 30, 90));
  List()[0].Markiert = 1;
  // The existing pad already uses group 1, so the dropped pads must get group 2.
  List()[0].Gruppen = {1};

  // 3000, -2000 snaps to the 1.27 mm grid: 3048, -2032.
  ASSERT_TRUE(Run("drop-macro " + (dir / "pair.lmk").string() + " 3000 -2000"));
  ASSERT_EQ(List().size(), 3u);
  EXPECT_EQ(List()[0].Markiert, 0) << "the old selection goes";
  EXPECT_EQ(List()[1].X, 3048.0f);
  EXPECT_EQ(List()[1].Y, -2032.0f);
  EXPECT_EQ(List()[2].X, 3548.0f);
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(List()[i].Markiert, 1);
    ASSERT_FALSE(List()[i].Gruppen.empty());
    EXPECT_EQ(List()[i].Gruppen.back(), 2) << "the next free group id";
  }
  // One undo step for the whole drop, and undoing it takes both pads away again.
  EXPECT_EQ(project.ActiveBoard().Undo.size(), 1u);
  EXPECT_TRUE(project.Modified);
  editor->Command("undo");
  EXPECT_EQ(List().size(), 1u);

  // Beyond the board's right edge the macro is kept on the board.
  ASSERT_TRUE(Run("drop-macro " + (dir / "pair.lmk").string() + " 99000 -2000"));
  ASSERT_EQ(List().size(), 3u);
  EXPECT_LE(List()[2].X + 90, static_cast<float>(project.View.Breite) + view.Grid());
  EXPECT_GT(List()[2].X, static_cast<float>(project.View.Breite) - 2 * view.Grid());
}

// A C2 macro dropped while C1 is active comes out on C1, mirrored about the macro's own x = 0. The
// pad at x = 200 lands at 2540 - 200 = 2340, and 2540 already lies on the grid.
TEST_F(MacroCommandsTest, AMacroOfTheOtherSideIsTurnedOverForTheActiveLayer) {
  ElementList macro;
  macro.Add(CreatePad({200, 0}, lyC2, 1, 30, 90));
  ASSERT_TRUE(WriteMacroFile((dir / "c2.lmk").string(), macro, false, {0, 0}, "", "").ok());
  project.View.AktiverLayer = lyC1;
  ASSERT_TRUE(Run("drop-macro " + (dir / "c2.lmk").string() + " 2540 -2540"));
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].Layer, lyC1);
  EXPECT_EQ(List()[0].X, 2540.0f - 200.0f) << "mirrored about the macro's x = 0";
}

TEST_F(MacroCommandsTest, AMacroThatCannotBeReadChangesNothing) {
  macro_test::WriteBytes(dir / "short.lmk", {0x05, 0x33, 0xAA, 0xFF, 9, 0, 0, 0});
  const struct {
    std::filesystem::path file;
    IoErrorKind kind;
  } cases[] = {{dir / "none.lmk", IoErrorKind::FileNotFound}, {dir / "short.lmk", IoErrorKind::CountTooLarge}};
  // For both the missing file and the rejected short file, one failure is reported, and the board
  // stays empty with no undo step.
  for (const auto& c : cases) {
    host.failures.clear();
    ASSERT_TRUE(Run("drop-macro " + c.file.string() + " 2540 -2540"));
    ASSERT_EQ(host.failures.size(), 1u) << c.file;
    EXPECT_EQ(host.failures[0].Kind, c.kind) << c.file;
    EXPECT_TRUE(List().empty());
    EXPECT_TRUE(project.ActiveBoard().Undo.empty());
  }
}

}  // namespace
}  // namespace corvane
