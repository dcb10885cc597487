// Thin copper lines and thin silkscreen lines.

#include <optional>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/units.h"
#include "drc/drc_detail.h"
#include "geom/element_bounds.h"

namespace corvane::drc {

namespace {

// The markers of the width rules are the element grown by this much.
constexpr int32_t kWidthMarkerGrowth = 50;

// The line width of a track, circle or text; none for a text without strokes.
std::optional<int32_t> CheckedWidth(const TObjekt& e) {
  // A circle's width is its outer ring radius minus its inner one, rounded; a text takes only its
  // first stroke's width.
  switch (e.Typ) {
    case otLeiterbahn: return LineWidth(e);
    case otKreis: return Rnd(static_cast<double>(RingOuterRadius(e)) - RingInnerRadius(e));
    case otText:
      if (e.Striche.empty()) return std::nullopt;
      return LineWidth(e.Striche.front());
    default: return std::nullopt;
  }
}

bool CopperLine(const TObjekt& e) {
  if (!IsCopperLayer(e.Layer) || e.Sperrflaeche) return false;
  // Only unfilled circles count, and elements with Sperrflaeche set are left out.
  return e.Typ == otLeiterbahn || (e.Typ == otKreis && e.Fuellung == 0) || e.Typ == otText;
}

bool SilkLine(const TObjekt& e) {
  if (e.Layer != lyS1 && e.Layer != lyS2) return false;
  // Unlike copper, a filled circle counts on silkscreen.
  return e.Typ == otLeiterbahn || e.Typ == otKreis || e.Typ == otText;
}

void CheckWidth(TDrcContext& ctx, std::size_t i, bool copper, std::vector<TFound>& out) {
  const TObjekt& e = ctx.At(i);
  if (!(copper ? CopperLine(e) : SilkLine(e)) || !ctx.MeetsWindow(i)) return;
  const std::optional<int32_t> width = CheckedWidth(e);
  const TDrcRule rule = copper ? TDrcRule::TrackMin : TDrcRule::SilkMin;
  // A width equal to the limit passes.
  if (!width || *width >= ctx.Rules.LimitOf(rule)) return;
  // The marker and the track outlines come from a copy grown by kWidthMarkerGrowth, not from the
  // element itself.
  const TObjekt grown = GrownCopy(e, kWidthMarkerGrowth);
  TFound f;
  f.Violation.Finding = copper ? TDrcFinding::TrackTooThin : TDrcFinding::SilkscreenTooThin;
  f.Violation.Marker = MarkerMinimum(ElementBounds(grown, ctx.State));
  if (e.Typ == otLeiterbahn) f.Violation.Outlines = TrackOutlines(grown, LineWidth(grown));
  f.Violation.Layer = e.Layer;
  f.First = i;
  ctx.Emit(out, std::move(f));
}

}  // namespace

bool RunCopperWidth(TDrcContext& ctx, TDrcProgress* progress, std::vector<TFound>& out) {
  // Returns true without work when the rule is off or the output is already full; otherwise it
  // returns what ForEachElement returns.
  if (!ctx.Rules.IsOn(TDrcRule::TrackMin) || ctx.Full()) return true;
  return ForEachElement(ctx, progress, [&](std::size_t i) { CheckWidth(ctx, i, true, out); });
}

void ChangedCopperWidth(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out) {
  if (!ctx.Rules.IsOn(TDrcRule::TrackMin)) return;
  // Only the changed elements are checked, stopping once the context is full.
  for (std::size_t k = 0; k < scope.Changed.size() && !ctx.Full(); ++k) CheckWidth(ctx, scope.Changed[k], true, out);
}

bool RunSilkWidth(TDrcContext& ctx, TDrcProgress* progress, std::vector<TFound>& out) {
  if (!ctx.Rules.IsOn(TDrcRule::SilkMin) || ctx.Full()) return true;
  return ForEachElement(ctx, progress, [&](std::size_t i) { CheckWidth(ctx, i, false, out); });
}

void ChangedSilkWidth(TDrcContext& ctx, const TChangedScope& scope, std::vector<TFound>& out) {
  if (!ctx.Rules.IsOn(TDrcRule::SilkMin)) return;
  for (std::size_t k = 0; k < scope.Changed.size() && !ctx.Full(); ++k) CheckWidth(ctx, scope.Changed[k], false, out);
}

}  // namespace corvane::drc
