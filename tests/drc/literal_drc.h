/*
 * Recomputes every design rule finding with loops over the board's element list, as a reference
 * for the engine's results. TLiteral holds the board, state, rules, window and progress; each rule
 * pass appends to the shared `out` vector through Emit, which drops any finding whose marker
 * misses the window. LiteralDrc runs the passes in a fixed order and stops at the first cancelled
 * one, so findings come out in pass order, then by first element, then by second. Clearance writes
 * DrcTreffer, Markiert, Region and DrcRegion on the board's elements and clears them again
 * afterwards, which is why the board is taken non-const.
 */
#pragma once
// The design rule check as plain nested loops over the whole element list in
// list order, without index, grid or net numbers: the nets are built into
// every member's DrcTreffer with the flood in its DRC mode, the grown shapes
// are kept in DrcRegion. Used to check the engine's fast passes.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/element_ops.h"
#include "core/units.h"
#include "drc/drc_check.h"
#include "drc/drc_detail.h"
#include "geom/area.h"
#include "geom/capsule.h"
#include "geom/element_bounds.h"
#include "geom/element_index.h"
#include "geom/element_region.h"
#include "geom/grow_shrink.h"
#include "geom/points.h"
#include "route/flood.h"

namespace corvane::test {

using drc::TFound;

namespace literal {

// Each axis is widened about its centre to at least m, in 64-bit arithmetic. Width 10 with m = 50
// gives g = 20 and width 50; width 11 gives g = 19 and width 49, one short because of the integer
// halving.
inline TIntRect MinSize(TIntRect r, int64_t m) {
  r = NormaliseRect(r);
  if (r.right - r.left < m) {
    const int64_t g = (m - (r.right - r.left)) / 2;
    r.left = static_cast<int32_t>(r.left - g);
    r.right = static_cast<int32_t>(r.right + g);
  }
  if (r.bottom - r.top < m) {
    const int64_t g = (m - (r.bottom - r.top)) / 2;
    r.top = static_cast<int32_t>(r.top - g);
    r.bottom = static_cast<int32_t>(r.bottom + g);
  }
  return r;
}

// A square of half-side r around the element's X and Y, with each edge rounded by Rnd.
inline TIntRect Square(const TObjekt& e, double r) {
  return NormaliseRect({Rnd(e.X - r), Rnd(e.Y - r), Rnd(e.X + r), Rnd(e.Y + r)});
}

// Grows a copy so that the board's element stays untouched.
inline TObjekt Grown(const TObjekt& e, int32_t a) {
  TObjekt g = e;
  GrowElement(g, a);
  return g;
}

// One outline per pair of consecutive points, keeping the first 17 capsule points; a track with
// fewer than two points gives none.
inline std::vector<std::vector<TIntPoint>> Outlines(const TObjekt& track, int32_t width) {
  std::vector<std::vector<TIntPoint>> out;
  for (std::size_t k = 0; k + 1 < track.Punkte.size(); ++k) {
    const TCapsule c = CapsuleOutline(track.Punkte[k], track.Punkte[k + 1], width, 1);
    out.emplace_back(c.begin(), c.begin() + 17);
  }
  return out;
}

struct TLiteral {
  TPlatine& board;
  const TLayerState& state;
  const TDrcRules& rules;
  TIntRect window;
  TDrcProgress* progress;
  std::vector<TFound> out;

  ElementList& List() { return board.Elemente; }
  TIntRect Bounds(const TObjekt& e) { return NormaliseRect(ElementBounds(e, state)); }
  bool InWindow(const TObjekt& e) { return RectsMeet(Bounds(e), window); }

  // The marker is normalised before the window test. `j` is kNoElement for findings about a single
  // element.
  void Emit(TDrcFinding finding, TIntRect marker, int layer, std::size_t i, std::size_t j,
            std::vector<std::vector<TIntPoint>> outlines = {}) {
    marker = NormaliseRect(marker);
    if (!RectsMeet(marker, window)) return;
    TFound f;
    f.Violation.Finding = finding;
    f.Violation.Marker = marker;
    f.Violation.Outlines = std::move(outlines);
    f.Violation.Layer = layer;
    f.First = i;
    f.Second = j;
    out.push_back(std::move(f));
  }

  // False when cancelled.
  template <typename F>
  bool Loop(F each) {
    // n is read once, so a pass covers the list as it was when the pass began.
    const std::size_t n = List().size();
    if (progress) progress->Begin(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Begin is called once per pass, Cancelled is polled before each element, and Step after it;
      // a cancel returns before that element is checked or stepped.
      if (progress && progress->Cancelled()) return false;
      each(i);
      if (progress) progress->Step();
    }
    return true;
  }

