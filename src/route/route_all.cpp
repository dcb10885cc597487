/*
 * Routes the rubber-band connections between pads on a square cell grid and returns the tracks and
 * vias it finds. RouteAllPairs collects the pad pairs; TRouter floods the board into copper
 * components, records per layer and cell which owners' existing copper lies near, then routes the
 * connections shortest first with a weighted A* search over (layer, cell, direction) states. A
 * placed route claims cells and unites its two components in a union-find, and that union decides
 * which owners a later search may pass. Rip-up passes remove the nets blocking a failed
 * connection, retry, and restore a snapshot unless more connections end up joined.
 */
#include "route/route_all.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <queue>
#include <set>
#include <vector>

#include "core/element_fields.h"
#include "core/element_ops.h"
#include "geom/area.h"
#include "geom/element_create.h"
#include "geom/element_index.h"
#include "geom/element_points.h"
#include "geom/element_region.h"
#include "route/autoroute.h"
#include "route/flood.h"
#include "route/route_grid.h"

namespace corvane {

// Each unordered pair of pads linked by a rubber band comes out once, even when both pads list the
// band; with selectedOnly both pads must be marked. Bands to a missing element, to the pad itself
// or to a non-pad are dropped.
std::vector<TRoutePair> RouteAllPairs(const ElementList& list, bool selectedOnly) {
  std::vector<TRoutePair> pairs;
  std::set<TRoutePair> seen;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const TObjekt& e = list[i];
    if (!IsAnyPad(e) || (selectedOnly && !e.Markiert)) continue;
    for (ObjRef ref : e.Luftlinien) {
      const long j = list.IndexOf(ref);
      if (j < 0 || static_cast<std::size_t>(j) == i) continue;
      const TObjekt& partner = list[static_cast<std::size_t>(j)];
      if (!IsAnyPad(partner) || (selectedOnly && !partner.Markiert)) continue;
      // The pair is ordered by list position, the lower one first; the set is keyed on the sorted
      // refs so the order does not matter for duplicates.
      TRoutePair p = static_cast<std::size_t>(j) < i ? TRoutePair{ref, e.Id()} : TRoutePair{e.Id(), ref};
      const TRoutePair key{std::min(p.first, p.second), std::max(p.first, p.second)};
      if (seen.insert(key).second) pairs.push_back(p);
    }
  }
  return pairs;
}

