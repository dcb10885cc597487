/*
 * Indexes a fixed list of rectangles in a uniform grid, so a point query tests only the boxes of
 * the point's cell and a short list of large boxes. The constructor sizes cells from the median
 * box side and the box density, and caps the grid at 2048 per side. Small boxes are stored in
 * compressed per-cell lists, with offsets in cellStart_ and box indices in cellItems_. Boxes
 * spanning more than 16 cells go to large_. Query merges both ascending lists and tests
 * containment.
 */
#include "cam/isolation_box_grid.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// A box over more cells than this is kept aside instead of in every cell.
constexpr int64_t kMaxCellsPerBox = 16;
// Caps columns and rows; a wider extent gets larger cells. A width of 1,000,000 forces cells of at
// least 489.
constexpr int64_t kMaxGridSide = 2048;

}  // namespace

TBoxGrid::TBoxGrid(std::vector<TIntRect> boxes) : boxes_(std::move(boxes)) {
  if (boxes_.empty()) return;
  extent_ = boxes_.front();
  std::vector<int64_t> sizes;
  sizes.reserve(boxes_.size());
  for (const TIntRect& b : boxes_) {
    extent_ = UnionRect(extent_, b);
    sizes.push_back(std::max<int64_t>(int64_t{b.right} - b.left, int64_t{b.bottom} - b.top));
  }
  // Cells about as large as a typical box, and not more cells than boxes.
  std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2), sizes.end());
  const int64_t width = int64_t{extent_.right} - extent_.left + 1, height = int64_t{extent_.bottom} - extent_.top + 1;
  const double spread = std::sqrt(static_cast<double>(width) * static_cast<double>(height) /
                                  static_cast<double>(boxes_.size()));
  // Take a median side of 99 and a 1000 × 1000 extent holding 25 boxes: spread is sqrt(1e6 / 25) =
  // 200. The cell is then max(1, 100, 200) = 200, which gives 5 columns and 5 rows.
  cell_ = std::max<int64_t>({1, sizes[sizes.size() / 2] + 1, static_cast<int64_t>(spread)});
  cell_ = std::max({cell_, (width + kMaxGridSide - 1) / kMaxGridSide, (height + kMaxGridSide - 1) / kMaxGridSide});
  columns_ = (width + cell_ - 1) / cell_;
  rows_ = (height + cell_ - 1) / cell_;

  // Two passes: count, then fill, so each cell's entries stay ascending.
  std::vector<uint32_t> counts(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
  auto forCells = [&](const TIntRect& b, auto&& f) {
    // Column and Row clamp, so edge coordinates stay inside the grid.
    const int64_t c0 = Column(b.left), c1 = Column(b.right), r0 = Row(b.top), r1 = Row(b.bottom);
    for (int64_t r = r0; r <= r1; ++r)
      for (int64_t c = c0; c <= c1; ++c) f(static_cast<std::size_t>(r * columns_ + c));
  };
  auto isLarge = [&](const TIntRect& b) {
    return (Column(b.right) - Column(b.left) + 1) * (Row(b.bottom) - Row(b.top) + 1) > kMaxCellsPerBox;
  };
  for (const TIntRect& b : boxes_)
    if (!isLarge(b)) forCells(b, [&](std::size_t cell) { ++counts[cell]; });
  cellStart_.assign(counts.size(), 0);
  uint32_t sum = 0;
  // Prefix sums: each cell's entries start where the previous cell's end.
  for (std::size_t i = 0; i + 1 < counts.size(); ++i) {
    cellStart_[i] = sum;
    sum += counts[i];
  }
  cellStart_.back() = sum;
  cellItems_.resize(sum);
  // Start offsets become write cursors. Boxes are visited in index order, which keeps each cell's
  // list ascending for the merge in Query.
  std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (uint32_t i = 0; i < boxes_.size(); ++i) {
    if (isLarge(boxes_[i]))
      large_.push_back(i);
    else
      forCells(boxes_[i], [&](std::size_t cell) { cellItems_[fill[cell]++] = i; });
  }
}

int64_t TBoxGrid::Column(int64_t x) const { return std::clamp<int64_t>((x - extent_.left) / cell_, 0, columns_ - 1); }

int64_t TBoxGrid::Row(int64_t y) const { return std::clamp<int64_t>((y - extent_.top) / cell_, 0, rows_ - 1); }

void TBoxGrid::Query(TIntPoint p, std::vector<uint32_t>& out) const {
  out.clear();
  // Outside the extent no box can hold p, so the result stays empty.
  if (boxes_.empty() || !RectContains(extent_, p)) return;
  const std::size_t cell = static_cast<std::size_t>(Row(p.y) * columns_ + Column(p.x));
  auto it = cellItems_.begin() + cellStart_[cell], end = cellItems_.begin() + cellStart_[cell + 1];
  auto large = large_.begin();
  // Merge the cell's entries and the large boxes, both ascending.
  while (it != end || large != large_.end()) {
    uint32_t i;
    // Takes the smaller index of the two lists. A box is either large or in cells, never both, so
    // no index is reported twice.
    if (large == large_.end() || (it != end && *it < *large))
      i = *it++;
    else
      i = *large++;
    if (RectContains(boxes_[i], p)) out.push_back(i);
  }
}

}  // namespace corvane
