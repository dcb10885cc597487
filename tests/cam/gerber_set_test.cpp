// The Gerber set export: all files replaced together or none, stale files of
// an earlier export named, leftovers of a stopped export removed.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "cam/gerber_export.h"
#include "core/layers.h"
#include "file_size_limit.h"
#include "geom/element_create.h"
#include "gerber_test_files.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// C1 with one track, C2 with many: a small file written before a large one.
TPlatine TwoCopperBoard() {
  TPlatine b;
  b.Kopf.Breite = 10000;
  b.Kopf.Hoehe = 10000;
  auto track = [](uint8_t layer, float y) {
    TObjekt t = CreateTrack(25, layer);
    t.Punkte = {{100, y}, {9000, y}};
    t.Loetstopp = 0;
    return t;
  };
  b.Elemente.Add(track(lyC1, -100));
  // 400 tracks 20 units apart make Copper2.gbr far larger than Copper1.gbr, so a file size limit
  // can fall between the two.
  for (int i = 0; i < 400; ++i) b.Elemente.Add(track(lyC2, -100.0f - 20.0f * static_cast<float>(i)));
  return b;
}

class GerberSetTest : public GerberScratch {
 protected:
  // Binary mode on both sides, so the file texts are compared byte for byte.
  void Put(const std::string& name, const std::string& text) const { std::ofstream(dir_ / name, std::ios::binary) << text; }
  std::string Text(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Unlike the base class's Entries, this returns the names themselves, so whole folder contents
  // can be compared.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    return names;
  }
  void PutOldSet() const {
    Put("Copper1.gbr", "old C1");
    Put("Copper2.gbr", "old C2");
    Put("Drill.drl", "old drill");
  }
  const std::set<std::string> oldSet_{"Copper1.gbr", "Copper2.gbr", "Drill.drl"};
};

TEST_F(GerberSetTest, AnExportThatFailsHalfWayLeavesTheOldSetWhole) {
  TPlatine board = TwoCopperBoard();
  // The sizes the files have, from an export elsewhere.
  fs::create_directory(dir_ / "ref");
  // The reference export runs in a subfolder that is removed again, so it does not show in the
  // folder listings below.
  ASSERT_TRUE(ExportGerberSet(board, PathOf("ref"), false, 1).Ok);
  const auto small = fs::file_size(dir_ / "ref" / "Copper1.gbr");
  const auto large = fs::file_size(dir_ / "ref" / "Copper2.gbr");
  ASSERT_LT(small + 1000, large);
  fs::remove_all(dir_ / "ref");

  PutOldSet();
  TGerberSetResult r;
  {
    // Copper1.gbr fits, Copper2.gbr does not: the disk fills half-way.
    testing_support::TFileSizeLimit full(small + 500);
    ASSERT_TRUE(full.ok());
    // The limit object lives only inside this block, so the reads and listings below run without
    // it.
    r = ExportGerberSet(board, dir_.string(), false, 1);
  }
  EXPECT_FALSE(r.Ok);
  // The error names the target path and never a temporary name containing ".corvane-".
  EXPECT_NE(r.Error.find(PathOf("Copper2.gbr")), std::string::npos) << r.Error;
  EXPECT_EQ(r.Error.find(".corvane-"), std::string::npos) << r.Error;
  // On failure Written is empty, and every old file keeps its text.
  EXPECT_TRUE(r.Written.empty());
  EXPECT_EQ(Text("Copper1.gbr"), "old C1");
  EXPECT_EQ(Text("Copper2.gbr"), "old C2");
  EXPECT_EQ(Text("Drill.drl"), "old drill");
  // The folder holds exactly the old three names, so no temporary files were left behind.
  EXPECT_EQ(Entries(), oldSet_);
}

TEST_F(GerberSetTest, AReadOnlyFileOfTheSetStopsTheExportBeforeAnythingChanges) {
  TPlatine board = TwoCopperBoard();
  PutOldSet();
  // Copper2.gbr becomes read-only; Copper1.gbr still holds its old text, so the check ran before
  // any file was replaced.
  fs::permissions(dir_ / "Copper2.gbr", fs::perms::owner_read);
  const TGerberSetResult r = ExportGerberSet(board, dir_.string(), false, 1);
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Error.find("read-only"), std::string::npos) << r.Error;
  EXPECT_EQ(Text("Copper1.gbr"), "old C1");
  EXPECT_EQ(Entries(), oldSet_);
}