namespace {

constexpr int32_t kNone = -1;  // no owner
constexpr int32_t kAll = -2;   // blocked for every net
constexpr int32_t kInf = std::numeric_limits<int32_t>::max();

// Step costs in tenths of a cell.
constexpr int32_t kOrthogonal = 10, kDiagonal = 14;
// A 45 degree turn adds 3 tenths and a 90 degree turn a whole cell; Search never takes a turn
// sharper than 90 degrees.
constexpr int32_t kTurn45 = 3, kTurn90 = 10;
// A layer change costs as much as eight straight steps.
constexpr int32_t kViaCost = 80;
// Extra cost of a cell another net holds, in the search for blockers.
constexpr int32_t kForeignCost = 40;

// Direction d: 0 east, 1 south-east, 2 south, ... 7 north-east (j grows southwards).
constexpr int kDi[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kDj[8] = {0, 1, 1, 1, 0, -1, -1, -1};
// Direction index 8 marks a state with no incoming step (a start or the far side of a via), so
// each cell has nine search states.
constexpr int kStart = 8;  // no direction yet

// At most two owners of a cell; a third makes it blocked for all.
struct TOwners {
  // Add example: from {kNone, kNone}, Add(5) gives a = 5, Add(7) gives b = 7, and Add(9) then sets
  // a = kAll; a repeated owner changes nothing, and once a is kAll it stays so.
  int32_t a = kNone, b = kNone;
  void Add(int32_t o) {
    if (a == kAll || o == a || o == b) return;
    if (o == kAll) a = kAll;
    else if (a == kNone) a = o;
    else if (b == kNone) b = o;
    else a = kAll;
  }
};

// Union-find over component ids with path halving; Unite hangs the larger root under the smaller,
// so each root is the lowest id of its set.
class TUnionFind {
 public:
  void Reset(std::size_t n) {
    parent_.resize(n);
    for (std::size_t i = 0; i < n; ++i) parent_[i] = static_cast<int32_t>(i);
  }
  int32_t Find(int32_t x) {
    while (parent_[static_cast<std::size_t>(x)] != x) {
      int32_t& p = parent_[static_cast<std::size_t>(x)];
      p = parent_[static_cast<std::size_t>(p)];
      x = p;
    }
    return x;
  }
  void Unite(int32_t x, int32_t y) {
    x = Find(x);
    y = Find(y);
    if (x != y) parent_[static_cast<std::size_t>(std::max(x, y))] = std::min(x, y);
  }

 private:
  std::vector<int32_t> parent_;
};

// Copper (or a drill hole) that is there before the run.
struct TStaticPart {
  Area Region;  // world units
  // The component of the copper, or kAll for a drill hole that no route may cross.
  int32_t Owner;
};

// A cell where a route may leave a pad: the stub from the pad's centre to the
// cell's centre lies inside the pad (Inside) or not.
struct TPadEnd {
  // Cost is the pad centre to cell centre distance in tenths of a cell, added to the search
  // distance at a start.
  int Layer = 0;  // index into the routing layers
  int Cell = 0;
  int32_t Cost = 0;
  bool Inside = false;
};

// Net is the union-find root of A's component after uniting the components of every connection, so
// all connections of one group of pads share it.
struct TConnection {
  std::size_t A = 0, B = 0;  // list positions
  ObjRef RefA = kNoRef, RefB = kNoRef;
  double Distance = 0;
  int32_t Net = 0;
};

struct TClaim {
  uint8_t Layer;
  int32_t Cell;
};

struct TRouteRecord {
  // Owner is the component id itself, not its root; it is what Claim writes into the claimed
  // cells.
  int32_t Owner = 0;  // component of pad A
  int32_t Net = 0;
  // Every cell the route holds on each layer: the path cells, the side cells of diagonal steps,
  // the neighbourhood of each via and the 3 x 3 block around a stub that leaves its pad.
  std::vector<TClaim> Claims;
  TRoutedConnection Out;
};

class TRouter {
 public:
  // The cell size follows from track width and clearance; routing uses both outer copper layers,
  // or only the active layer when it is copper, else none. Vias need two layers, and an unusable
  // grid clears the layers so that Run routes nothing.
  TRouter(const TPlatine& board, const TLayerState& state, const TRouteAllParams& params)
      : board_(board),
        list_(board.Elemente),
        state_(state),
        p_(params),
        s_(RouteCellSize(params.Width, params.Clearance)),
        grid_(board.Kopf.Breite, board.Kopf.Hoehe, s_) {
    if (p_.Layers == TRouteLayers::Both) {
      layers_ = {lyC1, lyC2};
    } else if (IsCopperLayer(p_.ActiveLayer)) {
      layers_ = {p_.ActiveLayer};
    }
    vias_ = p_.Vias && layers_.size() == 2;
    columns_ = grid_.IMax() + 1;
    rows_ = grid_.JMax() + 1;
    if (!grid_.Usable()) layers_.clear();
  }

  TRouteAllResult Run(const TRouteAllProgress& progress);

 private:
  // Cells are numbered row by row: with 100 columns, cell (3, 2) is 203, and CellI/CellJ give 3
  // and 2 back.
  int CellIndex(int i, int j) const { return j * columns_ + i; }
  int CellI(int c) const { return c % columns_; }
  int CellJ(int c) const { return c / columns_; }
  // The outer ring of cells is never part of a route, so the one-cell neighbourhoods taken around
  // route and pad-end cells stay on the grid.
  bool Interior(int i, int j) const { return i >= 1 && j >= 1 && i < columns_ - 1 && j < rows_ - 1; }
  TFloatPoint CentreOf(int c) const {
    const TIntPoint p = grid_.CellCentre(CellI(c), CellJ(c));
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
  }
  // Per-layer arrays are laid out layer after layer, each of columns x rows cells; layer is an
  // index into layers_.
  std::size_t Slot(int layer, int cell) const {
    return static_cast<std::size_t>(layer) * static_cast<std::size_t>(columns_) * rows_ + static_cast<std::size_t>(cell);
  }

  void FindComponents();
  void MarkStatic();
  void MarkPart(const TStaticPart& part, std::size_t index, int layer);
  std::vector<TPadEnd> PadEnds(std::size_t pad);

  // 0 free for the route, 1 held by another net's route only, 2 blocked.
  int Block(int layer, int cell) const;
  int ClaimBlock(int layer, int cell) const;
  int ViaBlock(int cell) const;
  // kNone is free and kAll never; any other owner passes only when its component is already joined
  // to pad A or pad B of the connection being routed, as set by TryRoute.
  bool AllowedOwner(int32_t o) const {
    if (o == kNone) return true;
    if (o == kAll) return false;
    const int32_t r = uf_.Find(o);
    return r == rootA_ || r == rootB_;
  }

  std::optional<TRouteRecord> TryRoute(std::size_t k, bool ripMode, std::set<int32_t>* crossed);
  // The search on the window; `clipped` tells whether the window's edge
  // stopped it somewhere (else a larger window finds nothing more).
  bool Search(const std::vector<TPadEnd>& starts, const std::vector<TPadEnd>& targets, bool ripMode,
              const TCellRect& window, std::vector<std::pair<int, int>>& path, bool& clipped);
  std::optional<TRouteRecord> Build(std::size_t k, const std::vector<std::pair<int, int>>& path,
                                    const TPadEnd& start, const TPadEnd& target);
  bool Verify(const TObjekt& probe, const std::vector<int>& layers);
  void Claim(const TRouteRecord& r);
  void Unclaim(const TRouteRecord& r);
  void RebuildUnion();
  bool Joined(std::size_t k) {
    return uf_.Find(comp_[conns_[k].A]) == uf_.Find(comp_[conns_[k].B]);
  }
  int JoinedCount() {
    int n = 0;
    for (std::size_t k = 0; k < conns_.size(); ++k) n += Joined(k) ? 1 : 0;
    return n;
  }
  void Restore(std::vector<std::optional<TRouteRecord>> snapshot);
  void Place(std::size_t k, TRouteRecord r) {
    Claim(r);
    uf_.Unite(comp_[conns_[k].A], comp_[conns_[k].B]);
    routes_[k] = std::move(r);
  }

  const TPlatine& board_;
  const ElementList& list_;
  TLayerState state_;
  TRouteAllParams p_;
  int32_t s_;
  TRouteGrid grid_;
  std::vector<int> layers_;
  bool vias_ = false;
  int columns_ = 0, rows_ = 0;
  int viaRadius_ = 0;  // cells around a via held by it

  std::vector<int32_t> comp_;  // per list position
  int32_t compCount_ = 0;
  // Find compresses paths, so it is mutable for the const block tests.
  mutable TUnionFind uf_;
  int32_t rootA_ = 0, rootB_ = 0;

  std::vector<TStaticPart> parts_;
  std::vector<TOwners> owners_;     // per layer and cell: track centres
  std::vector<TOwners> viaOwners_;  // per layer and cell: via centres
  std::vector<std::vector<uint32_t>> cellParts_;  // per layer and cell
  // claimOwner_ holds the owner of the route that claimed the cell last, claimCount_ how many
  // placed routes claim it; the owner goes back to kNone only when the count falls to zero.
  std::vector<int32_t> claimOwner_;
  std::vector<uint16_t> claimCount_;

  std::vector<std::vector<TPadEnd>> ends_;  // per list position, computed on need
  std::vector<uint8_t> endsKnown_;

  std::vector<TConnection> conns_;
  std::vector<std::optional<TRouteRecord>> routes_;

  // Search state, reused.
  std::vector<int32_t> dist_, parent_;
  // A part listed in several cells is checked once per Verify call: its entry equals the current
  // stamp once seen.
  std::vector<uint32_t> partSeen_;
  uint32_t partStamp_ = 0;
};

// Floods from every connection pad not yet in a component; each element the flood reaches and that
// has no component yet takes the new id. One flood session serves all floods, so its caches are
// built once.
void TRouter::FindComponents() {
  comp_.assign(list_.size(), kNone);
  TElementIndex index;
  TFloodSession session(board_, state_, index);
  for (const TConnection& c : conns_) {
    for (std::size_t pad : {c.A, c.B}) {
      if (comp_[pad] != kNone) continue;
      const std::vector<uint8_t> flags = session.FloodFrom(pad);
      const int32_t id = compCount_++;
      for (std::size_t i = 0; i < flags.size() && i < list_.size(); ++i)
        if (flags[i] && comp_[i] == kNone) comp_[i] = id;
      comp_[pad] = id;
    }
  }
  // Copper no connection reaches: an owner of its own, foreign to every route.
  for (int32_t& c : comp_)
    if (c == kNone) c = compCount_++;
}

// Lists the part in every cell near its box and marks its owner where a track centre (or via
// centre) in that cell would come within half the width (or via outer radius) plus clearance of
// it. Example: Width 20, Clearance 10, cell size 30 give half 15 and h = max(20, 15) + 2 = 22.
void TRouter::MarkPart(const TStaticPart& part, std::size_t index, int layer) {
  const TIntRect b = part.Region.Bounds();
  const int32_t half = s_ / 2;
  const int32_t h = std::max(p_.Width / 2 + p_.Clearance, half) + 2;
  const int32_t hv = p_.ViaOuter / 2 + p_.Clearance + 2;
  const int32_t reach = std::max(h, vias_ ? hv : 0);
  // Cell centres x = i*s + s/2, y = -(j*s + s/2).
  const int i0 = std::max(0, static_cast<int>(std::floor((double(b.left) - reach - half) / s_)));
  const int i1 = std::min(columns_ - 1, static_cast<int>(std::ceil((double(b.right) + reach - half) / s_)));
  const int j0 = std::max(0, static_cast<int>(std::floor((-double(b.bottom) - reach - half) / s_)));
  const int j1 = std::min(rows_ - 1, static_cast<int>(std::ceil((-double(b.top) + reach - half) / s_)));
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      const TIntPoint c = grid_.CellCentre(i, j);
      const std::size_t slot = Slot(layer, CellIndex(i, j));
      // Every cell near the part's box lists it for the exact check.
      cellParts_[slot].push_back(static_cast<uint32_t>(index));
      if (part.Region.TouchesRect({c.x - h, c.y - h, c.x + h, c.y + h})) owners_[slot].Add(part.Owner);
      if (vias_ && part.Region.TouchesRect({c.x - hv, c.y - hv, c.x + hv, c.y + hv}))
        viaOwners_[slot].Add(part.Owner);
    }
}

// Sizes all per-layer cell arrays, then turns each non-keep-out element into one part per routing
// layer it lies on, owned by its component. A drilled pad adds a kAll square around its hole on
// each routing layer it is not on.
void TRouter::MarkStatic() {
  const std::size_t slots = layers_.size() * static_cast<std::size_t>(columns_) * rows_;
  owners_.assign(slots, {});
  if (vias_) viaOwners_.assign(slots, {});
  cellParts_.assign(slots, {});
  claimOwner_.assign(slots, kNone);
  claimCount_.assign(slots, 0);
  for (std::size_t i = 0; i < list_.size(); ++i) {
    const TObjekt& e = list_[i];
    if (e.Sperrflaeche) continue;
    for (std::size_t l = 0; l < layers_.size(); ++l) {
      if (!OnLayer(e, layers_[l])) continue;
      Area region = ElementRegion(e, nullptr, true, state_);
      if (region.IsEmpty()) continue;
      parts_.push_back({std::move(region), comp_[i]});
      MarkPart(parts_.back(), parts_.size() - 1, static_cast<int>(l));
    }
    if (!IsPad(e) || PadDrillRadius(e) <= 0) continue;
    // A drill hole blocks every layer; only the pad's own copper may cover it.
    const TFloatPoint c = ElementCentre(e);
    const double r = PadDrillRadius(e);
    const Area hole = Area::FromRect(
        NormaliseRect({static_cast<int32_t>(std::floor(c.x - r)), static_cast<int32_t>(std::floor(c.y - r)),
                       static_cast<int32_t>(std::ceil(c.x + r)), static_cast<int32_t>(std::ceil(c.y + r))}));
    for (std::size_t l = 0; l < layers_.size(); ++l) {
      if (OnLayer(e, layers_[l])) continue;
      parts_.push_back({hole, kAll});
      MarkPart(parts_.back(), parts_.size() - 1, static_cast<int>(l));
    }
  }
  // partSeen_ must match parts_ in size before any Verify call.
  partSeen_.assign(parts_.size(), 0);
}

// Computed once per pad and returned by copy. On each routing layer a cell is an end when a square
// of half the track width around its centre lies wholly in the pad; when no cell qualifies, the
// cell under the pad centre is taken, if interior, with Inside false. Example: cell size 30,
// centre 45 units away gives cost 15.
std::vector<TPadEnd> TRouter::PadEnds(std::size_t pad) {
  if (endsKnown_[pad]) return ends_[pad];
  endsKnown_[pad] = 1;
  std::vector<TPadEnd>& ends = ends_[pad];
  const TObjekt& e = list_[pad];
  const TFloatPoint centre = ElementCentre(e);
  const Area region = ElementRegion(e, nullptr, true, state_);
  const TIntRect b = region.Bounds();
  const int32_t half = s_ / 2, r = std::max(1, p_.Width / 2);
  auto cost = [&](TIntPoint c) {
    return static_cast<int32_t>(std::lround(std::hypot(c.x - centre.x, c.y - centre.y) * 10.0 / s_));
  };
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    if (!OnLayer(e, layers_[l])) continue;
    const std::size_t first = ends.size();
    const int i0 = std::max(1, static_cast<int>(std::floor(double(b.left - half) / s_)));
    const int i1 = std::min(columns_ - 2, static_cast<int>(std::ceil(double(b.right - half) / s_)));
    const int j0 = std::max(1, static_cast<int>(std::floor((-double(b.bottom) - half) / s_)));
    const int j1 = std::min(rows_ - 2, static_cast<int>(std::ceil((-double(b.top) - half) / s_)));
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) {
        const TIntPoint c = grid_.CellCentre(i, j);
        if (region.ContainsRect({c.x - r, c.y - r, c.x + r, c.y + r}))
          ends.push_back({static_cast<int>(l), CellIndex(i, j), cost(c), true});
      }
    // A centre outside the grid (or not a number, in a damaged file) has no cell.
    const bool onGrid = std::isfinite(centre.x) && std::isfinite(centre.y) && centre.x >= 0 &&
                        centre.x <= double(columns_) * s_ && centre.y <= 0 && -centre.y <= double(rows_) * s_;
    if (ends.size() == first && onGrid) {
      const TCell c = grid_.CellOf(centre.x, centre.y);
      if (Interior(c.i, c.j))
        ends.push_back({static_cast<int>(l), CellIndex(c.i, c.j), cost(grid_.CellCentre(c.i, c.j)), false});
    }
  }
  return ends;
}

