/*
 * Keeps one metadata row per DRC rule: the rule's key, the key of its limit, its command-line name
 * and its default limit. The rows sit in kRules in enumerator order, so a rule's index is its row.
 * The accessors read a row through Info. DrcRuleFromCliName goes the other way and scans the rows
 * for a command-line name. The file also gives the text shown for each finding and the board
 * rectangle that the checks cover.
 */
#include <cstddef>
#include <string>

#include "drc/drc_check.h"

namespace corvane {

namespace {

// One row of kRules. An empty limitKey marks a rule that has no numeric limit.
struct TRuleInfo {
  const char* key;
  const char* limitKey;
  const char* cliName;
  int32_t defaultLimit;
};

// In the order of TDrcRule.
constexpr TRuleInfo kRules[kDrcRuleCount] = {
    {"Kupfer", "WKupfer", "copper", 15},
    {"Bohrungen", "WBohrungen", "drillings", 50},
    {"BohrMin", "WBohrMin", "drill-min", 30},
    {"BohrMax", "WBohrMax", "drill-max", 800},
    {"TrackMin", "WTrackMin", "track-min", 20},
    {"RingMin", "WRingMin", "ring-min", 20},
    {"BestMin", "WBestMin", "silk-min", 15},
    {"SilkOnPad", "", "silk-on-pad", 0},
    {"HoleOnSMD", "", "hole-on-smd", 0},
    {"PadOhneLS", "", "pad-without-mask", 0},
    {"LSFremd", "", "mask-out-of-pads", 0},
};

// The enumerator's value is used as the index, so r must be below kDrcRuleCount.
const TRuleInfo& Info(TDrcRule r) { return kRules[static_cast<std::size_t>(r)]; }

}  // namespace

// Every rule starts enabled. A rule without a limit gets the table's 0 (for example SilkOnPad).
TDrcRules DefaultDrcRules() {
  TDrcRules rules;
  for (std::size_t i = 0; i < kDrcRuleCount; ++i) {
    rules.On[i] = true;
    rules.Limit[i] = kRules[i].defaultLimit;
  }
  return rules;
}

// Whether the rule has a limit depends only on limitKey being non-empty, not on defaultLimit.
bool DrcRuleHasLimit(TDrcRule r) { return Info(r).limitKey[0] != '\0'; }

const char* DrcRuleKey(TDrcRule r) { return Info(r).key; }

const char* DrcRuleLimitKey(TDrcRule r) { return Info(r).limitKey; }

const char* DrcRuleCliName(TDrcRule r) { return Info(r).cliName; }

// Linear scan over the rows that returns the first exact match. On failure `rule` is left as it
// was.
bool DrcRuleFromCliName(const std::string& name, TDrcRule& rule) {
  for (std::size_t i = 0; i < kDrcRuleCount; ++i) {
    if (name == kRules[i].cliName) {
      rule = static_cast<TDrcRule>(i);
      return true;
    }
  }
  return false;
}

const char* DrcFindingText(TDrcFinding f) {
  switch (f) {
    case TDrcFinding::DrillingsTooClose: return "Drillings too close";
    case TDrcFinding::DrillingTooSmall: return "Drilling too small";
    case TDrcFinding::DrillingTooBig: return "Drilling too big";
    case TDrcFinding::AnnularRingTooSmall: return "Annular ring too small";
    case TDrcFinding::TrackTooThin: return "Track too thin";
    case TDrcFinding::SilkscreenTooThin: return "Silkscreen too thin";
    case TDrcFinding::Distance: return "Distance";
    case TDrcFinding::DistanceToGroundPlane: return "Distance to ground plane";
    case TDrcFinding::SilkscreenOnPad: return "Silkscreen on pad";
    case TDrcFinding::DrillingOnSmdPad: return "Drilling on SMD pad";
    case TDrcFinding::PadWithoutSoldermask: return "Pad without soldermask";
    case TDrcFinding::NonPadWithSoldermask: return "Non-pad with soldermask";
  }
  // Reached only for a value outside the listed enumerators.
  return "";
}

// Spans x 0..Breite and y -Hoehe..0. This is the same board area that ClampDisplacementToBoard
// keeps selections inside.
TIntRect DrcBoardWindow(const TPlatine& board) { return {0, -board.Kopf.Hoehe, board.Kopf.Breite, 0}; }

}  // namespace corvane
