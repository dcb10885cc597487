// libFuzzer target for the script language of `corvane-cli edit`: the bytes
// are read as script lines; a script that reads is carried out by the editor
// on the demo board. Whatever the lines, reading reports the first bad line
// or gives actions, and carrying them out stops with a reason or finishes:
// no crash, no sanitizer report, no endless work.
//
// Lines that would touch files outside the working folder (macros under a
// path) are left out, and copies are kept few, so that an input stays small.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/edit_script.h"
#include "cli/script_runner.h"
#include "core/project.h"
#include "io/lay_load.h"

using namespace corvane;

namespace {

// Lines carried out at most; tiles and rows at most, and their sizes: each
// multiplies the board.
constexpr std::size_t kMaxActions = 200;
constexpr int kMaxTiles = 2;
constexpr int kMaxTileSide = 3;
constexpr int kMaxRowCount = 9;

std::vector<std::string> Lines(const uint8_t* data, std::size_t size) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n')
      lines.emplace_back();
    else
      lines.back().push_back(static_cast<char>(data[i]));
  }
  return lines;
}

// A macro named without a folder stays in the working folder.
bool TouchesOtherFiles(const TScriptAction& a) {
  if (a.Verb != TScriptVerb::Do) return false;
  const std::string line = a.Value.empty() ? a.Name : a.Name + " " + a.Value;
  if (line.rfind("save-macro", 0) != 0 && line.rfind("drop-macro", 0) != 0) return false;
  return line.find('/') != std::string::npos || line.find("..") != std::string::npos;
}

// A tile or row answer with more copies than allowed, or a tile beyond the
// allowed number (the dialog keeps earlier values, so every tile stays small).
bool TooManyCopies(const TScriptAction& a, int& tiles) {
  if (a.Verb == TScriptVerb::Answer && a.Answer == TScriptAnswer::Tile) {
    const TTileAnswer& t = a.Tile;
    return t.Columns.value_or(0) > kMaxTileSide || t.Rows.value_or(0) > kMaxTileSide ||
           t.Count.value_or(0) > kMaxRowCount;
  }
  return a.Verb == TScriptVerb::Do && a.Name == "tile" && ++tiles > kMaxTiles;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const TScript script = ParseScript(Lines(data, size));
  if (!script.ok()) {
    if (script.Error->Line < 1 || script.Error->Message.empty()) __builtin_trap();
    return 0;
  }
  std::vector<TScriptAction> actions;
  int tiles = 0;
  for (const TScriptAction& a : script.Actions) {
    if (TouchesOtherFiles(a) || TooManyCopies(a, tiles)) continue;
    actions.push_back(a);
    if (actions.size() == kMaxActions) break;
  }
  TProject project;
  TLoadOptions options;
  options.Language = 1;
  if (!LoadLayout(CORVANE_SOURCE_DIR "/examples/demo.lay", project, options).ok() || !project.HasActiveBoard())
    __builtin_trap();
  TScriptRunner runner(project);
  if (const std::optional<TScriptStop> stop = runner.Run(actions))
    if (stop->Message.empty()) __builtin_trap();
  runner.ViewToProject();
  return 0;
}
