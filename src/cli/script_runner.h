#pragma once
// Carrying out a script of `corvane-cli edit` (cli/edit_script.h) with the
// editor the window uses, on the active board of a loaded project: the
// pointer as the drawing area reports it, keys, commands, settings and
// dialog answers; `print` lines go to the standard output, warnings to stderr.

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/edit_script.h"
#include "core/project.h"

namespace corvane {

// Why a script stopped: "line N: " and the reason, with the exit status.
struct TScriptStop {
  int Line = 0;
  std::string Message;
  int Status = 2;
};

class TScriptRunner {
 public:
  explicit TScriptRunner(TProject& project);
  ~TScriptRunner();
  TScriptRunner(const TScriptRunner&) = delete;
  TScriptRunner& operator=(const TScriptRunner&) = delete;

  // Carries the actions out in order; the first that stops the script says why.
  std::optional<TScriptStop> Run(const std::vector<TScriptAction>& actions);
  // The view's values into the project, as the window does before saving.
  void ViewToProject();

 private:
  class TSession;
  std::unique_ptr<TSession> session_;
};

// A message as one line: the lines of a message become blanks.
std::string OneLine(QString text);
// A warning or error the window shows in a box, on stderr. (The editor
// itself shows no boxes; the load and save messages are the ones here.)
void WarningBox(const QString& text);

}  // namespace corvane