// A cell claimed by another net's route gives 1, not 2: routes can be ripped up, so rip mode may
// pass them and note whose they are.
int TRouter::ClaimBlock(int layer, int cell) const {
  const std::size_t slot = Slot(layer, cell);
  return claimCount_[slot] == 0 || AllowedOwner(claimOwner_[slot]) ? 0 : 1;
}

// Foreign static copper near the cell gives 2, a hard block; otherwise the claim decides.
int TRouter::Block(int layer, int cell) const {
  const TOwners& o = owners_[Slot(layer, cell)];
  if (!AllowedOwner(o.a) || !AllowedOwner(o.b)) return 2;
  return ClaimBlock(layer, cell);
}

// 2 if a via here would come near foreign static copper on any routing layer; else the worst claim
// within viaRadius_ cells on every layer, the block a placed via claims.
int TRouter::ViaBlock(int cell) const {
  const int ci = CellI(cell), cj = CellJ(cell);
  int worst = 0;
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    const TOwners& o = viaOwners_[Slot(l, cell)];
    if (!AllowedOwner(o.a) || !AllowedOwner(o.b)) return 2;
    for (int j = std::max(0, cj - viaRadius_); j <= std::min(rows_ - 1, cj + viaRadius_); ++j)
      for (int i = std::max(0, ci - viaRadius_); i <= std::min(columns_ - 1, ci + viaRadius_); ++i)
        worst = std::max(worst, ClaimBlock(l, CellIndex(i, j)));
  }
  return worst;
}

