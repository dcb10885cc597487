/*
 * Turns the program's error values and fixed prompts into translated texts for the user, and
 * switches the interface language. Each English source text is kept once as a constant marked for
 * the translation tools. Tr looks a source up under kMessagesContext, and the public functions
 * join the pieces with carriage returns and fill in the numbered placeholders. InstallLanguage
 * replaces the installed translators, so texts built after it come out in the new language while
 * strings already returned keep the old one. IoErrorMessage chooses a text by error kind; for a
 * damaged file it adds the reason and the place where reading stopped.
 */
#include "messages/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "io/cp1252.h"

namespace corvane {

namespace {

// The source texts; QT_TRANSLATE_NOOP marks them for the translation tools.
namespace text {
const char* const NewerVersion = QT_TRANSLATE_NOOP("Messages", "\"%1\" was created with a newer version of Corvane (Version %2).");
const char* const CannotOpenNewer = QT_TRANSLATE_NOOP("Messages", "Your version of Corvane is not able to open this file.");
const char* const NotLayoutFile = QT_TRANSLATE_NOOP("Messages", "\"%1\" is not a Corvane file.");
const char* const CannotWrite = QT_TRANSLATE_NOOP("Messages", "The file \"%1\" can not be written.");
const char* const ReadOnly = QT_TRANSLATE_NOOP("Messages", "The file \"%1\" is read-only.");
const char* const ReplaceReadOnly = QT_TRANSLATE_NOOP("Messages", "Replace it anyway?");
const char* const CannotWriteOutput = QT_TRANSLATE_NOOP("Messages", "The output can not be written.");
const char* const RemovedOutside = QT_TRANSLATE_NOOP("Messages", "%1 element(s) lay wholly outside the board and were removed when the project was saved.");
const char* const OutOfMemory = QT_TRANSLATE_NOOP("Messages", "There is not enough memory to finish the command; it was stopped.");
const char* const OpenProject = QT_TRANSLATE_NOOP("Messages", "\"%1\" is the open project. No other output is written onto it: choose another file.");
const char* const CannotRead = QT_TRANSLATE_NOOP("Messages", "The file \"%1\" can not be read.");
const char* const DoesNotExist = QT_TRANSLATE_NOOP("Messages", "The file \"%1\" does not exist.");
const char* const Unsupported = QT_TRANSLATE_NOOP("Messages", "\"%1\" cannot be opened: files of this kind are not supported yet.");
const char* const Damaged = QT_TRANSLATE_NOOP("Messages", "\"%1\" is damaged and cannot be opened.");
const char* const EndsEarly = QT_TRANSLATE_NOOP("Messages", "The file ends early.");
const char* const CountTooLarge = QT_TRANSLATE_NOOP("Messages", "A count is larger than the rest of the file.");
const char* const BadIndex = QT_TRANSLATE_NOOP("Messages", "An index lies outside its list.");
const char* const StringTooLong = QT_TRANSLATE_NOOP("Messages", "A text is longer than its field.");
const char* const BadValue = QT_TRANSLATE_NOOP("Messages", "A value is out of range.");
// Placeholders are filled by number rather than by position, so a translation may reorder them.
const char* const PlaceElement = QT_TRANSLATE_NOOP("Messages", "Board %1, element %2, %3, byte offset %4.");
const char* const PlaceBoard = QT_TRANSLATE_NOOP("Messages", "Board %1, %2, byte offset %3.");
const char* const PlaceFile = QT_TRANSLATE_NOOP("Messages", "%1, byte offset %2.");
const char* const Open = QT_TRANSLATE_NOOP("Messages", "Open");
const char* const FileNotFoundMenu = QT_TRANSLATE_NOOP("Messages", "File not found!");
const char* const FileNotFoundRecent = QT_TRANSLATE_NOOP("Messages", "File not found");
const char* const OlderVersion = QT_TRANSLATE_NOOP("Messages", "This layout was create with an older version.");
const char* const Exchanged = QT_TRANSLATE_NOOP("Messages", "The elements on the copper-layer C1 and C2 will be exchanged,");
const char* const NewLayers = QT_TRANSLATE_NOOP("Messages", "because of the new layer-structure.");
const char* const FontTexts = QT_TRANSLATE_NOOP("Messages", "There are %1 Font-Text elements on the layout.");
const char* const NotSupported = QT_TRANSLATE_NOOP("Messages", "These elements will not be supported anymore.");
const char* const ReplaceFontTexts = QT_TRANSLATE_NOOP("Messages", "Replace these elements with Layout-Text elements?");
const char* const Converted = QT_TRANSLATE_NOOP("Messages", "Text-elements converted.");
const char* const SaveChanges = QT_TRANSLATE_NOOP("Messages", "Save changes?");
const char* const BoardAdded = QT_TRANSLATE_NOOP("Messages", "A new Board named \"%1\" was added.");
const char* const DeleteBoard = QT_TRANSLATE_NOOP("Messages", "Delete board \"%1\" ?");
const char* const OnlyBoard = QT_TRANSLATE_NOOP("Messages", "A project must at least contains one board.");
const char* const Autosave = QT_TRANSLATE_NOOP("Messages", "Autosave...");
}  // namespace text

// Searches the installed translators; when none is installed or none matches, Qt returns the
// source itself, so the English text shows.
QString Tr(const char* source) { return QCoreApplication::translate(kMessagesContext, source); }

// Every multi-line message built here separates its lines with this single character.
const QChar kLineBreak(u'\r');

// File names in errors are code page 1252 bytes like every text of the program.
QString FromCp1252(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// IoErrorMessage calls this only for the five damage kinds; BadValue's text also covers any other
// kind.
QString DamageReason(IoErrorKind kind) {
  switch (kind) {
    case IoErrorKind::EndsEarly: return Tr(text::EndsEarly);
    case IoErrorKind::CountTooLarge: return Tr(text::CountTooLarge);
    case IoErrorKind::BadIndex: return Tr(text::BadIndex);
    case IoErrorKind::StringTooLong: return Tr(text::StringTooLong);
    default: return Tr(text::BadValue);
  }
}

// Board and element are zero-based, with negative meaning not known, and are shown counting from
// 1: board 0, element 4 reads "Board 1, element 5". A negative offset is shown as 0. The
// two-argument arg fills the last two markers in one pass, so a '%' inside the field name is not
// substituted again.
QString DamagePlace(const IoError& e) {
  const QString field = QString::fromStdString(e.Field);
  const QString offset = QString::number(e.Offset < 0 ? 0 : e.Offset);
  if (e.Board >= 0 && e.Element >= 0)
    return Tr(text::PlaceElement).arg(e.Board + 1).arg(e.Element + 1).arg(field, offset);
  if (e.Board >= 0) return Tr(text::PlaceBoard).arg(e.Board + 1).arg(field, offset);
  return Tr(text::PlaceFile).arg(field, offset);
}

// The system's reason, when known, as a line of its own.
QString WithReason(const QString& message, const IoError& e) {
  // The detail is decoded with the local 8-bit encoding, unlike file names, which are converted
  // from code page 1252.
  return e.Detail.empty() ? message : message + kLineBreak + QString::fromLocal8Bit(e.Detail.c_str());
}

// QCoreApplication holds translators only by pointer. This function-local static owns them and
// keeps each one alive while it is installed.
std::vector<std::unique_ptr<QTranslator>>& InstalledTranslators() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

}  // namespace

bool InstallLanguage(int languageIndex) {
  std::vector<std::unique_ptr<QTranslator>>& installed = InstalledTranslators();
  // Each translator is removed from the application before clear() destroys it, so Qt is never
  // left holding a destroyed object.
  for (const std::unique_ptr<QTranslator>& t : installed) QCoreApplication::removeTranslator(t.get());
  installed.clear();
  // Index 1 installs nothing, so Tr returns the English sources; this counts as success. Index 2
  // selects French and any other index, 0 included, German.
  if (languageIndex == 1) return true;
  // Qt's own texts (standard buttons, file and colour dialogs) from the
  // system's Qt translations, when installed; installed first, so that the
  // program's translations win where both translate a text.
  auto qt = std::make_unique<QTranslator>();
  const QString qtName = languageIndex == 2 ? QStringLiteral("qtbase_fr") : QStringLiteral("qtbase_de");
  // A missing Qt translation is not a failure: the translator is dropped and the return value
  // depends only on the program's own files.
  if (qt->load(qtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) && QCoreApplication::installTranslator(qt.get()))
    installed.push_back(std::move(qt));
  // Every library embeds its translations under :/i18n as <name>_<de|fr>.qm.
  const QString suffix = languageIndex == 2 ? QStringLiteral("_fr.qm") : QStringLiteral("_de.qm");
  // Sorted by name, so the files install in a fixed order; Qt searches the translator installed
  // last first.
  const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QLatin1Char('*') + suffix}, QDir::Files, QDir::Name);
  // True only when at least one program file exists and every one loads and installs. A file that
  // fails is skipped and the rest still install.
  bool all = !files.isEmpty();
  for (const QString& name : files) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/") + name) || !QCoreApplication::installTranslator(translator.get())) {
      all = false;
      continue;
    }
    installed.push_back(std::move(translator));
  }
  return all;
}

