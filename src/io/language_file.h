#pragma once
// The language the program speaks: the language file "SPRACHE.INI" in the
// program folder, the choice stored in the settings file, and the locale.

#include <filesystem>
#include <optional>
#include <string>

namespace corvane {

inline constexpr const char* kLanguageFileName = "SPRACHE.INI";

// Language indices, as the language file, the settings and the translations count them.
inline constexpr int kLanguageGerman = 0;
inline constexpr int kLanguageEnglish = 1;
inline constexpr int kLanguageFrench = 2;
// The stored choice that leaves the language to the system's locale.
inline constexpr int kLanguageFromSystem = -1;

// LanguageIndex from section "Sprache", key "Sprache": 0 German, 1 English,
// 2 French. Nothing for a missing file, section or key, a value that is not a
// number or a number other than 0, 1 and 2. The file name is matched without
// regard to case.
std::optional<int> ReadLanguageFile(const std::string& programFolder);

// As ReadLanguageFile, with 0 (German) where it gives nothing.
int ReadLanguage(const std::string& programFolder);

// The locale variables that name the language of messages; unset is empty.
struct TLocaleVariables {
  std::string LcAll;
  std::string LcMessages;
  std::string Lang;
};

// The variables of this process's environment.
TLocaleVariables LocaleVariablesFromEnvironment();

// The first non-empty of LC_ALL, LC_MESSAGES and LANG decides: a value that
// starts with "de" is German, "fr" French, anything else (also "C", "POSIX"
// or none at all) English.
int LanguageOfLocale(const TLocaleVariables& locale);

// The language the program starts in: the language file's when it names one,
// else the stored choice (0..2; kLanguageFromSystem or any other value leaves
// it open), else the locale's.
int ChooseLanguage(std::optional<int> languageFile, int storedChoice, const TLocaleVariables& locale);

// ChooseLanguage on the files where the program keeps them (the language
// file and the settings file, each located as LocateSettingsFile finds it in
// the program and the configuration folder) and on this process's locale.
int StartLanguage(const std::filesystem::path& programFolder, const std::filesystem::path& configFolder);

}  // namespace corvane