// A* over states (layer, window cell, incoming direction), nine per cell; parent_ holds each
// state's predecessor and -1 at a start. A normal search (limit 0) enters only free cells; rip
// mode (limit 1) may pass other nets' claimed cells at kForeignCost each, which lets TryRoute
// learn who blocks the way.
bool TRouter::Search(const std::vector<TPadEnd>& starts, const std::vector<TPadEnd>& targets, bool ripMode,
                     const TCellRect& w, std::vector<std::pair<int, int>>& path, bool& clipped) {
  const int limit = ripMode ? 1 : 0;
  clipped = false;
  const int ww = w.right - w.left + 1, wh = w.bottom - w.top + 1;
  const std::size_t cells = static_cast<std::size_t>(ww) * wh;
  const std::size_t states = layers_.size() * cells * 9;
  dist_.assign(states, kInf);
  parent_.assign(states, -1);
  auto local = [&](int cell) {
    return static_cast<std::size_t>(CellJ(cell) - w.top) * ww + static_cast<std::size_t>(CellI(cell) - w.left);
  };
  auto inside = [&](int i, int j) { return i >= w.left && i <= w.right && j >= w.top && j <= w.bottom; };
  auto state = [&](int layer, std::size_t loc, int dir) {
    return (static_cast<std::size_t>(layer) * cells + loc) * 9 + static_cast<std::size_t>(dir);
  };
  // ViaBlock per local cell, computed on first need.
  std::vector<int8_t> viaCache(vias_ ? cells : 0, -1);
  // Targets per local cell and layer; the heuristic aims at their middle.
  std::vector<int8_t> isTarget(layers_.size() * cells, 0);
  // The targets' mean cell is the heuristic's aim; an empty list leaves it at cell (0, 0).
  double ti = 0, tj = 0;
  for (const TPadEnd& t : targets) {
    ti += CellI(t.Cell);
    tj += CellJ(t.Cell);
  }
  ti /= std::max<std::size_t>(1, targets.size());
  tj /= std::max<std::size_t>(1, targets.size());
  auto heuristic = [&](int cell) {
    const double di = std::abs(CellI(cell) - ti), dj = std::abs(CellJ(cell) - tj);
    // Weighted above the true distance: the search runs straight at the
    // target and gives up little length for it.
    const double h = (10.0 * std::max(di, dj) + 4.0 * std::min(di, dj) - 14.0) * 1.5;
    return static_cast<int32_t>(std::max(0.0, h));
  };
  // An end cell is usable when within the limit; a stub outside its pad also needs its 3 x 3 block
  // within the limit, as Build claims that block.
  auto stubFree = [&](const TPadEnd& e) {
    if (Block(e.Layer, e.Cell) > limit) return false;
    if (e.Inside) return true;
    // A stub outside its pad holds the cells around it.
    for (int dj = -1; dj <= 1; ++dj)
      for (int di = -1; di <= 1; ++di)
        if (ClaimBlock(e.Layer, CellIndex(CellI(e.Cell) + di, CellJ(e.Cell) + dj)) > limit) return false;
    return true;
  };
  for (const TPadEnd& t : targets)
    if (inside(CellI(t.Cell), CellJ(t.Cell)) && stubFree(t))
      isTarget[static_cast<std::size_t>(t.Layer) * cells + local(t.Cell)] = 1;

  using TKey = std::pair<int32_t, std::size_t>;
  std::priority_queue<TKey, std::vector<TKey>, std::greater<>> open;
  for (const TPadEnd& st : starts) {
    if (!inside(CellI(st.Cell), CellJ(st.Cell)) || !stubFree(st)) continue;
    // A start begins with its stub cost, plus kForeignCost when its cell is held by another net's
    // route.
    const int32_t d = st.Cost + (Block(st.Layer, st.Cell) == 1 ? kForeignCost : 0);
    const std::size_t sidx = state(st.Layer, local(st.Cell), kStart);
    if (d < dist_[sidx]) {
      dist_[sidx] = d;
      open.push({d + heuristic(st.Cell), sidx});
    }
  }
  const int nl = static_cast<int>(layers_.size());
  while (!open.empty()) {
    const auto [f, sidx] = open.top();
    open.pop();
    const int dir = static_cast<int>(sidx % 9);
    const std::size_t loc = (sidx / 9) % cells;
    const int layer = static_cast<int>(sidx / 9 / cells);
    const int32_t d = dist_[sidx];
    const int ci = w.left + static_cast<int>(loc % ww), cj = w.top + static_cast<int>(loc / ww);
    const int cell = CellIndex(ci, cj);
    // Entries are never removed from the queue; one pushed before a shorter distance was found is
    // skipped here.
    if (f - heuristic(cell) > d) continue;  // stale entry
    // The first target state popped ends the search; the path is rebuilt through parent_ back to a
    // start and then reversed to run start to target.
    if (isTarget[static_cast<std::size_t>(layer) * cells + loc]) {
      path.clear();
      for (std::size_t at = sidx; at != static_cast<std::size_t>(-1);) {
        const std::size_t l2 = (at / 9) % cells;
        const int ly = static_cast<int>(at / 9 / cells);
        path.push_back({ly, CellIndex(w.left + static_cast<int>(l2 % ww), w.top + static_cast<int>(l2 / ww))});
        const int32_t p = parent_[at];
        at = p < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(p);
      }
      std::reverse(path.begin(), path.end());
      return true;
    }
    auto relax = [&](std::size_t next, int32_t nd, int nextCell) {
      if (nd < dist_[next]) {
        dist_[next] = nd;
        parent_[next] = static_cast<int32_t>(sidx);
        open.push({nd + heuristic(nextCell), next});
      }
    };
    // Turns count in eighths around the compass, so directions 7 and 1 differ by a 90 degree turn
    // of 2; a state with no direction may step anywhere at no turn cost.
    for (int nd = 0; nd < 8; ++nd) {
      int turn = 0;
      if (dir != kStart) {
        const int diff = std::abs(nd - dir);
        turn = std::min(diff, 8 - diff);
        if (turn > 2) continue;
      }
      const int ni = ci + kDi[nd], nj = cj + kDj[nd];
      // Leaving the interior is simply not allowed; leaving the window sets clipped so that
      // TryRoute may retry on the whole grid.
      if (!Interior(ni, nj)) continue;
      if (!inside(ni, nj)) {
        clipped = true;
        continue;
      }
      const int next = CellIndex(ni, nj);
      int worst = Block(layer, next);
      if (worst > limit) continue;
      if (nd % 2 == 1) {
        // No corner cutting: both cells beside a diagonal step are free too.
        worst = std::max({worst, Block(layer, CellIndex(ci + kDi[nd], cj)), Block(layer, CellIndex(ci, cj + kDj[nd]))});
        if (worst > limit) continue;
      }
      // Example: a diagonal step after a 45 degree turn into a foreign-claimed cell costs 14 + 3 +
      // 40 = 57.
      const int32_t cost = (nd % 2 ? kDiagonal : kOrthogonal) + (turn == 1 ? kTurn45 : turn == 2 ? kTurn90 : 0) +
                           (worst == 1 ? kForeignCost : 0);
      relax(state(layer, local(next), nd), d + cost, next);
    }
    // A via is only tried after at least one step, and the state it leads to has no direction, so
    // two vias never follow each other and none sits on a start cell; the same cell on the other
    // layer must be within the limit too.
    if (vias_ && dir != kStart) {
      int8_t& cached = viaCache[loc];
      if (cached < 0) cached = static_cast<int8_t>(ViaBlock(cell));
      const int vb = cached;
      if (vb <= limit)
        for (int other = 0; other < nl; ++other) {
          if (other == layer || Block(other, cell) > limit) continue;
          relax(state(other, loc, kStart), d + kViaCost + (vb == 1 ? kForeignCost : 0), cell);
        }
    }
  }
  return false;
}

