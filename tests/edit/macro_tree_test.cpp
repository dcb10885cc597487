/*
 * Tests cover four things. BuildMacroTree scans a folder into nested nodes. MacroNodeAt and
 * MacroNodeFile resolve a list of child indices to a node or to a file path. FindMacroNode looks a
 * node up by file name, and MacroRootFolder picks the root folder from a setting, the program
 * folder and shipped candidates. The fixture lays out a temporary folder holding macro files in
 * different letter cases, hidden entries, non-macro files, an empty folder and a link back to the
 * root, so one scan covers every filter rule.
 */
#include "edit/macro_tree.h"

#include <gtest/gtest.h>

#include "macro_test_util.h"

namespace corvane {
namespace {

using macro_test::TempFolder;

// Flattens one level of nodes into names, with "/" appended to folders, so each expectation checks
// both the name and whether the node is a folder.
std::vector<std::string> Names(const TMacroTree& nodes) {
  std::vector<std::string> names;
  for (const TMacroNode& n : nodes) names.push_back(n.Name + (n.Folder ? "/" : ""));
  return names;
}

// Only the file's existence matters to the scan, so one zero byte is enough content.
void Touch(const std::filesystem::path& file) { macro_test::WriteBytes(file, {0}); }

struct MacroTreeTest : ::testing::Test {
  void SetUp() override {
    // Only "b.lmk", "A.LMK", "sub/z.lmk" and "sub/Deep/b.lmk" survive the scan. The entries
    // starting with a dot, the ".txt" file and the ".bak" file are all left out, as
    // ScanTakesFoldersAndMacroFilesSorted shows.
    for (const char* f : {"b.lmk", "A.LMK", ".hidden.lmk", "notes.txt", "sub/z.lmk", "sub/Deep/b.lmk",
                          ".git/x.lmk", "c.lmk.bak"})
      Touch(dir / f);
    // A folder with no macros is still listed, as tree[2] with no children.
    std::filesystem::create_directories(dir / "empty");
    // A link back to the root must not make the scan endless.
    std::filesystem::create_directory_symlink(dir.Path(), dir / "sub" / "loop");
  }
  TempFolder dir;
};

TEST_F(MacroTreeTest, ScanTakesFoldersAndMacroFilesSorted) {
  const TMacroTree tree = BuildMacroTree(dir.Path());
  // "A.LMK" sorts before "b.lmk", so the order ignores letter case, and the upper-case extension
  // still counts as a macro file.
  EXPECT_EQ(Names(tree), (std::vector<std::string>{"A.LMK", "b.lmk", "empty/", "sub/"}));
  EXPECT_TRUE(tree[2].Children.empty());
  EXPECT_EQ(Names(tree[3].Children), (std::vector<std::string>{"Deep/", "loop/", "z.lmk"}));
  EXPECT_EQ(Names(tree[3].Children[0].Children), (std::vector<std::string>{"b.lmk"}));
  // The looping link shows up as a folder but has no children, so the scan does not follow it.
  EXPECT_TRUE(tree[3].Children[1].Children.empty());
}

TEST_F(MacroTreeTest, NodesGiveTheirFiles) {
  const TMacroTree tree = BuildMacroTree(dir.Path());
  // The path {3, 0, 0} walks sub, then Deep, then b.lmk, and the names are joined under the root.
  EXPECT_EQ(MacroNodeFile(dir.Path(), tree, {3, 0, 0}), dir.Path() / "sub" / "Deep" / "b.lmk");
  EXPECT_EQ(MacroNodeAt(tree, {3, 2})->Name, "z.lmk");
  // A child index past the end gives nullptr rather than failing.
  EXPECT_EQ(MacroNodeAt(tree, {3, 9}), nullptr);
  // A top-level index past the end and an empty path both give an empty path.
  EXPECT_TRUE(MacroNodeFile(dir.Path(), tree, {7}).empty());
  EXPECT_TRUE(MacroNodeFile(dir.Path(), tree, {}).empty());
}

TEST_F(MacroTreeTest, FindsTheFirstNodeWithTheFileName) {
  const TMacroTree tree = BuildMacroTree(dir.Path());
  struct Case {
    std::string file;
    std::optional<TMacroNodePath> expected;
  } cases[] = {
      {"/elsewhere/B.LMK", TMacroNodePath{1}},  // the top-level b.lmk comes before sub/Deep/b.lmk
      {"z.lmk", TMacroNodePath{3, 2}},
      {"a.lmk", TMacroNodePath{0}},
      {"missing.lmk", std::nullopt},
  };
  // The match ignores both the directory part and letter case, so "/elsewhere/B.LMK" finds b.lmk
  // and "a.lmk" finds "A.LMK".
  for (const Case& c : cases) EXPECT_EQ(FindMacroNode(tree, c.file), c.expected) << c.file;
}

TEST(MacroTree, MissingRootGivesAnEmptyTreeAndTheFallbackRoot) {
  TempFolder dir;
  // A root that does not exist yields an empty tree rather than an error.
  EXPECT_TRUE(BuildMacroTree(dir / "nothing").empty());
  std::filesystem::create_directories(dir / "mine");
  // An existing setting is returned as it is. A missing or empty setting falls back to "Makros"
  // under the program folder, even though that folder does not exist here.
  EXPECT_EQ(MacroRootFolder((dir / "mine").string(), "/prog"), dir / "mine");
  EXPECT_EQ(MacroRootFolder((dir / "nothing").string(), "/prog"), std::filesystem::path("/prog/Makros"));
  EXPECT_EQ(MacroRootFolder("", "/prog"), std::filesystem::path("/prog/Makros"));
}

TEST(MacroTree, MissingRootFallsBackToMakrosThenToTheShippedLibrary) {
  TempFolder dir;
  const std::filesystem::path program = dir / "prog", shipped = dir / "shipped", other = dir / "other";
  std::filesystem::create_directories(program);
  std::filesystem::create_directories(shipped);
  const std::string gone = (dir / "gone").string();
  // The first existing shipped folder is taken; a missing or empty candidate is passed over.
  EXPECT_EQ(MacroRootFolder(gone, program, {dir / "missing", {}, shipped, other}), shipped);
  EXPECT_EQ(MacroRootFolder("", program, {shipped}), shipped);
  // No shipped folder at all: the program folder's "Makros", even though it is missing.
  EXPECT_EQ(MacroRootFolder(gone, program, {dir / "missing"}), program / "Makros");
  // A "Makros" beside the program comes before the shipped library.
  std::filesystem::create_directories(program / "Makros");
  EXPECT_EQ(MacroRootFolder(gone, program, {shipped}), program / "Makros");
  // The setting, when it exists, before both.
  std::filesystem::create_directories(other);
  EXPECT_EQ(MacroRootFolder(other.string(), program, {shipped}), other);
}

}  // namespace
}  // namespace corvane
