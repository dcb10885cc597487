// The help pages and the help window: every topic the program opens has its
// page in English, German and French with working links; the window shows
// the program's language with English standing in for a missing page; F1 (in
// the dialogs and the side panels), the help buttons and "&Index..." open it
// at the right page.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <set>
#include <vector>

#include "app/contour_dialog.h"
#include "app/drc_panel.h"
#include "app/grid_size_dialog.h"
#include "app/help_topics.h"
#include "app/help_window.h"
#include "app/layer_info_window.h"
#include "app/macro_panel_widget.h"
#include "app/properties_panel.h"
#include "core/layers.h"
#include "io/colour_scheme.h"
#include "test_window.h"

namespace corvane {
namespace {

// Root of the help pages in the source tree; CORVANE_SOURCE_DIR has to be defined as a string
// literal by the build, so the tests read the pages that ship with the sources.
const QString kSourceHelp = QStringLiteral(CORVANE_SOURCE_DIR) + QStringLiteral("/docs/help");
// Folder names, in the order the page tests walk them; this is not the program's language
// numbering, where the tests below pair 0 with de, 1 with en and 2 with fr.
const char* const kLanguages[] = {"en", "de", "fr"};

// The index topic maps to index.html and every other topic to its number, so kHelpGrid, for
// example, gives 5000.html as the help window tests expect.
QString PageName(int topic) {
  return topic == kHelpIndex ? QStringLiteral("index.html") : QString::number(topic) + QStringLiteral(".html");
}

// The dialogs' topics and the guides' (side panels included).
std::vector<int> AllTopics() {
  // Both lists are concatenated without removing duplicates, so a topic in both is checked twice;
  // kHelpIndex, if listed, yields index.html through PageName.
  std::vector<int> topics(kHelpTopics.begin(), kHelpTopics.end());
  topics.insert(topics.end(), kHelpGuideTopics.begin(), kHelpGuideTopics.end());
  return topics;
}

// A file that cannot be opened reads as an empty string, so the page tests report a missing page
// as empty text.
QString ReadText(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// mkpath first, because the fixtures write into language subfolders of a fresh temporary folder;
// success needs both the open and every byte written.
bool WriteText(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// The topics named in the program's sources where help is opened or given.
std::set<QString> TopicNamesUsedBySources() {
  // Each alternative captures the topic argument: the only one of OpenHelpTopic and ShowHelpTopic,
  // the second of SetHelpTopic and the third of AddHelpButton; earlier arguments are skipped as
  // runs without commas.
  std::set<QString> names;
  const QRegularExpression call(QStringLiteral(R"((?:OpenHelpTopic|ShowHelpTopic)\(\s*([^)]*)\)|)"
                                               R"(SetHelpTopic\([^,]*,\s*([^)]*)\)|)"
                                               R"(AddHelpButton\([^,]*,[^,]*,\s*([^)]*)\))"));
  // QDirIterator without Subdirectories visits only the .cpp files directly in src/app.
  QDirIterator files(QStringLiteral(CORVANE_SOURCE_DIR) + QStringLiteral("/src/app"), {QStringLiteral("*.cpp")});
  while (files.hasNext()) {
    const QString path = files.next();
    // The help window and the folders pass a topic on; the callers name it.
    if (path.endsWith(QStringLiteral("/help_window.cpp")) || path.endsWith(QStringLiteral("/app_folders.cpp"))) continue;
    const QString text = ReadText(path);
    for (auto m = call.globalMatch(text); m.hasNext();) {
      const auto match = m.next();
      // In each match only the group of the alternative that matched is non-empty; trimming keeps
      // spacing variants from counting as different names.
      for (int i = 1; i <= 3; ++i)
        if (!match.captured(i).isEmpty()) names.insert(match.captured(i).trimmed());
    }
  }
  return names;
}

// ASSERT inside the loops ends the whole test at the first missing or untitled page, naming its
// path through SCOPED_TRACE.
TEST(HelpPages, EveryTopicHasATitledPageInEveryLanguage) {
  for (const char* language : kLanguages)
    for (int topic : AllTopics()) {
      const QString path = kSourceHelp + u'/' + QLatin1String(language) + u'/' + PageName(topic);
      const QString text = ReadText(path);
      SCOPED_TRACE(path.toStdString());
      ASSERT_FALSE(text.trimmed().isEmpty());
      const QRegularExpressionMatch title =
          QRegularExpression(QStringLiteral("<title>([^<]*)</title>")).match(text);
      ASSERT_TRUE(title.hasMatch());
      EXPECT_FALSE(title.captured(1).trimmed().isEmpty());
      EXPECT_TRUE(text.contains(QStringLiteral("<body"))) << "no body";
    }
}

TEST(HelpPages, EveryRelativeLinkLeadsToAPageAndEveryPageBackToTheIndex) {
  // Only double-quoted href values are captured; the path part decides whether the target exists.
  const QRegularExpression href(QStringLiteral(R"re(href\s*=\s*"([^"]*)")re"));
  for (const char* language : kLanguages) {
    const QDir folder(kSourceHelp + u'/' + QLatin1String(language));
    const QStringList pages = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
    // Only a count: each language folder must hold at least as many pages as there are dialog
    // topics.
    EXPECT_GE(pages.size(), static_cast<qsizetype>(kHelpTopics.size())) << language;
    for (const QString& page : pages) {
      const QString text = ReadText(folder.filePath(page));
      SCOPED_TRACE((folder.filePath(page)).toStdString());
      // The index itself counts as leading back to the index.
      bool toIndex = page == QStringLiteral("index.html");
      for (auto m = href.globalMatch(text); m.hasNext();) {
        const QString link = m.next().captured(1);
        const QUrl url(link);
        // Links with a scheme pass except file:, which would point into the reader's own disk
        // rather than the help folder.
        if (!url.isRelative()) {
          EXPECT_NE(url.scheme(), QStringLiteral("file")) << "absolute file link " << link.toStdString();
          continue;
        }
        const QString target = url.path();
        // A bare "#anchor" has an empty path; "5000.html#x" keeps 5000.html as its path and is
        // checked.
        if (target.isEmpty()) continue;  // an anchor on the same page
        // Relative targets resolve against the page's own language folder.
        EXPECT_TRUE(QFileInfo(folder.filePath(target)).isFile()) << "broken link " << link.toStdString();
        if (target == QStringLiteral("index.html")) toIndex = true;
      }
      EXPECT_TRUE(toIndex) << "no link back to the index";
    }
  }
}

TEST(HelpPages, TheIndexLinksToEveryTopic) {
  for (const char* language : kLanguages) {
    const QString index = ReadText(kSourceHelp + u'/' + QLatin1String(language) + QStringLiteral("/index.html"));
    for (int topic : AllTopics()) {
      if (topic == kHelpIndex) continue;
      // Matches the exact text href="N.html", so a link with an anchor or other quoting does not
      // count here.
      EXPECT_TRUE(index.contains(QStringLiteral("href=\"") + PageName(topic) + u'"')) << language << " " << topic;
    }
  }
}

// A page linked in one language but written in only another would show the
// English stand-in (or nothing) to some readers.
TEST(HelpPages, EveryLinkedPageExistsInAllThreeLanguages) {
  // The capture stops at '#' or ':', so anchors are dropped and links with a scheme fail to match
  // at all: href="5000.html#grid" gives 5000.html, an https link gives nothing.
  const QRegularExpression href(QStringLiteral(R"re(href\s*=\s*"([^"#:]+)(?:#[^"]*)?")re"));
  std::set<QString> linked;
  for (const char* language : kLanguages) {
    const QDir folder(kSourceHelp + u'/' + QLatin1String(language));
    for (const QString& page : folder.entryList({QStringLiteral("*.html")}, QDir::Files))
      for (auto m = href.globalMatch(ReadText(folder.filePath(page))); m.hasNext();) linked.insert(m.next().captured(1));
  }
  // Every topic needs at least one incoming link from some page in some language.
  for (int topic : AllTopics()) EXPECT_TRUE(linked.count(PageName(topic))) << "no page links to " << topic;
  for (const QString& page : linked)
    for (const char* language : kLanguages)
      EXPECT_TRUE(QFileInfo(kSourceHelp + u'/' + QLatin1String(language) + u'/' + page).isFile())
          << language << "/" << page.toStdString();
}

// A topic named in the sources but missing from the list would open a page
// that no test checks.
TEST(HelpPages, TheSourcesOpenOnlyListedTopics) {
  const QString app = QStringLiteral(CORVANE_SOURCE_DIR) + QStringLiteral("/src/app/");
  // The two headers are joined into one text so a single search finds a topic in either list.
  const QString header = ReadText(app + QStringLiteral("help_topics.h")) + ReadText(app + QStringLiteral("help_window.h"));
  const std::set<QString> used = TopicNamesUsedBySources();
  // The lower bound catches a scan that finds nothing, such as a wrong source path or a regex that
  // no longer matches the calls.
  EXPECT_GE(used.size(), 10u);
  for (const QString& name : used) {
    // The argument has to be a bare kHelp name; a number, a variable or an expression fails here.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^kHelp[A-Za-z]+$")).match(name).hasMatch())
        << "not a listed topic: " << name.toStdString();
    // The name must appear inside the braces of kHelpTopics{...} or kHelpGuideTopics{...} before
    // any '}'; the word boundaries keep kHelpGrid from matching a longer name that starts with it.
    const QRegularExpression listed(QStringLiteral("kHelp(Guide)?Topics\\{[^}]*\\b") + name + QStringLiteral("\\b"));
    EXPECT_TRUE(listed.match(header).hasMatch()) << name.toStdString() << " is not in kHelpTopics or kHelpGuideTopics";
  }
}

// Pages in two folders: the first beside a program folder "bin", the second
// elsewhere.
class HelpFolderTest : public ::testing::Test {
 protected:
  // First holds an English and a German index and an English-only grid page linking to the index;
  // Second holds only a French page for 12000 with no title, for the fallback cases.
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    ASSERT_TRUE(WriteText(First() + "/en/index.html", "<html><head><title>Index</title></head><body>E</body></html>"));
    ASSERT_TRUE(WriteText(First() + "/de/index.html",
                          "<html><head><title>Inhalt</title></head><body>Deutsche Seite</body></html>"));
    ASSERT_TRUE(WriteText(First() + "/en/5000.html",
                          "<html><head><title>Grid</title></head><body>English grid page "
                          "<a href=\"index.html\">Index</a></body></html>"));
    ASSERT_TRUE(WriteText(Second() + "/fr/12000.html", "<html><body>F</body></html>"));
  }
  // First is bin/docs/help, the first folder HelpFolders gives for a program in bin.
  QString Program() const { return root_.filePath("bin"); }
  QString First() const { return Program() + "/docs/help"; }
  QString Second() const { return root_.filePath("other"); }
  QStringList Folders() const { return {First(), Second()}; }

  // The temporary folder, with all pages written, is removed when the fixture is destroyed.
  QTemporaryDir root_;
};

TEST_F(HelpFolderTest, PagesComeInTheLanguageWithEnglishAsFallback) {
  struct Case {
    int topic, language;
    QString expected;
  };
  // Traced: German index found in de; English index in en; French index missing, English used;
  // grid in German missing, English 5000 used; the French 12000 found in Second; English 12000
  // exists nowhere, and French is not tried, so empty; kHelpText has no page, so empty.
  const Case cases[] = {
      {kHelpIndex, 0, First() + "/de/index.html"},        {kHelpIndex, 1, First() + "/en/index.html"},
      {kHelpIndex, 2, First() + "/en/index.html"},        {kHelpGrid, 0, First() + "/en/5000.html"},
      {kHelpIndex, 7, First() + "/de/index.html"},        {kHelpSpecialForms, 2, Second() + "/fr/12000.html"},
      {kHelpSpecialForms, 1, QString()},                  {kHelpText, 0, QString()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HelpPageFile(c.topic, c.language, Folders()), c.expected) << c.topic << " " << c.language;
}

TEST(HelpFolders, BesideTheProgramThenTheInstallationThenTheSources) {
  // Only path arithmetic is checked; none of the folders has to exist.
  const QStringList folders = HelpFolders(QStringLiteral("/opt/corvane/bin"));
  ASSERT_EQ(folders.size(), 3);
  EXPECT_EQ(folders[0], QStringLiteral("/opt/corvane/bin/docs/help"));
  // The installation folder is share/corvane/docs/help beside the program folder's parent.
  EXPECT_EQ(folders[1], QStringLiteral("/opt/corvane/share/corvane/docs/help"));
  EXPECT_EQ(folders[2], kSourceHelp);
}

// The help window of a program in the folder "bin".
class HelpWindowTest : public HelpFolderTest {
 protected:
  void SetUp() override {
    HelpFolderTest::SetUp();
    // qgetenv gives a null array when the variable is unset, which TearDown uses to tell unset
    // from set-but-empty.
    saved_ = qgetenv("CORVANE_PROGRAM_FOLDER");
    qputenv("CORVANE_PROGRAM_FOLDER", Program().toUtf8());
    // The program-wide help language is saved so each test can change it and TearDown restores it.
    language_ = HelpLanguage();
  }
  void TearDown() override {
    // Deleting the help window keeps one test's window out of the next; deleting a null pointer
    // does nothing.
    delete CurrentHelpWindow();
    SetHelpLanguage(language_);
    if (saved_.isNull())
      qunsetenv("CORVANE_PROGRAM_FOLDER");
    else
      qputenv("CORVANE_PROGRAM_FOLDER", saved_);
  }
  QString Help(const char* page) const { return First() + u'/' + QLatin1String(page); }

  QByteArray saved_;
  int language_ = 1;
};

TEST_F(HelpWindowTest, ShowsTheGermanPageInTheGermanProgramAndEnglishWhereGermanIsMissing) {
  SetHelpLanguage(0);
  ASSERT_TRUE(ShowHelpTopic(kHelpIndex));
  HelpWindow* window = CurrentHelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // The program folder points at bin, so the German index comes from First.
  EXPECT_EQ(window->Page().toLocalFile(), Help("de/index.html"));
  EXPECT_TRUE(window->Browser()->toPlainText().contains("Deutsche Seite"));

  ASSERT_TRUE(ShowHelpTopic(kHelpGrid));
  EXPECT_EQ(CurrentHelpWindow(), window) << "one window for all topics";
  EXPECT_EQ(window->Page().toLocalFile(), Help("en/5000.html"));
  EXPECT_TRUE(window->Browser()->toPlainText().contains("English grid page"));
  // The window title ends with the page's <title>, here Grid.
  EXPECT_TRUE(window->windowTitle().endsWith(" - Grid")) << window->windowTitle().toStdString();

  // No page in any language or folder: nothing changes.
  EXPECT_FALSE(ShowHelpTopic(4711));
  EXPECT_EQ(window->Page().toLocalFile(), Help("en/5000.html"));
}

TEST_F(HelpWindowTest, BackForwardAndHomeButtons) {
  SetHelpLanguage(1);
  ASSERT_TRUE(ShowHelpTopic(kHelpGrid));
  HelpWindow* window = CurrentHelpWindow();
  auto* back = window->findChild<QToolButton*>("HelpBack");
  auto* forward = window->findChild<QToolButton*>("HelpForward");
  auto* home = window->findChild<QToolButton*>("HelpHome");
  ASSERT_TRUE(back && forward && home);
  // On the first page shown there is no history, so Back starts disabled.
  EXPECT_FALSE(back->isEnabled());
  home->click();
  EXPECT_EQ(window->Page().toLocalFile(), Help("en/index.html"));
  ASSERT_TRUE(back->isEnabled());
  back->click();
  EXPECT_EQ(window->Page().toLocalFile(), Help("en/5000.html"));
  ASSERT_TRUE(forward->isEnabled());
  forward->click();
  EXPECT_EQ(window->Page().toLocalFile(), Help("en/index.html"));
}

TEST_F(HelpWindowTest, FollowsARelativeLinkInsideTheWindow) {
  SetHelpLanguage(1);
  ASSERT_TRUE(ShowHelpTopic(kHelpGrid));
  QTextBrowser* browser = CurrentHelpWindow()->Browser();
  EXPECT_TRUE(browser->openLinks());
  browser->setFocus();
  // Tab to the only link and follow it with Return, as a keyboard user would.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(browser, &tab);
  ASSERT_TRUE(browser->textCursor().hasSelection());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(browser, &enter);
  EXPECT_EQ(CurrentHelpWindow()->Page().toLocalFile(), Help("en/index.html"));
}

class HelpInProgramTest : public test_support::WindowTest {
 protected:
  void SendF1(QWidget* to) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
  }
  QString Shown() const {
    HelpWindow* help = CurrentHelpWindow();
    return help ? help->Page().toLocalFile() : QString();
  }
};

TEST_F(HelpInProgramTest, IndexCommandOpensTheIndexInTheProgramsLanguage) {
  // The argument is the program's language; 0 expects the German index and a German window title.
  OpenWindow(0);
  window_->Action("help-index")->trigger();
  EXPECT_EQ(Shown(), kSourceHelp + "/de/index.html");
  EXPECT_TRUE(CurrentHelpWindow()->windowTitle().startsWith("Hilfe")) << CurrentHelpWindow()->windowTitle().toStdString();
}

TEST_F(HelpInProgramTest, F1OpensTheIndexInTheMainWindowButSelectsLayerC1InTheDrawingArea) {
  OpenWindow(2);
  // The layer must not already be C1, otherwise the check after F1 would prove nothing.
  ASSERT_NE(window_->Project().View.AktiverLayer, lyC1);
  SendF1(Area());
  EXPECT_EQ(CurrentHelpWindow(), nullptr) << "F1 in the drawing area is the active layer C1";
  EXPECT_EQ(window_->Project().View.AktiverLayer, lyC1);
  SendF1(window_.get());
  EXPECT_EQ(Shown(), kSourceHelp + "/fr/index.html");
}

TEST_F(HelpInProgramTest, F1AndTheHelpButtonOfADialogOpenItsTopic) {
  OpenWindow(1);
  GridSizeDialog dialog(umMm, window_.get());
  dialog.show();
  SendF1(&dialog);
  EXPECT_EQ(Shown(), kSourceHelp + "/en/5000.html");
  // Moving the browser away from 5000.html first shows that the help button really navigates
  // rather than leaving the old page.
  CurrentHelpWindow()->Browser()->setSource(QUrl::fromLocalFile(kSourceHelp + "/en/index.html"));
  auto* help = dialog.findChild<QPushButton*>("HelpButton");
  ASSERT_NE(help, nullptr);
  help->click();
  EXPECT_EQ(Shown(), kSourceHelp + "/en/5000.html");
}

// The side panels are docked into the window, not dialogs of their own: F1
// anywhere in one opens the page of that panel.
TEST_F(HelpInProgramTest, F1InEachSidePanelOpensItsPage) {
  OpenWindow(1);
  // The panels are built standalone on the window's editing state; F1 is sent to a child widget of
  // each, not to the panel itself.
  PropertiesPanel properties(window_->Editing(), {});
  MacroPanelWidget macros;
  DrcPanel drc(window_->Editing(), *Area(), [this]() -> const TFarbschema& { return window_->Scheme(); });
  const struct {
    QWidget* inside;
    int topic;
  } cases[] = {{properties.Title(), kHelpPropertiesPanel},
               {macros.TreeView(), kHelpMacroLibrary},
               {drc.ErrorList(), kHelpDrcPanel}};
  for (const auto& c : cases) {
    SendF1(c.inside);
    EXPECT_EQ(Shown(), kSourceHelp + "/en/" + PageName(c.topic)) << c.topic;
  }
}

// Some desktop styles put icons on the standard buttons of dialogs; a theme
// without the help icon then shows a broken one.
class IconsOnDialogButtons : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // Forces icons on every dialog button box button; all other hints come from the wrapped style.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// Sets the application's style back to the named one when it goes.
struct TStyleRestorer {
  QString Name;
  // QApplication takes ownership of the new style, so only the name needs to be kept.
  ~TStyleRestorer() { QApplication::setStyle(QStyleFactory::create(Name)); }
};

TEST_F(HelpInProgramTest, HelpButtonsCarryTheProgramsCaptionAndNoStyleIcon) {
  OpenWindow(0);
  // Declared before the style change so the old style returns on every exit, including a failed
  // ASSERT.
  const TStyleRestorer restorer{QApplication::style()->name()};
  QApplication::setStyle(new IconsOnDialogButtons(QStyleFactory::create(restorer.Name)));
  {
    // The style does give the standard Help button its icon.
    QDialogButtonBox standard;
    // Proves the proxy style is active, so a null icon on the dialogs' buttons means those buttons
    // carry no style icon.
    ASSERT_FALSE(standard.addButton(QDialogButtonBox::Help)->icon().isNull());

    ContourDialog contour(TKonturFraesenOptions{}, false, false, window_.get());
    LayerInfoWindow info(StandardColourScheme(), window_.get());
    for (QDialog* dialog : {static_cast<QDialog*>(&contour), static_cast<QDialog*>(&info)}) {
      auto* help = dialog->findChild<QPushButton*>("HelpButton");
      ASSERT_NE(help, nullptr) << dialog->windowTitle().toStdString();
      EXPECT_TRUE(help->icon().isNull()) << dialog->windowTitle().toStdString();
      // With language 0 the button shows the program's own German caption.
      EXPECT_EQ(help->text(), "&Hilfe") << dialog->windowTitle().toStdString();
    }
    // The layer information's button still opens its page.
    info.findChild<QPushButton*>("HelpButton")->click();
    // The layer information window's page is 5500.html in German.
    EXPECT_EQ(Shown(), kSourceHelp + "/de/5500.html");
  }
}

}  // namespace
}  // namespace corvane
