#pragma once
// Reads a Qt Linguist .ts file for the tests that check the translations.

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <string>
#include <vector>

namespace corvane::test_support {

struct TsEntry {
  std::string Context, Source, Translation;
  bool Unfinished = false;  // "unfinished", "vanished" or "obsolete"
};

// Every message of the file in file order; `problem` names what went wrong
// (unreadable file, broken XML) and stays empty otherwise.
inline std::vector<TsEntry> ReadTsFile(const QString& path, QString& problem) {
  std::vector<TsEntry> entries;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    problem = "cannot open " + path;
    return entries;
  }
  QXmlStreamReader xml(&file);
  std::string context;
  TsEntry current;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText().toStdString();
    } else if (xml.name() == u"message") {
      current = TsEntry{context, {}, {}, false};
    } else if (xml.name() == u"source") {
      current.Source = xml.readElementText().toStdString();
    } else if (xml.name() == u"translation") {
      current.Unfinished = !xml.attributes().value("type").isEmpty();
      current.Translation = xml.readElementText().toStdString();
      entries.push_back(current);
    }
  }
  if (xml.hasError()) problem = path + ": " + xml.errorString();
  return entries;
}

// The .ts file of the source tree with this name.
inline std::vector<TsEntry> ReadSourceTsFile(const char* name, QString& problem) {
  return ReadTsFile(QString(CORVANE_SOURCE_DIR) + "/translations/" + name, problem);
}

// What is wrong with the entries of one translation file: unfinished or empty
// translations, a text given twice in one context, a placeholder %1..%9 that
// the source has and the translation lacks or the other way round. Empty
// when the file is complete.
inline std::vector<std::string> TsEntryFaults(const std::vector<TsEntry>& entries) {
  std::vector<std::string> faults;
  std::vector<std::string> seen;
  for (const TsEntry& e : entries) {
    if (e.Unfinished) faults.push_back("unfinished: " + e.Source);
    if (e.Translation.empty()) faults.push_back("no translation: " + e.Source);
    const std::string key = e.Context + "/" + e.Source;
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) faults.push_back("twice: " + key);
    seen.push_back(key);
    for (char digit = '1'; digit <= '9'; ++digit) {
      const std::string mark = std::string("%") + digit;
      if ((e.Source.find(mark) != std::string::npos) != (e.Translation.find(mark) != std::string::npos))
        faults.push_back(mark + " in only one of: " + e.Source + " / " + e.Translation);
    }
  }
  return faults;
}

// An accelerator is an "&" followed by a character other than "&" (the
// escaped ampersand) or a blank (a plain "and" sign).
inline bool HasAccelerator(const std::string& s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] != '&') continue;
    if (s[i + 1] == '&') {
      ++i;
      continue;
    }
    if (s[i + 1] != ' ') return true;
  }
  return false;
}

}  // namespace corvane::test_support
