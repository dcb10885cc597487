/*
 * Keeps the colour schemes in memory, with slot 0 as the standard scheme and slots
 * 1..kUserSchemeCount each backed by its own file in the program folder. It also converts packed
 * scheme entries to QColor and back, and reads and writes the colour picker's list of custom
 * colours as a text file with one hex colour per line. Load fills every user slot from disk. Save
 * writes one slot to disk before changing it in memory.
 */
#include "app/options_dialog_colours.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <string>

#include "io/file_bytes.h"
#include "messages/messages.h"

namespace corvane {

TColourSchemes::TColourSchemes(QString programFolder) : folder_(std::move(programFolder)) {
  // Every slot starts as the standard scheme, so a slot is always usable even before Load. Load,
  // Save and SetScheme never write slot 0, so it stays standard for the life of the object.
  schemes_.fill(StandardColourScheme());
}

QString TColourSchemes::FileOf(int n) const {
  return QDir(folder_).filePath(QString::fromStdString(ColourSchemeFileName(n)));
}

QString TColourSchemes::Load() {
  QString problem;
  for (int n = 1; n <= kUserSchemeCount; ++n) {
    const TColourSchemeRead read = ReadColourScheme(FileOf(n).toStdString());
    // The scheme from the read is stored even when the read reports an error. Only the first
    // error's message is returned; later errors are dropped.
    schemes_[n] = read.Scheme;
    if (read.Error && problem.isEmpty()) problem = IoErrorMessage(read.Error);
  }
  return problem;
}

QString TColourSchemes::Save(int n, const TFarbschema& scheme) {
  if (n < 1 || n > kUserSchemeCount) return {};
  const IoError error = WriteColourScheme(FileOf(n).toStdString(), scheme);
  // The slot in memory changes only after a successful write, so a failed save leaves the old
  // scheme in place.
  if (error) return IoErrorMessage(error);
  schemes_[n] = scheme;
  return {};
}

const TFarbschema& TColourSchemes::Scheme(int n) const {
  // An index outside 0..kUserSchemeCount falls back to the standard slot, so Scheme(-1) returns
  // slot 0.
  return schemes_[(n >= 0 && n <= kUserSchemeCount) ? n : 0];
}

void TColourSchemes::SetScheme(int n, const TFarbschema& scheme) {
  if (n >= 1 && n <= kUserSchemeCount) schemes_[n] = scheme;
}

QColor SchemeColour(int32_t entry) {
  const auto c = static_cast<uint32_t>(entry);
  // Red is in the low byte. For example, 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF; the
  // top byte is ignored.
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

int32_t SchemeEntry(const QColor& colour) {
  // This is the inverse of SchemeColour: alpha is dropped and the top byte is always zero.
  return static_cast<int32_t>(static_cast<uint32_t>(colour.red()) | (static_cast<uint32_t>(colour.green()) << 8) |
                              (static_cast<uint32_t>(colour.blue()) << 16));
}

std::vector<QColor> LoadCustomColours(const QString& file) {
  std::vector<QColor> colours;
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return colours;
  // A hostile file could be huge: only the first lines that can matter are read.
  constexpr qint64 kMaxLineLength = 64;
  // The loop ends at the end of the file or once kMaxCustomColours valid colours are collected.
  // Rejected lines do not count towards the limit.
  while (!in.atEnd() && static_cast<int>(colours.size()) < kMaxCustomColours) {
    // A line longer than the read limit is split, and its rest is read as the next line, where it
    // usually fails the '#' test.
    const QString line = QString::fromLatin1(in.readLine(kMaxLineLength)).trimmed();
    const QColor c = QColor::fromString(line);
    if (line.startsWith('#') && c.isValid()) colours.push_back(c);
  }
  return colours;
}

bool SaveCustomColours(const QString& file, const std::vector<QColor>& colours) {
  std::string text;
  int written = 0;
  for (const QColor& c : colours) {
    // The counter is checked before it is incremented, so at most kMaxCustomColours lines are
    // written and any extra colours are ignored.
    if (written++ >= kMaxCustomColours) break;
    text += c.name(QColor::HexRgb).toStdString() + '\n';
  }
  // Through the program's one safe writer, as every other file.
  return WriteFileReplacing(QFile::encodeName(file).toStdString(), text).ok();
}

}  // namespace corvane
