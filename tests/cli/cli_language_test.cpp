// The language corvane-cli answers in without --lang: the language file, the
// language chosen in the window's settings, then the locale (LC_ALL,
// LC_MESSAGES, LANG); --lang wins over all of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit_cli_fixture.h"
#include "language_environment.h"

namespace corvane {
namespace {

using test_support::ScopedEnvironment;

class CliLanguageTest : public test_support::EditCliTest {
 protected:
  void SetUp() override {
    EditCliTest::SetUp();
    std::filesystem::create_directories(dir_ / "program");
    WriteBoard(test_support::BlankBoard(0.1, 0, 0));
  }

  // `corvane-cli drc board.lay ARGS` on a board without faults, its
  // program and configuration folders in the test's folder (the program
  // folder has no language file unless the test writes one), with the
  // variables of `environment` set over that. It prints how many entries it
  // found, in the language.
  std::string CountLine(const ScopedEnvironment::Values& environment, const std::string& args = "") const {
    ScopedEnvironment::Values values = {{"CORVANE_PROGRAM_FOLDER", Path("program")},
                                        {"CORVANE_CONFIG_FOLDER", Path("config")},
                                        {"XDG_CONFIG_HOME", Path("xdg")}};
    values.insert(values.end(), environment.begin(), environment.end());
    const ScopedEnvironment set(values);
    const std::string command = std::string(CORVANE_CLI) + " drc " + Path("board.lay") + " " + args + " >" +
                                Path("out.txt") + " 2>" + Path("err.txt");
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << Slurp(dir_ / "err.txt");
    return Slurp(dir_ / "out.txt");
  }
  void Put(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name) << text;
  }
};

const std::string kGerman = "0 Eintr\u00e4ge\n";
const std::string kEnglish = "0 Entries\n";
const std::string kFrench = "0 entr\u00e9es\n";

TEST_F(CliLanguageTest, TheLocaleDecidesWhenNothingElseNamesALanguage) {
  const struct {
    ScopedEnvironment::Values locale;
    const std::string& out;
  } cases[] = {
      {ScopedEnvironment::Locale("de_DE.UTF-8"), kGerman},
      {ScopedEnvironment::Locale("fr_FR.UTF-8"), kFrench},
      {ScopedEnvironment::Locale("C"), kEnglish},
      {ScopedEnvironment::Locale("en_US"), kEnglish},
      {{{"LC_ALL", std::nullopt}, {"LC_MESSAGES", std::nullopt}, {"LANG", std::nullopt}}, kEnglish},
      // LC_ALL, then LC_MESSAGES, then LANG.
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "C"}, {"LANG", "de_DE.UTF-8"}}, kFrench},
      {{{"LC_ALL", std::nullopt}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "C"}}, kGerman},
  };
  for (const auto& c : cases) EXPECT_EQ(CountLine(c.locale), c.out) << c.locale.back().second.value_or("-");
}

TEST_F(CliLanguageTest, LanguageFileThenTheWindowsChoiceThenTheLocaleAndLangOverAll) {
  const ScopedEnvironment::Values german = ScopedEnvironment::Locale("de_DE.UTF-8");
  // The choice stored by the window, in its configuration folder.
  Put("config/CORVAN50.INI", "[Optionen]\nSprache=2\n");
  EXPECT_EQ(CountLine(german), kFrench);
  // "From the system" leaves it to the locale.
  Put("config/CORVAN50.INI", "[Optionen]\nSprache=-1\n");
  EXPECT_EQ(CountLine(german), kGerman);
  // A language file in the program folder comes first.
  Put("config/CORVAN50.INI", "[Optionen]\nSprache=2\n");
  Put("program/SPRACHE.INI", "[Sprache]\nSprache=1\n");
  EXPECT_EQ(CountLine(german), kEnglish);
  EXPECT_EQ(CountLine(german, "--lang 0"), kGerman);
}

TEST_F(CliLanguageTest, TheWindowsConfigurationFolderIsFoundWithoutTheVariable) {
  Put("xdg/Corvane/corvan50/CORVAN50.INI", "[Optionen]\nSprache=2\n");
  ScopedEnvironment::Values values = ScopedEnvironment::Locale("C");
  values.emplace_back("CORVANE_CONFIG_FOLDER", std::nullopt);
  EXPECT_EQ(CountLine(values), kFrench);
}

}  // namespace
}  // namespace corvane
