#pragma once
// The flood as a plain depth-first recursion over the whole list in list
// order, used to check the session's indexed search.

#include <cstdint>
#include <vector>

#include "core/element_ops.h"
#include "route/flood.h"

namespace corvane::test {

inline void LiteralFlood(TFloodSession& s, std::size_t e, std::vector<uint8_t>& marked) {
  marked[e] = 1;
  if (s.List()[e].Sperrflaeche) return;
  const std::size_t n = s.List().size();
  for (std::size_t c = 0; c < n; ++c)
    if (!marked[c] && s.Touches(e, c)) LiteralFlood(s, c, marked);
  if (!s.PlaneMember(e)) return;
  for (int layer : s.PlaneLayers(e))
    for (std::size_t c = 0; c < n; ++c)
      if (!marked[c] && s.PlaneMember(c) && OnLayer(s.List()[c], layer) && s.SamePlaneArea(layer, e, c))
        LiteralFlood(s, c, marked);
}

inline std::vector<uint8_t> LiteralFlood(TFloodSession& s, std::size_t start) {
  std::vector<uint8_t> marked(s.List().size(), 0);
  LiteralFlood(s, start, marked);
  return marked;
}

}  // namespace corvane::test
