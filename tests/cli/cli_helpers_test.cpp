// The helpers every corvane-cli command shares: taking options out of the
// arguments, the numbers of --lang and --board, choosing the board and
// opening the project file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/project_loading.h"
#include "io/file_bytes.h"
#include "io/lay_write.h"
#include "lay_fixtures.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// TakeFlag edits the vector it is given. It returns whether the flag occurs as a whole word and
// removes only the first copy, keeping the other words in order, so {"--mirror", "x", "--mirror"}
// gives true and leaves {"x", "--mirror"}.
TEST(CliOptions, TakeFlagTakesTheFirstCopyOnly) {
  struct Case {
    Args In;
    bool Found;
    Args Left;
  } cases[] = {
      {{"--mirror", "a.lay"}, true, {"a.lay"}},
      {{"a.lay", "--origin"}, false, {"a.lay", "--origin"}},
      {{}, false, {}},
      // A repeated flag: its second copy is left for the unknown-argument check.
      {{"--mirror", "x", "--mirror"}, true, {"x", "--mirror"}},
      // Only the whole word counts.
      {{"--mirrored", "-mirror"}, false, {"--mirrored", "-mirror"}},
  };
  for (Case& c : cases) {
    // Each case works on a copy, so the table still holds the untouched input for the failure
    // message.
    Args options = c.In;
    EXPECT_EQ(TakeFlag(options, "--mirror"), c.Found) << ::testing::PrintToString(c.In);
    EXPECT_EQ(options, c.Left) << ::testing::PrintToString(c.In);
  }
}

// TakeValue removes the flag together with the word after it and tells three outcomes apart:
// absent (no value, Missing false), given (the value, Missing false), and flag standing last (no
// value, Missing true); an empty word still counts as a given value.
TEST(CliOptions, TakeValueTellsAbsentGivenAndMissingApart) {
  struct Case {
    Args In;
    std::optional<std::string> Value;
    bool Missing;
    Args Left;
  } cases[] = {
      {{"a.lay", "--target", "C1", "--mirror"}, "C1", false, {"a.lay", "--mirror"}},
      {{"a.lay", "--mirror"}, std::nullopt, false, {"a.lay", "--mirror"}},
      // The flag standing last is taken without a value.
      {{"a.lay", "--target"}, std::nullopt, true, {"a.lay"}},
      // The word after the flag is its value, even when it looks like an option.
      {{"--target", "--mirror", "a.lay"}, "--mirror", false, {"a.lay"}},
      {{"--target", ""}, "", false, {}},
      // A repeated option: the first is read, the second left over.
      {{"--target", "C1", "--target", "S1"}, "C1", false, {"--target", "S1"}},
  };
  for (Case& c : cases) {
    Args options = c.In;
    const TTakenValue taken = TakeValue(options, "--target");
    EXPECT_EQ(taken.Value, c.Value) << ::testing::PrintToString(c.In);
    EXPECT_EQ(taken.Missing, c.Missing) << ::testing::PrintToString(c.In);
    EXPECT_EQ(options, c.Left) << ::testing::PrintToString(c.In);
  }
}

// An empty list gives no error; otherwise only the first remaining word is named, so "b.lay" goes
// unmentioned.
TEST(CliOptions, LeftOverOptionNamesTheFirstUnreadArgument) {
  EXPECT_EQ(LeftOverOption({}), std::nullopt);
  EXPECT_EQ(LeftOverOption({"--mirror", "b.lay"}), "unknown option or argument: --mirror");
}

// TakeProjectFile returns no error when it stores the word and an error string otherwise; a
// refused word leaves the stored file as it was, and a lone "-" is refused as an option, so that
// file stays empty.
TEST(CliOptions, TakeProjectFileTakesOneWordThatIsNoOption) {
  std::string file;
  EXPECT_EQ(TakeProjectFile("a.lay", file), std::nullopt);
  EXPECT_EQ(file, "a.lay");
  EXPECT_EQ(TakeProjectFile("b.lay", file), "one project file expected, not also b.lay");
  EXPECT_EQ(TakeProjectFile("--frob", file), "unknown option --frob");
  EXPECT_EQ(file, "a.lay");
  std::string none;
  EXPECT_EQ(TakeProjectFile("-", none), "unknown option -");
  EXPECT_EQ(none, "");
}

