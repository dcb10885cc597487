/*
 * Checks TCamFile, the writer for manufacturing files. Open starts a write to a target path, each
 * Line adds one line ended by CR LF, and Commit puts the result in place. Before Commit the old
 * target keeps its contents, and a writer destroyed without Commit leaves it untouched. Failures
 * at Open or while writing are reported through Error and IoFailure with the file name, and no
 * temporary file is left behind. Each test runs in its own folder, cleared before and after.
 */
#include "cam/cam_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace corvane {
namespace {

namespace fs = std::filesystem;

class CamFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name in the folder name keep parallel runs and separate tests
    // apart. remove_all first clears anything a crashed earlier run left behind.
    dir_ = fs::temp_directory_path() /
           ("corvane_cam_file_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Number of entries in the folder (the target and any leftovers).
  std::size_t Entries() const {
    // Comparing this count with the expected number shows whether a temporary file stayed next to
    // the target.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }

  fs::path dir_;
};

TEST_F(CamFileTest, CommitWritesLinesWithCrLfAndLeavesNoTemporaryFile) {
  const fs::path target = dir_ / "out.gbr";
  TCamFile f;
  ASSERT_TRUE(f.Open(target.string()));
  f.Line("G04 first*");
  // An empty line still gets its CR LF, which gives the blank line in the expected text.
  f.Line("");
  f.Line("M02*");
  ASSERT_TRUE(f.Commit()) << f.Error();
  EXPECT_EQ(Read(target), "G04 first*\r\n\r\nM02*\r\n");
  // Only the target is in the folder, so no temporary file stayed.
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(CamFileTest, NothingAppearsBeforeCommitAndAbandonKeepsOldTarget) {
  const fs::path target = dir_ / "out.gbr";
  { std::ofstream(target, std::ios::binary) << "old"; }
  {
    TCamFile f;
    ASSERT_TRUE(f.Open(target.string()));
    f.Line("new");
    EXPECT_EQ(Read(target), "old");
  }  // destroyed without Commit
  EXPECT_EQ(Read(target), "old");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(CamFileTest, MissingFolderFailsAtOpenWithTheFileName) {
  const fs::path target = dir_ / "missing" / "out.gbr";
  TCamFile f;
  EXPECT_FALSE(f.Open(target.string()));
  EXPECT_NE(f.Error().find(target.string()), std::string::npos) << f.Error();
  // Commit after a failed Open fails as well and creates no target.
  EXPECT_FALSE(f.Commit());
  EXPECT_FALSE(fs::exists(target));
}

// A write that fails after a successful start (the file-size limit stands in
// for a full disk): Commit reports it, removes the partial file and keeps
// the old target.
TEST_F(CamFileTest, WriteFailureAfterStartIsReportedAndRemovesThePartialFile) {
  const fs::path target = dir_ / "out.gbr";
  { std::ofstream(target, std::ios::binary) << "old"; }
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going over RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignoring it makes
  // the write fail with EFBIG ("File too large") instead.
  auto* oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // 200 lines of 100 bytes plus CR LF make 20400 bytes, well past 4096, so the write fails
  // partway.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool committed = true;
  std::string error;
  {
    TCamFile f;
    // If Open fails, committed stays true and the EXPECT_FALSE below reports it.
    if (f.Open(target.string())) {
      const std::string line(100, 'X');
      for (int i = 0; i < 200; ++i) f.Line(line);
      committed = f.Commit();
      error = f.Error();
    }
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(committed);
  EXPECT_NE(error.find(target.string()), std::string::npos) << error;
  EXPECT_NE(error.find("File too large"), std::string::npos) << error;
  EXPECT_EQ(Read(target), "old");
  EXPECT_EQ(Entries(), 1u);
}

// Manufacturing files go through the program's one safe writer: links are
// followed, the old mode stays, a read-only file is refused.
TEST_F(CamFileTest, LinksModesAndReadOnlyFilesAsForEveryOtherFile) {
  const fs::path real = dir_ / "real.gbr";
  { std::ofstream(real, std::ios::binary) << "old"; }
  // Mode 0600 is set so the test can check that it survives the replacement.
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(real, dir_ / "link.gbr");
  TCamFile f;
  ASSERT_TRUE(f.Open((dir_ / "link.gbr").string()));
  f.Line("new");
  ASSERT_TRUE(f.Commit()) << f.Error();
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.gbr"));
  EXPECT_EQ(Read(real), "new\r\n");
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  fs::permissions(real, fs::perms::owner_read);
  // Reopening the same writer on a file made read-only fails with Kind ReadOnly and leaves its
  // contents. The two entries are the real file and the link.
  EXPECT_FALSE(f.Open(real.string()));
  EXPECT_EQ(f.IoFailure().Kind, IoErrorKind::ReadOnly);
  EXPECT_NE(f.Error().find("read-only"), std::string::npos) << f.Error();
  EXPECT_EQ(Read(real), "new\r\n");
  EXPECT_EQ(Entries(), 2u);
}

}  // namespace
}  // namespace corvane
