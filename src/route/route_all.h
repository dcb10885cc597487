#pragma once
// "Route all": every rubber band of a board that copper does not join yet is
// routed in one run, on the active copper layer or on both outer copper
// layers with vias between them.
//
// The run only computes. Each routed connection comes back as its tracks
// (autorouted, RouteStart/RouteEnde set, one per layer piece) and its vias
// (through-plated pads); the editor appends them and removes the routed
// rubber bands in one transaction.
//
// Rules every result keeps:
// - a route keeps the clearance to all copper and drill holes that are not
//   joined to its own two pads at the time it is laid (copper of the same net
//   that is not joined yet counts as foreign), so the design rule check with
//   the run's distance finds nothing new and no two nets are ever joined;
// - the routes of one net are ripped up only together, so the copper each
//   route was allowed to come near stays joined to it.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/board.h"
#include "core/layers.h"
#include "core/objekt.h"

namespace corvane {

enum class TRouteLayers : uint8_t {
  Active,  // every route on the active copper layer
  Both,    // routes on C1 and C2, changing layer through vias
};

struct TRouteAllParams {
  int32_t Width = 40;          // track width, world units
  int32_t Clearance = 20;      // distance kept from foreign copper, world units
  int32_t TrackClearance = 0;  // Freistanz of the new tracks and vias
  int ActiveLayer = lyC2;
  TRouteLayers Layers = TRouteLayers::Active;
  bool Vias = true;            // new vias allowed (only with Both)
  int32_t ViaOuter = 100;      // via diameter, world units
  int32_t ViaDrill = 50;       // via drill diameter, world units
  bool SelectedOnly = false;   // only connections whose two pads are selected
  int RipUpPasses = 3;         // passes of rip-up and retry after the first
};

using TRoutePair = std::pair<ObjRef, ObjRef>;

struct TRoutedConnection {
  ObjRef A = kNoRef;
  ObjRef B = kNoRef;
  std::vector<TObjekt> Tracks;  // from A towards B, one per layer piece
  std::vector<TObjekt> Vias;
  double Length = 0;  // world units
  int Corners = 0;
};

struct TRouteAllResult {
  int Total = 0;   // connections that copper did not join at the start
  int Joined = 0;  // of them, joined by copper at the end
  std::vector<TRoutedConnection> Routes;
  std::vector<TRoutePair> Unrouted;  // shortest first
  int Passes = 0;   // passes run: the first one and the rip-up passes
  int RipUps = 0;   // nets whose routes were ripped up and kept so
  int ViaCount = 0;
  double Length = 0;  // of all new tracks, world units
  bool Cancelled = false;
};

// Called after each connection tried with how many of `total` were tried so
// far in this pass; false cancels the run.
using TRouteAllProgress = std::function<bool(int done, int total)>;

// The rubber bands between two pads (or SMD pads) of the list, each once,
// the pad earlier in the list first; with selectedOnly those whose two pads
// are both selected.
std::vector<TRoutePair> RouteAllPairs(const ElementList& list, bool selectedOnly);

// Routes the pairs (RouteAllPairs) that copper does not join yet, shortest
// first; a connection that finds no way rips up the nets that block it and
// tries again (params.RipUpPasses passes at most), keeping the rip-up only
// when it routes more than it lost.
TRouteAllResult RouteAll(const TPlatine& board, const TLayerState& state, const TRouteAllParams& params,
                         const TRouteAllProgress& progress = {});

}  // namespace corvane