  bool Drillings() {
    if (!rules.IsOn(TDrcRule::Drillings)) return true;
    auto drilled = [](const TObjekt& e) { return e.Typ == otLoetauge && IsCopperLayer(e.Layer) && Rnd(e.Mass2) > 0; };
    return Loop([&](std::size_t i) {
      const TObjekt& a = List()[i];
      if (!drilled(a) || !InWindow(a)) return;
      // Each pair is taken once, with i < j. Only `a` has to lie in the window; Emit still filters
      // by the marker.
      for (std::size_t j = i + 1; j < List().size(); ++j) {
        const TObjekt& b = List()[j];
        if (!drilled(b)) continue;
        // The rounded centre distance minus both Mass2 values, rounded again. For example, centres
        // 100 apart with Mass2 of 30 and 25 give a gap of 45, which a limit of 50 reports.
        const int32_t gap = Rnd(Rnd(Distance({a.X, a.Y}, {b.X, b.Y})) - static_cast<double>(a.Mass2) - b.Mass2);
        if (gap < rules.LimitOf(TDrcRule::Drillings))
          Emit(TDrcFinding::DrillingsTooClose, UnionRect(Square(a, a.Mass2), Square(b, b.Mass2)), a.Layer, i, j);
      }
    });
  }

  bool DrillSizes() {
    if (!rules.IsOn(TDrcRule::DrillMin) && !rules.IsOn(TDrcRule::DrillMax) && !rules.IsOn(TDrcRule::RingMin))
      return true;
    return Loop([&](std::size_t i) {
      const TObjekt& e = List()[i];
      if (e.Typ != otLoetauge || !IsCopperLayer(e.Layer) || !InWindow(e)) return;
      const int32_t D = Rnd(2.0 * e.Mass2);
      // Pads without a drill give D ≤ 0 and are skipped by all three size rules.
      if (D <= 0) return;
      const std::size_t none = drc::kNoElement;
      if (rules.IsOn(TDrcRule::DrillMin) && D < rules.LimitOf(TDrcRule::DrillMin)) {
        TIntRect m = Square(e, e.Mass2);
        // Small drills get a marker padded toward 50. For Mass2 = 20, g = Rnd(30) / 2 = 15, so the
        // half-side grows from 20 to 35.
        if (e.Mass2 < 50) {
          const int32_t g = Rnd(50.0 - e.Mass2) / 2;
          m = {m.left - g, m.top - g, m.right + g, m.bottom + g};
        }
        Emit(TDrcFinding::DrillingTooSmall, m, e.Layer, i, none);
      }
      if (rules.IsOn(TDrcRule::DrillMax) && D > rules.LimitOf(TDrcRule::DrillMax))
        Emit(TDrcFinding::DrillingTooBig, Square(e, e.Mass2), e.Layer, i, none);
      if (rules.IsOn(TDrcRule::RingMin)) {
        // For Mass1 = 40 and Mass2 = 30, D is 60 and the ring is 10. A ring below 1, as on a
        // hole-only pad, is not reported.
        const int32_t ring = Rnd((2.0 * e.Mass1 - D) / 2);
        if (ring >= 1 && ring < rules.LimitOf(TDrcRule::RingMin))
          Emit(TDrcFinding::AnnularRingTooSmall, Square(e, e.Mass1), e.Layer, i, none);
      }
    });
  }

  bool Widths(bool copper) {
    const TDrcRule rule = copper ? TDrcRule::TrackMin : TDrcRule::SilkMin;
    if (!rules.IsOn(rule)) return true;
    return Loop([&](std::size_t i) {
      const TObjekt& e = List()[i];
      bool takes;
      if (copper)
        takes = IsCopperLayer(e.Layer) && !e.Sperrflaeche &&
                (e.Typ == otLeiterbahn || (e.Typ == otKreis && e.Fuellung == 0) || e.Typ == otText);
      else
        takes = (e.Layer == 2 || e.Layer == 4) && (e.Typ == otKreis || e.Typ == otLeiterbahn || e.Typ == otText);
      if (!takes || !InWindow(e)) return;
      int32_t width;
      if (e.Typ == otLeiterbahn) width = e.Wert1;
      else if (e.Typ == otKreis) width = Rnd(static_cast<double>(e.Mass1) - e.Mass2);
      else if (!e.Striche.empty()) width = e.Striche[0].Wert1;
      else return;
      if (width >= rules.LimitOf(rule)) return;
      // The marker comes from the element grown by 50, and only tracks carry outlines, taken at
      // the grown width.
      const TObjekt g = Grown(e, 50);
      Emit(copper ? TDrcFinding::TrackTooThin : TDrcFinding::SilkscreenTooThin, MinSize(ElementBounds(g, state), 50),
           e.Layer, i, drc::kNoElement, e.Typ == otLeiterbahn ? Outlines(g, g.Wert1) : std::vector<std::vector<TIntPoint>>{});
    });
  }

