#pragma once
// Boards for the router tests.

#include <cmath>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/layers.h"
#include "geom/element_create.h"
#include "route/autoroute.h"

namespace corvane::test {

// An empty board of the given size in world units.
inline TPlatine RouteBoard(int32_t width = 16000, int32_t height = 10000) {
  TPlatine board;
  board.Kopf.Breite = width;
  board.Kopf.Hoehe = height;
  return board;
}

// Adds a round pad and returns its identity.
inline ObjRef AddPad(TPlatine& board, float x, float y, uint8_t layer, double outer = 100, double drill = 40,
                     bool through = false, uint8_t shape = psCircular) {
  TObjekt pad = CreatePad({x, y}, layer, shape, drill, outer);
  pad.Durchkontaktiert = through ? 1 : 0;
  return board.Elemente.Add(std::move(pad)).Id();
}

// Connects two pads with a rubber band.
inline void Connect(TPlatine& board, ObjRef a, ObjRef b) {
  board.Elemente.Find(a)->Luftlinien.push_back(b);
  board.Elemente.Find(b)->Luftlinien.push_back(a);
}

inline TRouteParams Params(int32_t width = 40, int32_t clearance = 20, int layer = lyC2) {
  TRouteParams p;
  p.Width = width;
  p.Clearance = clearance;
  p.TrackClearance = 40;
  p.ActiveLayer = layer;
  return p;
}

// Distance from point p to the segment a-b.
inline double SegmentDistance(TFloatPoint p, TFloatPoint a, TFloatPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
  double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

inline double PathDistance(const std::vector<TFloatPoint>& corners, TFloatPoint p) {
  double best = 1e18;
  for (std::size_t k = 0; k + 1 < corners.size(); ++k) best = std::min(best, SegmentDistance(p, corners[k], corners[k + 1]));
  return best;
}

}  // namespace corvane::test
