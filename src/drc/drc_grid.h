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
