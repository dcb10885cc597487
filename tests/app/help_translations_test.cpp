// The translations of the help window: complete, accelerators kept, and
// embedded into the program.
#include <gtest/gtest.h>

#include <QTranslator>

#include "translation_file.h"

namespace corvane {
namespace {

using test_support::HasAccelerator;
using test_support::ReadSourceTsFile;
using test_support::TsEntry;
using test_support::TsEntryFaults;

class HelpTranslationFile : public ::testing::TestWithParam<const char*> {};

// Reads the German or French help .ts file. A read problem stops the test, and each fault
// TsEntryFaults reports is its own failure. Every entry must have an accelerator in its
// translation exactly when its source has one.
TEST_P(HelpTranslationFile, IsCompleteWithAccelerators) {
  QString problem;
  const std::vector<TsEntry> entries = ReadSourceTsFile(GetParam(), problem);
  ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  EXPECT_FALSE(entries.empty());
  for (const std::string& fault : TsEntryFaults(entries)) ADD_FAILURE() << fault;
  for (const TsEntry& e : entries) EXPECT_EQ(HasAccelerator(e.Source), HasAccelerator(e.Translation)) << e.Source;
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpTranslationFile, ::testing::Values("corvane_help_de.ts", "corvane_help_fr.ts"));

TEST(HelpTranslations, AreEmbeddedIntoTheProgram) {
  // The ":/" prefix makes QTranslator::load look in Qt's resource system, so a failed load means
  // the compiled .qm is not in the program's resources.
  for (const char* name : {":/i18n/corvane_help_de.qm", ":/i18n/corvane_help_fr.qm"}) {
    QTranslator translator;
    EXPECT_TRUE(translator.load(QString::fromLatin1(name))) << name;
  }
}

}  // namespace
}  // namespace corvane
