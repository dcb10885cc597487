// The translations of the manufacturing dialogs: complete, and every
// accelerator and filter part kept.
#include <gtest/gtest.h>

#include <QTranslator>
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "translation_file.h"

namespace corvane {
namespace {

using test_support::HasAccelerator;
using test_support::ReadSourceTsFile;
using test_support::TsEntry;

// Parameterised by the name of a translation source file, which GetParam hands to
// ReadSourceTsFile; the fixture holds no state of its own.
class CamTranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(CamTranslationFile, IsCompleteWithAcceleratorsAndFilterParts) {
  QString problem;
  const std::vector<TsEntry> entries = ReadSourceTsFile(GetParam(), problem);
  ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  EXPECT_FALSE(entries.empty());
  // Keyed by context and source text together, so one text may appear once in each context, but a
  // second entry for the same pair fails the insert and is reported as "twice".
  std::set<std::pair<std::string, std::string>> seen;
  for (const TsEntry& e : entries) {
    EXPECT_FALSE(e.Unfinished) << e.Source;
    EXPECT_FALSE(e.Translation.empty()) << e.Source;
    EXPECT_TRUE(seen.insert({e.Context, e.Source}).second) << "twice: " << e.Source;
    EXPECT_EQ(HasAccelerator(e.Source), HasAccelerator(e.Translation)) << e.Source;
    // Counts the '|' separators of filter strings, so a translation must keep as many filter parts
    // as its source text has.
    EXPECT_EQ(std::count(e.Source.begin(), e.Source.end(), '|'),
              std::count(e.Translation.begin(), e.Translation.end(), '|'))
        << e.Source;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CamTranslationFile, ::testing::Values("corvane_cam_de.ts", "corvane_cam_fr.ts",
                                                                           "corvane_metafile_de.ts", "corvane_metafile_fr.ts"));

// Loads each compiled file through a ":/" resource path, so this passes only when the translation
// is embedded in the program's resources; a copy on disk would not be found.
TEST(CamTranslations, AreEmbeddedIntoTheProgram) {
  for (const char* name : {":/i18n/corvane_cam_de.qm", ":/i18n/corvane_cam_fr.qm", ":/i18n/corvane_metafile_de.qm",
                           ":/i18n/corvane_metafile_fr.qm"}) {
    QTranslator translator;
    EXPECT_TRUE(translator.load(QString::fromLatin1(name))) << name;
  }
}

}  // namespace
}  // namespace corvane
