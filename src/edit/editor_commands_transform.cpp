// Rotate, mirror, align, snap to grid, groups, board side, layer and selection by name: the editor's commands of this family.

#include "edit/commands_align.h"
#include "edit/commands_grid.h"
#include "edit/commands_groups.h"
#include "edit/commands_layers.h"
#include "edit/commands_transform.h"
#include "edit/editor.h"
#include "edit/selection.h"
#include "edit/transform_command_names.h"

namespace corvane {

bool TEditor::TransformCommandKnown(const std::string& name) { return ParseTransformCommand(name).has_value(); }

bool TEditor::TransformCommandEnabled(const std::string& name) const {
  const std::optional<TTransformCommand> c = ParseTransformCommand(name);
  if (!c || !project_.HasActiveBoard()) return false;
  const ElementList& list = project_.ActiveBoard().Elemente;
  switch (c->Kind) {
    case TTransformKind::SelectName: return !list.empty();
    case TTransformKind::Align:
    case TTransformKind::BuildGroup: {
      const TSelectionGroups d = DescribeSelectionGroups(list);
      return d.Selected >= 2 && !d.OneUnit;
    }
    case TTransformKind::SplitGroup: return DescribeSelectionGroups(list).AnyGrouped;
    case TTransformKind::SetLayer:
      if ((c->Layer == lyI1 || c->Layer == lyI2) && project_.View.Innenlagen == 0) return false;
      return AnySelected(list);
    default: return AnySelected(list);
  }
}

bool TEditor::RunTransformCommand(const std::string& name) {
  const std::optional<TTransformCommand> c = ParseTransformCommand(name);
  if (!c) return false;
  if (c->Kind == TTransformKind::SelectName) {
    const std::vector<uint8_t> before = SelectionFlags();
    SelectByName(List(), c->Name);
    SelectionChangedFrom(before);
    return true;
  }
  auto change = Begin();
  switch (c->Kind) {
    case TTransformKind::Rotate: RotateSelection(*change, rotationAngle_); break;
    case TTransformKind::MirrorHorizontal: MirrorSelection(*change, TMirrorAxis::Horizontal); break;
    case TTransformKind::MirrorVertical: MirrorSelection(*change, TMirrorAxis::Vertical); break;
    case TTransformKind::Align: AlignSelection(*change, c->Align); break;
    case TTransformKind::SnapToGrid:
      SnapSelectionToGrid(*change, [this](TFloatPoint p) { return view_.SnapToGrid(p); });
      break;
    case TTransformKind::BuildGroup: BuildGroup(*change); break;
    case TTransformKind::SplitGroup: SplitGroup(*change); break;
    case TTransformKind::ChangeBoardSide: ChangeBoardSide(*change); break;
    case TTransformKind::SetLayer: SetSelectionLayer(*change, c->Layer); break;
    case TTransformKind::SelectName: break;
  }
  change->Commit();
  return true;
}

}  // namespace corvane
