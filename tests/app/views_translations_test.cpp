// The translations of the views (drawing area, grid, options and text
// dialogs) are complete in German and French, keep accelerators and
// placeholders, and cover the same texts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QTranslator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/font_text_dialog.h"
#include "app/grid_size_dialog.h"
#include "app/options_dialog.h"
#include "app/photo_view_window.h"
#include "app/text_dialog.h"
#include "translation_file.h"

namespace corvane {
namespace {

using test_support::HasAccelerator;
using test_support::ReadSourceTsFile;
using test_support::TsEntry;

// Checks each entry of one source .ts file and returns its (context, source) pairs, so that two
// languages can be compared as sets.
std::set<std::pair<std::string, std::string>> Check(const char* name) {
  QString problem;
  const std::vector<TsEntry> entries = ReadSourceTsFile(name, problem);
  // EXPECT is used here because gtest allows ASSERT only in functions returning void, and this one
  // returns the set.
  EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
  EXPECT_FALSE(entries.empty()) << name;
  std::set<std::pair<std::string, std::string>> seen;
  for (const TsEntry& e : entries) {
    EXPECT_FALSE(e.Unfinished) << name << ": " << e.Source;
    EXPECT_FALSE(e.Translation.empty()) << name << ": " << e.Source;
    // insert reports false for a pair already seen, so a text listed twice in one context fails.
    EXPECT_TRUE(seen.insert({e.Context, e.Source}).second) << "twice: " << e.Source;
    // An accelerator must be in both the source and the translation or in neither. The loop below
    // applies the same rule to the %1 and %2 placeholders.
    EXPECT_EQ(HasAccelerator(e.Source), HasAccelerator(e.Translation)) << "accelerator of " << e.Source;
    for (const char* mark : {"%1", "%2"})
      EXPECT_EQ(e.Source.find(mark) != std::string::npos, e.Translation.find(mark) != std::string::npos)
          << mark << " in " << e.Source;
  }
  return seen;
}

TEST(ViewsTranslations, PhotoViewAndTemplateTextsAreCompleteInBothLanguages) {
  const auto de = Check("corvane_photo_de.ts");
  const auto fr = Check("corvane_photo_fr.ts");
  // Equal sets mean both languages translate exactly the same texts in the same contexts.
  EXPECT_EQ(de, fr);
  for (const char* context : {"PhotoViewWindow", "ScannedCopyDialog", "BoardDisplay"}) {
    bool found = false;
    // Contexts carry the "corvane::" prefix, so the bare class name gets it before comparing.
    for (const auto& entry : de) found = found || entry.first == std::string("corvane::") + context;
    EXPECT_TRUE(found) << context;
  }
  const struct {
    const char* qm;
    const char* title;
    const char* xray;
  } cases[] = {{":/i18n/corvane_photo_de.qm", "Fotoansicht", "R\u00f6ntgen"},
               {":/i18n/corvane_photo_fr.qm", "Vue photo", "Rayons X"}};
  for (const auto& c : cases) {
    QTranslator translator;
    // The compiled translation comes from the embedded resource path. Failing to load it ends the
    // test, because the title checks would mean nothing without it.
    ASSERT_TRUE(translator.load(QString::fromLatin1(c.qm))) << c.qm;
    QCoreApplication::installTranslator(&translator);
    // The window is built only after the translator is installed, so its texts are looked up in
    // that language.
    PhotoViewWindow window;
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.title)) << c.qm;
    EXPECT_EQ(window.XRayBox()->text(), QString::fromUtf8(c.xray)) << c.qm;
    // Removing the translator before the next case keeps the German and French lookups from
    // overlapping.
    QCoreApplication::removeTranslator(&translator);
  }
}

TEST(ViewsTranslations, GermanAndFrenchAreCompleteAndCoverTheSameTexts) {
  const auto de = Check("corvane_views_de.ts");
  const auto fr = Check("corvane_views_fr.ts");
  EXPECT_EQ(de, fr);
  // A sample of texts the widgets show must be there.
  for (const char* context : {"OptionsDialog", "GridButton", "TextDialog", "DrawingArea"}) {
    bool found = false;
    for (const auto& entry : de) found = found || entry.first == std::string("corvane::") + context;
    EXPECT_TRUE(found) << context;
  }
}

// One language: its compiled resource and the titles expected from three dialogs.
struct LanguageCase {
  const char* qm;
  const char* textDialog;
  const char* fontTextDialog;
  const char* newGrid;
};

// The embedded translations reach the widgets at run time (the contexts are
// the widgets' class names).
TEST(ViewsTranslations, EmbeddedTranslationsReachTheWidgets) {
  const LanguageCase cases[] = {
      {":/i18n/corvane_views_de.qm", "Texteigenschaften", "Texteingabe", "Neues Raster"},
      {":/i18n/corvane_views_fr.qm", "Propri\u00e9t\u00e9s du texte", "Saisie du texte", "Nouvelle grille"},
  };
  for (const LanguageCase& c : cases) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromLatin1(c.qm))) << c.qm;
    QCoreApplication::installTranslator(&translator);
    // Each dialog is a temporary built under the installed translator and read once.
    EXPECT_EQ(TextDialog().windowTitle(), QString::fromUtf8(c.textDialog)) << c.qm;
    EXPECT_EQ(FontTextDialog(96).windowTitle(), QString::fromUtf8(c.fontTextDialog)) << c.qm;
    EXPECT_EQ(GridSizeDialog(umMm).windowTitle(), QString::fromUtf8(c.newGrid)) << c.qm;
    QCoreApplication::removeTranslator(&translator);
  }
  // Once every translator is removed, the title comes from the English source text.
  EXPECT_EQ(TextDialog().windowTitle(), QStringLiteral("Text properties"));
}

}  // namespace
}  // namespace corvane
