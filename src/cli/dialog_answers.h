#pragma once
// The answers of `corvane-cli edit` to the tile dialog: `answer tile
// nx=N ny=N dx=MM dy=MM` (mode "Tile") and `answer row n=N dx=MM dy=MM`
// (mode "Row"). The keys a line names change the dialog's fields; the
// others keep what it shows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edit/dialog_values.h"

namespace corvane {

struct TTileAnswer {
  bool Row = false;
  std::optional<int> Columns, Rows, Count;
  std::optional<double> Dx, Dy;  // world units
  friend bool operator==(const TTileAnswer&, const TTileAnswer&) = default;
};

// Reads the KEY=VALUE words of `answer tile` (row false) or `answer row`;
// the reason when a key is unknown, given twice, not a number or outside the
// field's range.
std::optional<std::string> ParseTileAnswer(bool row, const std::vector<std::string_view>& words,
                                           TTileAnswer& answer);

// The answer typed into the dialog showing `shown`; the values on OK.
TTileParams ApplyTileAnswer(const TTileAnswer& answer, TTileParams shown);

}  // namespace corvane
