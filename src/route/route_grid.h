#pragma once
// The router's cell grid: cells of size s indexed (i, j), i to the right and
// j downwards; the centre of cell (i, j) is the world point
// (i*s + s div 2, -(j*s + s div 2)).

#include <cstdint>
#include <optional>
#include <vector>

#include "geom/int_point.h"

namespace corvane {

// Cell values; 0 is the start cell, a positive value the path cost from it.
inline constexpr int32_t kCellPartly = -4;   // partly blocked at a coarse step, to be refined
inline constexpr int32_t kCellUnknown = -3;  // not yet tested
inline constexpr int32_t kCellBlocked = -2;
inline constexpr int32_t kCellFree = -1;     // free, not yet reached

// The grid never has more than this many cells per side: the largest index
// is limited to 800, so on boards wider or higher than 801 cells the part
// beyond is not used for routing.
inline constexpr int kMaxGridIndex = 800;

struct TCell {
  int i = 0;
  int j = 0;
  friend bool operator==(const TCell&, const TCell&) = default;
};

// Inclusive rectangle of cell indices.
using TCellRect = TIntRect;

class TRouteGrid {
 public:
  // Grid over a board of the given size with cell size s: imax =
  // round(width / s) - 1 and jmax = round(height / s) - 1, each limited to
  // kMaxGridIndex. Every cell starts unknown.
  TRouteGrid(int32_t boardWidth, int32_t boardHeight, int32_t cellSize);

  int32_t CellSize() const { return s_; }
  int IMax() const { return imax_; }
  int JMax() const { return jmax_; }
  // A grid without inner cells (imax or jmax below 2) can route nothing.
  bool Usable() const { return imax_ >= 2 && jmax_ >= 2; }
  bool Contains(int i, int j) const { return i >= 0 && j >= 0 && i <= imax_ && j <= jmax_; }

  int32_t& At(int i, int j) { return cells_[Index(i, j)]; }
  int32_t At(int i, int j) const { return cells_[Index(i, j)]; }
  const std::vector<int32_t>& Cells() const { return cells_; }

  // Sets every cell of the rectangle (clipped to the grid) and widens the
  // box of cells that were ever marked.
  void Fill(const TCellRect& r, int32_t value);
  void Set(int i, int j, int32_t value) { Fill({i, j, i, j}, value); }
  // Box of every cell that was ever given a value other than unknown; free
  // cells lie only inside it. None before the first marking.
  const std::optional<TCellRect>& MarkedBox() const { return marked_; }

  TIntPoint CellCentre(int i, int j) const { return {i * s_ + s_ / 2, -(j * s_ + s_ / 2)}; }
  // The cell of a world point: i = round((x - s div 2) / s),
  // j = -round((s div 2 + y) / s), rounded to nearest with ties to even.
  TCell CellOf(double x, double y) const;

 private:
  std::size_t Index(int i, int j) const {
    return static_cast<std::size_t>(j) * static_cast<std::size_t>(imax_ + 1) + static_cast<std::size_t>(i);
  }

  int32_t s_;
  int imax_;
  int jmax_;
  std::vector<int32_t> cells_;
  std::optional<TCellRect> marked_;
};

}  // namespace corvane
