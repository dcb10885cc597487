#pragma once
// TBoxGrid: a uniform grid over a fixed set of rectangles that answers
// "which rectangles hold this point" without looking at all of them. Used by
// the isolation milling for the element bounds of the copper test and for the
// outline boxes of the container search.

#include <cstdint>
#include <vector>

#include "geom/int_point.h"

namespace corvane {

class TBoxGrid {
 public:
  // boxes are normalised; their positions are the answers of Query.
  explicit TBoxGrid(std::vector<TIntRect> boxes);

  // The positions of the boxes that hold p (closed), ascending.
  void Query(TIntPoint p, std::vector<uint32_t>& out) const;

  const TIntRect& Box(uint32_t i) const { return boxes_[i]; }
  std::size_t size() const { return boxes_.size(); }

 private:
  int64_t Column(int64_t x) const;
  int64_t Row(int64_t y) const;

  std::vector<TIntRect> boxes_;
  TIntRect extent_{};
  int64_t cell_ = 1;
  int64_t columns_ = 0;
  int64_t rows_ = 0;
  std::vector<uint32_t> cellStart_;  // columns_ * rows_ + 1 offsets into cellItems_
  std::vector<uint32_t> cellItems_;
  std::vector<uint32_t> large_;      // boxes over too many cells, tested on every query
};

}  // namespace corvane
