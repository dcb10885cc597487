#pragma once
// TLiveDrc: the check while drawing ("DRCLive"). After every committed edit
// the enabled rules run for the elements the edit left on the board, and the
// violations they take part in stay as markers until the next edit. Undo,
// redo, a board change and switching the check off clear the markers; a mode
// change keeps them. Each change answers the world areas whose markers came
// or went, so the window repaints just those.

#include <cstdint>
#include <vector>

#include "core/board.h"
#include "core/layers.h"
#include "core/objekt.h"
#include "drc/drc_check.h"
#include "geom/int_point.h"

namespace corvane {

class TElementIndex;

class TLiveDrc {
 public:
  TLiveDrc() : rules_(DefaultDrcRules()) {}

  bool On() const { return on_; }
  // Switching off clears the markers; switching on shows none until the next edit.
  std::vector<TIntRect> SetOn(bool on);
  const TDrcRules& Rules() const { return rules_; }
  // Other rules apply from the next edit on; the markers shown stay.
  void SetRules(const TDrcRules& rules) { rules_ = rules; }

  // A committed edit touched `touched` (changed or added; ids no longer in
  // the list are skipped): the markers become the violations these take
  // part in. Off: nothing happens.
  std::vector<TIntRect> EditCommitted(TPlatine& board, const TLayerState& state, const std::vector<ObjRef>& touched,
                                      TElementIndex* index);
  // The markers go (undo, redo, another board, another list).
  std::vector<TIntRect> Clear();

  const std::vector<TDrcViolation>& Violations() const { return violations_; }

 private:
  bool on_ = false;
  TDrcRules rules_;
  std::vector<TDrcViolation> violations_;
};

}  // namespace corvane