QString IoErrorMessage(const IoError& e) {
  // Messages about a file's contents show only its name; messages about reaching the file show the
  // full path.
  const QString name = FromCp1252(FileNameOnly(e.File));
  const QString path = FromCp1252(e.File);
  switch (e.Kind) {
    case IoErrorKind::None: return {};
    case IoErrorKind::NewerVersion:
      return Tr(text::NewerVersion).arg(name).arg(e.Version) + kLineBreak + Tr(text::CannotOpenNewer);
    case IoErrorKind::NotLayoutFile: return Tr(text::NotLayoutFile).arg(name);
    // Only CannotWrite adds the system's reason as a second line.
    case IoErrorKind::CannotWrite: return WithReason(Tr(text::CannotWrite).arg(path), e);
    case IoErrorKind::ReadOnly: return Tr(text::ReadOnly).arg(path);
    case IoErrorKind::CannotRead: return Tr(text::CannotRead).arg(path);
    case IoErrorKind::FileNotFound: return Tr(text::DoesNotExist).arg(path);
    case IoErrorKind::Unsupported: return Tr(text::Unsupported).arg(name);
    case IoErrorKind::OpenProject: return Tr(text::OpenProject).arg(path);
    case IoErrorKind::EndsEarly:
    case IoErrorKind::CountTooLarge:
    case IoErrorKind::BadIndex:
    case IoErrorKind::StringTooLong:
    case IoErrorKind::BadValue:
      // Three lines: which file is damaged, why, and where reading stopped.
      return Tr(text::Damaged).arg(name) + kLineBreak + DamageReason(e.Kind) + kLineBreak + DamagePlace(e);
  }
  // Any kind not handled above gives an empty text, like None.
  return {};
}

