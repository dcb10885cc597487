#pragma once
// The hotkey table: one row per tool button (edit/tool_modes.h, in its
// order). Row 0 ("Edit") always has the Escape key; rows 1..14 have one
// letter A..Z each or none. The settings keep the letters of rows 1..14 as a
// 14-character string, "_" for a row without key (default "ZLPSRFNTCAXMVO",
// the buttons' default letters). No letter belongs to two rows.

#include <array>
#include <string>
#include <string_view>

#include "edit/tool_mode.h"

namespace corvane {

inline constexpr int kHotkeyRowCount = 15;
inline constexpr int kHotkeyLetterCount = kHotkeyRowCount - 1;  // rows 1..14
inline constexpr char kNoHotkey = '_';                          // in the settings string
inline constexpr const char* kEscapeCaption = "ESC";  // key column of row 0

// Outcome of choosing a letter for a row in the options dialog.
struct THotkeyChoice {
  bool Taken = false;     // the row has the letter now
  int ConflictRow = -1;   // the row that already has the letter (nothing changed), else -1
};

class THotkeys {
 public:
  // The default letters.
  THotkeys();

  // Reads the settings string. Lower-case letters count as upper-case; a
  // character that is not a letter gives its row no key; a letter already
  // taken by an earlier row is dropped from the later one. A string that is
  // not 14 characters long gives the default table.
  static THotkeys Parse(std::string_view text);
  // The 14-character settings string of rows 1..14.
  std::string Format() const;

  // The letter of row 1..14 ('A'..'Z'), or 0 for none, for row 0 and for rows
  // outside the table.
  char Key(int row) const;
  // The key column of the hotkey list: "ESC" for row 0, the letter, or "" for none.
  std::string KeyCaption(int row) const;

  // Gives row 1..14 the letter (a..z counts as A..Z). When another row already
  // has it, nothing changes and ConflictRow names that row, so the dialog can
  // show "The hotkey \"<k>\" is already in use.". Row 0, rows outside the
  // table and characters that are not letters are refused without a conflict.
  THotkeyChoice Assign(int row, char letter);

  // The row whose key is the letter (either case), or -1.
  int RowOfLetter(char letter) const;

  friend bool operator==(const THotkeys&, const THotkeys&) = default;

 private:
  std::array<char, kHotkeyRowCount> keys_{};  // 0 = none; keys_[0] stays 0 (Escape)
};

}  // namespace corvane
