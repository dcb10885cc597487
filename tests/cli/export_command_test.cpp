// corvane-cli export run as a program on the example project.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "file_size_limit.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Built from CORVANE_SOURCE_DIR, so every test reads the example project in the source tree; only
// the last test in this file works on a copy.
const std::string kDemo = std::string(CORVANE_SOURCE_DIR) + "/examples/demo.lay";

// The status stays -1 unless the program ended normally, so a crash never matches an expected 0, 1
// or 2.
struct Outcome {
  int status = -1;
  std::string err;
  std::string out;
};

class ExportCli : public ::testing::Test {
 protected:
  // Each test gets its own folder, named after the test and emptied first, so runs never see each
  // other's files; out/ exists from the start for the gerber-all runs.
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) /
           ("export_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // Reads in binary so the CRLF line ends of the Gerber files survive for the comparisons; a file
  // that cannot be opened reads as an empty string.
  std::string Text(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Lists the bare names of one folder's direct entries; directory_iterator throws if the folder
  // does not exist.
  std::set<std::string> Files(const std::string& folder) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_ / folder)) names.insert(entry.path().filename().string());
    return names;
  }
  // Runs the CLI through the shell with both streams sent to files in the test folder, then reads
  // them back, so stdout.txt and stderr.txt also appear there.
  Outcome Run(const std::string& args) const {
    const std::string err = Path("stderr.txt"), out = Path("stdout.txt");
    const std::string command = std::string(CORVANE_CLI) + " export " + args + " >" + out + " 2>" + err;
    Outcome r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;  // a crash is no exit
    std::ifstream in(err);
    r.err = std::string(std::istreambuf_iterator<char>(in), {});
    std::ifstream outIn(out);
    r.out = std::string(std::istreambuf_iterator<char>(outIn), {});
    return r;
  }
  fs::path dir_;
};

TEST_F(ExportCli, GerberAllWritesEveryEnabledTargetAndTheDrillFile) {
  // --lang 0 gives the German file names and --no-x2 leaves out the X2 attributes, which fixes the
  // header checked below.
  const Outcome r = Run("gerber-all " + kDemo + " -o " + Path("out") + " --lang 0 --no-x2");
  ASSERT_EQ(r.status, 0) << r.err;
  // The demo has no element on S2 and no SMD pads.
  const std::set<std::string> files = Files("out");
  for (const char* name : {"Kupfer1.gbr", "Kupfer2.gbr", "Bestueckung1.gbr", "Umriss.gbr", "Drill.drl"})
    EXPECT_EQ(files.count(name), 1u) << name;
  EXPECT_EQ(files.count("Bestueckung2.gbr"), 0u);
  EXPECT_EQ(files.count("SMD_Maske1.gbr"), 0u);
  // A two-layer board: its through-plated pads give no inner-layer files.
  EXPECT_EQ(files.count("Inner1.gbr"), 0u);
  EXPECT_EQ(files.count("Inner2.gbr"), 0u);
  const std::string copper = Text("out/Kupfer2.gbr");
  // rfind at position 0 tests that the file starts with this header: coordinate format 3.2,
  // millimetres and the layer name, each line ending in CRLF.
  EXPECT_EQ(copper.rfind("%FSLAX32Y32*%\r\n%MOMM*%\r\n%LNKUPFERSEITE2*%\r\nG71*\r\nG01*\r\n", 0), 0u);
  EXPECT_NE(copper.find("\r\nM02*\r\n"), std::string::npos);
  // One target on its own gives the same file.
  const Outcome one = Run("gerber " + kDemo + " --target C2 --lang 0 --no-x2 -o " + Path("c2.gbr"));
  ASSERT_EQ(one.status, 0) << one.err;
  // Byte equality with the set's C2 file shows the single export draws and heads the file exactly
  // as gerber-all does.
  EXPECT_EQ(Text("c2.gbr"), copper);
}

