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
// file there that chooses English. Empty options when it cannot be written.
inline TMainWindowOptions EnglishWindowOptions(const QTemporaryDir& folder) {
  QFile language(folder.path() + "/SPRACHE.INI");
  if (!language.open(QIODevice::WriteOnly) || language.write("[Sprache]\r\nSprache=1\r\n") < 0) return {};
  TMainWindowOptions options;
  options.ProgramFolder = folder.path();
  options.ConfigFolder = folder.path() + "/config";
  options.ShowSplash = false;
  return options;
}

}  // namespace corvane::test_support
