#pragma once
// Track mode: a track drawn corner by corner.

#include "edit/corner_drawing.h"

namespace corvane {

class TTrackTool : public TCornerTool {
 public:
  explicit TTrackTool(TToolContext& context) : TCornerTool(context, ToolMode::Track) {}
  THint Hint() const override { return Drawing() ? THint::TrackDrawing : THint::TrackStart; }

 protected:
  TObjekt NewElement(TFloatPoint first) const override;
  std::size_t CornersToKeep() const override { return 2; }
  bool TakesTrackWidth() const override { return true; }
};

}  // namespace corvane
