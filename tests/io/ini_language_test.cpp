/*
 * Tests the INI reader and the choice of program language built on it. IniFile::Parse turns text
 * into sections and keys that are looked up without regard to case; the typed readers return a
 * fallback when a key is missing or does not parse. A language file in a folder may name a
 * language; ChooseLanguage takes that first, then a stored choice, then the locale variables.
 * StartLanguage joins these by reading the language file from the program folder and the settings
 * file from the config folder. The LanguageFile fixture gives each test its own temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "io/ini_file.h"
#include "io/language_file.h"
#include "io/settings_location.h"
#include "language_environment.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

TEST(IniFile, SectionsAndKeysIgnoreCaseAndBlanks) {
  // The text starts with a UTF-8 byte order mark and a comment line and mixes CRLF with LF line
  // ends. Blanks around keys and values are trimmed, so "  Sprache = 2 " reads as "2". The line
  // without '=' is skipped.
  const IniFile ini = IniFile::Parse(
      "\xEF\xBB\xBF; comment\r\n"
      "[Sprache]\r\n"
      "  Sprache = 2 \r\n"
      "Sprache=1\r\n"  // the first of two equal keys counts
      "[History]\n"
      "D1=C:\\boards\\a.lay\n"
      "Empty=\n"
      "no equals sign\n"
      "[sprache]\n"
      "Extra=x\n");
  EXPECT_EQ(ini.Value("SPRACHE", "sprache"), "2");
  EXPECT_EQ(ini.ReadString("history", "d1", ""), "C:\\boards\\a.lay");
  EXPECT_EQ(ini.ReadString("History", "Empty", "fallback"), "");
  EXPECT_EQ(ini.ReadString("History", "D2", "fallback"), "fallback");
  EXPECT_EQ(ini.Value("Sprache", "Extra"), "x");  // a repeated section continues the first
  // Each section is listed once, in the order it first appears and with its first spelling, so
  // "[sprache]" adds no entry.
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Sprache", "History"}));
  // Keys keep their written spelling. The line without '=' gives no key.
  EXPECT_EQ(ini.Keys("history"), (std::vector<std::string>{"D1", "Empty"}));
  EXPECT_FALSE(ini.HasSection("Missing"));
}

TEST(IniFile, IntegersOrTheFallback) {
  const struct {
    const char* value;
    long long expected;
  } cases[] = {{"12", 12}, {"-7", -7}, {"+3", 3}, {"$1F", 31}, {"0x10", 16}, {" 5 ", 5},
               {"1.5", -1}, {"abc", -1}, {"", -1}, {"12abc", -1}, {"99999999999999999999999", -1}};
  for (const auto& c : cases) {
    const IniFile ini = IniFile::Parse(std::string("[S]\nK=") + c.value + "\n");
    EXPECT_EQ(ini.ReadInteger("S", "K", -1), c.expected) << c.value;
  }
  // A missing key also gives the fallback, here 42.
  EXPECT_EQ(IniFile::Parse("[S]\n").ReadInteger("S", "K", 42), 42);
}

class LanguageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) /
           ("lang_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Creates or truncates the named file in the test folder and writes the text.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  fs::path dir_;
};

TEST_F(LanguageFile, MissingFileNamesNoLanguageAndReadsAsGerman) {
  // With no file, no language is named, and ReadLanguage falls back to 0.
  EXPECT_EQ(ReadLanguageFile(dir_.string()), std::nullopt);
  EXPECT_EQ(ReadLanguage(dir_.string()), 0);
}

TEST_F(LanguageFile, ValuesAndBadContents) {
  const struct {
    const char* text;
    std::optional<int> language;  // nothing: the file names no language
  } cases[] = {{"[Sprache]\nSprache=1\n", 1},         {"[Sprache]\r\nSprache=2\r\n", 2},
               {"[SPRACHE]\nsprache=1\n", 1},         {"[Sprache]\nSprache=0\n", 0},
               {"[Sprache]\nSprache=englisch\n", {}}, {"[Sprache]\nLanguage=1\n", {}},
               {"[Other]\nSprache=1\n", {}},          {"[Sprache]\nSprache=7\n", {}},
               {"[Sprache]\nSprache=-1\n", {}},       {"", {}}};
  // Only 0 to 2 count as a language; a wrong section or key, a non-number, 7, -1 or an empty file
  // name none. The same file is also read through the folder with a trailing slash, which must
  // give the same result.
  for (const auto& c : cases) {
    Write("SPRACHE.INI", c.text);
    EXPECT_EQ(ReadLanguageFile(dir_.string()), c.language) << c.text;
    EXPECT_EQ(ReadLanguageFile(dir_.string() + "/"), c.language) << c.text;
    EXPECT_EQ(ReadLanguage(dir_.string()), c.language.value_or(0)) << c.text;
  }
}

TEST_F(LanguageFile, TheFileNameIsMatchedWithoutCase) {
  Write("sprache.ini", "[Sprache]\nSprache=2\n");
  EXPECT_EQ(ReadLanguage(dir_.string()), 2);
}

// Worked case: with {"C", "fr_FR.UTF-8", "de_DE.UTF-8"}, LC_ALL is non-empty and decides alone,
// and "C" gives 1. A locale starting with "de" gives 0, one starting with "fr" gives 2, and
// anything else gives 1. A file value of 7 names none, so a stored 1 decides.
TEST(Language, FileThenStoredChoiceThenLocale) {
  const TLocaleVariables german{"", "", "de_DE.UTF-8"};
  const struct {
    std::optional<int> file;
    int stored;
    TLocaleVariables locale;
    int language;
  } cases[] = {
      // A language file that names one wins over everything.
      {0, 1, {"fr_FR.UTF-8", "", ""}, 0},
      {2, kLanguageFromSystem, german, 2},
      // A file value out of range names none.
      {7, 1, german, 1},
      {-1, kLanguageFromSystem, {"", "", "fr_FR"}, 2},
      // The stored choice, when it names one, comes next.
      {{}, 2, german, 2},
      {{}, 0, {"", "", "C"}, 0},
      // Values out of range leave it to the locale.
      {{}, 3, {"", "", "fr_CA"}, 2},
      {{}, -2, {"", "", "en_US.UTF-8"}, 1},
      // The first non-empty of LC_ALL, LC_MESSAGES, LANG decides.
      {{}, kLanguageFromSystem, german, 0},
      {{}, kLanguageFromSystem, {"", "", "fr_FR.UTF-8"}, 2},
      {{}, kLanguageFromSystem, {"", "", "de"}, 0},
      {{}, kLanguageFromSystem, {"", "fr_BE@euro", "de_DE.UTF-8"}, 2},
      {{}, kLanguageFromSystem, {"C", "fr_FR.UTF-8", "de_DE.UTF-8"}, 1},
      {{}, kLanguageFromSystem, {"de_AT.UTF-8", "fr_FR.UTF-8", "C"}, 0},
      {{}, kLanguageFromSystem, {"", "", "en_US.UTF-8"}, 1},
      {{}, kLanguageFromSystem, {"", "", "C"}, 1},
      {{}, kLanguageFromSystem, {"", "", "C.UTF-8"}, 1},
      {{}, kLanguageFromSystem, {"", "", "POSIX"}, 1},
      {{}, kLanguageFromSystem, {"", "", "es_ES.UTF-8"}, 1},
      {{}, kLanguageFromSystem, {"", "", "d"}, 1},
      {{}, kLanguageFromSystem, {"", "", ""}, 1},
  };
  for (const auto& c : cases) {
    // Labels a failing case; -9 stands for a case with no file value.
    const std::string shown = std::to_string(c.file.value_or(-9)) + "/" + std::to_string(c.stored) + "/" +
                              c.locale.LcAll + "|" + c.locale.LcMessages + "|" + c.locale.Lang;
    EXPECT_EQ(ChooseLanguage(c.file, c.stored, c.locale), c.language) << shown;
  }
}

TEST_F(LanguageFile, StartLanguageReadsTheFilesWhereTheProgramKeepsThem) {
  const fs::path program = dir_ / "program", config = dir_ / "config";
  fs::create_directories(program);
  fs::create_directories(config);
  // Sets LC_ALL to French and unsets the other two, so the locale alone would choose French. The
  // old values are put back when the test ends.
  const test_support::ScopedEnvironment locale({{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", {}}, {"LANG", {}}});
  const auto put = [](const fs::path& file, const std::string& text) { std::ofstream(file) << text; };

  EXPECT_EQ(StartLanguage(program, config), kLanguageFrench);  // no files: the locale
  // The settings file in the config folder stores the choice under [Optionen]. A stored -1 means
  // the system decides.
  put(config / kSettingsFileName, "[Optionen]\nSprache=0\n");
  EXPECT_EQ(StartLanguage(program, config), kLanguageGerman);  // the stored choice
  put(config / kSettingsFileName, "[Optionen]\nSprache=-1\n");
  EXPECT_EQ(StartLanguage(program, config), kLanguageFrench);  // stored "from the system"
  put(config / kSettingsFileName, "[Optionen]\nSprache=1\n");
  // The language file in the program folder wins over the stored 1.
  put(program / "sprache.ini", "[Sprache]\nSprache=0\n");
  EXPECT_EQ(StartLanguage(program, config), kLanguageGerman);  // the language file
  put(program / "sprache.ini", "[Sprache]\nSprache=9\n");
  EXPECT_EQ(StartLanguage(program, config), kLanguageEnglish);  // a bad one names none
}

TEST_F(LanguageFile, StartLanguageWithoutFoldersReadsNothingFromTheWorkingFolder) {
  const test_support::ScopedEnvironment locale(test_support::ScopedEnvironment::Locale("de_DE.UTF-8"));
  Write(kSettingsFileName, "[Optionen]\nSprache=1\n");
  // The working folder holds a settings file naming 1 and a language file naming 2, and both must
  // be ignored.
  Write(kLanguageFileName, "[Sprache]\nSprache=2\n");
  const fs::path before = fs::current_path();
  fs::current_path(dir_);
  const int language = StartLanguage(dir_ / "missing", fs::path());
  // Restores the working folder before the assertions and before TearDown removes dir_.
  fs::current_path(before);
  // Neither file in the working folder was read, so the German locale decides.
  EXPECT_EQ(language, kLanguageGerman);
}

}  // namespace
}  // namespace corvane
