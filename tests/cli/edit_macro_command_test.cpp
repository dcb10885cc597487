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

class EditMacro : public test_support::EditCliTest {
 protected:
  // A board with two pads on C2, 25.4 mm apart.
  void SetUp() override {
    EditCliTest::SetUp();
    TProject p;
    p.NewProject(1);
    p.ActiveElements().Add(CreatePad({2540, -2540}, lyC2, psCircular, 30, 90));
    p.ActiveElements().Add(CreatePad({5080, -2540}, lyC2, psCircular, 30, 90));
    p.StoreViewState();
    WriteBoard(p);
  }
  test_support::CliOutcome Run(const std::string& script, const std::string& args = "") const {
    return EditCliTest::Run(script, "--lang 1 " + args);
  }
};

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
  EXPECT_EQ(data.Elemente[1].X, 2540.0f);

  const Outcome dropped = Run("do drop-macro " + Path("pair.lmk") + " 2540 -5080\n", "-o " + Path("out.lay"));
  ASSERT_EQ(dropped.status, 0) << dropped.err;
  TProject out;
  ASSERT_TRUE(LoadLayout(Path("out.lay"), out, TLoadOptions{}).ok());
  const ElementList& list = out.ActiveElements();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[2].X, 2540.0f);
  EXPECT_EQ(list[2].Y, -5080.0f);
  EXPECT_EQ(list[3].X, 5080.0f);
  ASSERT_FALSE(list[2].Gruppen.empty());
  EXPECT_EQ(list[2].Gruppen, list[3].Gruppen);
}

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
    const Outcome r = Run(c.script, "-o " + Path("never.lay"));
    EXPECT_EQ(r.status, c.status) << c.script << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.script << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "never.lay")) << "a script that stopped saves nothing";
  }
  EXPECT_FALSE(fs::exists(dir_ / "x.lmk"));
}

}  // namespace
}  // namespace corvane