TEST_F(GerberSetTest, ASuccessfulExportNamesWrittenAndStaleFilesAndKeepsModes) {
  TPlatine board = TwoCopperBoard();
  PutOldSet();
  // The mode given here must survive the replacement, as the permissions check further down shows.
  fs::permissions(dir_ / "Copper1.gbr", fs::perms::owner_read | fs::perms::owner_write);
  // Left from earlier exports: a target the board no longer has, a German
  // name, a name with the capital extension of older versions, and a file
  // that is no part of the set.
  Put("Outline.gbr", "old outline");
  Put("Kupfer1.gbr", "alt");
  Put("Copper2.GBR", "older version");
  Put("notes.txt", "mine");
  const TGerberSetResult r = ExportGerberSet(board, dir_.string(), false, 1);
  ASSERT_TRUE(r.Ok) << r.Error;
  // Written lists full paths of the set's files. Stale lists the other set names found in the
  // folder, including the capital-extension name, while notes.txt is no set name and is not
  // listed. The stale files themselves are left in place.
  EXPECT_EQ(r.Written, (std::vector<std::string>{PathOf("Copper1.gbr"), PathOf("Copper2.gbr"), PathOf("Drill.drl")}));
  EXPECT_EQ(r.Stale,
            (std::vector<std::string>{PathOf("Copper2.GBR"), PathOf("Kupfer1.gbr"), PathOf("Outline.gbr")}));
  EXPECT_EQ(Lines(PathOf("Copper1.gbr")).back(), "M02*");
  EXPECT_NE(Text("Copper2.gbr"), "old C2");
  EXPECT_NE(Text("Drill.drl"), "old drill");
  EXPECT_EQ(fs::status(dir_ / "Copper1.gbr").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Text("Outline.gbr"), "old outline");
  EXPECT_EQ(Text("Kupfer1.gbr"), "alt");
  EXPECT_EQ(Text("Copper2.GBR"), "older version");
  EXPECT_EQ(Text("notes.txt"), "mine");
  EXPECT_EQ(Entries(), (std::set<std::string>{"Copper1.gbr", "Copper2.gbr", "Copper2.GBR", "Drill.drl",
                                              "Kupfer1.gbr", "Outline.gbr", "notes.txt"}));
}

// Leftovers are set file names, with either extension case, carrying a ".corvane-set-" or
// ".corvane-tmp-" suffix with random characters, alone or one after the other.
TEST_F(GerberSetTest, LeftoversOfAStoppedExportOfTheSetAreRemovedNextTime) {
  TPlatine board = TwoCopperBoard();
  const std::vector<std::string> leftovers = {"Copper2.gbr.corvane-set-AbCdEfGh",
                                              "Drill.drl.corvane-set-AbCdEfGh.corvane-tmp-12345678",
                                              "Umriss.gbr.corvane-tmp-x1Y2z3W4",
                                              // older versions wrote capital extensions
                                              "Copper1.GBR.corvane-set-AbCdEfGh"};
  for (const std::string& name : leftovers) Put(name, "partial");
  // Not of this set, or not a name the writers make.
  Put("notes.txt.corvane-tmp-AbCdEfGh", "kept");
  // A suffix of "short" does not match the shape the writers make, so this file is kept like
  // notes.txt.
  Put("Copper1.gbr.corvane-set-short", "kept");
  const TGerberSetResult r = ExportGerberSet(board, dir_.string(), false, 1);
  ASSERT_TRUE(r.Ok) << r.Error;
  // The order of Leftovers is not relied on: both lists are sorted before comparing.
  std::vector<std::string> removed = r.Leftovers;
  std::sort(removed.begin(), removed.end());
  std::vector<std::string> expected;
  for (const std::string& name : leftovers) expected.push_back(PathOf(name));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(removed, expected);
  EXPECT_EQ(Entries(), (std::set<std::string>{"Copper1.gbr", "Copper2.gbr", "Drill.drl",
                                              "notes.txt.corvane-tmp-AbCdEfGh", "Copper1.gbr.corvane-set-short"}));
}

TEST(GerberSetNames, EveryTargetInEveryLanguageAndTheDrillFile) {
  const std::vector<std::string> names = GerberSetFileNames();
  // Three languages, numbered 0 to 2; each default name must occur exactly once in the list.
  for (TGerberTarget t : kGerberTargets)
    for (int language = 0; language < 3; ++language)
      EXPECT_EQ(std::count(names.begin(), names.end(), GerberDefaultFileName(t, language)), 1)
          << GerberTargetName(t) << " " << language;
  EXPECT_EQ(std::count(names.begin(), names.end(), "Drill.drl"), 1);
  // New files get lower-case extensions; the base names keep their case.
  for (const std::string& name : names) {
    // The text from the last dot on, the dot included.
    const std::string extension = name.substr(name.rfind('.'));
    EXPECT_TRUE(std::none_of(extension.begin(), extension.end(), [](unsigned char c) { return std::isupper(c); }))
        << name;
  }
}

}  // namespace
}  // namespace corvane