QString ReadOnlyQuestion(const IoError& error) {
  // The read-only notice followed by the question, for a dialog that lets the user replace the
  // file anyway.
  return Tr(text::ReadOnly).arg(FromCp1252(error.File)) + kLineBreak + Tr(text::ReplaceReadOnly);
}

QString OutputWriteError(const std::string& reason) {
  return Tr(text::CannotWriteOutput) + kLineBreak + QString::fromLocal8Bit(reason.c_str());
}

QString OutOfMemoryMessage() { return Tr(text::OutOfMemory); }

// No plural form is chosen; the count fills %1 and the text reads "element(s)".
QString RemovedOutsideMessage(std::size_t count) { return Tr(text::RemovedOutside).arg(count); }

// The product name, returned without translation.
QString CaptionCorvane() { return QStringLiteral("Corvane"); }
QString CaptionOpen() { return Tr(text::Open); }

// Two separate sources, so the menu text and the recent-files text can be translated
// independently; in English they differ only by the '!'.
QString FileNotFoundMessage(bool fromRecentFiles) {
  return Tr(fromRecentFiles ? text::FileNotFoundRecent : text::FileNotFoundMenu);
}

QString OldVersionWarning() {
  // A blank line separates the first sentence from the two-line explanation.
  return Tr(text::OlderVersion) + kLineBreak + kLineBreak + Tr(text::Exchanged) + kLineBreak + Tr(text::NewLayers);
}

QString FontTextQuestion(std::size_t count) {
  // The question is set off from the notice by a blank line.
  return Tr(text::FontTexts).arg(count) + kLineBreak + Tr(text::NotSupported) + kLineBreak + kLineBreak +
         Tr(text::ReplaceFontTexts);
}

QString FontTextsConverted() { return Tr(text::Converted); }
QString SaveChangesQuestion() { return Tr(text::SaveChanges); }
QString NewBoardAddedMessage(const QString& boardName) { return Tr(text::BoardAdded).arg(boardName); }
QString DeleteBoardQuestion(const QString& boardName) { return Tr(text::DeleteBoard).arg(boardName); }
QString OnlyBoardMessage() { return Tr(text::OnlyBoard); }
QString AutosaveHint() { return Tr(text::Autosave); }

// All 37 source texts, each exactly once, built on the first call. A text added to the namespace
// above is missing here until it is listed as well.
const std::vector<const char*>& MessageSourceTexts() {
  static const std::vector<const char*> all = {
      text::NewerVersion,  text::CannotOpenNewer, text::NotLayoutFile, text::CannotWrite,   text::CannotRead,
      text::DoesNotExist,  text::Unsupported,     text::Damaged,       text::EndsEarly,     text::CountTooLarge,
      text::BadIndex,      text::StringTooLong,   text::BadValue,      text::PlaceElement,  text::PlaceBoard,
      text::PlaceFile,     text::Open,            text::FileNotFoundMenu, text::FileNotFoundRecent,
      text::OlderVersion,  text::Exchanged,       text::NewLayers,     text::FontTexts,     text::NotSupported,
      text::ReplaceFontTexts, text::Converted,    text::SaveChanges,   text::BoardAdded,    text::DeleteBoard,
      text::OnlyBoard,     text::Autosave,        text::ReadOnly,      text::ReplaceReadOnly,
      text::CannotWriteOutput, text::OpenProject, text::RemovedOutside, text::OutOfMemory,
  };
  return all;
}

}  // namespace corvane
