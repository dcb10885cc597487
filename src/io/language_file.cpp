/*
 * Decides the program's start language from three sources in turn: the Sprache/Sprache integer of
 * the language file, the language stored in the settings file, and the locale variables of the
 * environment. A source counts only when it gives 0, 1 or 2; anything else falls through to the
 * next one. The locale always answers, with English as its fallback. StartLanguage finds both
 * files through LocateSettingsFile, while ReadLanguageFile looks only in the program folder.
 */
#include "io/language_file.h"

#include <cstdlib>
#include <string_view>

#include "io/ini_file.h"
#include "io/settings.h"
#include "io/settings_location.h"

namespace corvane {

namespace {

// The range check relies on German being the lowest index and French the highest, so
// kLanguageFromSystem (-1) and any read default of -1 fail.
bool ValidLanguage(long long value) { return value >= kLanguageGerman && value <= kLanguageFrench; }

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable becomes empty, which LanguageOfLocale skips just like an empty value.
  return value ? std::string(value) : std::string();
}

std::optional<int> LanguageInFile(const std::filesystem::path& file) {
  IniFile ini;
  // An empty path means no file was located, and a file that fails to load is treated like a
  // missing one.
  if (file.empty() || !IniFile::Load(file.string(), ini).ok()) return std::nullopt;
  // The default of -1 makes a missing section or key fail ValidLanguage below.
  const long long value = ini.ReadInteger("Sprache", "Sprache", -1);
  if (!ValidLanguage(value)) return std::nullopt;
  return static_cast<int>(value);
}

// Where LocateSettingsFile reads the file; empty when it has no folder to
// look in (no configuration folder), so that nothing is read from the
// working folder.
std::filesystem::path ReadPath(const std::filesystem::path& programFolder, const std::filesystem::path& configFolder,
                               const char* fileName) {
  std::filesystem::path path = LocateSettingsFile(programFolder, configFolder, fileName).Read;
  return path.has_parent_path() ? path : std::filesystem::path();
}

}  // namespace

std::optional<int> ReadLanguageFile(const std::string& programFolder) {
  // An empty program folder means the working folder.
  return LanguageInFile(FindFileInFolder(programFolder.empty() ? "." : programFolder, kLanguageFileName));
}

int ReadLanguage(const std::string& programFolder) {
  return ReadLanguageFile(programFolder).value_or(kLanguageGerman);
}

TLocaleVariables LocaleVariablesFromEnvironment() {
  return {EnvironmentValue("LC_ALL"), EnvironmentValue("LC_MESSAGES"), EnvironmentValue("LANG")};
}

int LanguageOfLocale(const TLocaleVariables& locale) {
  std::string_view name;
  // LC_ALL wins over LC_MESSAGES, which wins over LANG, and an empty value is skipped rather than
  // taken. For example, with LC_ALL empty and LANG "fr_FR.UTF-8", the result is French.
  for (const std::string* value : {&locale.LcAll, &locale.LcMessages, &locale.Lang})
    if (!value->empty()) {
      name = *value;
      break;
    }
  // Only the prefix counts, and it is compared case-sensitively: "de_AT" is German, while "DE"
  // falls through to English.
  if (name.starts_with("de")) return kLanguageGerman;
  if (name.starts_with("fr")) return kLanguageFrench;
  return kLanguageEnglish;
}

int ChooseLanguage(std::optional<int> languageFile, int storedChoice, const TLocaleVariables& locale) {
  // The file's value is checked again here because callers may pass any integer.
  if (languageFile && ValidLanguage(*languageFile)) return *languageFile;
  if (ValidLanguage(storedChoice)) return storedChoice;
  return LanguageOfLocale(locale);
}

int StartLanguage(const std::filesystem::path& programFolder, const std::filesystem::path& configFolder) {
  // An empty path means there is no folder to read from. The stored choice then becomes
  // kLanguageFromSystem, and the locale decides.
  const std::filesystem::path settings = ReadPath(programFolder, configFolder, kSettingsFileName);
  // Only the stored language is wanted; the folders' defaults do not matter.
  const int stored =
      settings.empty() ? kLanguageFromSystem : ReadSettings(settings.string(), std::string()).Settings.Optionen.Sprache;
  return ChooseLanguage(LanguageInFile(ReadPath(programFolder, configFolder, kLanguageFileName)), stored,
                        LocaleVariablesFromEnvironment());
}

}  // namespace corvane
