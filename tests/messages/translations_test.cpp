// Every .ts file is complete: each message has a finished, non-empty
// translation, and every text the program translates is in each file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <map>
#include <set>
#include <string>

#include "messages/messages.h"
#include "translation_file.h"

namespace corvane {
namespace {

using test_support::ReadSourceTsFile;
using test_support::TsEntry;

class TranslationFile : public ::testing::TestWithParam<const char*> {};

// Reads one .ts file named by the parameter. Reading must report no problem and yield at least one
// entry. Each entry must be finished, have a non-empty translation, be unique by its (context,
// source) pair, and keep each of %1 to %4 exactly when its source has it. Then every text from
// MessageSourceTexts must be in the file under kMessagesContext.
TEST_P(TranslationFile, HasNoUnfinishedOrMissingTranslation) {
  QString problem;
  const std::vector<TsEntry> messages = ReadSourceTsFile(GetParam(), problem);
  ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  ASSERT_FALSE(messages.empty());
  std::set<std::pair<std::string, std::string>> seen;
  for (const TsEntry& m : messages) {
    EXPECT_FALSE(m.Unfinished) << m.Source;
    EXPECT_FALSE(m.Translation.empty()) << m.Source;
    // insert returns false as its second member when the pair is already in the set, so a repeated
    // (context, source) pair fails and names the text.
    EXPECT_TRUE(seen.insert({m.Context, m.Source}).second) << "twice: " << m.Source;
    // Placeholders survive translation.
    for (const char* mark : {"%1", "%2", "%3", "%4"})
      EXPECT_EQ(m.Source.find(mark) != std::string::npos, m.Translation.find(mark) != std::string::npos)
          << mark << " in " << m.Source;
  }
  // seen now holds every pair in the file, so this checks the other direction: a text the program
  // translates but the file lacks.
  for (const char* source : MessageSourceTexts())
    EXPECT_TRUE(seen.count({kMessagesContext, source})) << "missing: " << source;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::Values("corvane_de.ts", "corvane_fr.ts"));

// Every translation file of the source tree, also those no other test names,
// and each German file has its French twin with the same texts.
TEST(TranslationFiles, EveryFileIsCompleteAndHasItsTwin) {
  // CORVANE_SOURCE_DIR must expand to a string literal, because it is joined to "/translations" at
  // compile time.
  const QDir folder(QStringLiteral(CORVANE_SOURCE_DIR "/translations"));
  const QStringList german = folder.entryList({QStringLiteral("*_de.ts")}, QDir::Files);
  // Requiring more than five German files makes a wrong or empty folder fail instead of passing
  // with nothing checked.
  ASSERT_GT(german.size(), 5);
  for (const QString& name : german) {
    QString problem;
    const std::vector<TsEntry> de = test_support::ReadTsFile(folder.filePath(name), problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    // This drops the six characters of "_de.ts", so "corvane_de.ts" becomes "corvane" + "_fr.ts".
    const QString twin = name.left(name.size() - 6) + QStringLiteral("_fr.ts");
    // The assertion above proved problem empty, so any text in it now comes from reading the twin.
    const std::vector<TsEntry> fr = test_support::ReadTsFile(folder.filePath(twin), problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    // Comparing against an empty vector prints every fault TsEntryFaults lists when the check
    // fails.
    EXPECT_EQ(test_support::TsEntryFaults(de), std::vector<std::string>{}) << name.toStdString();
    EXPECT_EQ(test_support::TsEntryFaults(fr), std::vector<std::string>{}) << twin.toStdString();
    std::set<std::pair<std::string, std::string>> deTexts, frTexts;
    for (const TsEntry& e : de) deTexts.insert({e.Context, e.Source});
    for (const TsEntry& e : fr) frTexts.insert({e.Context, e.Source});
    // Only the (context, source) pairs are compared here, not the translations.
    EXPECT_EQ(deTexts, frTexts) << name.toStdString() << " and " << twin.toStdString();
  }
}

TEST(Translations, TheEmbeddedTranslationsCoverEveryMessage) {
  // Each of these languages must replace every message with a non-empty text that differs from its
  // source.
  for (int language : {0, 2}) {
    ASSERT_TRUE(InstallLanguage(language)) << language;
    for (const char* source : MessageSourceTexts()) {
      const QString translated = QCoreApplication::translate(kMessagesContext, source);
      EXPECT_FALSE(translated.isEmpty()) << source;
      EXPECT_NE(translated.toStdString(), source) << language << ": " << source;
    }
  }
  // With language 1 installed, translate must return "Open" unchanged.
  ASSERT_TRUE(InstallLanguage(1));
  EXPECT_EQ(QCoreApplication::translate(kMessagesContext, "Open").toStdString(), "Open");
}

}  // namespace
}  // namespace corvane
