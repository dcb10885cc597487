#pragma once
// The folder a file dialog starts in. A program installed in ~/.local/bin
// keeps its files there: the dialogs never start in the program's folder.
#include <QString>
#include <string>

namespace corvane {

// The open project's folder (or the last folder used for this kind of file
// when that lies inside it, as an output folder beside the project does),
// else the last folder used for this kind of file, else the user's documents
// folder. A last folder that does not exist or is the program's folder counts
// as none.
QString DialogStartFolder(const std::string& projectFile, const QString& lastFolder, const QString& programFolder);

}  // namespace corvane
