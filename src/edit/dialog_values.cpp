/*
 * Reads, prints and checks the value-entry dialog's numbers: CheckValueEntry reads the text with
 * ReadEntryNumber and, for a number out of range, words its refusal with ValueRangeMessage, which
 * prints both ends with ShortestDecimal.
 */
#include "edit/dialog_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace corvane {

bool TValueEntry::NumberWanted() const { return std::abs(Maximum - Minimum) > 0.001; }

double ReadEntryNumber(const std::string& text) {
  std::string t = text;
  std::replace(t.begin(), t.end(), ',', '.');
  const std::size_t first = t.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  double value = 0;
  const char* begin = t.data() + first;
  // from_chars takes no leading '+', so one is skipped here: "  +2,5mm" reads as 2.5 and the
  // trailing text is ignored; no digits, an infinity or a NaN all give 0.
  if (*begin == '+') ++begin;
  const std::from_chars_result r = std::from_chars(begin, t.data() + t.size(), value);
  return r.ec == std::errc() && std::isfinite(value) ? value : 0;
}

std::string ShortestDecimal(double value) {
  if (value == 0) return "0";  // also -0
  char buffer[64];
  // Fixed notation without a precision gives the fewest digits that read back to the same value:
  // 0.1 gives "0.1", 1e6 gives "1000000".
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, r.ptr);
}

std::string ValueRangeMessage(double minimum, double maximum) {
  return "The value must be " + ShortestDecimal(minimum) + " ... " + ShortestDecimal(maximum) + " .";
}

TValueCheck CheckValueEntry(const TValueEntry& entry, const std::string& text) {
  TValueCheck check;
  if (!entry.NumberWanted()) {
    check.Accepted = true;
    return check;
  }
  check.Number = ReadEntryNumber(text);
  if (check.Number < entry.Minimum || check.Number > entry.Maximum) {
    check.Message = ValueRangeMessage(entry.Minimum, entry.Maximum);
    return check;
  }
  check.Accepted = true;
  return check;
}

}  // namespace corvane
