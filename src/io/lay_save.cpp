#include "io/lay_save.h"

#include <unordered_set>
#include <vector>

#include "core/element_ops.h"
#include "geom/element_bounds.h"
#include "io/board_cleanup.h"
#include "io/file_bytes.h"
#include "io/lay_write.h"

namespace corvane {

std::size_t DeleteElementsOutsideBoard(ElementList& list, int32_t width, int32_t height, const TLayerState& state) {
  // Board rectangle (0, -height) .. (width, 0); touching its edge counts as inside.
  auto outside = [&](const TObjekt& e) {
    const TIntRect r = ElementBounds(e, state);
    return r.right < 0 || r.left > width || r.bottom < -height || r.top > 0;
  };
  std::unordered_set<ObjRef> gonePads;
  for (const TObjekt& e : list)
    if (IsAnyPad(e) && outside(e)) gonePads.insert(e.Id());
  const std::size_t removed = list.EraseIf(outside);
  // The pads that stay lose their connections to the removed ones.
  if (!gonePads.empty())
    for (TObjekt& e : list)
      if (IsAnyPad(e)) std::erase_if(e.Luftlinien, [&](ObjRef r) { return gonePads.count(r) != 0; });
  return removed;
}

IoError SaveLayout(const std::string& path, TProject& project, const TSaveOptions& options) {
  if (project.HasActiveBoard()) {
    if (!options.AutoBackup) {
      const std::size_t outside = DeleteElementsOutsideBoard(project.ActiveElements(), project.View.Breite,
                                                             project.View.Hoehe, project.LayerState());
      const bool cleaned = CleanUpBoard(project.ActiveElements());
      if (options.Report) {
        options.Report->RemovedOutside += outside;
        options.Report->ListChanged |= outside > 0 || cleaned;
      }
    }
    CompactGroupIds(project);
    project.StoreViewState();
  }
  const std::vector<uint8_t> bytes = EncodeLayout(project);
  TWriteOptions write;
  write.OverwriteReadOnly = options.OverwriteReadOnly;
  write.ProjectSave = true;
  IoError error = WriteFileReplacing(path, bytes, write);
  project.Saved = error.ok();
  if (!error.ok()) return error;
  if (!options.AutoBackup) project.Modified = false;
  if (options.Recent) options.Recent->Add(path);
  return error;
}

}  // namespace corvane
