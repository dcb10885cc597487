#pragma once
// The answers of `corvane-cli edit` to the special-form dialog and the
// footprint wizard: `answer polygon|spiral|wizard KEY=VALUE...`. The keys a
// line names change the dialog's values; the others keep what it shows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edit/special_shapes.h"

namespace corvane {

enum class TShapeDialog : uint8_t { Polygon, Spiral, Wizard };

// One KEY=VALUE of the line; words (wizard type and pads) as their index.
struct TShapeValue {
  std::string Key;
  double Value = 0;
  friend bool operator==(const TShapeValue&, const TShapeValue&) = default;
};

// The dialog an answer word names ("polygon", "spiral", "wizard").
std::optional<TShapeDialog> ShapeDialogNamed(std::string_view word);

// Reads the KEY=VALUE words of one answer; the reason when one is unknown,
// given twice, not a number or outside the field's range.
std::optional<std::string> ParseShapeValues(TShapeDialog dialog, const std::vector<std::string_view>& words,
                                            std::vector<TShapeValue>& values);

// The values typed into the dialog's fields (the page of polygon and spiral
// is chosen by the caller).
void ApplyShapeValues(const std::vector<TShapeValue>& values, TSpecialFormParams& form);
void ApplyShapeValues(const std::vector<TShapeValue>& values, TFootprintParams& wizard);

}  // namespace corvane
