/*
 * Converts a limit typed in millimetres to hundredths by working on the digit characters, so no
 * binary fraction ever rounds it.
 */
#include "cli/drc_limit.h"

#include <string>

namespace corvane {

namespace {

constexpr int64_t kMaxLimit = 9999;  // 99.99 mm

}  // namespace

std::optional<int32_t> DrcLimitFromMm(std::string_view text) {
  // The whole part, then the decimals as written: exact, no binary fraction.
  std::size_t i = 0;
  int64_t whole = 0;
  std::size_t wholeDigits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++wholeDigits) {
    // At most three whole digits: "1000" is refused, and so is "0005".
    if (wholeDigits >= 3) return std::nullopt;
    whole = whole * 10 + (text[i] - '0');
  }
  std::string_view decimals;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    decimals = text.substr(i + 1);
    if (decimals.empty() || decimals.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  } else if (i != text.size()) {
    return std::nullopt;
  }
  // Refuses empty text; "5." and a lone "." were refused above, while ",5" passes as 50.
  if (wholeDigits == 0 && decimals.empty()) return std::nullopt;
  int64_t hundredths = whole * 100;
  // The first two decimals make the hundredths: "12.3" gives 1200 + 30 + 0 = 1230.
  for (std::size_t d = 0; d < 2; ++d) hundredths += (d < decimals.size() ? decimals[d] - '0' : 0) * (d == 0 ? 10 : 1);
  const std::string_view rest = decimals.size() > 2 ? decimals.substr(2) : std::string_view{};
  const bool beyond = rest.find_first_not_of('0') != std::string_view::npos;
  // Anything beyond 99.99 is refused before rounding: "99.99" and "99.990" pass, while "99.991"
  // does not.
  if (hundredths > kMaxLimit || (hundredths == kMaxLimit && beyond)) return std::nullopt;
  if (beyond) {
    // "0.135" is a tie on odd 13 and becomes 14, "0.125" stays 12, and "0.1251" lies above half
    // and becomes 13.
    const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.substr(1).find_first_not_of('0') != std::string_view::npos);
    const bool half = rest[0] == '5' && !aboveHalf;
    if (aboveHalf || (half && hundredths % 2 == 1)) ++hundredths;
  }
  return static_cast<int32_t>(hundredths);
}

}  // namespace corvane
