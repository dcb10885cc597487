/*
 * These are the helpers shared by the single checks. They shape markers, grow copies of elements,
 * sort findings into loop order, and turn index hits into list positions. TDrcContext holds one
 * pass. It caches element bounds and passes every finding through Emit, which applies the window
 * and the findings limit. Its budget counts the pair search. Once either limit is reached, Full()
 * is true, and every loop of the checks and every check not yet started ends.
 */
#include "drc/drc_detail.h"

#include <algorithm>

#include "core/element_fields.h"
#include "core/units.h"
#include "geom/capsule.h"
#include "geom/element_bounds.h"
#include "geom/element_index.h"
#include "geom/grow_shrink.h"

namespace corvane::drc {

// Width and height are computed in 64 bits and the edges are clamped to the int32 range. For
// example, width 10 and minimum 50 give g = 20 per side, so the width becomes 50. Width 11 gives g
// = 39 / 2 = 19, so the width becomes 49. A minimum of zero or below never widens.
TIntRect WidenTo(TIntRect r, int32_t minimum) {
  r = NormaliseRect(r);
  const int64_t w = int64_t{r.right} - r.left, h = int64_t{r.bottom} - r.top;
  if (w < minimum) {
    const int64_t g = (minimum - w) / 2;
    r.left = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, r.left - g));
    r.right = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, r.right + g));
  }
  if (h < minimum) {
    const int64_t g = (minimum - h) / 2;
    r.top = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, r.top - g));
    r.bottom = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, r.bottom + g));
  }
  return r;
}

TIntRect DrillSquare(const TObjekt& pad) {
  const double r = PadDrillRadius(pad);
  return NormaliseRect({Rnd(pad.X - r), Rnd(pad.Y - r), Rnd(pad.X + r), Rnd(pad.Y + r)});
}

// GrowElement works on the copy, so the element in the board keeps its size and cached data.
TObjekt GrownCopy(const TObjekt& e, int32_t a) {
  TObjekt copy = e;
  GrowElement(copy, a);
  return copy;
}

// There is one polygon per pair of consecutive points, so a track with fewer than two points has
// no outlines.
std::vector<std::vector<TIntPoint>> TrackOutlines(const TObjekt& track, int32_t width) {
  std::vector<std::vector<TIntPoint>> out;
  const std::vector<TFloatPoint>& p = track.Punkte;
  for (std::size_t k = 0; k + 1 < p.size(); ++k) {
    const TCapsule c = CapsuleOutline(p[k], p[k + 1], width, 1);
    out.emplace_back(c.begin(), c.begin() + 17);
  }
  return out;
}

// The stable sort keeps the emission order of findings with equal positions. Single-element
// findings carry Second = kNoElement, the largest size_t, so they sort after the pairs of the same
// First, as in the run, where GroundPlane(i) follows i's pairs.
void SortByLoopOrder(std::vector<TFound>& found) {
  std::stable_sort(found.begin(), found.end(), [](const TFound& a, const TFound& b) {
    return a.First != b.First ? a.First < b.First : a.Second < b.Second;
  });
}

// Visits = 0 takes the default budget. For 1000 elements that is 32,000,000 + 128 * 1000 =
// 32,128,000. The window is normalised once, so every RectsMeet against it sees ordered edges.
TDrcContext::TDrcContext(TPlatine& board, const TLayerState& state, const TDrcRules& rules, const TIntRect& window,
                         bool dense, const TDrcLimits& limits)
    : Board(board),
      List(board.Elemente),
      State(state),
      Rules(rules),
      Window(NormaliseRect(window)),
      Budget(limits.Visits != 0 ? limits.Visits : DrcVisitLimit(board.Elemente.size())),
      bounds_(board.Elemente.size(), dense),
      maxFindings_(limits.Findings) {}

const TIntRect& TDrcContext::Bounds(std::size_t i) {
  return bounds_.Get(i, [&] { return NormaliseRect(ElementBounds(List[i], State)); });
}

// A finding outside the window is dropped without being counted. The first finding past the limit
// is also dropped but marks the pass full, so at most maxFindings_ are listed. With 10000, the
// 10001st sets full_.
void TDrcContext::Emit(std::vector<TFound>& out, TFound f) {
  f.Violation.Marker = NormaliseRect(f.Violation.Marker);
  if (Full() || !RectsMeet(f.Violation.Marker, Window)) return;
  // Counted here rather than by out.size(): the check of changed elements
  // collects each check's findings apart before sorting them in.
  if (emitted_ >= maxFindings_) {
    full_ = true;
    return;
  }
  ++emitted_;
  out.push_back(std::move(f));
}

// Each index hit is mapped back to its list position by id. A hit no longer in the list is left
// out.
std::vector<std::size_t> TChangedScope::Near(const ElementList& list, const TIntRect& r) const {
  std::vector<std::size_t> out;
  for (const TObjekt* e : Index->Query(list, NormaliseRect(r))) {
    const long at = list.IndexOf(e->Id());
    if (at >= 0) out.push_back(static_cast<std::size_t>(at));
  }
  return out;
}

}  // namespace corvane::drc