// Exact test of a probe outline against the static parts listed in the cells around its box, one
// extra cell each side, on the given layer indices. It fails when a part of an owner that
// AllowedOwner rejects intersects the probe.
bool TRouter::Verify(const TObjekt& probe, const std::vector<int>& layers) {
  const Area region = ElementRegion(probe, nullptr, true, state_);
  const TIntRect b = region.Bounds();
  const int32_t half = s_ / 2;
  const int i0 = std::max(0, static_cast<int>(std::floor(double(b.left - half) / s_)) - 1);
  const int i1 = std::min(columns_ - 1, static_cast<int>(std::ceil(double(b.right - half) / s_)) + 1);
  const int j0 = std::max(0, static_cast<int>(std::floor((-double(b.bottom) - half) / s_)) - 1);
  const int j1 = std::min(rows_ - 1, static_cast<int>(std::ceil((-double(b.top) - half) / s_)) + 1);
  // On stamp wrap-around every entry is cleared, so no old stamp can equal the new one.
  if (++partStamp_ == 0) {
    std::fill(partSeen_.begin(), partSeen_.end(), 0);
    partStamp_ = 1;
  }
  for (int l : layers)
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i)
        for (uint32_t k : cellParts_[Slot(l, CellIndex(i, j))]) {
          if (partSeen_[k] == partStamp_) continue;
          partSeen_[k] = partStamp_;
          const TStaticPart& part = parts_[k];
          if (!AllowedOwner(part.Owner) && part.Region.Intersects(region)) return false;
        }
  return true;
}

