// corvane-cli edit on the demo with the scripts that once crashed it, lost
// elements without a word or echoed damaged input whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "edit_cli_fixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

using Outcome = test_support::CliOutcome;

class EditHostile : public test_support::EditCliTest {
 protected:
  void SetUp() override {
    EditCliTest::SetUp();
    fs::copy_file(std::string(CORVANE_SOURCE_DIR) + "/examples/demo.lay", dir_ / "board.lay");
  }
};

// The selection deleted, cut or removed by the key while the button is held
// on it: the gesture ends with it, the script goes on.
TEST_F(EditHostile, RemovingTheSelectionUnderAHeldButton) {
  for (const char* remove : {"do delete", "key delete", "do cut"}) {
    const Outcome r = Run(std::string("do select-all\npress 2000 -762\n") + remove +
                              "\nmove 2100 -900\nrelease 2100 -900\nprint selection\nprint undo\n",
                          "--lang 1 -o " + Path("out.lay"));
    EXPECT_EQ(r.status, 0) << remove << ": " << r.err;
    EXPECT_EQ(r.out, "\n1 0\n") << remove;
    EXPECT_TRUE(Saved("out.lay").empty()) << remove;
  }
}

// Elements a command leaves wholly outside the board are named right after
// it, and the save says how many it removed.
TEST_F(EditHostile, ElementsLeftOutsideTheBoardAreNamed) {
  const Outcome rotated = Run("set rotation 45\ndo select-all\ndo rotate\n", "--lang 1 -o " + Path("a.lay"));
  ASSERT_EQ(rotated.status, 0) << rotated.err;
  const std::size_t saved = Saved("a.lay").size();
  ASSERT_LT(saved, 59u);
  const std::string n = std::to_string(59 - saved);
  EXPECT_EQ(rotated.err, n + " element(s) now lie wholly outside the board; saving the project removes them.\n" + n +
                             " element(s) lay wholly outside the board and were removed when the project was saved.\n");

  const Outcome tiled =
      Run("do select-all\nanswer row n=2 dx=60 dy=0\ndo tile\n", "--lang 1 -o " + Path("b.lay"));
  ASSERT_EQ(tiled.status, 0) << tiled.err;
  EXPECT_NE(tiled.err.find("59 element(s) now lie wholly outside the board"), std::string::npos) << tiled.err;
  EXPECT_NE(tiled.err.find("59 element(s) lay wholly outside the board and were removed"), std::string::npos)
      << tiled.err;
  EXPECT_EQ(Saved("b.lay").size(), 59u);

  // Nothing outside: not a word.
  const Outcome kept = Run("do select-all\ndo mirror-h\n", "--lang 1 -o " + Path("c.lay"));
  EXPECT_EQ(kept.status, 0);
  EXPECT_EQ(kept.err, "");
}

// Damaged input is quoted short and whole: a NUL byte shows, a huge token
// is cut.
TEST_F(EditHostile, DamagedInputIsQuotedShort) {
  const char withNul[] = "do select-all\nmode tr\0ck\n";
  const Outcome nul = Run(std::string(withNul, sizeof withNul - 1));
  EXPECT_EQ(nul.status, 2);
  EXPECT_EQ(nul.err, "line 2: unknown tool \"tr\\x00ck\"\n");
  const Outcome huge = Run("key " + std::string(1 << 20, 'x') + "\n");
  EXPECT_EQ(huge.status, 2);
  EXPECT_EQ(huge.err, "line 1: unknown key \"" + std::string(60, 'x') + "\"...\n");
}

}  // namespace
}  // namespace corvane
