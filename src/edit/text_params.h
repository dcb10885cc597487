#pragma once
// The values of the text dialogs (the element's fields by their meaning,
// core/element_fields.h).

#include <cstdint>
#include <string>

namespace corvane {

// A vector text (otText).
struct TTextDialogParams {
  std::string Text;      // code page 1252, at most kMaxTextLength characters
  int32_t Height = 500;  // world units (the field in mm x 100, rounded)
  int32_t Weight = 1;    // stroke: 0 thin, 1 normal, 2 bold
  int32_t Style = 1;     // width: 0 narrow, 1 normal, 2 wide
  int32_t Angle = 0;     // whole degrees 0..359
  bool MirrorH = false;  // mirror horizontal
  bool MirrorV = false;  // mirror vertical
  bool AddNumber = false;  // "Add number"
  int32_t StartAt = 0;     // "Start at:", 0..9999
  friend bool operator==(const TTextDialogParams&, const TTextDialogParams&) = default;
};

// A font text (otFontText) after its dialog: the fields it sets.
struct TFontTextEdit {
  int32_t FontHeight = 0;  // -rnd(ppi * rnd(mm * 100) / 72)
  int32_t Rotation = 0;    // orientation 0, 90, 180, 270
  std::string Text;
  float SecondX = 0;  // second point: the position plus the extent of the text
  float SecondY = 0;
  friend bool operator==(const TFontTextEdit&, const TFontTextEdit&) = default;
};

}  // namespace corvane