// ParseOptionNumber takes a plain signed decimal and refuses empty text, a comma, units, leading
// space, infinity, NaN and an overflowing exponent; ParseLanguageOption takes 0 and 2 but not 3,
// -1 or a decimal; ParseBoardOption takes 4000000000, beyond a 32-bit int, hence its long long
// result.
TEST(CliOptions, NumbersOfOptions) {
  EXPECT_EQ(ParseOptionNumber("1.25"), 1.25);
  EXPECT_EQ(ParseOptionNumber("-0.5"), -0.5);
  for (const char* wrong : {"", "1,5", "1.5mm", " 1", "inf", "nan", "1e999"})
    EXPECT_EQ(ParseOptionNumber(wrong), std::nullopt) << wrong;

  EXPECT_EQ(ParseLanguageOption("0"), 0);
  EXPECT_EQ(ParseLanguageOption("2"), 2);
  for (const char* wrong : {"3", "-1", "", "en", "1.0"}) EXPECT_EQ(ParseLanguageOption(wrong), std::nullopt) << wrong;

  EXPECT_EQ(ParseBoardOption("0"), 0);
  EXPECT_EQ(ParseBoardOption("4000000000"), 4000000000LL);
  for (const char* wrong : {"-1", "", "first", "1x"}) EXPECT_EQ(ParseBoardOption(wrong), std::nullopt) << wrong;
}

// The option name leads the message and the offending value is put in double quotes after
// "expected, not".
TEST(CliOptions, ExpectedNotQuotesTheValue) {
  EXPECT_EQ(ExpectedNot("--board", "a board index 0, 1, ...", "x"),
            "--board: a board index 0, 1, ... expected, not \"x\"");
}

// NewProject(1) and two AddBoard calls leave three boards with index 1 active. Without a board
// number the active index is chosen; a number beyond the count, 1 << 40 or a negative one gives no
// index and an error naming the file, the count and the number as given.
TEST(CliProject, ChooseBoardByIndexOrTheActiveOne) {
  TProject project;
  project.NewProject(1);
  project.AddBoard("B");
  project.AddBoard("C");
  project.SwitchBoard(1);
  struct Case {
    std::optional<long long> Board;
    std::optional<std::size_t> Index;
    std::string Error;
  } cases[] = {
      {std::nullopt, 1, ""},
      {0, 0, ""},
      {2, 2, ""},
      {3, std::nullopt, "p.lay has 3 board(s); there is no board 3"},
      {1LL << 40, std::nullopt, "p.lay has 3 board(s); there is no board 1099511627776"},
      {-1, std::nullopt, "p.lay has 3 board(s); there is no board -1"},
  };
  for (const Case& c : cases) {
    std::string error;
    // value_or(-99) only labels the failure message for the case without a board number.
    EXPECT_EQ(ChooseBoard(project, "p.lay", c.Board, error), c.Index) << c.Board.value_or(-99);
    EXPECT_EQ(error, c.Error);
  }
  std::string error;
  // A default TProject holds no board, so even index 0 is refused, with a message of its own.
  EXPECT_EQ(ChooseBoard(TProject{}, "empty.lay", 0, error), std::nullopt);
  EXPECT_EQ(error, "empty.lay holds no board");
}

