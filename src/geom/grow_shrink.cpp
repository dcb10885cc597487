/*
 * Grows or shrinks an element by an amount a. Shrinking negates a in 64 bits, so the int32 minimum
 * does not overflow. Widths change by a, while radii change by a/2, so each side of the outline
 * moves by a/2.
 */
#include "geom/grow_shrink.h"

#include <algorithm>
#include <limits>

#include "core/element_fields.h"
#include "geom/pad_geometry.h"
#include "geom/smd_geometry.h"

namespace corvane {

namespace {

// Adds in 64 bits and clamps to the int32 range; for example, v INT32_MAX with a 1 stays
// INT32_MAX.
int32_t SaturatedAdd(int32_t v, int64_t a) {
  return static_cast<int32_t>(std::clamp<int64_t>(v + a, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void Change(TObjekt& e, int64_t a) {
  if (a == 0) return;
  const double half = static_cast<double>(a) / 2.0;
  switch (e.Typ) {
    case otLoetauge:
      PadOuterRadius(e) = static_cast<float>(PadOuterRadius(e) + half);
      RebuildPadPoints(e);
      break;
    case otLeiterbahn:
    case otFlaeche:
      LineWidth(e) = SaturatedAdd(LineWidth(e), a);
      break;
    case otKreis:
      RingOuterRadius(e) = static_cast<float>(RingOuterRadius(e) + half);
      // The outer radius moves out by a/2 and the inner radius moves in by a/2, so the ring width
      // changes by a.
      RingInnerRadius(e) = static_cast<float>(RingInnerRadius(e) - half);
      break;
    case otText:
      for (TObjekt& s : e.Striche) LineWidth(s) = SaturatedAdd(LineWidth(s), a);
      break;
    case otSmdPad:
      // A side never becomes negative (ResizeSmd reads a negative side as "keep").
      ResizeSmd(e, std::max(0.0, SmdWidth(e) + static_cast<double>(a)),
                std::max(0.0, SmdHeight(e) + static_cast<double>(a)));
      break;
    default:
      break;
  }
}

}  // namespace

void GrowElement(TObjekt& e, int32_t a) { Change(e, a); }

void ShrinkElement(TObjekt& e, int32_t a) { Change(e, -static_cast<int64_t>(a)); }

}  // namespace corvane
