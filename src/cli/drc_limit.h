#pragma once
// The limits of the design rule check as the command line types them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane {

// A limit typed in mm (0..99.99, "." or "," as decimal mark) in world units:
// round(mm × 100) with ties to even, computed on the digits as typed, so
// "0.125" is a tie and gives 12.
std::optional<int32_t> DrcLimitFromMm(std::string_view text);

}  // namespace corvane
