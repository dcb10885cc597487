/*
 * Chooses which board elements take part in isolation milling of a layer and turns them into
 * closed outlines. ComputeIsolationOutlines grows selected elements by the milling width on copies
 * and collects their polygons. It unites these, drops loops inside copper through TCopperTest, and
 * converts the integer points to float. HasMillingElements and SingleLineTexts share the same
 * selection and single-line-text rules. They decide whether anything is to be milled and which
 * texts are milled as strokes.
 */
#include "cam/isolation_outlines.h"

#include <deque>

#include "cam/isolation_polygons.h"
#include "cam/isolation_probe.h"
#include "cam/isolation_union.h"
#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/units.h"
#include "geom/grow_shrink.h"

namespace corvane {

namespace {

bool InSelection(const TObjekt& e, const TIsolationOptions& options) {
  // With SelectedOnly off every element counts; otherwise only marked ones do.
  return !options.SelectedOnly || e.Markiert != 0;
}

bool IsSingleLineText(const TObjekt& e, const TIsolationOptions& options) {
  return e.Typ == otText && MilledAsSingleLine(e, options);
}

}  // namespace

bool MilledAsSingleLine(const TObjekt& text, const TIsolationOptions& options) {
  if (text.Typ != otText) return false;
  // Marked texts follow MarkedTextSingle, all others TextSingle.
  return text.Markiert != 0 ? options.MarkedTextSingle : options.TextSingle;
}

bool IsolationGroundPlaneOn(const TPlatine& board, const TIsolationOptions& options) {
  return board.Kopf.LayerState().GroundPlaneOn(options.Layer);
}

bool HasMillingElements(const TPlatine& board, const TIsolationOptions& options) {
  // The result is true at the first element that yields area. With the ground plane on, only
  // elements whose Freistanz is non-zero count. A pad whose outer radius equals its drill radius
  // yields nothing.
  const bool plane = IsolationGroundPlaneOn(board, options);
  for (const TObjekt& e : board.Elemente) {
    if (!InSelection(e, options) || !OnLayer(e, options.Layer) || e.Sperrflaeche != 0) continue;
    if (plane && e.Freistanz == 0) continue;
    if (e.Typ == otText) {
      if (!MilledAsSingleLine(e, options)) return true;
    } else if (e.Typ == otLoetauge) {
      if (PadOuterRadius(e) != PadDrillRadius(e)) return true;
    } else {
      return true;
    }
  }
  return false;
}

std::vector<const TObjekt*> SingleLineTexts(const TPlatine& board, const TIsolationOptions& options) {
  std::vector<const TObjekt*> texts;
  for (const TObjekt& e : board.Elemente)
    if (e.Typ == otText && e.Layer == options.Layer && MilledAsSingleLine(e, options)) texts.push_back(&e);
  return texts;
}

std::vector<TIsolationOutline> ComputeIsolationOutlines(const TPlatine& board, const TIsolationOptions& options,
                                                        TIsolationProgress* progress) {
  const int layer = options.Layer;
  const int32_t w = options.MillingWidth;

  // The elements on the layer as the computation sees them: the members of
  // E grown by w (copies; the board stays as it is), the others as they lie.
  std::deque<TObjekt> grown;
  std::vector<const TObjekt*> takingPart;  // Step 1
  std::vector<const TObjekt*> copper;      // the copper test of Step 5
  for (const TObjekt& e : board.Elemente) {
    if (!OnLayer(e, layer)) continue;
    const bool inE = InSelection(e, options);
    const TObjekt* use = &e;
    if (inE && w != 0) {
      TObjekt& copy = grown.emplace_back(e);
      // The copy drops the regions taken from the ungrown element before it is grown.
      copy.Region.reset();
      copy.DrcRegion.reset();
      GrowElement(copy, w);
      use = &copy;
    }
    // Keep-outs and single-line texts take part in neither the copper test nor the union.
    if (e.Sperrflaeche != 0 || IsSingleLineText(e, options)) continue;
    copper.push_back(use);
    // A bare hole before growing takes no part.
    const bool bareHole = e.Typ == otLoetauge && Rnd(PadOuterRadius(*use)) - Rnd(w / 2.0) == Rnd(PadDrillRadius(*use));
    if (inE && !bareHole) takingPart.push_back(use);
  }

  // Step 1: the element polygons.
  if (progress) progress->Step(TIsolationStep::Segments, static_cast<int64_t>(takingPart.size()));
  std::vector<TIsolationPolygon> polygons;
  int64_t done = 0;
  for (const TObjekt* e : takingPart) {
    for (TIsolationPolygon& p : ElementPolygons(*e)) polygons.push_back(std::move(p));
    if (progress) progress->Position(++done);
  }

  // Steps 2 to 4: the boundary of their union.
  std::vector<TIsolationPolygon> outlines = UnionOutlines(polygons, progress);
  // The polygons are released before Step 5 to free their memory.
  polygons.clear();
  polygons.shrink_to_fit();

  // Step 5: loops inside copper (or inside nothing) go.
  TCopperTest copperTest(std::move(copper));
  outlines = OptimizeOutlines(std::move(outlines), copperTest, progress);

  std::vector<TIsolationOutline> result;
  result.reserve(outlines.size());
  for (const TIsolationPolygon& o : outlines) {
    TIsolationOutline out;
    out.reserve(o.size());
    // Integer points become float for the writers and for mirroring.
    for (TIntPoint p : o) out.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    result.push_back(std::move(out));
  }
  return result;
}

}  // namespace corvane
