#pragma once
// The design rule check: tests the elements of one board against the
// manufacturing rules and lists every violation with its marker.
//
// Plain C++; the panel, the command line and the check while drawing all run
// the same engine. Texts are the English source texts; the callers translate.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/layers.h"
#include "core/objekt.h"
#include "geom/int_point.h"

namespace corvane {

class TElementIndex;

// The eleven rules, in the order of the panel.
enum class TDrcRule {
  Copper,         // copper clearance d
  Drillings,      // drill to drill
  DrillMin,       // smallest drill
  DrillMax,       // largest drill
  TrackMin,       // thinnest copper line
  RingMin,        // smallest annular ring
  SilkMin,        // thinnest silkscreen line
  SilkOnPad,      // silkscreen over pads
  HoleOnSmd,      // drill through SMD pads
  PadWithoutMask, // pads without solder-mask opening
  MaskOutOfPads,  // solder-mask opening outside pads
};
inline constexpr std::size_t kDrcRuleCount = 11;

// Which rules run and their limits in world units (0.01 mm); rules without a
// limit ignore theirs.
struct TDrcRules {
  std::array<bool, kDrcRuleCount> On{};
  std::array<int32_t, kDrcRuleCount> Limit{};

  bool IsOn(TDrcRule r) const { return On[static_cast<std::size_t>(r)]; }
  int32_t LimitOf(TDrcRule r) const { return Limit[static_cast<std::size_t>(r)]; }
  void Set(TDrcRule r, bool on) { On[static_cast<std::size_t>(r)] = on; }
  void SetLimit(TDrcRule r, int32_t limit) { Limit[static_cast<std::size_t>(r)] = limit; }
};

// Every rule on, the limits of a new installation.
TDrcRules DefaultDrcRules();
bool DrcRuleHasLimit(TDrcRule r);
// Settings keys: the check box ("Kupfer") and the limit ("WKupfer", "" when
// the rule has none).
const char* DrcRuleKey(TDrcRule r);
const char* DrcRuleLimitKey(TDrcRule r);
// Command-line name ("copper", "drill-min", ...).
const char* DrcRuleCliName(TDrcRule r);
bool DrcRuleFromCliName(const std::string& name, TDrcRule& rule);

// What a violation says.
enum class TDrcFinding {
  DrillingsTooClose,
  DrillingTooSmall,
  DrillingTooBig,
  AnnularRingTooSmall,
  TrackTooThin,
  SilkscreenTooThin,
  Distance,
  DistanceToGroundPlane,
  SilkscreenOnPad,
  DrillingOnSmdPad,
  PadWithoutSoldermask,
  NonPadWithSoldermask,
};
// The English text of the list line ("Drillings too close", ...).
const char* DrcFindingText(TDrcFinding f);

struct TDrcViolation {
  TDrcFinding Finding = TDrcFinding::Distance;
  TIntRect Marker;  // world units, normalised
  // For tracks: the outline of every segment (17 points each), drawn instead
  // of the rectangle.
  std::vector<std::vector<TIntPoint>> Outlines;
  int Layer = 1;  // the layer whose colour the list line shows

  friend bool operator==(const TDrcViolation&, const TDrcViolation&) = default;
};

// Progress and cancelling of a run. Each check starts with Begin(number of
// elements) and calls Step() once per outer element; Cancelled() is polled
// once per outer element and stops the run (the remaining checks are
// skipped).
class TDrcProgress {
 public:
  virtual ~TDrcProgress() = default;
  virtual void Begin(std::size_t /*steps*/) {}
  virtual void Step() {}
  virtual bool Cancelled() { return false; }
};

// A run lists at most this many violations: no real check needs more, and a
// board of thousands of copies on top of each other has millions. The run
// stops at the next violation it finds.
inline constexpr std::size_t kDrcMaxFindings = 10000;

// Why a run stopped before its end.
enum class TDrcStop : uint8_t {
  None,      // it ran to its end (or was cancelled)
  Findings,  // a violation past kDrcMaxFindings was found
  // Elements lie on top of each other by the thousand: the pairs to look at
  // grow with the square of their number, far beyond what any real board
  // asks of a run (see TDrcBudget).
  Overlaps,
};

struct TDrcResult {
  std::vector<TDrcViolation> Violations;  // in the order of the checks
  bool Cancelled = false;
  // A stopped run lists the violations found before it stopped: the first
  // ones of the complete list, at most kDrcMaxFindings.
  TDrcStop Stopped = TDrcStop::None;
};

// A run over the elements of `board` whose bounds meet `window`; a violation
// is listed when its marker meets `window`. `state` gives the active layer
// and the ground planes. The transient fields of the elements (Markiert,
// DrcTreffer, cached regions) are used and left cleared: nothing stays
// selected. `index`, when given, must answer for board.Elemente as it is.
TDrcResult RunDrc(TPlatine& board, const TLayerState& state, const TDrcRules& rules,
                  const TIntRect& window, TDrcProgress* progress = nullptr,
                  TElementIndex* index = nullptr);

// The full drawing surface of a board: (0, -height, width, 0).
TIntRect DrcBoardWindow(const TPlatine& board);

// The check while drawing: the violations the enabled rules find in which at
// least one of `changed` takes part, as a complete run would list them. It
// stops as a run does (`stopped`, when given, says why): the violations it
// lists then are those found first, in the run's order.
std::vector<TDrcViolation> CheckChangedElements(TPlatine& board, const TLayerState& state,
                                                const TDrcRules& rules,
                                                const std::vector<ObjRef>& changed,
                                                TElementIndex* index = nullptr,
                                                TDrcStop* stopped = nullptr);

}  // namespace corvane
