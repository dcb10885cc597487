#pragma once
// The values of the text dialogs in the element's terms.

#include <cstdint>
#include <string>

namespace corvane {

// A vector text (otText).
struct TTextDialogParams {
  std::string Text;      // code page 1252, at most kMaxTextLength characters
  int32_t Mass1 = 500;   // height, world units (the field in mm x 100, rounded)
  int32_t Mass2 = 1;     // stroke style: 0 thin, 1 normal, 2 bold
  int32_t Wert1 = 1;     // width style: 0 narrow, 1 normal, 2 wide
  int32_t Wert3 = 0;     // angle, whole degrees 0..359
  bool Schalter1 = false;  // mirror horizontal
  bool Schalter2 = false;  // mirror vertical
  bool AddNumber = false;  // "Add number"
  int32_t StartAt = 0;     // "Start at:", 0..9999
  friend bool operator==(const TTextDialogParams&, const TTextDialogParams&) = default;
};

// A font text (otFontText) after its dialog: the fields it sets.
struct TFontTextEdit {
  int32_t Wert1 = 0;  // font height: -rnd(ppi * rnd(mm * 100) / 72)
  int32_t Wert2 = 0;  // orientation 0, 90, 180, 270
  std::string Text;
  float Mass1 = 0;    // second point: the position plus the extent of the text
  float Mass2 = 0;
  friend bool operator==(const TFontTextEdit&, const TFontTextEdit&) = default;
};

}  // namespace corvane