  bool Clearance() {
    if (!rules.IsOn(TDrcRule::Copper)) return true;
    const int32_t d = rules.LimitOf(TDrcRule::Copper);
    ElementList& list = List();
    // The per-element state is cleared first because an empty DrcTreffer is what tells the loop
    // that an element's net has not been built yet.
    for (TObjekt& e : list) {
      e.DrcTreffer.clear();
      e.Markiert = 0;
      e.Region.reset();
      e.DrcRegion.reset();
    }
    TElementIndex index;
    TFloodSession session(board, state, index);
    session.SetSkipDrcHits(true);
    auto candidate = [&](const TObjekt& e) {
      // Pads whose drill is at least as large as the outer size, and keep-outs, take no part in
      // the clearance check.
      return IsCopperLayer(e.Layer) && !(e.Typ == otLoetauge && Rnd(e.Mass2) >= Rnd(e.Mass1)) && !e.Sperrflaeche;
    };
    auto grownBounds = [&](const TObjekt& e) { return NormaliseRect(ElementBounds(Grown(e, d), state)); };
    auto shape = [&](TObjekt& e) -> const Area& {
      if (!e.DrcRegion) e.DrcRegion = std::make_shared<Area>(ElementRegion(Grown(e, d), nullptr, true, state));
      return *e.DrcRegion;
    };
    auto shapeAsActive = [&](const TObjekt& e, int layer) {
      TLayerState s = state;
      s.AktiverLayer = layer;
      return ElementRegion(Grown(e, d), nullptr, true, s);
    };
    const bool done = Loop([&](std::size_t i) {
      TObjekt& a = list[i];
      if (!candidate(a)) return;
      const TIntRect ra = grownBounds(a);
      if (!RectsMeet(ra, window)) return;
      for (std::size_t j = i + 1; j < list.size(); ++j) {
        TObjekt& b = list[j];
        if (!candidate(b) || !SameLayer(a, b) || !RectsMeet(grownBounds(b), ra)) continue;
        // The flood runs only when `a` has a neighbour to test and has no net yet. Every reached
        // element gets the whole net's Id list, so later members of that net skip the flood.
        if (a.DrcTreffer.empty()) {
          for (TObjekt& e : list) e.Markiert = 0;
          const std::vector<uint8_t> reached = session.FloodFrom(i);
          for (std::size_t k = 0; k < list.size(); ++k) list[k].Markiert = reached[k];
          std::vector<ObjRef> net;
          for (const TObjekt& e : list)
            if (e.Markiert) net.push_back(e.Id());
          for (TObjekt& e : list)
            if (e.Markiert) e.DrcTreffer.insert(e.DrcTreffer.end(), net.begin(), net.end());
        }
        // Elements of the same net never give a clearance finding.
        if (std::find(a.DrcTreffer.begin(), a.DrcTreffer.end(), b.Id()) != a.DrcTreffer.end()) continue;
        const bool thermalA = a.Typ == otLoetauge && a.Durchkontaktiert == 1 && a.Schalter1 == 1 &&
                              (b.Typ != otLoetauge || (b.Durchkontaktiert == 1 && b.Schalter1 == 0)) &&
                              b.Layer != state.AktiverLayer;
        const bool thermalB = b.Typ == otLoetauge && b.Durchkontaktiert == 1 && b.Schalter1 == 1 &&
                              (a.Typ != otLoetauge || (a.Durchkontaktiert == 1 && a.Schalter1 == 0)) &&
                              a.Layer != state.AktiverLayer;
        // The cached grown shape is used unless the pad is treated as thermal; in that case its
        // shape is built as if the other element's layer were active, and it is not cached.
        const Area sa = thermalA ? shapeAsActive(a, b.Layer) : shape(a);
        const Area sb = thermalB ? shapeAsActive(b, a.Layer) : shape(b);
        const Area common = Intersection(sa, sb);
        if (common.IsEmpty()) continue;
        // When `b` is a through-plated pad the finding is reported on `a`'s layer, otherwise on
        // `b`'s.
        const int layer = b.Typ == otLoetauge && b.Durchkontaktiert == 1 ? a.Layer : b.Layer;
        Emit(TDrcFinding::Distance, MinSize(common.Bounds(), 2 * int64_t{d}), layer, i, j);
      }
      // This check of `a` against a ground plane runs for every candidate in the window, whether
      // or not it met any other element.
      bool inPlane = false;
      for (int l : {1, 3, 5, 6})
        if (OnLayer(a, l) && state.GroundPlaneOn(l)) inPlane = true;
      if (inPlane && a.Freistanz > 0 && a.Freistanz < d)
        Emit(TDrcFinding::DistanceToGroundPlane, ra, a.Layer, i, drc::kNoElement);
    });
    // The cleanup runs even when the loop was cancelled.
    for (TObjekt& e : list) {
      e.DrcRegion.reset();
      e.Region.reset();
      e.Markiert = 0;
      e.DrcTreffer.clear();
    }
    session.SetSkipDrcHits(false);
    return done;
  }

