// corvane-cli run as a program: dump and convert on files our writer made,
// on rejected and on damaged files.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "io/file_bytes.h"
#include "file_size_limit.h"
#include "language_environment.h"
#include "io/lay_write.h"
#include "io/macro_file.h"
#include "lay_fixtures.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Exit status and both output streams of one run; status stays -1 when the program did not exit
// normally.
struct Outcome {
  int status = -1;
  std::string out, err;
};

// Each test gets a folder named after it, emptied before the test and removed after it, holding
// its inputs and the captured output.
class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) /
           ("cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Runs the built program through the shell with the given arguments, sends standard output and
  // standard error to files in the test folder and reads both back, so a test can check all three
  // results.
  Outcome Run(const std::string& args) const {
    const std::string out = Path("stdout.txt"), err = Path("stderr.txt");
    const std::string command = std::string(CORVANE_CLI) + " " + args + " >" + out + " 2>" + err;
    Outcome r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;  // a crash is no exit
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
  }
  fs::path dir_;
};

// --version prints the name and version on standard output with status 0.
TEST_F(Cli, VersionStillWorks) {
  const Outcome r = Run("--version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Corvane 5.0\n");
}

// With --lang 1 and no conversion flag, dump writes a JSON object starting with Version,
// ActiveBoard and Title in that order, ends it with a newline and writes nothing to standard
// error.
TEST_F(Cli, DumpPrintsTheProjectAsJson) {
  Write("sample.lay", EncodeLayout(fixtures::SampleProject()));
  const Outcome r = Run("dump " + Path("sample.lay") + " --lang 1");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // rfind(prefix, 0) == 0 tests that the output starts with the prefix.
  EXPECT_EQ(r.out.rfind("{\"Version\":5,\"ActiveBoard\":1,\"Title\":\"Sample\"", 0), 0u);
  EXPECT_EQ(r.out.back(), '\n');
  EXPECT_NE(r.out.find("\"Typ\":3"), std::string::npos);  // font texts are kept (answer No)
}

// The two four-byte files are written by hand so that one is refused as coming from a newer
// version and the other as not being a Corvane file, while cut.lay is half of a valid file. Each
// refusal gives status 1, its message on standard error and nothing on standard output, in the
// language --lang chooses.
TEST_F(Cli, RejectedAndDamagedFilesGiveTheMessageAndStatus1) {
  Write("newer.lay", {0x06, 0x33, 0xAA, 0xFF});
  Write("other.lay", {0x04, 0x33, 0xAA, 0xFE});
  std::vector<uint8_t> cut = EncodeLayout(fixtures::SampleProject());
  cut.resize(cut.size() / 2);
  Write("cut.lay", cut);
  const struct {
    std::string args, err;
  } cases[] = {
      {"dump " + Path("newer.lay") + " --lang 1",
       "\"newer.lay\" was created with a newer version of Corvane (Version 6).\n"
       "Your version of Corvane is not able to open this file.\n"},
      {"dump " + Path("other.lay") + " --lang 1", "\"other.lay\" is not a Corvane file.\n"},
      {"dump " + Path("other.lay") + " --lang 0", "\xE2\x80\x9Eother.lay\xE2\x80\x9C ist keine Corvane-Datei.\n"},
      {"dump " + Path("missing.lay") + " --lang 1", "The file \"" + Path("missing.lay") + "\" does not exist.\n"},
      {"dump " + Path("macro.lmk") + " --lang 1", "The file \"" + Path("macro.lmk") + "\" does not exist.\n"},
  };
  for (const auto& c : cases) {
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_EQ(r.err, c.err) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
  }
  const Outcome damaged = Run("dump " + Path("cut.lay") + " --lang 1");
  EXPECT_EQ(damaged.status, 1);
  // Only the start of the damage message is fixed; whatever follows it is not checked.
  EXPECT_EQ(damaged.err.rfind("\"cut.lay\" is damaged and cannot be opened.\n", 0), 0u) << damaged.err;
}

// A version 4 file is converted: the new file's first byte is 5, and dumping it shows the old
// title with board 0 active. Writing into a folder that does not exist fails with status 1 and the
// system's error text on a second line.
TEST_F(Cli, ConvertWritesVersion5) {
  Write("old.lay", fixtures::FileV3V4(4, {fixtures::OldBoard{}}, 0));
  const Outcome r = Run("convert " + Path("old.lay") + " " + Path("new.lay"));
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(Path("new.lay"), bytes).ok());
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(bytes[0], 5);
  const Outcome dump = Run("dump " + Path("new.lay"));
  EXPECT_EQ(dump.status, 0);
  EXPECT_EQ(dump.out.rfind("{\"Version\":5,\"ActiveBoard\":0,\"Title\":\"Old title\"", 0), 0u);

  const Outcome failed = Run("convert " + Path("old.lay") + " " + Path("no/folder/new.lay") + " --lang 1");
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err,
            "The file \"" + Path("no/folder/new.lay") + "\" can not be written.\nNo such file or directory\n");
}