// X2 is the default: attributes in every Gerber file, the job file in the
// set; the single export carries them too. The zip archive holds the set.
TEST_F(ExportCli, GerberAllWritesX2WithAJobFileByDefaultAndAsOneZip) {
  // --lang 1 gives English names such as Copper2.gbr, and without --no-x2 the attributes are on.
  const Outcome r = Run("gerber-all " + kDemo + " -o " + Path("out") + " --lang 1");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::set<std::string> files = Files("out");
  EXPECT_EQ(files.count("Job.gbrjob"), 1u);
  const std::string copper = Text("out/Copper2.gbr");
  EXPECT_EQ(copper.rfind("%TF.GenerationSoftware,Corvane,Corvane,", 0), 0u) << copper.substr(0, 80);
  EXPECT_NE(copper.find("%TF.FileFunction,Copper,L2,Bot*%\r\n"), std::string::npos);
  EXPECT_NE(copper.find("%TF.ProjectId,demo,"), std::string::npos);
  const Outcome one = Run("gerber " + kDemo + " --target C2 -o " + Path("c2.gbr"));
  ASSERT_EQ(one.status, 0) << one.err;
  // With X2 the coordinate format is 4.6, not the 3.2 of the --no-x2 header in the first test.
  EXPECT_NE(Text("c2.gbr").find("%FSLAX46Y46*%"), std::string::npos);

  const Outcome zip = Run("gerber-all " + kDemo + " --zip " + Path("set.zip"));
  ASSERT_EQ(zip.status, 0) << zip.err;
  // With --zip, stdout reports only the archive and not the files inside it.
  EXPECT_EQ(zip.out, "written: " + Path("set.zip") + "\n");
  const std::string archive = Text("set.zip");
  EXPECT_EQ(archive.rfind("PK\x03\x04", 0), 0u);
  // Zip entries keep their names uncompressed, so finding each name of the folder set in the
  // archive bytes shows that entry is there.
  for (const std::string& name : files) EXPECT_NE(archive.find(name), std::string::npos) << name;

  // --zip together with -o, neither of them, and --zip without a path are all usage errors with
  // status 2.
  for (const std::string& bad : {"gerber-all " + kDemo + " --zip " + Path("a.zip") + " -o " + Path("out"),
                                 "gerber-all " + kDemo, "gerber-all " + kDemo + " --zip"}) {
    const Outcome u = Run(bad);
    EXPECT_EQ(u.status, 2) << bad;
  }
  // The usage error stops before any archive is written.
  EXPECT_FALSE(fs::exists(dir_ / "a.zip"));
}

TEST_F(ExportCli, GerberAllMakesAMissingFolderWithItsParents) {
  // new/set does not exist yet, so the export has to create both levels.
  const Outcome r = Run("gerber-all " + kDemo + " -o " + Path("new/set") + " --lang 1 --no-x2");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("written: " + Path("new/set/Copper1.gbr") + "\n"), std::string::npos) << r.out;
  const std::set<std::string> files = Files("new/set");
  EXPECT_EQ(files.count("Copper1.gbr"), 1u);
  EXPECT_EQ(files.count("Drill.drl"), 1u);
}

// The files a gerber-all run reports as written, in order.
std::vector<std::string> WrittenFiles(const std::string& out) {
  std::vector<std::string> files;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("written: ", 0) == 0) files.push_back(line.substr(9));
  return files;
}

TEST_F(ExportCli, GerberAllListsWrittenFilesAndStaleOnesOfTheSet) {
  // Outline.gbr is the English name of a set file, left as if from an export in the other
  // language; notes.txt belongs to no set.
  std::ofstream(dir_ / "out" / "Outline.gbr") << "from an English export";
  std::ofstream(dir_ / "out" / "notes.txt") << "mine";
  const Outcome r = Run("gerber-all " + kDemo + " -o " + Path("out") + " --lang 0 --no-x2");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> written = WrittenFiles(r.out);
  EXPECT_EQ(written.front(), Path("out/Kupfer1.gbr"));
  EXPECT_EQ(written.back(), Path("out/Drill.drl"));
  std::set<std::string> names;
  for (const std::string& w : written) names.insert(fs::path(w).filename().string());
  // Equal sizes mean no file is reported twice.
  EXPECT_EQ(names.size(), written.size());
  std::set<std::string> others = Files("out");
  others.erase("Outline.gbr");
  others.erase("notes.txt");
  // The reported files are exactly what the folder holds besides the two seeded ones, so nothing
  // is written without being listed.
  EXPECT_EQ(names, others);
  // Only the set file is named as stale; notes.txt is not mentioned, and the stale file keeps its
  // text.
  EXPECT_NE(r.out.find("stale, from an earlier export: " + Path("out/Outline.gbr") + "\n"), std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("notes.txt"), std::string::npos) << r.out;
  EXPECT_EQ(Text("out/Outline.gbr"), "from an English export");
}

TEST_F(ExportCli, GerberAllThatFailsHalfWayKeepsTheOldSetAndLeavesNothingBehind) {
  const Outcome first = Run("gerber-all " + kDemo + " -o " + Path("out") + " --lang 1");
  ASSERT_EQ(first.status, 0) << first.err;
  const std::vector<std::string> written = WrittenFiles(first.out);
  // A limit that the first files of the set fit and a later one does not.
  std::uintmax_t limit = 0;
  std::string failing;
  for (const std::string& w : written) {
    const std::uintmax_t size = fs::file_size(w);
    if (limit > 0 && size > limit) {
      failing = w;
      break;
    }
    limit = std::max(limit, size);
  }
  ASSERT_FALSE(failing.empty());
  std::map<std::string, std::string> old;
  // Overwrites every file of the set with a marker text, so the checks below can tell whether the
  // failed run replaced any of them.
  for (const std::string& w : written) {
    std::ofstream(w, std::ios::binary) << "old " << w;
    old[w] = "old " + w;
  }
  // Snapshot of the names, compared at the end to show the failed run left no extra file.
  const std::set<std::string> before = Files("out");
  Outcome r;
  {
    testing_support::TFileSizeLimit full(limit);
    ASSERT_TRUE(full.ok());
    r = Run("gerber-all " + kDemo + " -o " + Path("out") + " --lang 1");
  }
  // The run must end with status 1 and an error naming the failing file with the system's "File
  // too large" text, and print no written lines.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(failing), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
  for (const auto& [file, text] : old) {
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text) << file;
  }
  EXPECT_EQ(Files("out"), before);
}

