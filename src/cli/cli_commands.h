#pragma once
// The commands of corvane-cli. Each returns the process exit status: 0 done,
// 1 the file could not be read or written (the message is on stderr).

#include <cstdio>
#include <string>

#include "core/project.h"
#include "io/lay_load.h"

namespace corvane {

// A read or write error on stderr, its lines separated for a terminal.
void PrintIoError(const IoError& error);

// Where the usage texts go: standard error for a usage error (exit 2),
// standard output after --help (exit 0).
std::FILE* UsageStream();
void SetUsageStream(std::FILE* stream);

// The question whether font texts become vector texts is answered Yes only
// with `convertFontTexts` (--convert-font-texts); they are made at 96 ppi.

// Reads a project file as the program opens it and prints the project as one
// JSON document on stdout. A macro file (.lmk) is printed as
// {"Kind":"macro", ...} with its version, text lines and elements.
// Loads a project as the drawing and export commands do: font texts are kept
// as they are (the conversion question is answered No). The file becomes the
// open project no output of the command may be written onto.
TLoadResult LoadKeepingFontTexts(const std::string& file, int language, TProject& project);

int DumpCommand(const std::string& file, int language, bool convertFontTexts = false);

// Reads a project file of any version and saves it as version 5.
int ConvertCommand(const std::string& in, const std::string& out, int language, bool convertFontTexts = false);

}  // namespace corvane