// A target with only owner read permission is refused with status 1, and its three bytes stay as
// they were.
TEST_F(Cli, ConvertRefusesAReadOnlyTarget) {
  Write("old.lay", fixtures::FileV3V4(4, {fixtures::OldBoard{}}, 0));
  Write("new.lay", {1, 2, 3});
  fs::permissions(Path("new.lay"), fs::perms::owner_read);
  const Outcome r = Run("convert " + Path("old.lay") + " " + Path("new.lay") + " --lang 1");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "The file \"" + Path("new.lay") + "\" is read-only.\n");
  EXPECT_EQ(Slurp(Path("new.lay")), std::string("\x01\x02\x03"));
}

// The size limit holds only inside the braces, so the checks below run without it; the failed
// write gives status 1 and a message naming the dump command, followed by the system's error text.
TEST_F(Cli, DumpReportsOutputItCannotWrite) {
  Write("sample.lay", EncodeLayout(fixtures::SampleProject()));
  Outcome r;
  {
    // Standard output is a file that fills after 100 bytes.
    testing_support::TFileSizeLimit full(100);
    ASSERT_TRUE(full.ok());
    r = Run("dump " + Path("sample.lay") + " --lang 1");
  }
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "corvane-cli dump: The output can not be written.\nFile too large\n");
}

TEST_F(Cli, TheLanguageFileBesideTheProgramIsTheDefault) {
  // Without --lang the program's rule applies; the build folder has no
  // language file and the configuration folder no settings, so a German
  // locale gives German messages.
  Write("other.lay", {0x04, 0x33, 0xAA, 0xFE});
  test_support::ScopedEnvironment::Values german = test_support::ScopedEnvironment::Locale("de_DE.UTF-8");
  // With the program folder variable unset, the language file is looked for beside the program
  // itself; the configuration folder points at an empty path in the test folder.
  german.emplace_back("CORVANE_PROGRAM_FOLDER", std::nullopt);
  german.emplace_back("CORVANE_CONFIG_FOLDER", Path("config"));
  const test_support::ScopedEnvironment environment(german);
  const Outcome r = Run("dump " + Path("other.lay"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "\xE2\x80\x9Eother.lay\xE2\x80\x9C ist keine Corvane-Datei.\n");
}

// Counts matches that may overlap, since each search resumes one character after the last hit.
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The pad lies at the macro's origin {100, -100}, so the dump lists it first at X 0, Y 0:
// coordinates are relative to that origin. Two elements are written and two are dumped.
TEST_F(Cli, DumpPrintsAMacro) {
  ElementList list;
  list.Add(CreatePad({100, -100}, lyC1, psCircular, 20, 50));
  list.Add(fixtures::Track({{100, -100}, {300, -100}}));
  Write("part.LMK", EncodeMacro(list, false, {100, -100}, "DIL", ""));
  const Outcome r = Run("dump " + Path("part.LMK"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\"Kind\":\"macro\",\"Version\":5,\"Text1\":\"DIL\",\"Text2\":\"\","
                        "\"Elements\":[\n{\"Typ\":2,\"X\":0,\"Y\":0,",
                        0),
            0u)
      << r.out;
  EXPECT_EQ(Count(r.out, "{\"Typ\":"), 2u);

  std::vector<uint8_t> cut = EncodeMacro(list, false, {0, 0}, "", "");
  // Dropping the last ten bytes damages the macro: status 1, empty standard output and the damage
  // message.
  cut.resize(cut.size() - 10);
  Write("cut.lmk", cut);
  const Outcome damaged = Run("dump " + Path("cut.lmk") + " --lang 1");
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.out, "");
  EXPECT_EQ(damaged.err.rfind("\"cut.lmk\" is damaged and cannot be opened.\n", 0), 0u) << damaged.err;
  // Macros are read, not written, by convert.
  const Outcome converted = Run("convert " + Path("part.LMK") + " " + Path("x.lay") + " --lang 1");
  EXPECT_EQ(converted.status, 1);
}

// The sample has one font text per board, so two appear by default; --convert-font-texts, in dump
// or in convert, leaves none.
TEST_F(Cli, FontTextsAreConvertedOnlyWhenAsked) {
  Write("sample.lay", EncodeLayout(fixtures::SampleProject()));  // one font text per board
  const std::string fontText = "{\"Typ\":3,";
  EXPECT_EQ(Count(Run("dump " + Path("sample.lay")).out, fontText), 2u);
  const Outcome converted = Run("dump " + Path("sample.lay") + " --convert-font-texts");
  EXPECT_EQ(converted.status, 0) << converted.err;
  EXPECT_EQ(Count(converted.out, fontText), 0u);
  EXPECT_EQ(Count(converted.out, "{\"Typ\":7,"), 4u);  // two texts and two converted ones

  ASSERT_EQ(Run("convert " + Path("sample.lay") + " " + Path("new.lay") + " --convert-font-texts").status, 0);
  EXPECT_EQ(Count(Run("dump " + Path("new.lay")).out, fontText), 0u);

  // A macro built by hand with a single font text record on S1 shows the same switch: one font
  // text by default, one converted text with the flag.
  fixtures::OldElement font;
  font.Typ = otFontText;
  font.Layer = lyS1;
  font.Wert1 = -16;
  font.Text = "R1";
  fixtures::Bytes macro;
  macro.Put<uint32_t>(0xFFAA3304u).Put<int32_t>(1).Raw(fixtures::RecordV4(font)).LongString(font.Text);
  macro.Put<int32_t>(0).ShortString("", 50).ShortString("", 50);
  Write("old.lmk", macro.Data());
  EXPECT_EQ(Count(Run("dump " + Path("old.lmk")).out, fontText), 1u);
  const Outcome m = Run("dump " + Path("old.lmk") + " --convert-font-texts");
  EXPECT_EQ(m.status, 0) << m.err;
  EXPECT_EQ(Count(m.out, fontText), 0u);
  EXPECT_EQ(Count(m.out, "{\"Typ\":7,"), 1u);
}

