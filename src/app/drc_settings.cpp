/*
 * Reads and writes the design rule check's rules in one section of the settings. Reading starts
 * from DefaultDrcRules and overrides a rule's on state or limit only where its key is present and
 * parses. Writing copies the section, updates or appends each rule's keys, and stores the whole
 * section back, so keys it does not know keep their values.
 */
#include "app/drc_settings.h"

#include <string>

#include "io/ini_file.h"

namespace corvane {

namespace {

// Returns the value of the first entry whose key matches by SameName, or nullptr when there is
// none, so the caller keeps the default.
const std::string* Lookup(const TKeyValueList& entries, const char* key) {
  for (const auto& [k, v] : entries)
    if (SameName(k, key)) return &v;
  return nullptr;
}

// A matching key is updated in place and keeps its position; only a key not yet present is
// appended.
void Store(TKeyValueList& entries, const char* key, std::string value) {
  for (auto& [k, v] : entries)
    if (SameName(k, key)) {
      v = std::move(value);
      return;
    }
  entries.emplace_back(key, std::move(value));
}

}  // namespace

TDrcRules ReadDrcSettings(const TSettings& settings) {
  const TKeyValueList& entries = settings.Section(kDrcSettingsSection);
  TDrcRules rules = DefaultDrcRules();
  for (std::size_t i = 0; i < kDrcRuleCount; ++i) {
    const auto rule = static_cast<TDrcRule>(i);
    // Any nonzero integer turns the rule on and 0 turns it off, so "2" counts as on; text that
    // does not parse leaves the default.
    if (const std::string* text = Lookup(entries, DrcRuleKey(rule)))
      if (const auto n = ParseIniInteger(*text)) rules.Set(rule, *n != 0);
    if (!DrcRuleHasLimit(rule)) continue;
    // A limit is taken only within 0..kDrcLimitMax: 12000 or -5 keep the default limit.
    if (const std::string* text = Lookup(entries, DrcRuleLimitKey(rule)))
      if (const auto n = ParseIniInteger(*text); n && *n >= 0 && *n <= kDrcLimitMax)
        rules.SetLimit(rule, static_cast<int32_t>(*n));
  }
  return rules;
}

void WriteDrcSettings(TSettings& settings, const TDrcRules& rules) {
  // A copy of the section, so entries of other keys survive the SetSection below.
  TKeyValueList entries = settings.Section(kDrcSettingsSection);
  for (std::size_t i = 0; i < kDrcRuleCount; ++i) {
    const auto rule = static_cast<TDrcRule>(i);
    Store(entries, DrcRuleKey(rule), rules.IsOn(rule) ? "1" : "0");
    if (DrcRuleHasLimit(rule)) Store(entries, DrcRuleLimitKey(rule), std::to_string(rules.LimitOf(rule)));
  }
  settings.SetSection(kDrcSettingsSection, std::move(entries));
}

}  // namespace corvane
