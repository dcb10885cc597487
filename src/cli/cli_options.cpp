/*
 * Helpers that consume options from a command's remaining arguments and parse the values they
 * carry. TakeFlag and TakeValue erase what they find from the shared vector, so once every option
 * has been taken, LeftOverOption reports whatever was left unclaimed. The Parse functions return
 * nothing for text outside their range. ReadBoardOutputOption combines them into one dispatcher
 * with a three-way result.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "io/ini_file.h"

namespace corvane {

bool TakeFlag(std::vector<std::string>& options, std::string_view flag) {
  const auto it = std::find(options.begin(), options.end(), flag);
  if (it == options.end()) return false;
  options.erase(it);
  return true;
}

TTakenValue TakeValue(std::vector<std::string>& options, std::string_view flag) {
  const auto it = std::find(options.begin(), options.end(), flag);
  if (it == options.end()) return {};
  // The flag stands last: it is removed anyway and reported as Missing.
  if (it + 1 == options.end()) {
    options.erase(it);
    return {std::nullopt, true};
  }
  // The value is moved out before the erase because erasing invalidates the iterators.
  std::string value = std::move(*(it + 1));
  options.erase(it, it + 2);
  return {std::move(value), false};
}

std::optional<std::string> LeftOverOption(const std::vector<std::string>& options) {
  if (options.empty()) return std::nullopt;
  return "unknown option or argument: " + options.front();
}

std::optional<double> ParseOptionNumber(std::string_view text) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // ptr != end rejects trailing text such as "1.5mm", and isfinite rejects "inf" and "nan", which
  // from_chars does parse.
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> ParseLanguageOption(std::string_view text) {
  const std::optional<long long> n = ParseIniInteger(text);
  // Only 0, 1 and 2 are languages; "3" or "-1" give nothing.
  if (!n || *n < 0 || *n > 2) return std::nullopt;
  return static_cast<int>(*n);
}

std::optional<long long> ParseBoardOption(std::string_view text) {
  const std::optional<long long> n = ParseIniInteger(text);
  if (!n || *n < 0) return std::nullopt;
  return n;
}

std::optional<std::string> TakeProjectFile(const std::string& arg, std::string& file) {
  // Checked before the file test, so a word such as "-x" after the file is still reported as an
  // unknown option.
  if (!arg.empty() && arg[0] == '-') return "unknown option " + arg;
  if (!file.empty()) return "one project file expected, not also " + arg;
  file = arg;
  return std::nullopt;
}

std::string ExpectedNot(std::string_view option, std::string_view expected, std::string_view value) {
  std::string text(option);
  text.append(": ").append(expected).append(" expected, not \"").append(value).append("\"");
  return text;
}

std::optional<std::string> ReadBoardOutputOption(const std::string& arg, const std::string& value,
                                                 TBoardOutputOptions& into) {
  if (arg == "-o") {
    into.Out = value;
  } else if (arg == "--board") {
    into.Board = ParseBoardOption(value);
    if (!into.Board) return ExpectedNot(arg, "a board index 0, 1, ...", value);
  } else if (arg == "--lang") {
    const std::optional<int> language = ParseLanguageOption(value);
    if (!language) return ExpectedNot(arg, "0, 1 or 2", value);
    into.Language = *language;
  } else {
    // Nothing means the argument is not one of these options, so the caller tries its own.
    return std::nullopt;
  }
  // An empty string means the value was taken without error; callers must tell it apart from a
  // message.
  return std::string();
}

}  // namespace corvane
