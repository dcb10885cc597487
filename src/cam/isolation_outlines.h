#pragma once
// Isolation milling outlines: the boundary of the union of the copper shapes
// of one copper layer, traced as closed outlines in world units, for the
// milling machine to cut the copper apart into its islands.
//
// The computation runs in five steps (shown by the progress window):
//   1. "Create segments": every taking-part element becomes closed polygons
//      with whole world-unit vertices, all running clockwise;
//   2.-4. the boundary of the union of those polygons on the x100 grid;
//   5. "Optimize outlines": every outline is classified by a probe point
//      against the real copper shapes, and loops that run inside copper
//      (or inside no copper on both sides) are removed.
//
// The union of steps 2-4 is exact (Clipper, non-zero rule, strictly simple
// output), so every contour it gives is closed: there are no unclosed traces.
// Outlines have no length limit: the probe search and the inside test work
// on outlines of any length (the inside test looks only at the edges of the
// point's horizontal band).
//
// Outlines run with the copper on their left: outer contours
// counter-clockwise, holes clockwise (Y-up). Each starts at its lowest point
// (the leftmost of those), and the outlines come in the order of that point
// (y, then x; then point count, then points), so the result depends only on
// the shapes, not on the list order of the elements.

#include <cstdint>
#include <vector>

#include "core/board.h"
#include "core/float_point.h"
#include "geom/int_point.h"

namespace corvane {

inline constexpr const char* kIsolationCaption = "Isolation milling";
inline constexpr const char* kIsolationGroundPlaneIgnored =
    "The automatic ground plane on the selected layer will be ignored.";
inline constexpr const char* kIsolationNothingToMill = "There are no milling-elements on the selected layer.";

// The options of the isolation dialog that decide the outlines.
struct TIsolationOptions {
  int Layer = 1;                  // copper layer 1, 3, 5 or 6
  int32_t MillingWidth = 0;       // w, world units: rnd(mm x 100) with "Include", else 0
  bool TextSingle = false;        // unselected texts milled once along their strokes
  bool MarkedTextSingle = false;  // selected texts likewise
  bool SelectedOnly = false;      // "Selected elements only"
};

// One outline: a closed list of points in world units (the first point is not
// repeated at the end).
using TIsolationOutline = std::vector<TFloatPoint>;

// The five steps of the computation.
enum class TIsolationStep { Segments, Vectors, VectorList, Outlines, Optimize };

// Receives the progress of a computation. Step starts a step whose work
// counts up to max; Position reports the work done so far in that step.
class TIsolationProgress {
 public:
  virtual ~TIsolationProgress() = default;
  virtual void Step(TIsolationStep step, int64_t max) = 0;
  virtual void Position(int64_t position) = 0;
};

// The text is milled as a single line by its selection state and the two
// text options.
bool MilledAsSingleLine(const TObjekt& text, const TIsolationOptions& options);

// The automatic ground plane of the chosen layer is on.
bool IsolationGroundPlaneOn(const TPlatine& board, const TIsolationOptions& options);

// Something to mill: an element (only selected ones with SelectedOnly) on the
// layer that is no keep-out, has clearance when the layer's ground plane is
// on, and is a text milled as outline, a pad whose outer and drill radius
// differ, or any other kind.
bool HasMillingElements(const TPlatine& board, const TIsolationOptions& options);

// The texts of the layer milled as single lines, in list order (the option
// "Selected elements only" plays no part here).
std::vector<const TObjekt*> SingleLineTexts(const TPlatine& board, const TIsolationOptions& options);

// Step 1 for one element as it lies (already grown): its closed polygons,
// whole world units, each running clockwise (interior on the right in the
// Y-up world frame). Elements that are not milled give none.
std::vector<std::vector<TIntPoint>> ElementPolygons(const TObjekt& element);

// The outlines of the chosen layer of the board as it lies (the caller moves
// the elements to the origin first when that option is on). The board is not
// changed: the milling width grows copies. The layer's ground plane plays no
// part. progress may be null.
std::vector<TIsolationOutline> ComputeIsolationOutlines(const TPlatine& board, const TIsolationOptions& options,
                                                        TIsolationProgress* progress = nullptr);

}  // namespace corvane