// Turns the path into one track per run of cells on a layer and a via at each layer change,
// collecting claims on the way. The first track starts at pad A's centre, the last ends at pad
// B's, and the others start at the previous via. A probe that fails Verify drops the whole route.
std::optional<TRouteRecord> TRouter::Build(std::size_t k, const std::vector<std::pair<int, int>>& path,
                                           const TPadEnd& start, const TPadEnd& target) {
  const TConnection& conn = conns_[k];
  TRouteRecord rec;
  rec.Owner = comp_[conn.A];
  rec.Net = conn.Net;
  rec.Out.A = conn.RefA;
  rec.Out.B = conn.RefB;
  const TFloatPoint ca = ElementCentre(list_[conn.A]), cb = ElementCentre(list_[conn.B]);
  auto claim = [&](int layer, int i, int j) {
    if (i >= 0 && j >= 0 && i < columns_ && j < rows_) rec.Claims.push_back({static_cast<uint8_t>(layer), CellIndex(i, j)});
  };
  auto claimBlock = [&](int layer, int cell, int radius) {
    for (int dj = -radius; dj <= radius; ++dj)
      for (int di = -radius; di <= radius; ++di) claim(layer, CellI(cell) + di, CellJ(cell) + dj);
  };
  if (!start.Inside) claimBlock(start.Layer, start.Cell, 1);
  if (!target.Inside) claimBlock(target.Layer, target.Cell, 1);
  // Split into layer pieces; a via where the layer changes.
  std::size_t from = 0;
  TFloatPoint pieceStart = ca;
  while (from < path.size()) {
    std::size_t to = from;
    while (to + 1 < path.size() && path[to + 1].first == path[from].first) ++to;
    const int layer = path[from].first;
    const bool last = to + 1 == path.size();
    std::vector<TFloatPoint> points{pieceStart};
    for (std::size_t q = from; q <= to; ++q) {
      const int cell = path[q].second;
      claim(layer, CellI(cell), CellJ(cell));
      // A diagonal step claims both cells beside it, the same cells Search required to be free.
      if (q > from) {
        const int prev = path[q - 1].second;
        const int di = CellI(cell) - CellI(prev), dj = CellJ(cell) - CellJ(prev);
        if (di != 0 && dj != 0) {
          claim(layer, CellI(prev) + di, CellJ(prev));
          claim(layer, CellI(prev), CellJ(prev) + dj);
        }
      }
      points.push_back(CentreOf(cell));
    }
    if (last) points.push_back(cb);
    // Drop repeated and collinear points.
    std::vector<TFloatPoint> corners;
    for (const TFloatPoint& pt : points) {
      if (!corners.empty() && corners.back().x == pt.x && corners.back().y == pt.y) continue;
      if (corners.size() >= 2) {
        const TFloatPoint& a = corners[corners.size() - 2];
        const TFloatPoint& m = corners.back();
        const double cross = (double(m.x) - a.x) * (double(pt.y) - m.y) - (double(m.y) - a.y) * (double(pt.x) - m.x);
        const double dot = (double(m.x) - a.x) * (double(pt.x) - m.x) + (double(m.y) - a.y) * (double(pt.y) - m.y);
        // Three points in a line with the same heading collapse into two: (0, 0), (30, 0), (60, 0)
        // leave (0, 0), (60, 0); a point that doubles back is kept.
        if (std::abs(cross) < 1e-3 && dot >= 0) corners.back() = pt;
        else corners.push_back(pt);
        continue;
      }
      corners.push_back(pt);
    }
    // A piece with a single point is doubled so the track has two points.
    if (corners.size() == 1) corners.push_back(corners.front());
    TObjekt track = CreateTrack(p_.Width, static_cast<uint8_t>(layers_[static_cast<std::size_t>(layer)]));
    track.Freistanz = p_.TrackClearance;
    track.Punkte = corners;
    track.Autoroute = 1;
    track.RouteStart = conn.RefA;
    track.RouteEnde = conn.RefB;
    // The probe is the track widened by twice the clearance plus 4, so that meeting static copper
    // means the clearance is broken.
    TObjekt probe = CreateTrack(p_.Width + 2 * p_.Clearance + 4, track.Layer);
    probe.Punkte = corners;
    if (!Verify(probe, {layer})) return std::nullopt;
    for (std::size_t q = 1; q < corners.size(); ++q)
      rec.Out.Length += std::hypot(double(corners[q].x) - corners[q - 1].x, double(corners[q].y) - corners[q - 1].y);
    // A piece of n corners adds n - 2 bends; a two-point piece adds none.
    rec.Out.Corners += static_cast<int>(corners.size()) - 2;
    rec.Out.Tracks.push_back(std::move(track));
    if (!last) {
      const int cell = path[to].second;
      const TFloatPoint c = CentreOf(cell);
      TObjekt via = CreatePad(c, lyC1, psCircular, p_.ViaDrill / 2.0, p_.ViaOuter / 2.0);
      via.Durchkontaktiert = 1;
      via.Freistanz = p_.TrackClearance;
      // The via probe's outer radius is grown by clearance plus 2, and the via claims viaRadius_
      // cells around it on every routing layer.
      TObjekt viaProbe = CreatePad(c, lyC1, psCircular, p_.ViaDrill / 2.0, p_.ViaOuter / 2.0 + p_.Clearance + 2);
      viaProbe.Durchkontaktiert = 1;
      std::vector<int> all;
      for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        all.push_back(l);
        claimBlock(l, cell, viaRadius_);
      }
      if (!Verify(viaProbe, all)) return std::nullopt;
      rec.Out.Vias.push_back(std::move(via));
      pieceStart = c;
    }
    from = to + 1;
  }
  return rec;
}

