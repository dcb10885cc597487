/*
 * Checks a macro target name, saves a board or its selection as a macro through a snapshot copy,
 * and parses the editor's save-macro and drop-macro lines. The save copies the selection flags
 * onto the snapshot, then hands the copy to SaveAsMacro. The drop parser reads the two numbers
 * from the end of the line, so the file name may contain blanks.
 */
#include "edit/macro_commands.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/clipboard.h"
#include "edit/macro_save.h"
#include "io/file_bytes.h"

namespace corvane {

IoError SaveBoardAsMacro(const std::string& path, ElementList& board, bool selectedOnly, const TBoardView& view,
                         const TLayerState& state) {
  ElementList copy = TakeSnapshot(board);
  // The snapshot drops the selection; the set to save is chosen by it.
  for (std::size_t i = 0; i < board.size() && i < copy.size(); ++i) copy[i].Markiert = board[i].Markiert;
  return SaveAsMacro(path, copy, selectedOnly, view, state);
}

TMacroTargetQuestion MacroTargetQuestion(const std::string& path) {
  std::string name = PathName(path);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // At least one character must come before ".lmk", so "a.LMK" passes and ".lmk" alone is
  // NotMacroFile.
  if (name.size() < 5 || name.compare(name.size() - 4, 4, ".lmk") != 0) return TMacroTargetQuestion::NotMacroFile;
  return FileExists(path) ? TMacroTargetQuestion::Replace : TMacroTargetQuestion::None;
}

namespace {

std::optional<float> Number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The number must fill its whole text, so "12abc" is refused, and so are infinities, NaN and
  // magnitudes above 1e9.
  if (end != text.c_str() + text.size() || !std::isfinite(v) || std::fabs(v) > 1e9) return std::nullopt;
  return static_cast<float>(v);
}

}  // namespace

std::optional<TMacroCommandLine> ParseMacroCommand(const std::string& line) {
  static const std::string kSave = "save-macro ", kDrop = "drop-macro ";
  TMacroCommandLine c;
  if (line.rfind(kSave, 0) == 0) {
    c.Kind = TMacroCommandLine::TKind::Save;
    c.File = line.substr(kSave.size());
    if (c.File.empty()) return std::nullopt;
    return c;
  }
  if (line.rfind(kDrop, 0) != 0) return std::nullopt;
  const std::string rest = line.substr(kDrop.size());
  // Example: rest "my part.lmk 10 -5" gives Y "-5" after the last blank, X "10" after the one
  // before it, and file "my part.lmk".
  const std::size_t yAt = rest.rfind(' ');
  if (yAt == std::string::npos || yAt == 0) return std::nullopt;
  const std::size_t xAt = rest.rfind(' ', yAt - 1);
  if (xAt == std::string::npos || xAt == 0) return std::nullopt;
  const std::optional<float> x = Number(rest.substr(xAt + 1, yAt - xAt - 1));
  const std::optional<float> y = Number(rest.substr(yAt + 1));
  if (!x || !y) return std::nullopt;
  c.Kind = TMacroCommandLine::TKind::Drop;
  c.File = rest.substr(0, xAt);
  c.At = {*x, *y};
  return c;
}

}  // namespace corvane
