#include "route/connectivity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>
#include <unordered_map>

#include "core/element_ops.h"
#include "geom/element_index.h"
#include "route/flood.h"

namespace corvane {

namespace {

constexpr std::array<int, 4> kCopperLayers{lyC1, lyC2, lyI1, lyI2};
// Not more grid cells than this, and not far more than elements.
constexpr int64_t kMaxCells = int64_t{1} << 22;
// An element covering more cells than this is kept aside and paired with
// every other element.
constexpr int64_t kLargeCells = 256;

class TUnion {
 public:
  explicit TUnion(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), uint32_t{0}); }
  uint32_t Find(uint32_t a) {
    while (parent_[a] != a) {
      parent_[a] = parent_[parent_[a]];
      a = parent_[a];
    }
    return a;
  }
  // Joins the sets of a and b; the smaller root stays.
  void Join(uint32_t a, uint32_t b) {
    a = Find(a);
    b = Find(b);
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<uint32_t> parent_;
};

}  // namespace

TCopperNets::TCopperNets(const TPlatine& board, const TLayerState& planes, std::size_t maxVisits) {
  const ElementList& list = board.Elemente;
  const std::size_t n = list.size();
  net_.assign(n, 0);
  if (n == 0) return;
  TElementIndex unused;  // the session's own search is not used here
  TFloodSession session(board, planes, unused);
  TUnion sets(n);

  // The plane first: whole areas join at once, and most pairs below are
  // then known to be joined without a region test.
  for (int layer : kCopperLayers) {
    if (!planes.GroundPlaneOn(layer)) continue;
    std::unordered_map<int32_t, uint32_t> firstOfArea;
    for (std::size_t i = 0; i < n; ++i) {
      if (!session.PlaneMember(i) || !OnLayer(list[i], layer)) continue;
      const int32_t label = session.PlaneLabel(layer, i);
      if (label == 0) continue;
      const auto [it, fresh] = firstOfArea.emplace(label, static_cast<uint32_t>(i));
      if (!fresh) sets.Join(it->second, static_cast<uint32_t>(i));
    }
  }
  maskBuilds_ = session.MaskBuilds();

  // The conducting elements in a grid by their bounds with spokes.
  std::vector<uint32_t> items;
  items.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    if (!list[i].Sperrflaeche) items.push_back(static_cast<uint32_t>(i));
  if (!items.empty()) {
    int64_t l = INT64_MAX, t = INT64_MAX, r = INT64_MIN, b = INT64_MIN;
    double sum = 0;
    for (uint32_t i : items) {
      const TIntRect& q = session.Bounds(i);
      l = std::min<int64_t>(l, q.left), t = std::min<int64_t>(t, q.top);
      r = std::max<int64_t>(r, q.right), b = std::max<int64_t>(b, q.bottom);
      sum += static_cast<double>(int64_t{q.right} - q.left) + static_cast<double>(int64_t{q.bottom} - q.top);
    }
    // A cell of half the mean side of an element (a quarter of the mean of
    // width plus height): long tracks lie in many cells, but each cell holds
    // few elements, so that fewer pairs are looked at; fewer cells when the
    // board would need too many.
    const int64_t w = r - l + 1, h = b - t + 1;
    int64_t cell = std::max<int64_t>(1, static_cast<int64_t>(sum / (4.0 * static_cast<double>(items.size()))));
    const double area = static_cast<double>(w) * static_cast<double>(h);
    const double maxCells =
        static_cast<double>(std::min<int64_t>(kMaxCells, 4 * static_cast<int64_t>(items.size()) + 16));
    if (area / (static_cast<double>(cell) * static_cast<double>(cell)) > maxCells)
      cell = std::max<int64_t>(cell, static_cast<int64_t>(std::ceil(std::sqrt(area / maxCells))));
    const int64_t columns = std::max<int64_t>(1, (w + cell - 1) / cell);
    const int64_t rows = std::max<int64_t>(1, (h + cell - 1) / cell);
    auto column = [&](int64_t x) { return std::clamp<int64_t>((x - l) / cell, 0, columns - 1); };
    auto row = [&](int64_t y) { return std::clamp<int64_t>((y - t) / cell, 0, rows - 1); };

    // The order of work: by the cell of the top left corner, row by row, so
    // that an element's pairs are done soon after its first one.
    std::vector<uint32_t> order = items;
    {
      std::vector<uint64_t> key(n, 0);
      for (uint32_t i : items) {
        const TIntRect& q = session.Bounds(i);
        key[i] = static_cast<uint64_t>(row(q.top) * columns + column(q.left));
      }
      std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return key[a] < key[b]; });
    }
    // Per rank: the bounds, and what the layer test needs (SameLayer).
    const std::size_t m = order.size();
    std::vector<TIntRect> bounds(m);
    std::vector<uint8_t> layerOf(m), through(m), copper(m);
    for (std::size_t k = 0; k < m; ++k) {
      const TObjekt& e = list[order[k]];
      bounds[k] = session.Bounds(order[k]);
      layerOf[k] = e.Layer;
      through[k] = IsThroughPad(e);
      copper[k] = IsCopperLayer(e.Layer);
    }
    auto sameLayer = [&](uint32_t a, uint32_t b) {
      if (through[a]) return through[b] || copper[b];
      if (through[b]) return copper[a] != 0;
      return layerOf[a] == layerOf[b];
    };

    // The cells of each element by rank, ascending within a cell; the large
    // ones aside.
    std::vector<std::size_t> cellStart(static_cast<std::size_t>(columns * rows) + 1, 0);
    std::vector<uint32_t> large;
    std::vector<uint8_t> isLarge(m, 0);
    auto span = [&](uint32_t k, auto each) {
      const TIntRect& q = bounds[k];
      const int64_t c0 = column(q.left), c1 = column(q.right), r0 = row(q.top), r1 = row(q.bottom);
      for (int64_t y = r0; y <= r1; ++y)
        for (int64_t x = c0; x <= c1; ++x) each(static_cast<std::size_t>(y * columns + x));
    };
    for (uint32_t k = 0; k < m; ++k) {
      const TIntRect& q = bounds[k];
      const int64_t cells = (column(q.right) - column(q.left) + 1) * (row(q.bottom) - row(q.top) + 1);
      if (cells > kLargeCells) {
        isLarge[k] = 1;
        large.push_back(k);
        continue;
      }
      span(k, [&](std::size_t c) { ++cellStart[c + 1]; });
    }
    for (std::size_t c = 1; c < cellStart.size(); ++c) cellStart[c] += cellStart[c - 1];
    std::vector<uint32_t> cellItems(cellStart.back());
    {
      std::vector<std::size_t> fill(cellStart.begin(), cellStart.end() - 1);
      for (uint32_t k = 0; k < m; ++k)
        if (!isLarge[k]) span(k, [&](std::size_t c) { cellItems[fill[c]++] = k; });
    }

    std::vector<uint32_t> seen(m, 0);
    // Each pair once, from the one first in the order (ranks a < b); the
    // other's regions stay cached until its own turn.
    auto pair = [&](uint32_t a, uint32_t b) {
      if (seen[b] == a + 1) return;
      seen[b] = a + 1;
      ++visits_;
      if (!sameLayer(a, b) || !RectsMeet(bounds[a], bounds[b])) return;
      const uint32_t e = order[a], c = order[b];
      if (sets.Find(e) == sets.Find(c)) return;
      ++regionTests_;
      if (session.Touches(e, c)) sets.Join(e, c);
    };
    for (uint32_t a = 0; a < m && complete_; ++a) {
      if (isLarge[a]) {
        // A large element meets anything in its bounds: every later one.
        for (uint32_t b = a + 1; b < m; ++b) pair(a, b);
      } else {
        span(a, [&](std::size_t cellAt) {
          const auto first = cellItems.begin() + static_cast<std::ptrdiff_t>(cellStart[cellAt]);
          const auto last = cellItems.begin() + static_cast<std::ptrdiff_t>(cellStart[cellAt + 1]);
          for (auto it = std::upper_bound(first, last, a); it != last; ++it) pair(a, *it);
        });
        for (auto it = std::upper_bound(large.begin(), large.end(), a); it != large.end(); ++it) pair(a, *it);
      }
      session.Forget(order[a]);
      if (visits_ > maxVisits) complete_ = false;
    }
  }

  // Numbers by first member in list order; a keep-out alone.
  std::vector<int32_t> number(n, -1);
  int32_t next = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (list[i].Sperrflaeche) {
      net_[i] = next++;
      continue;
    }
    int32_t& id = number[sets.Find(static_cast<uint32_t>(i))];
    if (id < 0) id = next++;
    net_[i] = id;
  }
}

