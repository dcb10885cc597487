#pragma once
// TDrcGrid: the rectangles of one check pass (grown bounds, drill squares) in
// a uniform grid, answering "which of them meet this rectangle" in ascending
// item order, so that pairs come out as the list-order loops find them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geom/int_point.h"

namespace corvane::drc {

class TDrcGrid {
 public:
  // Items are list positions with their normalised rectangles, any order.
  void Add(uint32_t item, const TIntRect& r) { items_.push_back({item, r}); }
  void Build();
  // The items whose rectangles meet `r` (closed), ascending.
  const std::vector<uint32_t>& Query(const TIntRect& r);
  // The same items in no particular order, without the sort.
  const std::vector<uint32_t>& QueryAnyOrder(const TIntRect& r);
  // Only the items greater than `after`, ascending, appended to `out`.
  void QueryAfter(const TIntRect& r, uint32_t after, std::vector<uint32_t>& out);

 private:
  struct TItem {
    uint32_t item;
    TIntRect rect;
  };
  int32_t Column(int64_t x) const;
  int32_t Row(int64_t y) const;
  // A new mark for the items seen by one query.
  void NextStamp();
  // Calls visit(begin, end) with the item list of every cell r meets.
  template <typename Visit>
  void VisitCells(const TIntRect& r, Visit&& visit) const {
    const int64_t right = int64_t{left_} + int64_t{columns_} * cell_, bottom = int64_t{top_} + int64_t{rows_} * cell_;
    if (!(r.right >= left_ && r.left < right && r.bottom >= top_ && r.top < bottom)) return;
    const int32_t c0 = Column(r.left), c1 = Column(r.right), r0 = Row(r.top), r1 = Row(r.bottom);
    for (int32_t y = r0; y <= r1; ++y)
      for (int32_t x = c0; x <= c1; ++x) {
        const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(x);
        visit(cellItems_.data() + cellStart_[c], cellItems_.data() + cellStart_[c + 1]);
      }
  }

  std::vector<TItem> items_;
  int64_t left_ = 0, top_ = 0, cell_ = 1;
  int32_t columns_ = 0, rows_ = 0;
  std::vector<uint32_t> cellStart_;  // columns * rows + 1 offsets into cellItems_
  std::vector<uint32_t> cellItems_;  // positions in items_
  std::vector<uint32_t> large_;      // items spanning many cells, tested on every query
  bool ascending_ = false;           // items were added in ascending order
  std::vector<uint32_t> seen_;
  uint32_t stamp_ = 0;
  std::vector<uint32_t> result_;
};

}  // namespace corvane::drc
