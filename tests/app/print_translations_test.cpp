// The translations of the print dialog: complete, every accelerator kept,
// the layer captions in their German form, and embedded into the program.
#include <gtest/gtest.h>

#include <QTranslator>
#include <string>
#include <vector>

#include "translation_file.h"

namespace corvane {
namespace {

using test_support::HasAccelerator;
using test_support::ReadSourceTsFile;
using test_support::TsEntry;
using test_support::TsEntryFaults;

class PrintTranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(PrintTranslationFile, IsCompleteWithAccelerators) {
  QString problem;
  const std::vector<TsEntry> entries = ReadSourceTsFile(GetParam(), problem);
  ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  EXPECT_FALSE(entries.empty());
  for (const std::string& fault : TsEntryFaults(entries)) ADD_FAILURE() << fault;
  for (const TsEntry& e : entries) EXPECT_EQ(HasAccelerator(e.Source), HasAccelerator(e.Translation)) << e.Source;
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintTranslationFile,
                         ::testing::Values("corvane_print_de.ts", "corvane_print_fr.ts"));

// The layers have one set of names in every language, the one of the other
// dialogs and of the manufacturing files.
TEST(PrintTranslations, GermanLayerCaptionsAreTheLayerNamesOfEveryLanguage) {
  QString problem;
  const std::vector<TsEntry> entries = ReadSourceTsFile("corvane_print_de.ts", problem);
  ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  const struct {
    const char* english;
    const char* german;
  } layers[] = {{"C1", "C1"}, {"S1", "S1"}, {"C2", "C2"}, {"S2", "S2"}, {"I1", "I1"}, {"I2", "I2"}, {"O", "O"}};
  for (const auto& l : layers) {
    bool found = false;
    for (const TsEntry& e : entries) {
      if (e.Context != "corvane::PrintDialog" || e.Source != l.english) continue;
      found = true;
      EXPECT_EQ(e.Translation, l.german) << l.english;
    }
    EXPECT_TRUE(found) << l.english;
  }
}

TEST(PrintTranslations, AreEmbeddedIntoTheProgram) {
  for (const char* name : {":/i18n/corvane_print_de.qm", ":/i18n/corvane_print_fr.qm"}) {
    QTranslator translator;
    EXPECT_TRUE(translator.load(QString::fromLatin1(name))) << name;
  }
}

}  // namespace
}  // namespace corvane