namespace {

class THash {
 public:
  void Add(uint64_t v) {
    h_ ^= v + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2);
    h_ *= 0x100000001B3ull;
  }
  void Add(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    Add(uint64_t{bits});
  }
  void Element(const TObjekt& e) {
    Add(uint64_t{e.Typ} | uint64_t{e.Layer} << 8 | uint64_t{e.Form} << 16 | uint64_t{e.Schalter1} << 24 |
        uint64_t{e.Schalter2} << 32 | uint64_t{e.Sperrflaeche} << 40 | uint64_t{e.Durchkontaktiert} << 48 |
        uint64_t{e.Fuellung} << 56);
    Add(uint64_t{e.Geschlossen} | uint64_t{e.Loetstopp} << 8 | uint64_t{e.ThermalStempel} << 16);
    Add(e.X), Add(e.Y), Add(e.Mass1), Add(e.Mass2);
    Add(static_cast<uint64_t>(static_cast<uint32_t>(e.Wert1)) | static_cast<uint64_t>(static_cast<uint32_t>(e.Wert2)) << 32);
    Add(static_cast<uint64_t>(static_cast<uint32_t>(e.Wert3)) | static_cast<uint64_t>(static_cast<uint32_t>(e.Freistanz)) << 32);
    Add(uint64_t{e.Punkte.size()});
    for (const TFloatPoint& p : e.Punkte) Add(p.x), Add(p.y);
    Add(uint64_t{e.Text.size()});
    for (char c : e.Text) Add(uint64_t{static_cast<unsigned char>(c)});
    Add(uint64_t{e.Striche.size()});
    for (const TObjekt& s : e.Striche) Element(s);
  }
  uint64_t Value() const { return h_; }

 private:
  uint64_t h_ = 0xCBF29CE484222325ull;
};

}  // namespace

uint64_t CopperFingerprint(const TPlatine& board, const TLayerState& planes) {
  THash h;
  h.Add(static_cast<uint64_t>(static_cast<uint32_t>(board.Kopf.Breite)) |
        static_cast<uint64_t>(static_cast<uint32_t>(board.Kopf.Hoehe)) << 32);
  for (std::size_t k = 0; k < planes.MasseAn.size(); ++k)
    h.Add(uint64_t{planes.MasseAn[k]} | uint64_t{planes.Sichtbar[k]} << 8);
  h.Add(static_cast<uint64_t>(static_cast<uint32_t>(planes.AktiverLayer)));
  h.Add(uint64_t{board.Elemente.size()});
  for (const TObjekt& e : board.Elemente) {
    h.Add(e.Id());
    h.Element(e);
  }
  return h.Value();
}

std::vector<uint8_t> TCopperNets::Members(std::size_t e) const {
  std::vector<uint8_t> out(net_.size(), 0);
  if (e >= net_.size()) return out;
  const int32_t net = net_[e];
  for (std::size_t i = 0; i < net_.size(); ++i) out[i] = net_[i] == net;
  return out;
}

}  // namespace corvane