// Sets the roots that AllowedOwner accepts, then searches a window around all start and target
// cells, grown by max(8, half the longer side) and clamped to the interior: a 10 x 4 cell box
// grows by 8, a 40 x 10 box by 20. Only when the window's edge stopped the search is the whole
// grid searched again.
std::optional<TRouteRecord> TRouter::TryRoute(std::size_t k, bool ripMode, std::set<int32_t>* crossed) {
  const TConnection& conn = conns_[k];
  rootA_ = uf_.Find(comp_[conn.A]);
  rootB_ = uf_.Find(comp_[conn.B]);
  const std::vector<TPadEnd> starts = PadEnds(conn.A), targets = PadEnds(conn.B);
  if (starts.empty() || targets.empty()) return std::nullopt;
  TCellRect box{columns_, rows_, -1, -1};
  for (const auto* ends : {&starts, &targets})
    for (const TPadEnd& e : *ends)
      box = {std::min(box.left, CellI(e.Cell)), std::min(box.top, CellJ(e.Cell)), std::max(box.right, CellI(e.Cell)),
             std::max(box.bottom, CellJ(e.Cell))};
  const int margin = std::max(8, std::max(box.right - box.left, box.bottom - box.top) / 2);
  const TCellRect full{1, 1, columns_ - 2, rows_ - 2};
  TCellRect w{std::max(full.left, box.left - margin), std::max(full.top, box.top - margin),
              std::min(full.right, box.right + margin), std::min(full.bottom, box.bottom + margin)};
  std::vector<std::pair<int, int>> path;
  bool clipped = false;
  bool found = Search(starts, targets, ripMode, w, path, clipped);
  if (!found && clipped && w != full) found = Search(starts, targets, ripMode, full, path, clipped);
  if (!found || path.empty()) return std::nullopt;
  // In rip mode the path is only probed and never built: the foreign owners of claimed cells it
  // passes, of its diagonal side cells, of every via neighbourhood on all layers and of the 3 x 3
  // blocks around its ends go into crossed; no route comes back.
  if (ripMode) {
    // The nets whose routes lie in the way.
    auto note = [&](int layer, int cell) {
      const std::size_t slot = Slot(layer, cell);
      if (claimCount_[slot] > 0 && !AllowedOwner(claimOwner_[slot])) crossed->insert(claimOwner_[slot]);
    };
    for (std::size_t q = 0; q < path.size(); ++q) {
      const auto [layer, cell] = path[q];
      note(layer, cell);
      if (q > 0 && path[q - 1].first == layer) {
        const int prev = path[q - 1].second;
        note(layer, CellIndex(CellI(cell), CellJ(prev)));
        note(layer, CellIndex(CellI(prev), CellJ(cell)));
      }
      if (q > 0 && path[q - 1].first != layer)
        for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
          for (int dj = -viaRadius_; dj <= viaRadius_; ++dj)
            for (int di = -viaRadius_; di <= viaRadius_; ++di) {
              const int i = CellI(cell) + di, j = CellJ(cell) + dj;
              if (i >= 0 && j >= 0 && i < columns_ && j < rows_) note(l, CellIndex(i, j));
            }
    }
    // The cells around the two end cells (a stub outside its pad holds them).
    for (const auto& [layer, cell] : {path.front(), path.back()})
      for (int dj = -1; dj <= 1; ++dj)
        for (int di = -1; di <= 1; ++di) note(layer, CellIndex(CellI(cell) + di, CellJ(cell) + dj));
    return std::nullopt;
  }
  // Maps the path's end cells back to their pad ends; the fallback to the first end is only
  // reached if no end matches.
  auto endAt = [](const std::vector<TPadEnd>& ends, std::pair<int, int> at) {
    for (const TPadEnd& e : ends)
      if (e.Layer == at.first && e.Cell == at.second) return e;
    return ends.front();
  };
  return Build(k, path, endAt(starts, path.front()), endAt(targets, path.back()));
}

// Each claim overwrites the cell's owner and raises its count.
void TRouter::Claim(const TRouteRecord& r) {
  for (const TClaim& c : r.Claims) {
    const std::size_t slot = Slot(c.Layer, c.Cell);
    claimOwner_[slot] = r.Owner;
    ++claimCount_[slot];
  }
}

void TRouter::Unclaim(const TRouteRecord& r) {
  for (const TClaim& c : r.Claims) {
    const std::size_t slot = Slot(c.Layer, c.Cell);
    if (claimCount_[slot] > 0 && --claimCount_[slot] == 0) claimOwner_[slot] = kNone;
  }
}

// Rebuilds the union from the placed routes alone, so components joined only by removed routes
// come apart again.
void TRouter::RebuildUnion() {
  uf_.Reset(static_cast<std::size_t>(compCount_));
  for (std::size_t k = 0; k < routes_.size(); ++k)
    if (routes_[k]) uf_.Unite(comp_[conns_[k].A], comp_[conns_[k].B]);
}

// Swaps the current routes for the snapshot, cells and union alike.
void TRouter::Restore(std::vector<std::optional<TRouteRecord>> snapshot) {
  for (const auto& r : routes_)
    if (r) Unclaim(*r);
  routes_ = std::move(snapshot);
  for (const auto& r : routes_)
    if (r) Claim(*r);
  RebuildUnion();
}

