// Tile and row, delete outside the board, the corner commands, name and solder-mask reset: the editor's commands of this family.

#include <algorithm>
#include <iterator>

#include "core/layers.h"
#include "edit/copy_commands.h"
#include "edit/editor.h"
#include "edit/selection.h"

namespace corvane {

namespace {

const char* const kCopyCommands[] = {"tile",           "delete-outside",      "remove-corner", "add-corner",
                                     "corner-to-grid", "all-corners-to-grid", "split-track",   "name",
                                     "reset-solder-mask"};

bool IsCornerCommand(const std::string& name) {
  return name == "remove-corner" || name == "add-corner" || name == "corner-to-grid" ||
         name == "all-corners-to-grid" || name == "split-track";
}

}  // namespace

bool TEditor::CopyCommandKnown(const std::string& name) {
  return std::find(std::begin(kCopyCommands), std::end(kCopyCommands), name) != std::end(kCopyCommands);
}

bool TEditor::CopyCommandEnabled(const std::string& name) const {
  const ElementList& list = project_.ActiveBoard().Elemente;
  if (name == "tile" || name == "name") return AnySelected(list);
  if (IsCornerCommand(name)) {
    // The corner of the last corner menu, while it is still there.
    if (menuElement_ < 0 || static_cast<std::size_t>(menuElement_) >= list.size()) return false;
    const TObjekt& e = list[static_cast<std::size_t>(menuElement_)];
    if (!CornerValid(e, menuNode_)) return false;
    if (name == "remove-corner") return CornerRemovable(e);
    if (name == "split-track") return TrackSplittable(e, menuNode_);
    return true;
  }
  return CopyCommandKnown(name);
}

bool TEditor::RunCopyCommand(const std::string& name) {
  if (!CopyCommandKnown(name)) return false;
  if (name == "tile") {
    const std::optional<TTileParams> p = host_.ChooseTile();
    if (!p || !TileMakesCopies(*p)) return true;
    auto change = Begin();
    TileSelection(change->Change(), clipboard_, *p);
    change->Commit();
    response_.SelectionChanged = true;
    return true;
  }
  if (name == "delete-outside") {
    auto change = Begin();
    DeleteOutsideBoard(change->Change(), project_.View.Breite, project_.View.Hoehe, Layers());
    change->Commit();
    return true;
  }
  if (IsCornerCommand(name)) {
    const auto index = static_cast<std::size_t>(menuElement_);
    const TGridSnap snap = [this](TFloatPoint p) { return view_.SnapToGrid(p); };
    auto change = Begin();
    if (name == "split-track") {
      SplitTrack(change->Change(), index, menuNode_, clearance_);
    } else {
      TObjekt& e = change->Modify(index);
      const auto k = static_cast<std::size_t>(menuNode_);
      if (name == "remove-corner")
        e.Punkte.erase(e.Punkte.begin() + static_cast<std::ptrdiff_t>(k));
      else if (name == "add-corner")
        e.Punkte.insert(e.Punkte.begin() + static_cast<std::ptrdiff_t>(k), NewCornerBefore(e, menuNode_, snap));
      else if (name == "corner-to-grid")
        e.Punkte[k] = snap(e.Punkte[k]);
      else
        for (TFloatPoint& p : e.Punkte) p = snap(p);
    }
    change->Commit();
    return true;
  }
  if (name == "name") {
    // Names are not undone.
    const std::optional<std::string> text = host_.EnterValue({"Name:", FirstSelectedName(List()), 0, 0});
    if (!text) return true;
    auto change = Begin(false);
    NameSelection(change->Change(), TrimmedName(*text));
    change->Commit();
    return true;
  }
  // "reset-solder-mask": asked first, not undone.
  if (!host_.Confirm(kResetSolderMaskQuestion, "Corvane")) return true;
  auto change = Begin(false);
  ResetSolderMask(change->Change());
  change->Commit();
  if (solderView_) response_.RepaintAll = true;
  host_.Inform("The soldermask is resetted.", "Corvane");
  return true;
}

}  // namespace corvane
