/*
 * Finds and shows help pages. A topic number becomes a file name, HelpPageFile searches the
 * folders and languages for it, and ShowHelpTopic shows the result in one shared HelpWindow. That
 * window is reparented to the running modal dialog or to the main window. Topics are stored as a
 * dynamic property on widgets and read by walking up the parent chain. Both F1, through the
 * application-wide HelpKey filter, and the help buttons end in ShowHelpTopic. The language setting
 * and the window pointer are function-local statics shared by every caller.
 */
#include "app/help_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_folders.h"
#include "app/drawing_area.h"
#include "app/help_topics.h"

namespace corvane {

namespace {

constexpr const char* kTopicProperty = "corvaneHelpTopic";

// Starts at 1, which HelpLanguageFolder maps to "en", until SetHelpLanguage changes it.
int& LanguageSetting() {
  static int language = 1;
  return language;
}

// The QPointer turns null when the window is deleted, and ShowHelpTopic then creates a new one.
QPointer<HelpWindow>& TheWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

// Example: kHelpGrid, 5000, gives "5000.html"; kHelpIndex gives "index.html".
QString PageName(int topic) {
  return topic == kHelpIndex ? QStringLiteral("index.html") : QString::number(topic) + QStringLiteral(".html");
}

// The window the help window belongs to: a modal dialog that is running, so
// that the help stays usable beside it, or else the main window.
QWidget* Owner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  // Falls back to the first top-level QMainWindow; with none, the result is nullptr and a new help
  // window is created without a parent.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w)) return w;
  return nullptr;
}

// True when w or any ancestor is a DrawingArea; F1 there is left to the drawing area.
bool InDrawingArea(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (qobject_cast<const DrawingArea*>(w)) return true;
  return false;
}

class HelpKey : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Only a plain F1 press on a widget is taken; modified F1, other keys and non-widget objects
  // pass through. Returning true consumes the key, so the widget never sees it. The topic is
  // looked up from the widget that received the event.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (InDrawingArea(widget)) return false;
    ShowHelpTopic(HelpTopicOf(widget));
    return true;
  }
};

}  // namespace

// The order matters, because HelpPageFile takes the first folder that has the page: the folder
// beside the program wins over an installation, and an installation over the source tree.
// cleanPath folds the "..".
QStringList HelpFolders(const QString& programFolder) {
  return {programFolder + QStringLiteral("/docs/help"),
          QDir::cleanPath(programFolder + QStringLiteral("/../share/corvane/docs/help")),
          QStringLiteral(CORVANE_SOURCE_DIR_APP) + QStringLiteral("/docs/help")};
}

QString HelpLanguageFolder(int languageIndex) {
  if (languageIndex == 1) return QStringLiteral("en");
  if (languageIndex == 2) return QStringLiteral("fr");
  return QStringLiteral("de");
}

// Folders form the outer loop and languages the inner one, so each folder is tried in the chosen
// language and then in English before the next folder. Example: topic 33000 with language 2 checks
// folder1/fr/33000.html, then folder1/en/33000.html, then folder2/fr/33000.html. Returns the
// absolute path of the first regular file, otherwise an empty QString.
QString HelpPageFile(int topic, int languageIndex, const QStringList& folders) {
  const QString name = PageName(topic);
  for (const QString& folder : folders)
    for (const QString& language : {HelpLanguageFolder(languageIndex), QStringLiteral("en")}) {
      const QFileInfo file(folder + u'/' + language + u'/' + name);
      if (file.isFile()) return file.absoluteFilePath();
    }
  return {};
}

void SetHelpLanguage(int languageIndex) { LanguageSetting() = languageIndex; }
int HelpLanguage() { return LanguageSetting(); }

// Stores the topic as a dynamic property, which HelpTopicOf reads back.
void SetHelpTopic(QWidget* window, int topic) { window->setProperty(kTopicProperty, topic); }

// The first widget on the way up that has the property wins, so a panel's topic overrides its
// window's. Example: F1 in a field of the Gerber dialog finds 33000 on the dialog.
int HelpTopicOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant topic = w->property(kTopicProperty);
    if (topic.isValid()) return topic.toInt();
  }
  return kHelpIndex;
}

