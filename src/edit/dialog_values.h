#pragma once
// The values of the tile dialog and of the value-entry dialog, shared by the
// editor, its hosts (window, command line) and the dialogs.

#include <string>

namespace corvane {

// The values of the tile dialog. Distances are world units; counts 1..99.
struct TTileParams {
  bool Row = false;  // "Row" instead of "Tile"
  int Columns = 2;   // tile: copies along x
  int Rows = 2;      // tile: copies along -y
  int Count = 2;     // row: copies along (dX, -dY)
  double Dx = 1000;  // 10 mm
  double Dy = 1000;
  friend bool operator==(const TTileParams&, const TTileParams&) = default;
};

inline constexpr int kTileMinCount = 1;
inline constexpr int kTileMaxCount = 99;
inline constexpr double kTileMaxDistance = 29999;  // world units, either sign

// What the value-entry dialog is opened with: the prompt (its caption), the
// text of the edit field and the range. A degenerate range (the two ends
// closer than 0.001) takes any text; otherwise the text must be a number in
// the range.
struct TValueEntry {
  std::string Prompt;
  std::string Text;
  double Minimum = -1000000;
  double Maximum = 1000000;
  bool NumberWanted() const;
};

// The dialog's verdict on OK.
struct TValueCheck {
  bool Accepted = false;
  double Number = 0;     // the number read (when one is wanted)
  std::string Message;   // why the dialog stays open (English)
};

// The text read as the dialog reads it: "," counts as ".", the number is the
// longest leading part that reads as one (0 when none does).
double ReadEntryNumber(const std::string& text);

// The shortest decimal form of a number ("22.5", "-360", "0.1").
std::string ShortestDecimal(double value);

// "The value must be " minimum " ... " maximum " ."
std::string ValueRangeMessage(double minimum, double maximum);

TValueCheck CheckValueEntry(const TValueEntry& entry, const std::string& text);

}  // namespace corvane