  bool SilkOnPad() {
    if (!rules.IsOn(TDrcRule::SilkOnPad)) return true;
    return Loop([&](std::size_t i) {
      const TObjekt& p = List()[i];
      const bool pad = (p.Typ == otLoetauge && !IsHoleOnly(p)) || p.Typ == otSmdPad;
      if (!pad || !(OnLayer(p, 1) || OnLayer(p, 3)) || !InWindow(p)) return;
      // j starts at 0, because a pad and its silk can stand in either order in the list. Pads on
      // layer 1 meet silk on layer 2, and pads on layer 3 meet silk on layer 4.
      for (std::size_t j = 0; j < List().size(); ++j) {
        const TObjekt& s = List()[j];
        if (!((s.Layer == 2 && OnLayer(p, 1)) || (s.Layer == 4 && OnLayer(p, 3)))) continue;
        if (!RectsMeet(Bounds(s), Bounds(p))) continue;
        const Area common = Intersection(ElementRegion(p), ElementRegion(s));
        if (!common.IsEmpty()) Emit(TDrcFinding::SilkscreenOnPad, MinSize(common.Bounds(), 50), s.Layer, i, j);
      }
    });
  }

  bool HoleOnSmd() {
    if (!rules.IsOn(TDrcRule::HoleOnSmd)) return true;
    return Loop([&](std::size_t i) {
      const TObjekt& s = List()[i];
      if (s.Typ != otSmdPad || !IsCopperLayer(s.Layer) || !InWindow(s)) return;
      for (std::size_t j = 0; j < List().size(); ++j) {
        const TObjekt& h = List()[j];
        if (h.Typ != otLoetauge || !IsCopperLayer(h.Layer) || !(h.Mass2 > 0)) continue;
        if (!RectsMeet(Bounds(h), Bounds(s))) continue;
        // A circular disc the size of the drill, at the hole's centre, stands for the hole.
        TObjekt disc;
        disc.Typ = otLoetauge;
        disc.Form = psCircular;
        disc.X = h.X;
        disc.Y = h.Y;
        disc.Mass1 = h.Mass2;
        const Area common = Intersection(ElementRegion(s), ElementRegion(disc));
        if (!common.IsEmpty()) Emit(TDrcFinding::DrillingOnSmdPad, MinSize(common.Bounds(), 50), s.Layer, i, j);
      }
    });
  }

  bool SolderMask() {
    if (!rules.IsOn(TDrcRule::PadWithoutMask) && !rules.IsOn(TDrcRule::MaskOutOfPads)) return true;
    return Loop([&](std::size_t i) {
      const TObjekt& e = List()[i];
      if (!IsCopperLayer(e.Layer) || !InWindow(e)) return;
      const TIntRect m = MinSize(Bounds(e), 50);
      if (e.Typ == otLoetauge || e.Typ == otSmdPad) {
        // A pad is reported when it has no mask opening (Loetstopp 0), except for hole-only pads.
        if (rules.IsOn(TDrcRule::PadWithoutMask) && !IsHoleOnly(e) && e.Loetstopp == 0)
          Emit(TDrcFinding::PadWithoutSoldermask, m, e.Layer, i, drc::kNoElement);
      } else if (rules.IsOn(TDrcRule::MaskOutOfPads) && HasSolderOpening(e)) {
        Emit(TDrcFinding::NonPadWithSoldermask, m, e.Layer, i, drc::kNoElement,
             e.Typ == otLeiterbahn ? Outlines(e, e.Wert1) : std::vector<std::vector<TIntPoint>>{});
      }
    });
  }
};

}  // namespace literal

// The whole run; `cancelled` tells whether the progress stopped it.
inline std::vector<TFound> LiteralDrc(TPlatine& board, const TLayerState& state, const TDrcRules& rules,
                                      const TIntRect& window, TDrcProgress* progress, bool& cancelled) {
  // The window is normalised once here for every pass.
  literal::TLiteral run{board, state, rules, NormaliseRect(window), progress, {}};
  // The && chain runs no later pass once one pass returns false, so `out` keeps only the findings
  // made up to the cancel.
  cancelled = !(run.Drillings() && run.DrillSizes() && run.Widths(true) && run.Widths(false) && run.Clearance() &&
                run.SilkOnPad() && run.HoleOnSmd() && run.SolderMask());
  return std::move(run.out);
}

}  // namespace corvane::test
