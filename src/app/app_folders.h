#pragma once
// The folders the program keeps its files in. The program folder is the
// folder of the program file; the environment variable CORVANE_PROGRAM_FOLDER
// replaces it (used by tests and for portable set-ups). The configuration
// folder takes the written files when the program folder is read-only; it is
// QStandardPaths::AppConfigLocation, or CORVANE_CONFIG_FOLDER when set.
#include <QString>
#include <filesystem>
#include <vector>

namespace corvane {

// Without a trailing separator.
QString ProgramFolder();
QString ConfigFolder();

// The file names as std::filesystem paths (UTF-8 on this system).
std::filesystem::path ToPath(const QString& s);
QString FromPath(const std::filesystem::path& p);

// Where the macro library that comes with the program may lie, in the order
// they are tried: "macros" beside the program, "share/corvane/macros" of an
// installation, and "examples/macros" of the source tree it was built from.
std::vector<std::filesystem::path> ShippedMacroLibraries(const QString& programFolder);

// Shows the help page of a topic (help_topics.h; 0 the index) in the help
// window, in the program's language with English as fallback; nothing
// happens when there is no page. Returns whether a page is shown.
bool OpenHelpTopic(int topic);
// The help page that OpenHelpTopic would show; empty when there is none.
QString HelpFile(int topic);

}  // namespace corvane