// No arguments, a missing file, a second file, language 3, --lang without a value and an unknown
// command each give status 2 and the usage on standard error.
TEST_F(Cli, BadArgumentsShowTheUsage) {
  for (const char* args : {"", "dump", "dump a b", "dump x.lay --lang 3", "dump x.lay --lang", "frobnicate x"}) {
    const Outcome r = Run(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << args;
  }
}

// Help asked for at any level goes to standard output with status 0 and nothing on standard error.
TEST_F(Cli, HelpPrintsTheUsageOnStandardOutput) {
  // The top-level help lists every command with its options.
  const Outcome all = Run("--help");
  EXPECT_EQ(all.status, 0);
  EXPECT_TRUE(all.err.empty()) << all.err;
  for (const char* text : {"corvane-cli dump", "corvane-cli convert", "corvane-cli render FILE.lay",
                           "corvane-cli export isolation", "corvane-cli export image", "corvane-cli print FILE.lay",
                           "corvane-cli edit FILE.lay", "corvane-cli drc FILE.lay", "--passes N", "--paper A4|Letter"})
    EXPECT_NE(all.out.find(text), std::string::npos) << text;
  // Each entry pairs a help request with a text its output must contain.
  const struct {
    const char* args;
    const char* shows;
  } commands[] = {{"-h", "corvane-cli drc"},
                  {"render --help", "--photo 1|2"},
                  {"export --help", "corvane-cli export gerber-all"},
                  {"export gerber x.lay --help", "--target C1|S1"},
                  {"print --help", "--copies NXxNY"},
                  {"edit --help", "--script FILE"},
                  {"drc --help", "--window L,T,R,B"}};
  for (const auto& c : commands) {
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.status, 0) << c.args;
    EXPECT_NE(r.out.find(c.shows), std::string::npos) << c.args << ": " << r.out;
    EXPECT_TRUE(r.err.empty()) << c.args << ": " << r.err;
  }
}

// The same options placed before and after the project file must give byte-identical Gerber
// output, and that output must not be empty.
TEST_F(Cli, OptionsMayStandBeforeTheProjectFile) {
  const std::string demo = std::string(CORVANE_SOURCE_DIR) + "/examples/demo.lay";
  const Outcome before = Run("export gerber --target C2 --no-x2 --lang 1 " + demo + " -o " + Path("before.gbr"));
  ASSERT_EQ(before.status, 0) << before.err;
  const Outcome after = Run("export gerber " + demo + " --target C2 --lang 1 --no-x2 -o " + Path("after.gbr"));
  ASSERT_EQ(after.status, 0) << after.err;
  EXPECT_EQ(Slurp(Path("before.gbr")), Slurp(Path("after.gbr")));
  EXPECT_FALSE(Slurp(Path("before.gbr")).empty());
  const Outcome render = Run("render --dpi 50 -o " + Path("demo.png") + " " + demo);
  EXPECT_EQ(render.status, 0) << render.err;
  // Errors stay on standard error: a usage error 2, a failure 1.
  const Outcome usage = Run("export gerber " + demo);
  EXPECT_EQ(usage.status, 2);
  EXPECT_TRUE(usage.out.empty());
  EXPECT_FALSE(usage.err.empty());
  const Outcome failure = Run("export gerber --target C2 " + Path("missing.lay") + " -o " + Path("x.gbr"));
  EXPECT_EQ(failure.status, 1);
  EXPECT_FALSE(failure.err.empty());
}

TEST_F(Cli, TheManualPageCarriesEveryCommandsHelp) {
  // The manual page source must contain every line each command prints for --help.
  std::string page = Slurp(fs::path(CORVANE_SOURCE_DIR) / "docs" / "corvane-cli.1");
  ASSERT_FALSE(page.empty());
  // Each \e, the roff escape for a backslash, becomes a plain backslash, so help lines match
  // literally.
  for (std::size_t at = page.find("\\e"); at != std::string::npos; at = page.find("\\e", at + 1))
    page.replace(at, 2, "\\");
  for (const char* command : {"render", "export", "print", "edit", "drc"}) {
    const Outcome r = Run(std::string(command) + " --help");
    ASSERT_EQ(r.status, 0) << command;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
      EXPECT_NE(page.find(line), std::string::npos) << command << ": " << line;
  }
}

}  // namespace
}  // namespace corvane
