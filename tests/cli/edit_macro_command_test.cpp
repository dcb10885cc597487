// corvane-cli edit with the macro commands: `do save-macro FILE` with its
// question, `do drop-macro FILE X Y`, and the exit status of files that
// cannot be read or written and of questions left unanswered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/project.h"
#include "edit_cli_fixture.h"
#include "geom/element_create.h"
#include "io/macro_file.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

using Outcome = test_support::CliOutcome;

// Fixture for the macro tests: each test starts from a board holding only the two pads built in
// SetUp, and its Run always passes --lang 1 ahead of any extra arguments.
class EditMacro : public test_support::EditCliTest {
 protected:
  // A board with two pads on C2, 25.4 mm apart.
  void SetUp() override {
    EditCliTest::SetUp();
    // The board is built in memory as a fresh single-layer project and then written out, so no
    // test depends on the demo file.
    TProject p;
    p.NewProject(1);
    p.ActiveElements().Add(CreatePad({2540, -2540}, lyC2, psCircular, 30, 90));
    p.ActiveElements().Add(CreatePad({5080, -2540}, lyC2, psCircular, 30, 90));
    p.StoreViewState();
    WriteBoard(p);
  }
  // Hides the base Run, so every script in this fixture gets --lang 1 with the test's own
  // arguments, such as -o, appended after it.
  test_support::CliOutcome Run(const std::string& script, const std::string& args = "") const {
    return EditCliTest::Run(script, "--lang 1 " + args);
  }
};

// With nothing selected, save-macro asks "No objects selected." first: left unanswered the run
// exits 1, "no" exits 0 without a file, and only "yes" saves both pads of the board.
TEST_F(EditMacro, SaveTheWholeBoardAfterYesThenDropItAgain) {
  const Outcome unanswered = Run("do save-macro " + Path("pair.lmk") + "\n");
  EXPECT_EQ(unanswered.status, 1);
  EXPECT_NE(unanswered.err.find("line 1: unanswered question: No objects selected."), std::string::npos)
      << unanswered.err;
  EXPECT_FALSE(fs::exists(dir_ / "pair.lmk"));
  const Outcome no = Run("answer no\ndo save-macro " + Path("pair.lmk") + "\n");
  EXPECT_EQ(no.status, 0) << no.err;
  EXPECT_FALSE(fs::exists(dir_ / "pair.lmk"));

  const Outcome saved = Run("answer yes\ndo save-macro " + Path("pair.lmk") + "\n");
  ASSERT_EQ(saved.status, 0) << saved.err;
  TMacroData data;
  ASSERT_TRUE(ReadMacroFile(Path("pair.lmk"), TMacroReadOptions{}, data).ok());
  ASSERT_EQ(data.Elemente.size(), 2u);
  // The check pins the second stored element's X at 2540 in the macro file.
  EXPECT_EQ(data.Elemente[1].X, 2540.0f);

  // Dropping at 2540 -5080 appends the macro's elements after the two pads already on the board,
  // so they sit at indices 2 and 3.
  const Outcome dropped = Run("do drop-macro " + Path("pair.lmk") + " 2540 -5080\n", "-o " + Path("out.lay"));
  ASSERT_EQ(dropped.status, 0) << dropped.err;
  TProject out;
  ASSERT_TRUE(LoadLayout(Path("out.lay"), out, TLoadOptions{}).ok());
  const ElementList& list = out.ActiveElements();
  ASSERT_EQ(list.size(), 4u);
  // The first dropped pad lands on the drop point, and the second keeps the 2540 X spacing of the
  // saved pair: 2540 + 2540 = 5080.
  EXPECT_EQ(list[2].X, 2540.0f);
  EXPECT_EQ(list[2].Y, -5080.0f);
  EXPECT_EQ(list[3].X, 5080.0f);
  // Both dropped pads carry the same non-empty group list, so the macro arrives as one group.
  ASSERT_FALSE(list[2].Gruppen.empty());
  EXPECT_EQ(list[2].Gruppen, list[3].Gruppen);
}

