#pragma once
// Drawing a track or a zone corner by corner: the first click puts the element
// into the list, every further click adds the knee of the bend mode and the
// clicked corner, the rubber band shows the next segment. The element enters
// the list without an undo step; when the drawing ends it is either kept and
// recorded as one undo step (its insertion), or taken out again without a
// trace in the undo and redo stacks.

#include <optional>
#include <vector>

#include "core/objekt.h"
#include "edit/object_snap_near.h"
#include "edit/tool_mode_base.h"
#include "render/colour.h"
#include "render/feedback.h"

namespace corvane {

// The corner the bend mode puts between the last fixed corner `anchor` and
// `cursor` (d = the smaller axis distance, signs of cursor − anchor):
// 0 cursor moved back by d on both axes, 1 anchor moved forward by d,
// 2 (anchor.x, cursor.y), 3 (cursor.x, anchor.y), 4 none. A knee on either
// end is none.
std::optional<TFloatPoint> BendKnee(TFloatPoint anchor, TFloatPoint cursor, int bendMode);

// Rubber bands and cursor marks are black on the copper layers C1 and C2 and
// red on the others.
TRgb RubberBandColour(int layer);

class TCornerTool : public TModeTool {
 public:
  TCornerTool(TToolContext& context, ToolMode mode) : TModeTool(context, mode) {}

  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;
  bool Busy() const override { return Drawing(); }
  int DrawnCorners() const override;
  long DrawnElement() const override { return DrawnIndex(); }
  void RemoveLastCorner() override;
  void InputsChanged() override;
  void ListChanged() override;

 protected:
  bool Drawing() const { return drawn_ != kNoRef; }
  // The new element with its first corner.
  virtual TObjekt NewElement(TFloatPoint first) const = 0;
  // The layer new elements go to (the cursor mark's colour).
  virtual int NewLayer() const;
  // Corners an element needs to be kept when the drawing ends.
  virtual std::size_t CornersToKeep() const = 0;
  // A click on the first corner ends the drawing (zones).
  virtual bool ClosesOnFirstCorner() const { return false; }
  // The width of the element being drawn follows the current track width.
  virtual bool TakesTrackWidth() const { return false; }
  // The right button while drawing (the track or zone is finished).
  virtual void RightWhileDrawing() { Finish(); }
  // Ends the drawing: with enough corners the element stays (one undo step,
  // selected, so that the properties panel shows it), otherwise it goes.
  void Finish();

 private:
  long DrawnIndex() const;
  void Start(TFloatPoint p);
  void AddCorner(TFloatPoint p);
  // The pointer's point: snapped unless Ctrl is held, while drawing also
  // angle-locked and pulled onto nearby elements with Shift.
  TFloatPoint PointerPoint(const TViewMouseEvent& e, bool& snapped);
  void Follow(TFloatPoint p, bool snapped);
  void ShowBand();
  void ShowCursorMark(TFloatPoint p);
  void SetFeedback(std::vector<TFeedbackLine> lines, std::vector<TFloatPoint> markers, std::vector<TFeedbackDot> dots,
                   std::vector<const TObjekt*> highlighted);

  ObjRef drawn_ = kNoRef;  // the element being drawn
  TSnapOutsiders outsiders_;
  std::optional<TFloatPoint> pointer_;  // the last pointer point (cross-hair after finishing)
};

}  // namespace corvane
