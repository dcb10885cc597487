// The main window's German and French translations are complete, keep their
// accelerators and placeholders, and reach the window through InstallLanguage.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "messages/messages.h"
#include "io/language_environment.h"
#include "translation_file.h"

namespace corvane {
namespace {

using test_support::HasAccelerator;
using test_support::ReadSourceTsFile;
using test_support::TsEntry;

class ShellTranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(ShellTranslationFile, IsCompleteWithAcceleratorsAndHintParts) {
  QString problem;
  const std::vector<TsEntry> entries =
      ReadSourceTsFile(GetParam(), problem);
  ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  ASSERT_GT(entries.size(), 100u);
  // Context and source together identify a message; insert's second is false on a repeated pair,
  // which reports the duplicate.
  std::set<std::pair<std::string, std::string>> seen;
  for (const TsEntry& e : entries) {
    EXPECT_FALSE(e.Unfinished) << e.Source;
    EXPECT_FALSE(e.Translation.empty()) << e.Source;
    EXPECT_TRUE(seen.insert({e.Context, e.Source}).second) << "twice: " << e.Source;
    // An accelerator '&' must be present in both texts or in neither.
    EXPECT_EQ(HasAccelerator(e.Source), HasAccelerator(e.Translation)) << e.Source << " -> " << e.Translation;
    // Hints keep their "short|long" form; filters keep every part.
    EXPECT_EQ(std::count(e.Source.begin(), e.Source.end(), '|'),
              std::count(e.Translation.begin(), e.Translation.end(), '|'))
        << e.Source;
    // rfind('|', 0) == 0 tests whether the text begins with '|'; source and translation must agree
    // on that.
    EXPECT_EQ(e.Source.rfind('|', 0) == 0, e.Translation.rfind('|', 0) == 0) << e.Source;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShellTranslationFile,
                         ::testing::Values("corvane_app_de.ts", "corvane_app_fr.ts"));

// Collects the top-level menu titles in menu-bar order, accelerators included.
QStringList MenuTitles(const MainWindow& window) {
  QStringList titles;
  for (QAction* a : window.menuBar()->actions()) titles << a->text();
  return titles;
}

// The language of the start: the language file beside the program, else the
// choice stored in the settings, else the locale.
TEST(ShellTranslations, TheMenusFollowTheLanguageFileThenTheStoredChoiceThenTheLocale) {
  const QStringList german = {"&Datei", "&Bearbeiten", "&Platine", "F&unktionen", "&Optionen", "&?"};
  const QStringList english = {"&File", "&Edit", "&Board", "F&unctions", "&Options", "&?"};
  const QStringList french = {"&Fichier", "É&dition", "&Carte", "F&onctions", "&Options", "&?"};
  struct Case {
    const char* Language;  // value of key "Sprache" of the language file; null: no language file
    const char* Stored;    // the options' choice in the settings; null: none stored
    const char* Locale;    // LANG
    QStringList Menus;
  };
  // Traced: a language file of 1 gives English despite a German locale; file 2 beats a stored 0; a
  // stored 2 beats the locale; a stored -1 falls through to the French locale; C and en_GB give
  // English.
  const Case cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", german},
      {nullptr, nullptr, "fr_FR.UTF-8", french},
      {nullptr, nullptr, "C", english},
      {nullptr, nullptr, "en_GB.UTF-8", english},
      {"1", nullptr, "de_DE.UTF-8", english},
      {"2", "0", "de_DE.UTF-8", french},
      {nullptr, "2", "de_DE.UTF-8", french},
      {nullptr, "-1", "fr_FR.UTF-8", french},
  };
  for (const Case& c : cases) {
    // LANG is set for this one case, within the scope of the iteration.
    const test_support::ScopedEnvironment locale(test_support::ScopedEnvironment::Locale(c.Locale));
    // A fresh folder for each case, so neither INI file carries over into the next one.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    if (c.Language) {
      QFile f(folder.path() + "/SPRACHE.INI");
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // The language file is written as an INI with CRLF line ends, section [Sprache], key
      // Sprache.
      f.write(QByteArray("[Sprache]\r\nSprache=") + c.Language + "\r\n");
    }
    if (c.Stored) {
      QFile f(folder.path() + "/CORVAN50.INI");
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // The stored choice goes under [Optionen], key Sprache, in the settings INI.
      f.write(QByteArray("[Optionen]\r\nSprache=") + c.Stored + "\r\n");
    }
    TMainWindowOptions options;
    options.ProgramFolder = folder.path();
    options.ConfigFolder = folder.path() + "/config";
    options.ShowSplash = false;
    options.WriteSettingsOnClose = false;
    MainWindow window(options);
    // Labels a failure with the three inputs, with "-" where there is none, e.g. "2 0
    // de_DE.UTF-8".
    const std::string name = std::string(c.Language ? c.Language : "-") + " " + (c.Stored ? c.Stored : "-") + " " + c.Locale;
    EXPECT_EQ(MenuTitles(window), c.Menus) << name;
    // The messages library is translated as well.
    if (c.Menus == german) {
      // Only in the German cases is the messages text checked, and only to differ from its English
      // form.
      EXPECT_NE(SaveChangesQuestion(), "Save changes?") << name;
    }
  }
  // The language stays installed for the whole process, so the test ends by installing 1, English.
  InstallLanguage(1);
}

TEST(ShellTranslations, QtsOwnStandardButtonsFollowTheLanguage) {
  const struct {
    int language;
    const char* cancel;
    const char* help;
    const char* yes;
  } cases[] = {{0, "Abbrechen", "Hilfe", "&Ja"}, {2, "Annuler", "Aide", "&Oui"}, {1, "Cancel", "Help", "&Yes"}};
  for (const auto& c : cases) {
    InstallLanguage(c.language);
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), c.cancel) << c.language;
    EXPECT_EQ(box.button(QDialogButtonBox::Help)->text().toStdString(), c.help) << c.language;
    // Qt's own Yes text carries an accelerator, hence "&Ja" and "&Oui".
    QMessageBox question(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question.button(QMessageBox::Yes)->text().toStdString(), c.yes) << c.language;
  }
  InstallLanguage(1);
}

}  // namespace
}  // namespace corvane
