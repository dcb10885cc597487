#pragma once
// The single-connection router: turns the rubber band between two pads into
// a track on the active layer that keeps a clearance from all other copper of
// that layer and from every drill hole.
//
// Route only computes; the editor appends the track (RoutedTrack) and removes
// the rubber band in one transaction, or changes nothing when no route is found.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/float_point.h"
#include "core/layers.h"
#include "core/objekt.h"
#include "geom/element_index.h"
#include "geom/int_point.h"

namespace corvane {

class TFloodSession;

struct TRouteParams {
  int32_t Width = 40;           // track width w, world units
  int32_t Clearance = 20;       // distance c kept from obstacles, world units
  int32_t TrackClearance = 0;   // Freistanz given to the new track
  int ActiveLayer = lyC2;
};

// Grid cell size: round((w + 2c) / 10) * 10, at least 40 world units.
int32_t RouteCellSize(int32_t width, int32_t clearance);

struct TRouteResult {
  bool Found = false;
  // Track corners from B's centre to A's centre.
  std::vector<TFloatPoint> Corners;
};

// Status texts (English; the editor translates them) and, while a search
// window is tried, that window as a normalised world rectangle (top is the
// smaller y); no window with the other texts and once the window is done.
using TRouteProgress = std::function<void(const std::string& status, const std::optional<TIntRect>& windowWorld)>;

// The elements connected to the given pad as a continuity test at its centre
// finds them (the pad included).
using TConnectedSetFn = std::function<std::vector<ObjRef>(const TPlatine& board, ObjRef pad)>;

// The continuity flood as the connected set, with the ground planes of
// `state`, using the caller's index of the board's list. One flood session
// serves every call on the same board while its list keeps its revision, so
// the ground-plane mask of a layer is built at most once for both pads of a
// route; make one per route (elements changed in place are not noticed).
class TConnectedSets {
 public:
  TConnectedSets(TElementIndex& index, const TLayerState& state);
  ~TConnectedSets();
  TConnectedSets(const TConnectedSets&) = delete;
  TConnectedSets& operator=(const TConnectedSets&) = delete;

  std::vector<ObjRef> operator()(const TPlatine& board, ObjRef pad);
  // Ground-plane masks built so far, over all sessions.
  int MaskBuilds() const;

 private:
  TElementIndex& index_;
  TLayerState state_;
  const TPlatine* board_ = nullptr;
  uint64_t revision_ = 0;
  std::unique_ptr<TFloodSession> session_;
  int earlierBuilds_ = 0;
};

// TConnectedSets as a function, for one route.
TConnectedSetFn FloodConnectedSet(TElementIndex& index, const TLayerState& state);

// Called with true when the route starts its long part (the obstacles, the
// search, the track) and with false when it ends, whatever the outcome.
using TRouteBusyFn = std::function<void(bool busy)>;

// The pair to route: A, the first selected pad or SMD pad in list order with a
// selected partner in its connection list, and B, its first such partner.
std::optional<std::pair<ObjRef, ObjRef>> FindRoutePair(const ElementList& list);

// Routes from pad a to pad b. Reports "Analyzing...", each search window as
// "l/t r/b" in whole millimetres with the window before its search and once
// more without it after (the rectangle shown meanwhile goes), and finally
// "Successful" or "Not found". Without `connected` the continuity flood
// (FloodConnectedSet) over an index of its own is used; `busy` brackets the
// steps from the obstacles on.
TRouteResult Route(const TPlatine& board, ObjRef a, ObjRef b, const TRouteParams& params,
                   const TLayerState& state, const TRouteProgress& progress,
                   const TConnectedSetFn& connected = {}, const TRouteBusyFn& busy = {});

// The track the editor appends for a found route: width w on the active layer,
// Freistanz from the parameters, Autoroute = 1, RouteStart = a, RouteEnde = b.
TObjekt RoutedTrack(const TRouteResult& result, const TRouteParams& params, ObjRef a, ObjRef b);

// What resolving the first selected autorouted track does.
struct TResolvePlan {
  std::size_t Track = 0;           // list index of the track
  bool RestoreRubberBand = false;  // both pads exist: connect them again and delete the track
  ObjRef Start = kNoRef;           // the track's RouteStart and RouteEnde
  ObjRef End = kNoRef;
};
// None when no autorouted track is selected. Otherwise, with both pads still on
// the board, each gets the other appended to its Luftlinien and the track is
// removed; with one gone only the track's Autoroute is cleared.
std::optional<TResolvePlan> PlanResolve(const ElementList& list);
// Applies the plan to the list (the editor calls it inside its transaction,
// after marking the track and the two pads as modified).
void ApplyResolve(ElementList& list, const TResolvePlan& plan);

}  // namespace corvane