// Runtime failures (a missing macro, an unwritable folder, an answer of the wrong kind for the
// question) exit with status 1, while a drop-macro with only one coordinate is rejected with
// status 2.
TEST_F(EditMacro, FailuresAndTheirExitStatus) {
  const struct {
    std::string script;
    int status;
    const char* err;
  } cases[] = {
      {"do drop-macro " + Path("none.lmk") + " 2540 -2540\n", 1, "line 1: "},
      {"click 2540 -2540\ndo save-macro " + Path("no/such/folder.lmk") + "\n", 1, "line 2: "},
      {"answer menu delete\ndo save-macro " + Path("x.lmk") + "\n", 1, "the answer does not fit"},
      {"do drop-macro " + Path("none.lmk") + " 2540\n", 2, "unknown command"},
  };
  for (const auto& c : cases) {
    // Every case asks for -o never.lay, and the check below requires that the file never appears,
    // because a stopped script saves nothing.
    const Outcome r = Run(c.script, "-o " + Path("never.lay"));
    EXPECT_EQ(r.status, c.status) << c.script << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.script << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "never.lay")) << "a script that stopped saves nothing";
  }
  // Here the menu answer did not fit the yes/no question, so the macro file was never written
  // either.
  EXPECT_FALSE(fs::exists(dir_ / "x.lmk"));
}

// A macro never replaces the open project, an existing file only after a
// yes, and a name that is not a macro file's only after a yes.
TEST_F(EditMacro, SaveTargetsAreCheckedBeforeWriting) {
  // The project's bytes are kept so that each refused save can be shown to leave it untouched; the
  // symlink must be recognised as the open project too, even after a "yes".
  const std::string project = Slurp(dir_ / "board.lay");
  fs::create_symlink(dir_ / "board.lay", dir_ / "link.lay");
  const std::string select = "click 2540 -2540\n";
  for (const char* target : {"board.lay", "link.lay"}) {
    const Outcome r = Run(select + "answer yes\ndo save-macro " + Path(target) + "\n");
    EXPECT_EQ(r.status, 1) << target;
    EXPECT_NE(r.err.find("is the open project"), std::string::npos) << r.err;
    EXPECT_EQ(Slurp(dir_ / "board.lay"), project);
  }

  // A file already at the target raises the "already exists" question: no answer exits 1, "no"
  // keeps "old", and "yes" overwrites it with a readable macro.
  std::ofstream(dir_ / "pair.lmk") << "old";
  const Outcome unanswered = Run(select + "do save-macro " + Path("pair.lmk") + "\n");
  EXPECT_EQ(unanswered.status, 1);
  EXPECT_NE(unanswered.err.find("unanswered question: The file \"" + Path("pair.lmk") + "\" already exists."),
            std::string::npos)
      << unanswered.err;
  EXPECT_EQ(Run(select + "answer no\ndo save-macro " + Path("pair.lmk") + "\n").status, 0);
  EXPECT_EQ(Slurp(dir_ / "pair.lmk"), "old");
  ASSERT_EQ(Run(select + "answer yes\ndo save-macro " + Path("pair.lmk") + "\n").status, 0);
  TMacroData data;
  EXPECT_TRUE(ReadMacroFile(Path("pair.lmk"), TMacroReadOptions{}, data).ok());

  // A name without .lmk raises its own question, so the file is written only after "yes".
  const Outcome other = Run(select + "do save-macro " + Path("notes.txt") + "\n");
  EXPECT_EQ(other.status, 1);
  EXPECT_NE(other.err.find("is not a macro file (*.lmk)"), std::string::npos) << other.err;
  EXPECT_EQ(Run(select + "answer no\ndo save-macro " + Path("notes.txt") + "\n").status, 0);
  EXPECT_FALSE(fs::exists(dir_ / "notes.txt"));
  EXPECT_EQ(Run(select + "answer yes\ndo save-macro " + Path("notes.txt") + "\n").status, 0);
  EXPECT_TRUE(fs::exists(dir_ / "notes.txt"));
}

// Dropping something that is not a macro says what it is.
TEST_F(EditMacro, DroppingWhatIsNoMacroSaysWhy) {
  // A directory named like a macro file and the device /dev/zero reach the folder and
  // non-regular-file reasons; every case exits 1.
  fs::create_directory(dir_ / "folder.lmk");
  const struct {
    std::string file;
    const char* reason;
  } cases[] = {
      {Path("none.lmk"), "file not found"},
      {Path("board.lay"), "not a macro file (.lmk)"},
      {Path("folder.lmk"), "a folder, not a macro file"},
      {"/dev/zero", "not a regular file"},
  };
  for (const auto& c : cases) {
    const Outcome r = Run("do drop-macro " + c.file + " 2540 -2540\n");
    EXPECT_EQ(r.status, 1) << c.file;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.file << ": " << r.err;
  }
}

}  // namespace
}  // namespace corvane
