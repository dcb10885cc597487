#pragma once
// Test mode: a left click floods from the copper element under the pointer
// and shows everything connected to it selected, until the next click or
// the next mode, with the host busy meanwhile. A click on nothing, on a
// keep-out or off the copper layers only deselects. The right button returns
// to Edit.
//
// The first click labels the whole board with its nets; further clicks read
// the labels for as long as the board and the layer state stay as they were
// (checked by their fingerprint on every click).

#include <cstdint>
#include <memory>

#include "edit/tool_mode_base.h"

namespace corvane {

class TCopperNets;

class TTestTool : public TModeTool {
 public:
  explicit TTestTool(TToolContext& context);
  ~TTestTool() override;
  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;

 private:
  std::unique_ptr<TCopperNets> nets_;
  uint64_t fingerprint_ = 0;
};

}  // namespace corvane
