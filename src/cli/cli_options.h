#pragma once
// Reading the options of corvane-cli commands: flags and "flag VALUE" pairs
// taken out of the arguments a command has left, and the numbers they carry.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Takes the first `flag` out of the options; true when it was there. A
// repeated flag leaves its later copies, which count as unknown arguments.
bool TakeFlag(std::vector<std::string>& options, std::string_view flag);

// What TakeValue found of "flag VALUE".
struct TTakenValue {
  std::optional<std::string> Value;  // nothing when the flag is absent or stands last
  bool Missing = false;              // the flag stands last, without a value (it is taken all the same)
};

// Takes the first "flag VALUE" out of the options. The word after the flag is
// its value whatever it looks like; later copies of the flag stay.
TTakenValue TakeValue(std::vector<std::string>& options, std::string_view flag);

// The usage error for arguments no option took: the first of them; nothing
// when every argument was read.
std::optional<std::string> LeftOverOption(const std::vector<std::string>& options);

// A decimal number written whole with "." as decimal mark; finite.
std::optional<double> ParseOptionNumber(std::string_view text);

// The N of --lang N: 0 German, 1 English, 2 French.
std::optional<int> ParseLanguageOption(std::string_view text);

// The N of --board N: a board index 0, 1, ... (the project decides how many there are).
std::optional<long long> ParseBoardOption(std::string_view text);

// The options -o OUT, --board N and --lang N of the commands that write one
// file of one board.
struct TBoardOutputOptions {
  std::string Out;
  std::optional<long long> Board;
  int Language = -1;  // none given
};

// Reads `arg` with its `value` when it is one of those options: nothing when
// it is not, else the usage error, empty when the value was taken.
std::optional<std::string> ReadBoardOutputOption(const std::string& arg, const std::string& value,
                                                 TBoardOutputOptions& into);

// The word `arg` of a command line that no option took: the project file when
// it is the first such word. Returns the usage error otherwise: an unknown
// option (a word starting with "-") or a second file.
std::optional<std::string> TakeProjectFile(const std::string& arg, std::string& file);

// The message of an option with a value that does not fit:
// `OPTION: EXPECTED expected, not "VALUE"`.
std::string ExpectedNot(std::string_view option, std::string_view expected, std::string_view value);

}  // namespace corvane
