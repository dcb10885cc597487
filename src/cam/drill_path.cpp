#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "cam/drill_list.h"

namespace corvane {

namespace {

// The remaining pads of a drill path in a uniform grid of square cells, so
// that the nearest one to a point is found by looking at the cells around it
// ring by ring instead of at every pad.
class TPadGrid {
 public:
  explicit TPadGrid(const std::vector<const TObjekt*>& pads) : pads_(pads) {
    minX_ = minY_ = std::numeric_limits<double>::infinity();
    double maxX = -minX_;
    double maxY = -minY_;
    for (const TObjekt* p : pads) {
      minX_ = std::min(minX_, double{p->X});
      minY_ = std::min(minY_, double{p->Y});
      maxX = std::max(maxX, double{p->X});
      maxY = std::max(maxY, double{p->Y});
    }
    const double w = std::max(maxX - minX_, 1.0);
    const double h = std::max(maxY - minY_, 1.0);
    // About two pads per cell on an evenly filled board.
    const double cells = std::max(1.0, static_cast<double>(pads.size()) / 2.0);
    cell_ = std::max(std::sqrt(w * h / cells), 1.0);
    cols_ = static_cast<int>(std::min(w / cell_, 4096.0)) + 1;
    rows_ = static_cast<int>(std::min(h / cell_, 4096.0)) + 1;
    cell_ = std::max(w / cols_, h / rows_) * (1.0 + 1e-9);
    cells_.resize(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_));
    // Ascending pad numbers per cell: the lowest number is the first found.
    for (std::size_t i = 0; i < pads.size(); ++i) Cell(ColOf(pads[i]->X), RowOf(pads[i]->Y)).push_back(i);
  }

  // Takes out and returns the remaining pad nearest to (x, y); of equally
  // near pads the one that comes first in list order.
  std::size_t TakeNearest(double x, double y) {
    const long cx = CellIndex(x, minX_);
    const long cy = CellIndex(y, minY_);
    // Rings closer than this hold no cell of the grid.
    long r = std::max({0L, -cx, cx - (cols_ - 1), -cy, cy - (rows_ - 1)});
    const long maxRing = std::max({cx, cols_ - 1 - cx, cy, rows_ - 1 - cy, 0L});
    std::size_t best = kNone;
    double bestDist = std::numeric_limits<double>::infinity();
    for (; r <= maxRing; ++r) {
      const long j0 = std::max(cy - r, 0L);
      const long j1 = std::min(cy + r, rows_ - 1);
      const long i0 = std::max(cx - r, 0L);
      const long i1 = std::min(cx + r, cols_ - 1);
      for (long j = j0; j <= j1; ++j) {
        if (j == cy - r || j == cy + r) {
          for (long i = i0; i <= i1; ++i) Visit(i, j, x, y, best, bestDist);
        } else {
          if (cx - r >= 0 && cx - r < cols_) Visit(cx - r, j, x, y, best, bestDist);
          if (r > 0 && cx + r >= 0 && cx + r < cols_) Visit(cx + r, j, x, y, best, bestDist);
        }
      }
      // Every pad outside the rings seen so far is at least r cells away in
      // x or y; stop only when it must be strictly farther (ties go to the
      // lower number, which may lie further out).
      const double reach = static_cast<double>(r) * cell_;
      if (best != kNone && bestDist < reach * reach * (1.0 - 1e-9)) break;
    }
    auto& c = Cell(ColOf(pads_[best]->X), RowOf(pads_[best]->Y));
    c.erase(std::find(c.begin(), c.end(), best));
    return best;
  }

 private:
  void Visit(long col, long row, double x, double y, std::size_t& best, double& bestDist) {
    for (std::size_t k : Cell(static_cast<int>(col), static_cast<int>(row))) {
      const double dx = pads_[k]->X - x;
      const double dy = pads_[k]->Y - y;
      const double d = dx * dx + dy * dy;
      if (d < bestDist || (d == bestDist && k < best)) {
        bestDist = d;
        best = k;
      }
    }
  }

  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

  long CellIndex(double v, double min) const {
    const double c = std::floor((v - min) / cell_);
    return static_cast<long>(std::clamp(c, -1e9, 1e9));
  }
  int ColOf(float x) const { return static_cast<int>(std::clamp(CellIndex(x, minX_), 0L, long{cols_ - 1})); }
  int RowOf(float y) const { return static_cast<int>(std::clamp(CellIndex(y, minY_), 0L, long{rows_ - 1})); }
  std::vector<std::size_t>& Cell(int col, int row) {
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)];
  }

  const std::vector<const TObjekt*>& pads_;
  double minX_;
  double minY_;
  double cell_;
  long cols_;
  long rows_;
  std::vector<std::vector<std::size_t>> cells_;
};

bool AllFinite(const std::vector<const TObjekt*>& pads) {
  return std::all_of(pads.begin(), pads.end(),
                     [](const TObjekt* p) { return std::isfinite(p->X) && std::isfinite(p->Y); });
}

// The plain search over every remaining pad; used where the grid cannot
// place pads (coordinates that are not finite numbers).
std::vector<const TObjekt*> DrillPathBySearch(std::vector<const TObjekt*> left, double cx, double cy) {
  std::vector<const TObjekt*> path;
  path.reserve(left.size());
  while (!left.empty()) {
    std::size_t best = 0;
    double bestDist = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < left.size(); ++i) {
      const double dx = left[i]->X - cx;
      const double dy = left[i]->Y - cy;
      const double d = dx * dx + dy * dy;
      if (d < bestDist) {  // strictly smaller: the first found keeps a tie
        bestDist = d;
        best = i;
      }
    }
    path.push_back(left[best]);
    cx = left[best]->X;
    cy = left[best]->Y;
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return path;
}

}  // namespace

std::vector<const TObjekt*> DrillPath(const ElementList& list, std::optional<int32_t> diameter,
                                      int32_t boardHeight, const TDrillFilter& filter) {
  const std::vector<const TObjekt*> pads = DrillPads(list, diameter, filter);
  double cx = 0.0;
  double cy = -static_cast<double>(boardHeight);
  if (!AllFinite(pads)) return DrillPathBySearch(pads, cx, cy);
  TPadGrid grid(pads);
  std::vector<const TObjekt*> path;
  path.reserve(pads.size());
  for (std::size_t n = 0; n < pads.size(); ++n) {
    const std::size_t k = grid.TakeNearest(cx, cy);
    path.push_back(pads[k]);
    cx = pads[k]->X;
    cy = pads[k]->Y;
  }
  return path;
}

}  // namespace corvane
