#pragma once
// The main window of the widget tests: English texts, its files in a
// temporary folder, no splash window, every question answered quietly.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "app/main_window.h"

namespace corvane::test_support {

// Answers every message with OK and every file chooser with nothing.
struct QuietAsker : TShellAsker {
  QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                      QMessageBox::StandardButtons) override {
    return QMessageBox::Ok;
  }
  QString OpenFileName(QWidget*, const QString&, const QString&) override { return {}; }
  QString SaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
};

// Options for a window whose program folder is `folder`, with a language
// file there that chooses the language (0 German, 1 English, 2 French).
// Empty options when it cannot be written.
inline TMainWindowOptions WindowOptionsIn(const QTemporaryDir& folder, int languageIndex) {
  QFile language(folder.path() + "/SPRACHE.INI");
  const QByteArray text = "[Sprache]\r\nSprache=" + QByteArray::number(languageIndex) + "\r\n";
  if (!language.open(QIODevice::WriteOnly) || language.write(text) != text.size()) return {};
  TMainWindowOptions options;
  options.ProgramFolder = folder.path();
  options.ConfigFolder = folder.path() + "/config";
  options.ShowSplash = false;
  return options;
}

inline TMainWindowOptions EnglishWindowOptions(const QTemporaryDir& folder) { return WindowOptionsIn(folder, 1); }

}  // namespace corvane::test_support
