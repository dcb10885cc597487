/*
 * Builds boards and routing parameters for the router tests, and measures how far a point lies
 * from a routed polyline. RouteBoard gives an empty board, AddPad and Connect put pads and rubber
 * bands on it, and Params fills the router's settings. SegmentDistance and PathDistance let tests
 * check where a route passes. RandomPlaneBoard draws every choice from the caller's generator, so
 * the same seed always gives the same board.
 */
#pragma once
// Boards for the router tests.

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/layers.h"
#include "geom/element_create.h"
#include "geom/text_strokes.h"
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
  // The returned id is the one the board's list assigned on adding; Connect looks pads up by it.
  return board.Elemente.Add(std::move(pad)).Id();
}

// Connects two pads with a rubber band.
inline void Connect(TPlatine& board, ObjRef a, ObjRef b) {
  // Each end lists the other, so the rubber band is seen from both pads; a and b must already be
  // on the board, as Find's results are dereferenced unchecked.
  board.Elemente.Find(a)->Luftlinien.push_back(b);
  board.Elemente.Find(b)->Luftlinien.push_back(a);
}

inline TRouteParams Params(int32_t width = 40, int32_t clearance = 20, int layer = lyC2) {
  TRouteParams p;
  p.Width = width;
  p.Clearance = clearance;
  // TrackClearance stays 40 whatever the arguments.
  p.TrackClearance = 40;
  p.ActiveLayer = layer;
  return p;
}

// Distance from point p to the segment a-b.
inline double SegmentDistance(TFloatPoint p, TFloatPoint a, TFloatPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
  // t is the projection of p onto the line in segment lengths, e.g. p=(5,5), a=(0,0), b=(10,0)
  // gives len 100, t 0.5, foot (5,0), distance 5; a zero-length segment uses t 0, the distance to
  // a.
  double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
  // Clamping makes points beyond either end measure to that end.
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

inline double PathDistance(const std::vector<TFloatPoint>& corners, TFloatPoint p) {
  // With fewer than two corners no segment exists and 1e18 comes back.
  double best = 1e18;
  for (std::size_t k = 0; k + 1 < corners.size(); ++k) best = std::min(best, SegmentDistance(p, corners[k], corners[k + 1]));
  return best;
}

// A board of every element kind, many reaching over the board's edges.
inline TPlatine RandomPlaneBoard(std::mt19937& rng, int32_t width, int32_t height, int elements) {
  // Both bounds are inclusive.
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  TPlatine board = RouteBoard(width, height);
  for (int k = 0; k < elements; ++k) {
    // About one element in four lands on C2.
    const uint8_t layer = uni(0, 3) == 0 ? lyC2 : lyC1;
    // Positions reach 100 units past every edge; y is negated so the board runs downward from 0.
    const float x = static_cast<float>(uni(-100, width + 100)), y = static_cast<float>(-uni(-100, height + 100));
    TObjekt e;
    // Values 6 and 7 both reach the default, so short two-point tracks come twice as often as each
    // other kind.
    switch (uni(0, 7)) {
      case 0:
        e = CreateTrack(uni(10, 90), layer);
        e.Punkte = {{x, y}, {x + uni(-900, 900), y + uni(-900, 900)}, {x + uni(-900, 900), y}};
        break;
      case 1:
        e = CreatePad({x, y}, layer, static_cast<uint8_t>(uni(1, 9)), uni(10, 30), uni(35, 150));
        e.Durchkontaktiert = uni(0, 1);
        e.Schalter1 = uni(0, 1);
        break;
      case 2:
        e = CreateSmdPad({x, y}, uni(30, 300), uni(30, 300), layer);
        e.Schalter1 = uni(0, 1);
        break;
      case 3:
        e = CreateZone(uni(0, 40), layer);
        e.Punkte = {{x, y}, {x + uni(100, 900), y}, {x + uni(100, 900), y - uni(100, 900)}, {x, y - uni(100, 900)}};
        e.Schalter1 = uni(0, 1);
        break;
      case 4:
        e = CreateCircle({x, y}, uni(60, 700), uni(0, 50), layer, psCircular);
        if (uni(0, 1)) {
          e.Wert1 = uni(0, 359);
          e.Wert2 = uni(0, 359);
        }
        break;
      case 5:
        e = CreateText({x, y}, {"Corvane 42", static_cast<double>(uni(60, 300)), uni(0, 2), 1, false, false, uni(0, 359)},
                       layer);
        GenerateTextStrokes(e, {layer, uni(0, 30)});
        break;
      default:
        e = CreateTrack(uni(10, 60), layer);
        e.Punkte = {{x, y}, {x + uni(-300, 300), y + uni(-300, 300)}};
        break;
    }
    // One element in four gets no clearance, the rest 5 to 60.
    e.Freistanz = uni(0, 3) == 0 ? 0 : uni(5, 60);
    // One element in sixteen gets Sperrflaeche set.
    e.Sperrflaeche = uni(0, 15) == 0 ? 1 : 0;
    board.Elemente.Add(std::move(e));
  }
  return board;
}

}  // namespace corvane::test
