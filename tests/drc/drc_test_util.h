#pragma once
// Boards for the design rule check tests: single elements and seeded random
// boards with every element kind close together.

#include <random>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/element_ops.h"
#include "core/layers.h"
#include "drc/drc_check.h"
#include "drc/drc_detail.h"
#include "geom/element_create.h"
#include "geom/text_strokes.h"

namespace corvane::test {

inline TPlatine DrcBoard(int32_t width = 2000, int32_t height = 1500) {
  TPlatine board;
  board.Kopf.Breite = width;
  board.Kopf.Hoehe = height;
  return board;
}

inline TObjekt Track(std::vector<TFloatPoint> points, int32_t width, uint8_t layer) {
  TObjekt t = CreateTrack(width, layer);
  t.Punkte = std::move(points);
  return t;
}

// Every rule off.
inline TDrcRules NoRules() {
  TDrcRules r = DefaultDrcRules();
  r.On.fill(false);
  return r;
}

inline TDrcRules OnlyRule(TDrcRule rule) {
  TDrcRules r = NoRules();
  r.Set(rule, true);
  return r;
}

// A random board of a few dozen elements in a small area, so that many
// shapes overlap: pads of all shapes with and without drills (some only a
// hole), thermal and through-plated pads, SMD pads, tracks, zones, circles
// and arcs filled or not, texts with and without strokes, keep-outs, on
// every layer.
class TRandomBoard {
 public:
  explicit TRandomBoard(uint32_t seed) : rng_(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(int percent) { return Int(0, 99) < percent; }
  float Coord(int lo, int hi) { return static_cast<float>(Int(lo, hi)) + (Chance(30) ? 0.5f : 0.0f); }

  uint8_t Layer() {
    static constexpr uint8_t kLayers[] = {1, 1, 1, 3, 3, 3, 5, 6, 2, 4, 7};
    return kLayers[Int(0, 10)];
  }

  TFloatPoint Point() { return {Coord(100, 1400), -Coord(100, 1100)}; }

  TObjekt Element() {
    TObjekt e;
    const uint8_t layer = Layer();
    switch (Int(0, 7)) {
      case 0:
      case 1: {
        const double drill = Chance(15) ? 0 : Int(5, 60);
        const double outer = Chance(15) ? drill : drill + Int(1, 60);
        e = CreatePad(Point(), layer, static_cast<uint8_t>(Int(1, 9)), drill, outer);
        e.Durchkontaktiert = Chance(50);
        e.Schalter1 = Chance(50);
        e.Wert2 = Int(0, 255);
        e.Wert3 = Int(50, 300);
        break;
      }
      case 2:
        e = CreateSmdPad(Point(), Int(10, 120), Int(10, 120), layer);
        e.Schalter1 = Chance(50);
        e.Wert2 = Int(0, 255);
        e.Wert3 = Int(50, 300);
        break;
      case 3: {
        e = CreateTrack(Int(0, 60), layer);
        TFloatPoint p = Point();
        e.Punkte.push_back(p);
        for (int k = Int(1, 3); k > 0; --k) {
          p = {p.x + Coord(-200, 200), p.y + Coord(-200, 200)};
          e.Punkte.push_back(p);
        }
        break;
      }
      case 4: {
        e = CreateZone(Int(0, 30), layer);
        const TFloatPoint c = Point();
        for (int k = Int(3, 5); k > 0; --k) e.Punkte.push_back({c.x + Coord(-150, 150), c.y + Coord(-150, 150)});
        break;
      }
      case 5: {
        const double outer = Int(10, 150);
        e = CreateCircle(Point(), outer, Chance(20) ? 0 : Int(0, static_cast<int>(outer)), layer, psCircular);
        if (Chance(40)) {
          e.Wert2 = Int(0, 359);
          e.Wert1 = Int(0, 359);
        }
        e.Fuellung = Chance(30);
        break;
      }
      case 6: {
        e = CreateText(Point(), {Chance(15) ? "" : "A1", static_cast<double>(Int(40, 150)), Int(0, 2), 1, false, false,
                                 Int(0, 3) * 90},
                       layer);
        if (Chance(85)) GenerateTextStrokes(e, {layer, 20});
        break;
      }
      default: {
        e = CreateTrack(Int(5, 40), layer);
        const TFloatPoint p = Point();
        e.Punkte = {p, {p.x + Coord(-100, 100), p.y}};
        break;
      }
    }
    e.Freistanz = std::vector<int32_t>{0, 0, 5, 10, 20, 40}[static_cast<std::size_t>(Int(0, 5))];
    e.Sperrflaeche = Chance(8);
    e.Loetstopp = Chance(30);
    return e;
  }

  TPlatine Board() {
    TPlatine board = DrcBoard();
    for (int k = Int(8, 36); k > 0; --k) board.Elemente.Add(Element());
    // A few rubber bands between pads.
    std::vector<TObjekt*> pads;
    for (TObjekt& e : board.Elemente)
      if (IsAnyPad(e)) pads.push_back(&e);
    for (std::size_t k = 0; k + 1 < pads.size(); k += 3) {
      pads[k]->Luftlinien.push_back(pads[k + 1]->Id());
      pads[k + 1]->Luftlinien.push_back(pads[k]->Id());
    }
    return board;
  }

  // `count` elements on the same area as Board(), every tenth with copies on
  // top of it: copper overlaps into large clusters of one net, and
  // pairs of one net meet pair after pair.
  TPlatine DenseBoard(int count) {
    TPlatine board = DrcBoard();
    for (int k = 0; k < count; ++k) {
      board.Elemente.Add(Element());
      if (Chance(10)) {
        TObjekt copy;
        CopyElement(board.Elemente.back(), copy);
        board.Elemente.Add(std::move(copy));
      }
    }
    return board;
  }

  // Board() cut by keep-out walls across the whole board on the plane
  // layers: the plane falls into islands, and copper on both sides of a thin
  // wall comes close.
  TPlatine PlaneBoard() {
    TPlatine board = Board();
    const float w = static_cast<float>(board.Kopf.Breite), h = static_cast<float>(board.Kopf.Hoehe);
    for (int k = Int(1, 3); k > 0; --k) {
      const float at = Chance(50) ? Coord(200, 1300) : -Coord(200, 1000);
      TObjekt wall = CreateTrack(Int(10, 40), std::vector<uint8_t>{1, 3, 5, 6}[static_cast<std::size_t>(Int(0, 3))]);
      if (at > 0)
        wall.Punkte = {{at, 50}, {at + Coord(-100, 100), -h - 50}};
      else
        wall.Punkte = {{-50, at}, {w + 50, at + Coord(-100, 100)}};
      wall.Sperrflaeche = 1;
      board.Elemente.Add(std::move(wall));
    }
    return board;
  }

  TLayerState State() {
    TLayerState s;
    for (int layer : {1, 3, 5, 6}) s.MasseAn[static_cast<std::size_t>(layer - 1)] = Chance(35);
    s.AktiverLayer = std::vector<int>{1, 3, 5, 6, 2}[static_cast<std::size_t>(Int(0, 4))];
    return s;
  }

  TDrcRules Rules() {
    TDrcRules r = DefaultDrcRules();
    for (std::size_t k = 0; k < kDrcRuleCount; ++k) r.On[k] = Chance(85);
    r.SetLimit(TDrcRule::Copper, std::vector<int32_t>{0, 15, 15, 40}[static_cast<std::size_t>(Int(0, 3))]);
    r.SetLimit(TDrcRule::Drillings, Int(0, 120));
    r.SetLimit(TDrcRule::DrillMin, Int(0, 80));
    r.SetLimit(TDrcRule::DrillMax, Int(40, 120));
    r.SetLimit(TDrcRule::TrackMin, Int(0, 40));
    r.SetLimit(TDrcRule::RingMin, Int(0, 40));
    r.SetLimit(TDrcRule::SilkMin, Int(0, 40));
    return r;
  }

 private:
  std::mt19937 rng_;
};

// One line per finding, for readable failures.
inline std::string Describe(const std::vector<drc::TFound>& found) {
  std::string s;
  for (const drc::TFound& f : found) {
    const TIntRect& m = f.Violation.Marker;
    s += std::string(DrcFindingText(f.Violation.Finding)) + " " + std::to_string(f.First) + "/" +
         (f.Second == drc::kNoElement ? std::string("-") : std::to_string(f.Second)) + " L" +
         std::to_string(f.Violation.Layer) + " [" + std::to_string(m.left) + "," + std::to_string(m.top) + "," +
         std::to_string(m.right) + "," + std::to_string(m.bottom) + "] " +
         std::to_string(f.Violation.Outlines.size()) + " outlines\n";
  }
  return s;
}

}  // namespace corvane::test
