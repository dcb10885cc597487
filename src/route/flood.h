#pragma once
// Connectivity of copper: which elements a continuity test from one element
// reaches through touching copper of compatible layers and through the
// automatic ground plane.
//
// A TFloodSession works on a board that does not change while it lives. It
// caches outline regions and builds the ground-plane mask of a copper layer
// at most once, on first need, so one session serves many floods (the
// removal of rubber bands floods once per pad).

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/board.h"
#include "core/layers.h"
#include "core/objekt.h"
#include "geom/area.h"
#include "geom/element_index.h"
#include "geom/int_point.h"

namespace corvane {

// One pixel of a ground-plane mask covers this many world units squared.
inline constexpr int32_t kPlaneMaskUnit = 10;

// The ground plane of one copper layer as drawn, one pixel per 10 x 10 world
// units, black outside the board, with its white pixels labelled by
// connected area. Neighbourhood rule: 4-connected (pixels sharing an edge);
// copper meeting only at a corner pixel is not joined, so a diagonal hairline
// through a clearance gap never bridges two islands.
// A rectangle of mask pixels: columns x..x+width-1, rows y..y+height-1.
struct TMaskWindow {
  int32_t x = 0, y = 0, width = 0, height = 0;
};

class TPlaneMask {
 public:
  TPlaneMask(const TPlatine& board, int layer);
  // Only the pixels of `window` (clipped to the board), each as in the
  // whole-board mask; the labels tell the connected areas within the window
  // alone. `candidates` are the board's elements that may reach the window
  // (any superset, in list order), so that the others need no look.
  TPlaneMask(const TPlatine& board, int layer, TMaskWindow window, const std::vector<const TObjekt*>& candidates);
  // The pixels held: the whole board, or the window as clipped. Label and
  // LabelAt take board pixels; outside what is held they give 0.
  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool White(int32_t px, int32_t py) const { return Label(px, py) != 0; }
  // Area label of a pixel, 0 for black or outside the mask.
  int32_t Label(int32_t px, int32_t py) const;
  // Area label of the pixel holding a world point.
  int32_t LabelAt(double wx, double wy) const;

 private:
  struct Run {
    int32_t x0, x1;  // white pixels x0..x1 of one row
    int32_t label;
  };
  void Build(const TPlatine& board, int layer, TMaskWindow window, const std::vector<const TObjekt*>& candidates);

  int32_t left_ = 0;
  int32_t top_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<Run> runs_;         // row by row, left to right
  std::vector<int32_t> rowStart_; // first run of each row, and the end
  
};

class TFloodSession {
 public:
  // `planes` says which layers carry the ground plane (MasseAn); the index
  // must be able to answer for board.Elemente as it is.
  TFloodSession(const TPlatine& board, const TLayerState& planes, TElementIndex& index);
  ~TFloodSession();

  // The elements connected to `start`, as flags per list position (start
  // included). A start that is not on the board gives all zeros.
  std::vector<uint8_t> Flood(ObjRef start);
  std::vector<uint8_t> FloodFrom(std::size_t start);

  // While the design rule check builds its nets: candidates with a
  // non-empty DrcTreffer list are skipped.
  void SetSkipDrcHits(bool skip) { skipDrcHits_ = skip; }

  // --- the single steps, public for the list-order scan of the tests ---
  // Step 2 for current element e and candidate c (list positions): c is not
  // a keep-out, is layer-compatible with e, their bounds meet and their
  // outline regions intersect.
  bool Touches(std::size_t e, std::size_t c);
  // Whether e takes part in the ground plane at all (not a keep-out, and
  // clearance 0 or a thermal pad).
  bool PlaneMember(std::size_t e) const;
  // The copper layers (1, 3, 5, 6) e lies on whose plane is on.
  std::vector<int> PlaneLayers(std::size_t e) const;
  // Both in the same white area of layer's mask (reference points).
  bool SamePlaneArea(int layer, std::size_t e, std::size_t c);
  bool Skipped(std::size_t c) const;
  // The area label of e's reference point in layer's mask (0: none); builds
  // the mask on first need.
  int32_t PlaneLabel(int layer, std::size_t e);
  // The bounds of e with the spokes of a thermal pad, as the step takes them.
  const TIntRect& Bounds(std::size_t e);
  // Drops e's cached outline regions (they are made again when asked for).
  void Forget(std::size_t e);
  // How many masks were built so far (each layer at most once).
  int MaskBuilds() const { return maskBuilds_; }
  const ElementList& List() const { return list_; }

 private:
  const Area& RegionFor(std::size_t e, bool spokes);
  // The outline regions of e and c (with spokes where they count) intersect.
  bool RegionsMeet(std::size_t e, std::size_t c);
  bool SpokesFor(const TObjekt& e, const TObjekt& partner) const;
  TPlaneMask& Mask(int layer);

  const TPlatine& board_;
  const ElementList& list_;
  TLayerState planes_;
  TElementIndex& index_;
  bool skipDrcHits_ = false;
  int maskBuilds_ = 0;
  // Bounds with every thermal pad's spokes, computed on first need.
  std::vector<TIntRect> bounds_;
  std::vector<uint8_t> boundsKnown_;
  // Cached regions, without and with spokes.
  std::vector<std::unique_ptr<Area>> regions_[2];
  std::array<std::unique_ptr<TPlaneMask>, kLayerCount> masks_;
  // Per layer: the plane members of the layer grouped by mask area.
  std::array<std::unordered_map<int32_t, std::vector<std::size_t>>, kLayerCount> areaMembers_;
  std::array<std::vector<int32_t>, kLayerCount> labelOf_;
};

}  // namespace corvane
