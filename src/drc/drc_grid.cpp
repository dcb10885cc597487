/*
 * Buckets item rectangles into a uniform grid, so that a rectangle query tests only the items
 * listed in the cells it meets plus a short list of large items. Add collects items and Build
 * sizes the grid and fills a compact cell-to-item table. The queries then walk the cells through
 * VisitCells. A per-item stamp makes each item tested at most once per query, even when it lies in
 * several cells. Build must run after the last Add and before any query, since it sizes seen_.
 */
#include "drc/drc_grid.h"

#include <algorithm>
#include <cmath>

namespace corvane::drc {

namespace {

// Upper bound on the cell count, whatever the number of items.
constexpr int64_t kMaxCells = int64_t{1} << 22;
// An item covering more cells than this is kept aside.
constexpr int64_t kLargeCells = 64;

}  // namespace

// Coordinates outside the extent clamp to the first or last column; with left_ 0, cell_ 10 and
// columns_ 5, x 37 gives 3 and x 200 gives 4.
int32_t TDrcGrid::Column(int64_t x) const {
  return static_cast<int32_t>(std::clamp<int64_t>((x - left_) / cell_, 0, columns_ - 1));
}

int32_t TDrcGrid::Row(int64_t y) const {
  return static_cast<int32_t>(std::clamp<int64_t>((y - top_) / cell_, 0, rows_ - 1));
}

void TDrcGrid::Build() {
  // QueryAfter needs this for its per-cell binary search; the fill below keeps each cell's list in
  // items_ order, so ascending items give ascending lists.
  ascending_ = std::is_sorted(items_.begin(), items_.end(),
                              [](const TItem& a, const TItem& b) { return a.item < b.item; });
  seen_.assign(items_.size(), 0);
  stamp_ = 0;
  large_.clear();
  cellItems_.clear();
  if (items_.empty()) {
    columns_ = rows_ = 0;
    return;
  }
  // Extent and the mean item size; a cell about twice the mean size keeps
  // each item in a few cells.
  int64_t l = items_[0].rect.left, t = items_[0].rect.top, r = items_[0].rect.right, b = items_[0].rect.bottom;
  double sum = 0;
  for (const TItem& it : items_) {
    l = std::min<int64_t>(l, it.rect.left);
    t = std::min<int64_t>(t, it.rect.top);
    r = std::max<int64_t>(r, it.rect.right);
    b = std::max<int64_t>(b, it.rect.bottom);
    sum += static_cast<double>(int64_t{it.rect.right} - it.rect.left) + static_cast<double>(int64_t{it.rect.bottom} - it.rect.top);
  }
  left_ = l;
  top_ = t;
  const int64_t w = r - l + 1, h = b - t + 1;
  // This is the mean of width plus height; items of 10 by 10 and 30 by 30 give (20 + 60) / 2 = 40.
  cell_ = std::max<int64_t>(1, static_cast<int64_t>(sum / static_cast<double>(items_.size())));
  // Not more cells than the limit, and not far more than items.
  const double area = static_cast<double>(w) * static_cast<double>(h);
  // With 10 items the limit is 56 cells; an extent of 1000 by 1000 with cell_ 10 would give 10000
  // cells, so cell_ becomes ceil(sqrt(1e6 / 56)) = 134, for 8 by 8 cells.
  const double maxCells = static_cast<double>(std::min<int64_t>(kMaxCells, 4 * static_cast<int64_t>(items_.size()) + 16));
  if (area / (static_cast<double>(cell_) * static_cast<double>(cell_)) > maxCells)
    cell_ = std::max<int64_t>(cell_, static_cast<int64_t>(std::ceil(std::sqrt(area / maxCells))));
  columns_ = static_cast<int32_t>(std::max<int64_t>(1, (w + cell_ - 1) / cell_));
  rows_ = static_cast<int32_t>(std::max<int64_t>(1, (h + cell_ - 1) / cell_));

  // Counting pass: cellStart_[c + 1] counts the items in cell c, and large items are kept out of
  // every cell.
  const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  cellStart_.assign(cells + 1, 0);
  std::vector<uint8_t> isLarge(items_.size(), 0);
  for (std::size_t k = 0; k < items_.size(); ++k) {
    const TIntRect& q = items_[k].rect;
    const int64_t c0 = Column(q.left), c1 = Column(q.right), r0 = Row(q.top), r1 = Row(q.bottom);
    // An item crossing 9 columns and 8 rows covers 72 cells, more than 64, so it goes to large_.
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > kLargeCells) {
      isLarge[k] = 1;
      large_.push_back(static_cast<uint32_t>(k));
      continue;
    }
    for (int64_t y = r0; y <= r1; ++y)
      for (int64_t x = c0; x <= c1; ++x) ++cellStart_[static_cast<std::size_t>(y * columns_ + x) + 1];
  }
  // After this prefix sum, cell c owns cellItems_[cellStart_[c], cellStart_[c + 1]).
  for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  cellItems_.resize(cellStart_[cells]);
  // fill is each cell's next write slot; the same Column and Row ranges as the counting pass fill
  // each cell's slots exactly.
  std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t k = 0; k < items_.size(); ++k) {
    if (isLarge[k]) continue;
    const TIntRect& q = items_[k].rect;
    const int64_t c0 = Column(q.left), c1 = Column(q.right), r0 = Row(q.top), r1 = Row(q.bottom);
    for (int64_t y = r0; y <= r1; ++y)
      for (int64_t x = c0; x <= c1; ++x) cellItems_[fill[static_cast<std::size_t>(y * columns_ + x)]++] = static_cast<uint32_t>(k);
  }
}