TRouteAllResult TRouter::Run(const TRouteAllProgress& progress) {
  TRouteAllResult result;
  // The pairs' list positions come from RouteAllPairs, which only emits pads it found in the list.
  for (const TRoutePair& pair : RouteAllPairs(list_, p_.SelectedOnly)) {
    const long a = list_.IndexOf(pair.first), b = list_.IndexOf(pair.second);
    TConnection c;
    c.A = static_cast<std::size_t>(a);
    c.B = static_cast<std::size_t>(b);
    c.RefA = pair.first;
    c.RefB = pair.second;
    const TFloatPoint pa = ElementCentre(list_[c.A]), pb = ElementCentre(list_[c.B]);
    c.Distance = std::hypot(double(pa.x) - pb.x, double(pa.y) - pb.y);
    // A distance that is not finite sorts last.
    if (!std::isfinite(c.Distance)) c.Distance = std::numeric_limits<double>::max();
    conns_.push_back(c);
  }
  // Components come first, as they tell which connections copper already joins.
  FindComponents();
  // Only what copper does not join yet, shortest first.
  std::erase_if(conns_, [&](const TConnection& c) { return comp_[c.A] == comp_[c.B]; });
  std::stable_sort(conns_.begin(), conns_.end(),
                   [](const TConnection& x, const TConnection& y) { return x.Distance < y.Distance; });
  result.Total = static_cast<int>(conns_.size());
  // Nets: the components joined by the connections.
  uf_.Reset(static_cast<std::size_t>(compCount_));
  for (const TConnection& c : conns_) uf_.Unite(comp_[c.A], comp_[c.B]);
  for (TConnection& c : conns_) c.Net = uf_.Find(comp_[c.A]);
  std::vector<int32_t> netOfComp(static_cast<std::size_t>(compCount_));
  for (int32_t i = 0; i < compCount_; ++i) netOfComp[static_cast<std::size_t>(i)] = uf_.Find(i);
  uf_.Reset(static_cast<std::size_t>(compCount_));
  routes_.assign(conns_.size(), std::nullopt);

  if (!layers_.empty() && !conns_.empty()) {
    // Cell radius of a via's hold. Example: ViaOuter 60, Clearance 10, Width 20, cell size 30 give
    // ceil(50 / 30 + 0.71) = 3.
    viaRadius_ = static_cast<int>(
        std::ceil((p_.ViaOuter / 2.0 + p_.Clearance + p_.Width / 2.0) / s_ + 0.71));
    ends_.assign(list_.size(), {});
    endsKnown_.assign(list_.size(), 0);
    MarkStatic();
    result.Passes = 1;
    // First pass, shortest connection first; a connection already joined through earlier routes is
    // skipped.
    for (std::size_t k = 0; k < conns_.size(); ++k) {
      // A progress callback that returns false ends the run with an empty, cancelled result.
      if (progress && !progress(static_cast<int>(k), result.Total)) {
        result = {};
        result.Cancelled = true;
        return result;
      }
      if (Joined(k)) continue;
      if (auto r = TryRoute(k, false, nullptr)) Place(k, std::move(*r));
    }
    // Each pass takes the unjoined connections; for each, a rip-mode search names the nets in the
    // way, all their routes are removed, this connection is routed, and the removed nets'
    // connections are routed again. The result stays only when more connections are joined than
    // before, else the snapshot returns; passes end when none improves or none fails.
    for (int pass = 0; pass < p_.RipUpPasses; ++pass) {
      std::vector<std::size_t> failed;
      for (std::size_t k = 0; k < conns_.size(); ++k)
        if (!Joined(k)) failed.push_back(k);
      if (failed.empty()) break;
      ++result.Passes;
      bool improved = false;
      for (std::size_t n = 0; n < failed.size(); ++n) {
        if (progress && !progress(static_cast<int>(n), static_cast<int>(failed.size()))) {
          result = {};
          result.Cancelled = true;
          return result;
        }
        const std::size_t k = failed[n];
        if (Joined(k)) continue;
        std::set<int32_t> crossed;
        TryRoute(k, true, &crossed);
        if (crossed.empty()) continue;
        std::set<int32_t> nets;
        for (int32_t owner : crossed) nets.insert(netOfComp[static_cast<std::size_t>(owner)]);
        const int before = JoinedCount();
        std::vector<std::optional<TRouteRecord>> snapshot = routes_;
        for (auto& r : routes_)
          if (r && nets.count(r->Net)) {
            Unclaim(*r);
            r.reset();
          }
        RebuildUnion();
        auto first = TryRoute(k, false, nullptr);
        if (!first) {
          Restore(std::move(snapshot));
          continue;
        }
        Place(k, std::move(*first));
        for (std::size_t q = 0; q < conns_.size(); ++q) {
          if (!nets.count(conns_[q].Net) || Joined(q)) continue;
          if (auto r = TryRoute(q, false, nullptr)) Place(q, std::move(*r));
        }
        if (JoinedCount() > before) {
          result.RipUps += static_cast<int>(nets.size());
          improved = true;
        } else {
          Restore(std::move(snapshot));
        }
      }
      if (!improved) break;
    }
  }

  // Joined also counts connections joined through other routes without one of their own; only
  // connections that end unjoined are reported as unrouted.
  for (std::size_t k = 0; k < conns_.size(); ++k) {
    if (Joined(k)) ++result.Joined;
    else result.Unrouted.push_back({conns_[k].RefA, conns_[k].RefB});
    if (!routes_[k]) continue;
    TRoutedConnection& out = routes_[k]->Out;
    result.Length += out.Length;
    result.ViaCount += static_cast<int>(out.Vias.size());
    result.Routes.push_back(std::move(out));
  }
  return result;
}

}  // namespace

// Each call builds its own router, so no state carries over between runs.
TRouteAllResult RouteAll(const TPlatine& board, const TLayerState& state, const TRouteAllParams& params,
                         const TRouteAllProgress& progress) {
  TRouter router(board, state, params);
  return router.Run(progress);
}

}  // namespace corvane
