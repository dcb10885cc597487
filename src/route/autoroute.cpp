/*
 * Finds a track between two pads on a cell grid and turns the result into a track element.
 * RouteWithSweep floods the connected set of each pad, builds obstacles from the other elements,
 * and searches a window around both pad cells; the window grows by 10 cells on each side until a
 * path is found or it covers the board's extent. The path is then traced into corners and checked
 * for clearance. TConnectedSets keeps one flood session per board and revision, so repeated
 * queries on an unchanged board reuse it.
 */
#include "route/autoroute.h"

#include <algorithm>

#include "core/units.h"
#include "geom/element_bounds.h"
#include "geom/element_create.h"
#include "geom/element_points.h"
#include "route/flood.h"
#include "route/route_clearance.h"
#include "route/route_engine.h"
#include "route/route_path.h"

namespace corvane {

// Width plus a clearance on each side, rounded to tens and raised to at least 40: width 30 and
// clearance 20 give 70/10 = 7, so 70; width 10 and clearance 5 give 20, raised to 40.
int32_t RouteCellSize(int32_t width, int32_t clearance) {
  const int32_t s = Rnd((static_cast<double>(width) + 2.0 * clearance) / 10) * 10;
  return std::max<int32_t>(s, 40);
}

TConnectedSets::TConnectedSets(TElementIndex& index, const TLayerState& state) : index_(index), state_(state) {}

TConnectedSets::~TConnectedSets() = default;

std::vector<ObjRef> TConnectedSets::operator()(const TPlatine& board, ObjRef pad) {
  // A new session is built when the board or its revision changes; the old session's mask builds
  // are added up first, so MaskBuilds keeps counting across sessions.
  if (!session_ || board_ != &board || revision_ != board.Elemente.Revision()) {
    if (session_) earlierBuilds_ += session_->MaskBuilds();
    session_ = std::make_unique<TFloodSession>(board, state_, index_);
    board_ = &board;
    revision_ = board.Elemente.Revision();
  }
  const std::vector<uint8_t> flags = session_->Flood(pad);
  std::vector<ObjRef> set;
  // Flags are indexed by element position; the loop stops at the shorter of the two so a stale
  // flag vector cannot index past the list.
  for (std::size_t i = 0; i < flags.size() && i < board.Elemente.size(); ++i)
    if (flags[i]) set.push_back(board.Elemente[i].Id());
  return set;
}

int TConnectedSets::MaskBuilds() const { return earlierBuilds_ + (session_ ? session_->MaskBuilds() : 0); }

TConnectedSetFn FloodConnectedSet(TElementIndex& index, const TLayerState& state) {
  // Shared so every copy of the returned function uses the same cache and session.
  auto sets = std::make_shared<TConnectedSets>(index, state);
  return [sets](const TPlatine& board, ObjRef pad) { return (*sets)(board, pad); };
}

std::optional<std::pair<ObjRef, ObjRef>> FindRoutePair(const ElementList& list) {
  // Returns the first marked pad, in list order, that has an air line to another marked pad.
  for (const TObjekt& e : list) {
    if (!IsAnyPad(e) || !e.Markiert) continue;
    for (ObjRef ref : e.Luftlinien) {
      const TObjekt* partner = list.Find(ref);
      if (partner && partner->Markiert && IsAnyPad(*partner)) return std::pair{e.Id(), ref};
    }
  }
  return std::nullopt;
}

namespace {

TCellRect Intersect(const TCellRect& a, const TCellRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// ListBounds in cells, widened by 10 cells and limited to the grid.
TCellRect Extent(const TPlatine& board, const TLayerState& state, const TRouteGrid& grid) {
  const TCellRect all{0, 0, grid.IMax(), grid.JMax()};
  const std::optional<TIntRect> bounds = ListBounds(board.Elemente, state);
  if (!bounds) return all;
  const double s = grid.CellSize();
  // Cells count downward while world y counts upward, so the top cell comes from the negated
  // bottom and the bottom cell from the negated top.
  const TCellRect cells{Rnd(bounds->left / s) - 10, Rnd(-bounds->bottom / s) - 10, Rnd(bounds->right / s) + 10,
                        Rnd(-bounds->top / s) + 10};
  return Intersect(cells, all);
}

// "left/top right/bottom" in whole millimetres.
std::string WindowText(const TCellRect& w, int32_t s) {
  // Cell 10 at size 40 gives 400/100 = 4.
  auto mm = [&](int v) { return std::to_string(Rnd(static_cast<double>(v) * s / 100)); };
  return mm(w.left) + "/" + mm(w.top) + " " + mm(w.right) + "/" + mm(w.bottom);
}

TIntRect WindowWorld(const TCellRect& w, int32_t s) {
  // The right and bottom edges take the next cell's start, so the last cell is covered whole; y is
  // negated back to world coordinates.
  return NormaliseRect({w.left * s, -w.top * s, (w.right + 1) * s, -(w.bottom + 1) * s});
}

}  // namespace

TRouteResult RouteWithSweep(const TPlatine& board, ObjRef a, ObjRef b, const TRouteParams& params,
                            const TLayerState& state, const TRouteProgress& progress,
                            const TConnectedSetFn& connected, const TSweepFn& sweep,
                            std::vector<int32_t>* finalGrid, const TRouteBusyFn& busy) {
  auto report = [&](const std::string& text, const std::optional<TIntRect>& window = std::nullopt) {
    if (progress) progress(text, window);
  };
  TRouteResult result;
  if (finalGrid) finalGrid->clear();
  const ElementList& list = board.Elemente;
  const TObjekt* padA = list.Find(a);
  const TObjekt* padB = list.Find(b);
  if (!padA || !padB) return result;
  report("Analyzing...");

  TElementIndex ownIndex;
  // The fallback holds a reference to ownIndex, which lives only for this call.
  const TConnectedSetFn flood = connected ? connected : FloodConnectedSet(ownIndex, state);
  auto region = [&](ObjRef pad) { return ConnectedRegion(list, flood(board, pad), params.ActiveLayer, state); };
  const Area ra = region(a), rb = region(b);
  // Busy from the obstacles on; the normal state returns on every way out.
  struct TBusy {
    const TRouteBusyFn& f;
    explicit TBusy(const TRouteBusyFn& fn) : f(fn) {
      if (f) f(true);
    }
    ~TBusy() {
      if (f) f(false);
    }
  } busyScope(busy);
  const TObstacleArea obstacles = BuildObstacles(list, params.ActiveLayer, state, a, b, ra, rb);

  const int32_t s = RouteCellSize(params.Width, params.Clearance);
  TRouteGrid grid(board.Kopf.Breite, board.Kopf.Hoehe, s);
  const TFloatPoint ca = ElementCentre(*padA), cb = ElementCentre(*padB);
  // Both pads must lie on a usable grid, otherwise nothing is searched.
  const TCell start = grid.CellOf(ca.x, ca.y), target = grid.CellOf(cb.x, cb.y);
  if (!grid.Usable() || !grid.Contains(start.i, start.j) || !grid.Contains(target.i, target.j)) {
    report("Not found");
    return result;
  }

  const TCellRect extent = Extent(board, state, grid);
  // Pad cells are rounded down to multiples of 10 and widened by 10: start i 37 and target i 12
  // give columns 0 to 40.
  TCellRect w{std::min(start.i, target.i) / 10 * 10 - 10, std::min(start.j, target.j) / 10 * 10 - 10,
              std::max(start.i, target.i) / 10 * 10 + 10, std::max(start.j, target.j) / 10 * 10 + 10};
  bool found = false;
  for (;;) {
    // Each grown window is cut back to the extent; once it equals the extent it is the last try,
    // which ends the loop even when nothing is found.
    w = Intersect(w, extent);
    const bool last = w == extent;
    report(WindowText(w, s), WindowWorld(w, s));
    found = SearchWindow(grid, w, obstacles, start, target, sweep);
    // The window's rectangle goes again; its corners stay in the status.
    report(WindowText(w, s));
    if (found || last) break;
    w = {w.left - 10, w.top - 10, w.right + 10, w.bottom + 10};
  }
  // The grid is handed out whether or not a path was found.
  if (finalGrid) *finalGrid = grid.Cells();
  if (found) {
    result.Corners = TraceTrack(grid, start, target, ca, cb);
    const TClearanceParams check{params.Width, params.Clearance, params.TrackClearance, params.ActiveLayer};
    // A found path still fails when tracing gives no corners or the clearance check rejects it;
    // the corners are then cleared.
    found = !result.Corners.empty() && CheckClearance(result.Corners, check, obstacles, state);
  }
  if (!found) {
    result.Corners.clear();
    report("Not found");
    return result;
  }
  result.Found = true;
  report("Successful");
  return result;
}

TRouteResult Route(const TPlatine& board, ObjRef a, ObjRef b, const TRouteParams& params, const TLayerState& state,
                   const TRouteProgress& progress, const TConnectedSetFn& connected, const TRouteBusyFn& busy) {
  return RouteWithSweep(board, a, b, params, state, progress, connected, SweepRings, nullptr, busy);
}

TObjekt RoutedTrack(const TRouteResult& result, const TRouteParams& params, ObjRef a, ObjRef b) {
  // The track has the requested width on the active layer, is marked as autorouted and records
  // both pads it joins.
  TObjekt track = CreateTrack(params.Width, static_cast<uint8_t>(params.ActiveLayer));
  track.Freistanz = params.TrackClearance;
  track.Punkte = result.Corners;
  track.Autoroute = 1;
  track.RouteStart = a;
  track.RouteEnde = b;
  return track;
}

}  // namespace corvane