// Each test gets its own folder named after it, holding the encoded sample project as sample.lay.
class CliProjectFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) /
           ("cli_helpers_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
    file_ = (dir_ / "sample.lay").string();
    const std::vector<uint8_t> bytes = EncodeLayout(fixtures::SampleProject());  // two boards, the second active
    std::ofstream(file_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void TearDown() override {
    // Clears the file OpenProjectFile records as open, so no test sees the previous test's guarded
    // file.
    SetOpenProjectFile({});
    fs::remove_all(dir_);
  }
  fs::path dir_;
  std::string file_;
};

// The sample's active board is 1, so without a board number board 1 is read either way; board 0 is
// read in place unless ActivateBoard also makes it the project's active board.
TEST_F(CliProjectFile, TheChosenBoardIsReadWhereItIsOrMadeActive) {
  struct Case {
    std::optional<long long> Board;
    bool Activate;
    std::size_t Index;
    int Active;
  } cases[] = {
      {std::nullopt, false, 1, 1},
      {std::nullopt, true, 1, 1},
      {0, false, 0, 1},  // render, export, print: the board is read, the file's active board stays
      {0, true, 0, 0},   // edit, drc: the board becomes the active one
  };
  for (const Case& c : cases) {
    TProjectLoad load;
    load.Board = c.Board;
    load.ActivateBoard = c.Activate;
    TLoadedProject loaded = OpenProjectFile(file_, "drc", load);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.Version, 5);
    EXPECT_EQ(loaded.BoardIndex, c.Index);
    // Board() refers into Project.Boards() at BoardIndex; comparing addresses shows it is no copy.
    EXPECT_EQ(&loaded.Board(), &loaded.Project.Boards()[c.Index]);
    EXPECT_EQ(loaded.Project.ActiveIndex(), c.Active);
  }
}

// Board 2 is out of range for the two-board sample: status 1, and ChooseBoard's message reaches
// standard error after "corvane-cli ", the command name and a colon.
TEST_F(CliProjectFile, ANonexistentBoardIsReportedWithTheCommandsName) {
  TProjectLoad load;
  load.Board = 2;
  ::testing::internal::CaptureStderr();
  const TLoadedProject loaded = OpenProjectFile(file_, "export gerber", load);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(loaded.Status, 1);
  EXPECT_EQ(err, "corvane-cli export gerber: " + file_ + " has 2 board(s); there is no board 2\n");
}

TEST_F(CliProjectFile, AReadErrorIsPrintedForATerminalOrAsAMessageBox) {
  const std::string cut = (dir_ / "cut.lay").string();
  fs::copy_file(file_, cut);
  // Cutting the file to half its size makes it damaged.
  fs::resize_file(cut, fs::file_size(cut) / 2);
  std::string printed[2];
  for (const bool boxes : {false, true}) {
    TProjectLoad load;
    load.AsMessageBoxes = boxes;
    ::testing::internal::CaptureStderr();
    const TLoadedProject loaded = OpenProjectFile(cut, "render", load);
    // printed is indexed by the bool: 0 holds the terminal form, 1 the box form.
    printed[boxes] = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(loaded.Status, 1);
  }
  const std::string& terminal = printed[0];
  const std::string& box = printed[1];
  // The message names the file and says where it is damaged, over several lines for a terminal ...
  EXPECT_NE(terminal.find("cut.lay"), std::string::npos) << terminal;
  EXPECT_EQ(terminal.find("corvane-cli"), std::string::npos) << terminal;
  EXPECT_GT(std::count(terminal.begin(), terminal.end(), '\n'), 1) << terminal;
  // ... and on one line as the window's box shows it.
  std::string joined = terminal.substr(0, terminal.size() - 1);
  std::replace(joined.begin(), joined.end(), '\n', ' ');
  EXPECT_EQ(box, joined + "\n");
}

// With OpenProject false the file loads without being recorded as open; with true,
// IsOpenProjectFile reports it afterwards.
TEST_F(CliProjectFile, OnlyTheCommandsThatOpenTheProjectGuardItsFile) {
  TProjectLoad load;
  load.OpenProject = false;  // dump, convert
  load.ChooseBoard = false;
  ASSERT_TRUE(OpenProjectFile(file_, "convert", load).ok());
  EXPECT_FALSE(IsOpenProjectFile(file_));
  load.OpenProject = true;
  ASSERT_TRUE(OpenProjectFile(file_, "render", load).ok());
  EXPECT_TRUE(IsOpenProjectFile(file_));
}

}  // namespace
}  // namespace corvane
