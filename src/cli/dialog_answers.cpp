/*
 * Parses the KEY=VALUE words of a tile or row answer and applies them over the values the dialog
 * shows. ParseTileAnswer maps each key to a count or distance slot allowed in its mode and stops
 * at the first problem. ApplyTileAnswer copies only the keys that were given, but it always sets
 * the mode.
 */
#include "cli/dialog_answers.h"

#include <cmath>

#include "cli/edit_script.h"

namespace corvane {

std::optional<std::string> ParseTileAnswer(bool row, const std::vector<std::string_view>& words,
                                           TTileAnswer& answer) {
  const std::string verb = row ? "answer row" : "answer tile";
  // Reset first, so values left from an earlier answer cannot count as "given twice".
  answer = TTileAnswer{};
  answer.Row = row;
  for (std::string_view word : words) {
    const std::size_t eq = word.find('=');
    const std::string_view key = word.substr(0, eq);
    const std::string what = verb + " " + std::string(key);
    std::optional<int>* count = nullptr;
    std::optional<double>* distance = nullptr;
    if (key == "dx")
      distance = &answer.Dx;
    else if (key == "dy")
      distance = &answer.Dy;
    else if (!row && key == "nx")
      count = &answer.Columns;
    else if (!row && key == "ny")
      count = &answer.Rows;
    else if (row && key == "n")
      count = &answer.Count;
    // A word without "=" or a key not valid in this mode fails here, for example "n=3" in tile
    // mode or "nx=2" in row mode.
    if (eq == std::string_view::npos || (!count && !distance))
      return verb + ": unknown value \"" + std::string(word) + "\" (" + (row ? "n" : "nx, ny") + ", dx or dy expected)";
    if ((count && count->has_value()) || (distance && distance->has_value())) return what + " given twice";
    const std::string_view text = word.substr(eq + 1);
    const std::optional<double> v = ScriptNumber(text);
    if (!v) return what + ": \"" + std::string(text) + "\" is not a number";
    if (count) {
      // A count must be whole and within kTileMinCount..kTileMaxCount: "2.5" and "0" both fail.
      if (*v != std::floor(*v) || *v < kTileMinCount || *v > kTileMaxCount)
        return what + ": a whole number from 1 to 99 expected";
      *count = static_cast<int>(*v);
    } else {
      // Millimetres to world units: "12.34" gives 1234, and "-1.5" gives -150.
      const double units = std::nearbyint(*v * 100.0);
      if (std::abs(units) > kTileMaxDistance) return what + ": a value in -299.99..299.99 mm expected";
      *distance = units;
    }
  }
  return std::nullopt;
}

TTileParams ApplyTileAnswer(const TTileAnswer& answer, TTileParams shown) {
  shown.Row = answer.Row;
  if (answer.Columns) shown.Columns = *answer.Columns;
  if (answer.Rows) shown.Rows = *answer.Rows;
  if (answer.Count) shown.Count = *answer.Count;
  if (answer.Dx) shown.Dx = *answer.Dx;
  if (answer.Dy) shown.Dy = *answer.Dy;
  return shown;
}

}  // namespace corvane