TEST_F(ExportCli, OptionsChangeTheFile) {
  // Three exports of the same target: the default, one with --pads 0.50, and one with --invert
  // --mirror; each option must change the bytes.
  ASSERT_EQ(Run("gerber " + kDemo + " --target LStop2 -o " + Path("a.gbr")).status, 0);
  ASSERT_EQ(Run("gerber " + kDemo + " --target LStop2 --pads 0.50 -o " + Path("b.gbr")).status, 0);
  ASSERT_EQ(Run("gerber " + kDemo + " --target LStop2 --invert --mirror -o " + Path("c.gbr")).status, 0);
  const std::string a = Text("a.gbr"), b = Text("b.gbr"), c = Text("c.gbr");
  EXPECT_NE(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(a.find("%LPC*%"), std::string::npos);
  EXPECT_NE(c.find("%LPC*%"), std::string::npos);  // inverted: openings clear in a dark board
  // --mark together with --punch marks the punched holes.
  ASSERT_EQ(Run("gerber " + kDemo + " --target C1 --punch -o " + Path("p.gbr")).status, 0);
  ASSERT_EQ(Run("gerber " + kDemo + " --target C1 --punch --mark -o " + Path("m.gbr")).status, 0);
  EXPECT_NE(Text("p.gbr"), Text("m.gbr"));
}

TEST_F(ExportCli, Errors) {
  // Status 2 marks a usage error and 1 a failure while doing the work. The empty message of the
  // none.lay case is found at position 0, so only the status and the non-empty stderr are checked
  // there.
  struct Case {
    std::string args;
    int status;
    std::string message;
  } cases[] = {
      {"gerber " + kDemo + " --target S2 -o " + Path("s2.gbr"), 1, "target S2 has no elements"},
      {"gerber " + kDemo + " --target X9 -o " + Path("x.gbr"), 2, "unknown target X9"},
      {"gerber " + kDemo + " -o " + Path("x.gbr"), 2, "--target is missing"},
      {"gerber " + kDemo + " --target C1 --pads 0,3 -o " + Path("x.gbr"), 2, "--pads 0,3"},
      {"gerber " + kDemo + " --target C1 --smd 10 -o " + Path("x.gbr"), 2, "--smd 10"},
      {"gerber " + kDemo + " --target C1 --frobnicate -o " + Path("x.gbr"), 2, "--frobnicate"},
      {"gerber " + kDemo + " --target C1 --mark -o " + Path("x.gbr"), 2, "--mark needs --punch"},
      {"gerber " + kDemo + " --target C1 -o " + Path("missing/x.gbr"), 1, "missing/x.gbr"},
      {"gerber " + kDemo + " --target C1 --board 7 -o " + Path("x.gbr"), 1, "there is no board 7"},
      {"gerber " + Path("none.lay") + " --target C1 -o " + Path("x.gbr"), 1, ""},
      {"gerber-all " + kDemo + " -o " + Path("plain/out"), 1, "cannot create the folder " + Path("plain/out")},
  };
  // A plain file in the place where the last case wants its folder makes the folder creation fail.
  std::ofstream(dir_ / "plain") << "a file where the folder would go";
  for (const Case& c : cases) {
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
    EXPECT_FALSE(r.err.empty()) << c.args;
  }
  // None of the failing runs left an output file behind.
  EXPECT_EQ(Files("out").size(), 0u);
  EXPECT_FALSE(fs::exists(Path("x.gbr")));
  EXPECT_FALSE(fs::exists(Path("s2.gbr")));
}

// No export replaces the project it read, also when named through a link or a hard link;
// the project stays byte for byte.
TEST_F(ExportCli, NothingIsWrittenOntoTheProjectItRead) {
  // One project under three names: the copy, a symbolic link to it and a hard link to it.
  fs::copy_file(kDemo, Path("x.lay"));
  fs::create_symlink(Path("x.lay"), Path("link.lay"));
  fs::create_hard_link(Path("x.lay"), Path("hard.lay"));
  const std::string project = Text("x.lay");
  for (const char* out : {"x.lay", "link.lay", "hard.lay"}) {
    for (const std::string& kind :
         {std::string("gerber --target C1"), std::string("excellon"), std::string("contour"),
          std::string("isolation")}) {
      // Each export kind reads x.lay and is told to write onto it through each of the three names;
      // every run must fail with status 1 and leave the bytes unchanged.
      const Outcome r = Run(kind + " " + Path("x.lay") + " -o " + Path(out));
      EXPECT_EQ(r.status, 1) << kind << " -o " << out << "\n" << r.err;
      EXPECT_NE(r.err.find("is the open project"), std::string::npos) << kind << "\n" << r.err;
      EXPECT_EQ(Text("x.lay"), project) << kind;
    }
  }
  // Files("") lists the test folder itself, and no name there may contain ".corvane-".
  for (const std::string& name : Files("")) EXPECT_EQ(name.find(".corvane-"), std::string::npos) << name;
}

}  // namespace
}  // namespace corvane
