#pragma once
// The help window: the help pages of docs/help/<language>/ in a browser with
// back, forward and home buttons. Pages are "<topic>.html", the index is
// "index.html"; the language folders are "de", "en" and "fr" after the
// program's LanguageIndex, English standing in for a missing page.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include "app/help_topics.h"

class QDialogButtonBox;
class QPushButton;
class QTextBrowser;
class QToolButton;

namespace corvane {

// The guides for a beginner and the pages of the side panels; the index
// links to each, and F1 in a panel opens its page.
inline constexpr int kHelpGettingStarted = 1000;
inline constexpr int kHelpDrawingTools = 1100;
inline constexpr int kHelpPropertiesPanel = 1200;
inline constexpr int kHelpMacroLibrary = 1300;
inline constexpr int kHelpConnections = 1400;  // connections and the Test mode
inline constexpr int kHelpDrcPanel = 1500;

inline constexpr std::array<int, 6> kHelpGuideTopics{kHelpGettingStarted,  kHelpDrawingTools, kHelpPropertiesPanel,
                                                     kHelpMacroLibrary,    kHelpConnections,  kHelpDrcPanel};

// The folders that may hold docs/help, first to last: beside the program,
// "../share/corvane/docs/help" of an installation, and the source tree.
QStringList HelpFolders(const QString& programFolder);
// "de", "en" or "fr" for a LanguageIndex; any other index counts as German,
// as the translations do.
QString HelpLanguageFolder(int languageIndex);
// The page of a topic: in the first folder that has it in the language or,
// failing that, in English. Empty when none has it.
QString HelpPageFile(int topic, int languageIndex, const QStringList& folders);

// The language of the pages the help window shows; the main window sets it
// to its own at start. English until then.
void SetHelpLanguage(int languageIndex);
int HelpLanguage();

// Gives a window (or a panel) its help topic: F1 anywhere in it opens that page.
void SetHelpTopic(QWidget* window, int topic);
// The topic of the nearest window up from `widget` that has one; the index
// when none has.
int HelpTopicOf(const QWidget* widget);
// Opens the help window at F1 for the application (installed once by the
// main window). In the drawing area F1 keeps its own meaning (active layer C1).
void InstallHelpKey();
// Adds a "&Help" button (help role, object name "HelpButton") to a dialog's
// buttons, the caller connects it: the program's caption and no style icon,
// where the standard Help button has Qt's caption and, on some desktops, a
// theme icon that the theme lacks.
QPushButton* AddHelpCaptionButton(QDialogButtonBox* buttons);
// Adds a "&Help" button that opens a topic to a dialog's buttons and gives
// the dialog that topic for F1.
QPushButton* AddHelpButton(QDialogButtonBox* buttons, QWidget* dialog, int topic);

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // Shows a page file and makes the index of its language the home page.
  void ShowPage(const QString& file, const QString& homeFile);
  QUrl Page() const;
  QTextBrowser* Browser() const { return browser_; }

 private:
  void UpdateButtons();

  QTextBrowser* browser_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* forward_ = nullptr;
  QToolButton* home_ = nullptr;
  QUrl homePage_;
};

// Shows the page of a topic in the help window, creating the window when
// needed; false when no page exists. The window stays open beside the
// program and beside a modal dialog that asked for help.
bool ShowHelpTopic(int topic);
// The help window while one exists.
HelpWindow* CurrentHelpWindow();

}  // namespace corvane