// The static QPointer stops a second call from installing the filter again. The filter is a child
// of qApp, so it lives as long as the application.
void InstallHelpKey() {
  static QPointer<HelpKey> installed;
  if (installed) return;
  installed = new HelpKey(qApp);
  qApp->installEventFilter(installed);
}

QPushButton* AddHelpCaptionButton(QDialogButtonBox* buttons) {
  QPushButton* help = buttons->addButton(HelpWindow::tr("&Help"), QDialogButtonBox::HelpRole);
  help->setObjectName(QStringLiteral("HelpButton"));
  return help;
}

// The lambda captures the topic by value and has the dialog as its context, so the connection ends
// with the dialog.
QPushButton* AddHelpButton(QDialogButtonBox* buttons, QWidget* dialog, int topic) {
  SetHelpTopic(dialog, topic);
  QPushButton* help = AddHelpCaptionButton(buttons);
  QObject::connect(help, &QPushButton::clicked, dialog, [topic] { ShowHelpTopic(topic); });
  return help;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Help"));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  layout->addLayout(bar);
  // Builds one toolbar button, with its text beside a standard style icon, and appends it to the
  // bar in call order.
  auto button = [&](const QString& text, QStyle::StandardPixmap icon, const char* name) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setIcon(style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addWidget(b);
    return b;
  };
  back_ = button(tr("&Back"), QStyle::SP_ArrowBack, "HelpBack");
  forward_ = button(tr("&Forward"), QStyle::SP_ArrowForward, "HelpForward");
  home_ = button(tr("&Contents"), QStyle::SP_DirHomeIcon, "HelpHome");
  bar->addStretch();
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(true);  // web and mail links go to the desktop
  layout->addWidget(browser_);
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  // Contents does nothing until ShowPage has set a valid index URL; UpdateButtons keeps the button
  // disabled until then.
  connect(home_, &QToolButton::clicked, this, [this] {
    if (homePage_.isValid()) browser_->setSource(homePage_);
  });
  // Back and forward availability changes with the browsing history, so the buttons are refreshed
  // on each history change.
  connect(browser_, &QTextBrowser::historyChanged, this, &HelpWindow::UpdateButtons);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Help") : tr("Help") + QStringLiteral(" - ") + title);
  });
  resize(760, 620);
  UpdateButtons();
}

// An empty home file leaves the home URL invalid, which disables Contents. The home page is set
// before the source, so UpdateButtons sees both.
void HelpWindow::ShowPage(const QString& file, const QString& homeFile) {
  homePage_ = homeFile.isEmpty() ? QUrl() : QUrl::fromLocalFile(homeFile);
  browser_->setSource(QUrl::fromLocalFile(file));
  UpdateButtons();
}

QUrl HelpWindow::Page() const { return browser_->source(); }

void HelpWindow::UpdateButtons() {
  back_->setEnabled(browser_->isBackwardAvailable());
  forward_->setEnabled(browser_->isForwardAvailable());
  home_->setEnabled(homePage_.isValid());
}

// Returns false before touching the window when no page file exists, so no empty window appears.
// An existing window is moved to the current owner as a Qt::Window. Because setParent hides a
// widget, a visible window's geometry is saved and restored, and show() brings it back. Each call
// makes the index of the current language the home page.
bool ShowHelpTopic(int topic) {
  const QStringList folders = HelpFolders(ProgramFolder());
  const QString file = HelpPageFile(topic, HelpLanguage(), folders);
  if (file.isEmpty()) return false;
  QWidget* owner = Owner();
  QPointer<HelpWindow>& window = TheWindow();
  if (!window) {
    window = new HelpWindow(owner);
  } else if (owner && window->parentWidget() != owner) {
    const QRect place = window->geometry();
    const bool shown = window->isVisible();
    window->setParent(owner, Qt::Window);
    if (shown) window->setGeometry(place);
  }
  window->ShowPage(file, HelpPageFile(kHelpIndex, HelpLanguage(), folders));
  window->show();
  window->raise();
  window->activateWindow();
  return true;
}

// Null when no help window has been created yet or it has been deleted.
HelpWindow* CurrentHelpWindow() { return TheWindow(); }

}  // namespace corvane
