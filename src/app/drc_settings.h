#pragma once
// The design rule check's settings, section "DRC" of the settings file: per
// rule its check box ("Kupfer", ...) as 1 or 0 and, where it has a limit,
// the limit in world units ("WKupfer", ...).
#include "drc/drc_check.h"
#include "io/settings.h"

namespace corvane {

inline constexpr const char* kDrcSettingsSection = "DRC";
// The largest limit the fields hold: 99.99 mm.
inline constexpr int32_t kDrcLimitMax = 9999;

// The rules of the section; a missing key, a value that is not a number and
// a limit outside 0..kDrcLimitMax give the defaults (every rule on, the
// limits of DefaultDrcRules).
TDrcRules ReadDrcSettings(const TSettings& settings);
// Writes every key of the rules into the section; other keys stay.
void WriteDrcSettings(TSettings& settings, const TDrcRules& rules);

}  // namespace corvane
