// The safe writer: new files beside the real target under names that cannot
// be planted, links followed, modes kept, read-only files refused, and a
// failed write leaving the old file byte-identical.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <functional>

#include "file_size_limit.h"
#include "io/colour_scheme.h"
#include "io/file_bytes.h"
#include "io/lay_save.h"
#include "io/macro_file.h"
#include "io/settings.h"
#include "lay_fixtures.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Gives each test its own directory under TempDir, named with the process id and the test name, so
// no two tests or runs share files.
class SafeWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) /
           ("safe_writer_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A directory left by an earlier run with the same pid and test name is removed first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // Owner rights are added back first so remove_all can enter the directory; the error_code
    // keeps a failure from throwing.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Put(const std::string& name, const std::string& text) const {
    // Writes the text in binary mode and replaces any existing file.
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string Text(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    // Returns the whole file, or an empty string when it cannot be opened.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The permission bits including setuid, setgid and sticky (07777), or 0 when stat fails; stat
  // follows links, so a link reports its target's mode.
  unsigned Mode(const std::string& name) const {
    struct stat st {};
    return ::stat(Path(name).c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0u;
  }
  std::set<std::string> Entries(const std::string& folder = "") const {
    std::set<std::string> names;
    // Lists names one level deep in dir_ or a subfolder; the tests use it to check that no
    // temporary file is left.
    for (const auto& e : fs::directory_iterator(dir_ / folder)) names.insert(e.path().filename().string());
    return names;
  }
  fs::path dir_;
};

TEST_F(SafeWriter, LinksPlantedAtPredictableNamesAreNeverFollowed) {
  Put("victim", "secret");
  Put("board.lay", "old");
  // Every name an earlier writer used for its temporary file, pointing at a
  // file the attacker wants overwritten.
  const std::string planted[] = {"board.lay.tmp" + std::to_string(::getpid()), "board.lay.tmp"};
  for (const std::string& name : planted) fs::create_symlink(Path("victim"), Path(name));

  // The write must go to a fresh name, leaving each planted link and its target untouched.
  ASSERT_TRUE(WriteFileReplacing(Path("board.lay"), std::string_view("new")).ok());
  EXPECT_EQ(Text("board.lay"), "new");
  EXPECT_EQ(Text("victim"), "secret");
  for (const std::string& name : planted) {
    EXPECT_TRUE(fs::is_symlink(Path(name))) << name;
    EXPECT_EQ(fs::read_symlink(Path(name)), Path("victim"));
  }
  // Only victim, board.lay and the two links remain, so no temporary file is left.
  EXPECT_EQ(Entries().size(), 2u + std::size(planted));
}

TEST_F(SafeWriter, TheCreationFunctionRefusesEveryExistingName) {
  Put("victim", "secret");
  Put("file", "kept");
  fs::create_symlink(Path("victim"), Path("link"));
  fs::create_symlink(Path("nowhere"), Path("dangling"));
  fs::create_directory(Path("folder"));
  // A regular file, a link, a dangling link and a directory: each must fail with EEXIST, so
  // creation never follows a link, even one to a missing file.
  for (const char* name : {"file", "link", "dangling", "folder"}) {
    // errno is reset so a stale value cannot pass the check.
    errno = 0;
    const int fd = CreateExclusiveFile(Path(name), 0600);
    EXPECT_EQ(fd, -1) << name;
    EXPECT_EQ(errno, EEXIST) << name;
    // A descriptor returned in a failing case is closed, so the loop leaks nothing.
    if (fd >= 0) ::close(fd);
  }
  EXPECT_EQ(Text("victim"), "secret");
  EXPECT_EQ(Text("file"), "kept");
  // The dangling link's target is not created.
  EXPECT_FALSE(fs::exists(Path("nowhere")));

  const int fd = CreateExclusiveFile(Path("new"), 0600);
  ASSERT_GE(fd, 0);
  ::close(fd);
  EXPECT_TRUE(fs::is_regular_file(Path("new")));
}

TEST_F(SafeWriter, NewFilesGetRandomRecognisableNamesBesideTheTarget) {
  Put("out.gbr", "old");
  TSafeFile a, b;
  ASSERT_TRUE(a.Open(Path("out.gbr")).ok());
  ASSERT_TRUE(b.Open(Path("out.gbr")).ok());
  // Two writers open on the same target get different temporary names.
  EXPECT_NE(a.TempPath(), b.TempPath());
  for (const TSafeFile* f : {&a, &b}) {
    EXPECT_EQ(fs::path(f->TempPath()).parent_path(), dir_);
    // Each temporary name lies in the target's folder and is one that IsWriterLeftover accepts for
    // this target.
    EXPECT_TRUE(IsWriterLeftover(fs::path(f->TempPath()).filename().string(), "out.gbr")) << f->TempPath();
  }
  // Abandon removes the temporary file and leaves the target as it was.
  a.Abandon();
  b.Abandon();
  EXPECT_EQ(Entries(), std::set<std::string>{"out.gbr"});
  EXPECT_EQ(Text("out.gbr"), "old");
}

TEST_F(SafeWriter, WriterLeftoversAreRecognisedStrictly) {
  // Accepted: the exact target name, then .corvane-tmp- or .corvane-set- and eight letters or
  // digits, also a tmp name stacked on a set name. Rejected: a short or non-alphanumeric suffix,
  // anything after the suffix, another tag such as old, and another or longer target name.
  const struct {
    const char* file;
    bool leftover;
  } cases[] = {
      {"Copper1.GBR.corvane-tmp-Ab3dE5fG", true},
      {"Copper1.GBR.corvane-set-Ab3dE5fG", true},
      {"Copper1.GBR.corvane-set-Ab3dE5fG.corvane-tmp-00000000", true},
      {"Copper1.GBR", false},
      {"Copper1.GBR.corvane-tmp-short", false},
      {"Copper1.GBR.corvane-tmp-Ab3dE5fG.bak", false},
      {"Copper1.GBR.corvane-old-Ab3dE5fG", false},
      {"Copper1.GBR.corvane-tmp-Ab3dE5f!", false},
      {"Copper2.GBR.corvane-tmp-Ab3dE5fG", false},
      {"XCopper1.GBR.corvane-tmp-Ab3dE5fG", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsWriterLeftover(c.file, "Copper1.GBR"), c.leftover) << c.file;
}

TEST_F(SafeWriter, SavingThroughALinkChainUpdatesTheRealFileAndKeepsTheLinks) {
  fs::create_directory(Path("real"));
  Put("real/board.lay", "old");
  fs::create_symlink("real/board.lay", Path("link.lay"));  // relative to the link's folder
  fs::create_symlink(Path("link.lay"), Path("link2.lay"));
  // The chain link2 to link to real/board.lay is resolved and the real file replaced; both links
  // stay links, and no temporary file is left in real.
  ASSERT_TRUE(WriteFileReplacing(Path("link2.lay"), std::string_view("new")).ok());
  EXPECT_TRUE(fs::is_symlink(Path("link2.lay")));
  EXPECT_TRUE(fs::is_symlink(Path("link.lay")));
  EXPECT_EQ(Text("real/board.lay"), "new");
  EXPECT_EQ(Entries("real"), std::set<std::string>{"board.lay"});

  // A link whose file does not exist yet: the file is made where it points.
  fs::create_symlink("real/later.lay", Path("later.lay"));
  ASSERT_TRUE(WriteFileReplacing(Path("later.lay"), std::string_view("made")).ok());
  EXPECT_TRUE(fs::is_symlink(Path("later.lay")));
  EXPECT_EQ(Text("real/later.lay"), "made");

  // A loop of links is an error, not a hang.
  fs::create_symlink(Path("loop2"), Path("loop1"));
  fs::create_symlink(Path("loop1"), Path("loop2"));
  const IoError e = WriteFileReplacing(Path("loop1"), std::string_view("x"));
  EXPECT_EQ(e.Kind, IoErrorKind::CannotWrite);
  // The loop of links itself is left in place.
  EXPECT_TRUE(fs::is_symlink(Path("loop1")));
}

TEST_F(SafeWriter, TheOldModeIsKeptAndANewFileFollowsTheUmask) {
  // 0604 lets others read but not the group; a plain umask default would not give it, so the mode
  // seen afterwards must come from the old file.
  for (const unsigned mode : {0600u, 0640u, 0755u, 0604u}) {
    Put("f", "old");
    // The octal number casts straight to fs::perms because its values are the POSIX permission
    // bits.
    fs::permissions(Path("f"), static_cast<fs::perms>(mode));
    ASSERT_TRUE(WriteFileReplacing(Path("f"), std::string_view("new")).ok());
    EXPECT_EQ(Mode("f"), mode) << std::oct << mode;
    EXPECT_EQ(Text("f"), "new");
  }
  for (const unsigned mask : {022u, 077u, 027u}) {
    // The umask applies to the whole process, so it is restored right after the write, before any
    // assertion can end the test.
    const mode_t old = ::umask(static_cast<mode_t>(mask));
    const std::string name = "new" + std::to_string(mask);
    const IoError e = WriteFileReplacing(Path(name), std::string_view("x"));
    ::umask(old);
    ASSERT_TRUE(e.ok()) << e.Describe();
    // A new file gets 0666 without the masked bits: with 027 that is 0640.
    EXPECT_EQ(Mode(name), 0666u & ~mask) << std::oct << mask;
  }
}

TEST_F(SafeWriter, AReadOnlyFileIsRefusedUnlessPermitted) {
  Put("board.lay", "old");
  fs::permissions(Path("board.lay"), static_cast<fs::perms>(0444));
  const IoError e = WriteFileReplacing(Path("board.lay"), std::string_view("new"));
  EXPECT_EQ(e.Kind, IoErrorKind::ReadOnly);
  EXPECT_EQ(e.File, Path("board.lay"));
  // The description names the problem in words.
  EXPECT_NE(e.Describe().find("is read-only"), std::string::npos) << e.Describe();
  EXPECT_EQ(Text("board.lay"), "old");
  // A refused write leaves no temporary file.
  EXPECT_EQ(Entries(), std::set<std::string>{"board.lay"});

  TWriteOptions allowed;
  allowed.OverwriteReadOnly = true;
  // OverwriteReadOnly lets the write through, and the new file keeps the old 0444 mode.
  ASSERT_TRUE(WriteFileReplacing(Path("board.lay"), std::string_view("new"), allowed).ok());
  EXPECT_EQ(Text("board.lay"), "new");
  EXPECT_EQ(Mode("board.lay"), 0444u);

  // Reached through a link, the real file's mode counts.
  fs::create_symlink(Path("board.lay"), Path("link.lay"));
  // The link is not what counts: the check looks at the mode of the file it points to.
  EXPECT_EQ(WriteFileReplacing(Path("link.lay"), std::string_view("x")).Kind, IoErrorKind::ReadOnly);
  EXPECT_EQ(Text("board.lay"), "new");
}

TEST_F(SafeWriter, AFullDiskLeavesTheOldFileByteIdenticalAndNothingBehind) {
  std::string old(3000, '\0');
  // 3000 bytes of a repeating pattern, so a partial overwrite would show.
  for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<char>(i * 7);
  Put("board.lay", old);
  const std::string big(1 << 20, 'N');
  IoError whole, streamed;
  {
    // TFileSizeLimit caps the file size at 64 KiB for its scope, so a 1 MiB write must fail.
    testing_support::TFileSizeLimit limit(64 << 10);
    ASSERT_TRUE(limit.ok());
    whole = WriteFileReplacing(Path("board.lay"), std::string_view(big));
    TSafeFile f;
    // The streamed write sends 100 pieces of 1000 bytes, past the limit; Write's results are not
    // checked, so the error must come out of Commit.
    if (f.Open(Path("board.lay")).ok()) {
      for (int i = 0; i < 100; ++i) f.Write(std::string_view(big.data(), 1000));
      streamed = f.Commit();
    }
  }
  for (const IoError& e : {whole, streamed}) {
    EXPECT_EQ(e.Kind, IoErrorKind::CannotWrite);
    EXPECT_EQ(e.File, Path("board.lay"));
    // Detail carries the system's text for the error.
    EXPECT_EQ(e.Detail, "File too large");
    EXPECT_NE(e.Describe().find("File too large"), std::string::npos);
  }
  EXPECT_EQ(Text("board.lay"), old);
  EXPECT_EQ(Entries(), std::set<std::string>{"board.lay"});
}

TEST_F(SafeWriter, OnlyRegularFilesAreReplaced) {
  // A FIFO and a directory at the target name must not be replaced.
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
  fs::create_directory(Path("folder"));
  for (const char* name : {"pipe", "folder"}) {
    const IoError e = WriteFileReplacing(Path(name), std::string_view("x"));
    EXPECT_EQ(e.Kind, IoErrorKind::CannotWrite) << name;
    EXPECT_FALSE(e.Detail.empty()) << name;
  }
  EXPECT_TRUE(fs::is_fifo(Path("pipe")));
  EXPECT_TRUE(fs::is_directory(Path("folder")));
  // A missing folder fails with the system's text for the missing path.
  EXPECT_EQ(WriteFileReplacing(Path("no/folder/f"), std::string_view("x")).Detail, "No such file or directory");
  EXPECT_EQ(Entries(), (std::set<std::string>{"folder", "pipe"}));
}

// Every file kind the program writes goes through the safe writer: a full
// disk keeps the old file and names the reason, a read-only file is refused.
TEST_F(SafeWriter, EveryWriterOfTheProgramHasItsProperties) {
  const struct {
    const char* name;
    std::function<IoError(const std::string&)> write;
  } writers[] = {
      {"board.lay",
       [](const std::string& p) {
         TProject project = fixtures::SampleProject();
         return SaveLayout(p, project);
       }},
      {"CORVAN50.INI", [](const std::string& p) { return WriteSettings(p, DefaultSettings("/opt/corvane/")); }},
      {"part.lmk",
       [](const std::string& p) {
         ElementList list;
         return WriteMacroFile(p, list, false, {0, 0}, "text 1", "text 2");
       }},
      {"C_USER1.DAT", [](const std::string& p) { return WriteColourScheme(p, TFarbschema{}); }},
  };
  const std::string old = "old contents";
  for (const auto& w : writers) {
    SCOPED_TRACE(w.name);
    Put(w.name, old);
    IoError full;
    {
      // The limit is one byte below the size of the old contents, so a write at least as long as
      // them fails.
      testing_support::TFileSizeLimit limit(old.size() - 1);
      ASSERT_TRUE(limit.ok());
      full = w.write(Path(w.name));
    }
    EXPECT_EQ(full.Kind, IoErrorKind::CannotWrite);
    EXPECT_EQ(full.File, Path(w.name));
    EXPECT_EQ(full.Detail, "File too large");
    EXPECT_EQ(Text(w.name), old);

    // With only owner read, every writer must refuse with ReadOnly and leave the old contents.
    fs::permissions(Path(w.name), fs::perms::owner_read);
    EXPECT_EQ(w.write(Path(w.name)).Kind, IoErrorKind::ReadOnly);
    EXPECT_EQ(Text(w.name), old);
    fs::permissions(Path(w.name), fs::perms::owner_read | fs::perms::owner_write);
    // With owner read and write back, the write succeeds and the file keeps mode 0600.
    EXPECT_TRUE(w.write(Path(w.name)).ok());
    EXPECT_NE(Text(w.name), old);
    EXPECT_EQ(Mode(w.name), 0600u);
  }
  // One file per writer and no temporary files remain.
  EXPECT_EQ(Entries().size(), std::size(writers));
}

// The open project's file is refused to every output but the project save,
// also when the output is named through a link or a hard link; other files
// and the time without an open project are not affected.
TEST_F(SafeWriter, OutputIsNeverWrittenOntoTheOpenProject) {
  Put("board.lay", "project");
  fs::create_symlink(Path("board.lay"), Path("link.lay"));
  fs::create_hard_link(Path("board.lay"), Path("hard.lay"));
  Put("other.gbr", "other");
  std::string open = Path("board.lay");
  // The open project's name is fetched through the callback at each write; open is captured by
  // reference, so changing it later takes effect.
  SetOpenProjectFile([&open] { return open; });
  for (const char* target : {"board.lay", "link.lay", "hard.lay"}) {
    SCOPED_TRACE(target);
    const IoError e = WriteFileReplacing(Path(target), std::string_view("G04 gerber*"));
    EXPECT_EQ(e.Kind, IoErrorKind::OpenProject);
    EXPECT_EQ(e.File, Path(target));
    EXPECT_NE(e.Describe().find("open project"), std::string::npos);
    // CheckNotOpenProject gives the same answer without writing.
    EXPECT_EQ(CheckNotOpenProject(Path(target)).Kind, IoErrorKind::OpenProject);
  }
  EXPECT_EQ(Text("board.lay"), "project");
  EXPECT_TRUE(WriteFileReplacing(Path("other.gbr"), std::string_view("new")).ok());
  EXPECT_TRUE(CheckNotOpenProject(Path("other.gbr")).ok());
  // Saving the project itself replaces it.
  TProject project = fixtures::SampleProject();
  // SaveLayout is the one writer allowed onto the open project's file.
  EXPECT_TRUE(SaveLayout(Path("board.lay"), project).ok());
  EXPECT_NE(Text("board.lay"), "project");
  // Save As: the name asked at the write is the current one.
  open = Path("other.gbr");
  EXPECT_TRUE(WriteFileReplacing(Path("board.lay"), std::string_view("free again")).ok());
  EXPECT_EQ(WriteFileReplacing(Path("other.gbr"), std::string_view("x")).Kind, IoErrorKind::OpenProject);
  // An empty callback means no open project.
  SetOpenProjectFile({});
  EXPECT_TRUE(WriteFileReplacing(Path("other.gbr"), std::string_view("x")).ok());
  EXPECT_FALSE(IsOpenProjectFile(Path("other.gbr")));
}

// A finished write removes what stopped earlier writes of the same target
// left, and nothing else: not a newer one (a write running beside it), not
// another target's, not a link, not a folder.
TEST_F(SafeWriter, LeftoversOfEarlierWritesOfTheTargetGo) {
  // Sets a file's modification time the given number of seconds in the past; a negative number
  // puts it in the future.
  const auto age = [this](const std::string& name, int seconds) {
    const auto t = fs::file_time_type::clock::now() - std::chrono::seconds(seconds);
    fs::last_write_time(Path(name), t);
  };
  // The tmp and set leftovers of out.png are aged 60 seconds and must go; the newer tmp, another
  // target's leftover, a link and a directory with leftover names must stay.
  Put("out.png.corvane-tmp-Ab3dE5fG", std::string(1000, 'x'));
  age("out.png.corvane-tmp-Ab3dE5fG", 60);
  Put("out.png.corvane-set-00000000", "staged");
  age("out.png.corvane-set-00000000", 60);
  Put("out.png.corvane-tmp-Zz9Yy8Xx", "newer");
  age("out.png.corvane-tmp-Zz9Yy8Xx", -60);
  Put("out.gbr.corvane-tmp-Ab3dE5fG", "another target");
  age("out.gbr.corvane-tmp-Ab3dE5fG", 60);
  Put("keep.txt", "not ours");
  fs::create_symlink(Path("keep.txt"), Path("out.png.corvane-tmp-LinkLink"));
  fs::create_directory(Path("out.png.corvane-tmp-DirDirDi"));
  ASSERT_TRUE(WriteFileReplacing(Path("out.png"), std::string_view("picture")).ok());
  EXPECT_EQ(Entries(), (std::set<std::string>{"out.png", "out.png.corvane-tmp-Zz9Yy8Xx", "out.gbr.corvane-tmp-Ab3dE5fG",
                                               "keep.txt", "out.png.corvane-tmp-LinkLink",
                                               "out.png.corvane-tmp-DirDirDi"}));
  // The link's target is untouched by the cleanup.
  EXPECT_EQ(Text("keep.txt"), "not ours");
  // A failed write removes nothing.
  age("out.png.corvane-tmp-Zz9Yy8Xx", 60);
  // The target is made read-only so the next write is refused before any cleanup.
  fs::permissions(Path("out.png"), fs::perms::owner_read);
  EXPECT_EQ(WriteFileReplacing(Path("out.png"), std::string_view("again")).Kind, IoErrorKind::ReadOnly);
  // The leftover, now aged, is still there after the refused write.
  EXPECT_TRUE(Entries().count("out.png.corvane-tmp-Zz9Yy8Xx"));
}

}  // namespace
}  // namespace corvane
