#pragma once
// Text mode: entering opens the text dialog; the text it describes is made
// at a fixed place, selected, and its ghost follows the pointer (kept on the
// board) until a click puts it there. Then the next numbered text follows at
// once ("Add number") or the dialog opens again; Cancel returns to Edit. The
// right button deletes the pending text and returns to Edit.

#include "core/objekt.h"
#include "edit/tool_mode_base.h"

namespace corvane {

// Where a new text is made before it is placed.
inline constexpr TFloatPoint kNewTextPosition{10000, -10000};

class TTextTool : public TModeTool {
 public:
  explicit TTextTool(TToolContext& context) : TModeTool(context, ToolMode::Text) {}
  void Enter() override;
  void Leave() override;
  void Mouse(const TViewMouseEvent& e) override;

 private:
  // Opens the dialog and makes its text; false when this tool ended (Cancel,
  // nothing generated).
  bool AskForText();
  // Makes the next text from the last dialog values; false when this tool ended.
  bool MakeText();
  // Back to the Edit mode, and once more a moment later. Ends this tool.
  void ReturnToEdit();
  // The pending text's index in the list, -1 when there is none.
  long Pending() const;
  // The displacement that puts the pending text's lower-left corner at the
  // pointer, kept on the board.
  TFloatPoint Displacement(const TViewMouseEvent& e, const TObjekt& text) const;
  void HideGhost();

  ObjRef pending_ = kNoRef;
  TFloatPoint shown_{};
};

}  // namespace corvane
