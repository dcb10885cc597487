#pragma once
// The route with its sweep exchangeable, and the grid it left behind, for
// comparing the sweep against a plain implementation.

#include <vector>

#include "route/autoroute.h"
#include "route/cell_search.h"

namespace corvane {

// Route (autoroute.h) with the given sweep; the final grid's cells go to
// finalGrid when it is given (empty when no grid was built).
TRouteResult RouteWithSweep(const TPlatine& board, ObjRef a, ObjRef b, const TRouteParams& params,
                            const TLayerState& state, const TRouteProgress& progress,
                            const TConnectedSetFn& connected, const TSweepFn& sweep,
                            std::vector<int32_t>* finalGrid = nullptr, const TRouteBusyFn& busy = {});

}  // namespace corvane