// The returned reference is result_, which the next Query or QueryAnyOrder overwrites.
const std::vector<uint32_t>& TDrcGrid::Query(const TIntRect& r) {
  QueryAnyOrder(r);
  std::sort(result_.begin(), result_.end());
  return result_;
}

void TDrcGrid::NextStamp() {
  // Zero is the mark of an unmarked item, so on wrap-around all marks are cleared and stamps
  // restart at 1; an old mark could otherwise equal a new stamp.
  if (++stamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
}

const std::vector<uint32_t>& TDrcGrid::QueryAnyOrder(const TIntRect& r) {
  result_.clear();
  if (items_.empty()) return result_;
  NextStamp();
  // An item lying in several cells appears in several lists; the stamp lets it be tested once, and
  // RectsMeet drops items whose cells meet r but whose rectangles do not.
  auto take = [&](uint32_t k) {
    if (seen_[k] == stamp_) return;
    seen_[k] = stamp_;
    if (RectsMeet(items_[k].rect, r)) result_.push_back(items_[k].item);
  };
  VisitCells(r, [&](const uint32_t* begin, const uint32_t* end) {
    for (const uint32_t* k = begin; k != end; ++k) take(*k);
  });
  // Large items sit in no cell list, so each query tests all of them.
  for (uint32_t k : large_) take(k);
  return result_;
}

void TDrcGrid::QueryAfter(const TIntRect& r, uint32_t after, std::vector<uint32_t>& out) {
  if (items_.empty()) return;
  NextStamp();
  // Only the part appended here is sorted; what out held before is left as it was.
  const std::size_t start = out.size();
  auto take = [&](uint32_t k) {
    if (seen_[k] == stamp_) return;
    seen_[k] = stamp_;
    if (items_[k].item > after && RectsMeet(items_[k].rect, r)) out.push_back(items_[k].item);
  };
  // With the items in ascending order, each cell's list is too: the ones up
  // to `after` are skipped by a search.
  VisitCells(r, [&](const uint32_t* begin, const uint32_t* end) {
    if (ascending_)
      begin = std::partition_point(begin, end, [&](uint32_t k) { return items_[k].item <= after; });
    for (const uint32_t* k = begin; k != end; ++k) take(*k);
  });
  for (uint32_t k : large_) take(k);
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

}  // namespace corvane::drc
