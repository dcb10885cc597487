/*
 * Saves a project as a layout file. SaveLayout first works on the shown board: unless this is the
 * automatic backup, it deletes the elements that lie outside the board and runs CleanUpBoard. It
 * then compacts group ids and stores the view state. BeyondReadLimits is checked over every board
 * before anything is encoded, so a project the reader would refuse never reaches the disk. After
 * that the bytes go through WriteFileReplacing, and the project's Saved and Modified flags and the
 * recent-file list are set from the result.
 */
#include "io/lay_save.h"

#include <unordered_set>
#include <vector>

#include "core/element_ops.h"
#include "geom/element_bounds.h"
#include "io/board_cleanup.h"
#include "io/file_bytes.h"
#include "io/lay_parser.h"
#include "io/lay_write.h"

namespace corvane {

std::size_t DeleteElementsOutsideBoard(ElementList& list, int32_t width, int32_t height, const TLayerState& state) {
  // Board rectangle (0, -height) .. (width, 0); touching its edge counts as inside.
  auto outside = [&](const TObjekt& e) {
    const TIntRect r = ElementBounds(e, state);
    return r.right < 0 || r.left > width || r.bottom < -height || r.top > 0;
  };
  // The ids of the pads that go are taken before EraseIf, because afterwards those elements no
  // longer exist to be tested.
  std::unordered_set<ObjRef> gonePads;
  for (const TObjekt& e : list)
    if (IsAnyPad(e) && outside(e)) gonePads.insert(e.Id());
  const std::size_t removed = list.EraseIf(outside);
  // The pads that stay lose their connections to the removed ones.
  if (!gonePads.empty())
    for (TObjekt& e : list)
      if (IsAnyPad(e)) std::erase_if(e.Luftlinien, [&](ObjRef r) { return gonePads.count(r) != 0; });
  // This is the count of erased elements of every kind, not only pads.
  return removed;
}

std::string BeyondReadLimits(const TProject& project) {
  // A default-constructed TReadLimits holds the same limits the reader applies, so anything
  // written here can be read back.
  const TReadLimits limits;
  int64_t elements = 0, points = 0, groups = 0, connections = 0;
  std::string tooMany;
  const auto count = [&](const TObjekt& e) {
    ++elements;
    points += static_cast<int64_t>(e.Punkte.size());
    groups += static_cast<int64_t>(e.Gruppen.size());
    // The per-element checks overwrite tooMany each time, so only the last violation found is
    // reported. It is used only when no total is exceeded.
    if (static_cast<int64_t>(e.Punkte.size()) > limits.ElementPoints)
      tooMany = "an element has more points than the " + std::to_string(limits.ElementPoints);
    if (static_cast<int64_t>(e.Gruppen.size()) > limits.ElementGroups)
      tooMany = "an element has more group ids than the " + std::to_string(limits.ElementGroups);
  };
  for (const TPlatine& board : project.Boards())
    for (const TObjekt& e : board.Elemente) {
      count(e);
      // Text strokes count as elements, and their points and groups count too. Connections are
      // counted only for the board's own elements.
      for (const TObjekt& stroke : e.Striche) count(stroke);
      connections += static_cast<int64_t>(e.Luftlinien.size());
    }
  const auto beyond = [](const char* what, int64_t n, int64_t limit) {
    return std::to_string(n) + " " + what + ", more than the " + std::to_string(limit) + " a project file may hold";
  };
  // The totals are checked in a fixed order and the first one exceeded is reported. For example, 3
  // elements over the limit is reported even when points are over as well.
  if (elements > limits.Elements) return beyond("elements and text strokes", elements, limits.Elements);
  if (points > limits.Points) return beyond("points", points, limits.Points);
  if (groups > limits.Groups) return beyond("group ids", groups, limits.Groups);
  if (connections > limits.Connections) return beyond("connections", connections, limits.Connections);
  if (!tooMany.empty()) return tooMany + " a project file may hold";
  return {};
}

IoError SaveLayout(const std::string& path, TProject& project, const TSaveOptions& options) {
  // Only the active board is trimmed and compacted; the other boards are written as they are.
  if (project.HasActiveBoard()) {
    if (!options.AutoBackup) {
      const std::size_t outside = DeleteElementsOutsideBoard(project.ActiveElements(), project.View.Breite,
                                                             project.View.Hoehe, project.LayerState());
      const bool cleaned = CleanUpBoard(project.ActiveElements());
      if (options.Report) {
        // The report is filled before the limit check and before the write, so the caller learns
        // of removals even when saving fails.
        options.Report->RemovedOutside += outside;
        options.Report->ListChanged |= outside > 0 || cleaned;
      }
    }
    CompactGroupIds(project);
    project.StoreViewState();
  }
  // Nothing is written that could not be read again; the project stays open as it is.
  if (std::string beyond = BeyondReadLimits(project); !beyond.empty()) {
    IoError e;
    e.Kind = IoErrorKind::CannotWrite;
    e.File = path;
    e.Detail = std::move(beyond);
    // On refusal the project's contents stay as trimmed above, but Saved is cleared.
    project.Saved = false;
    return e;
  }
  const std::vector<uint8_t> bytes = EncodeLayout(project);
  TWriteOptions write;
  write.OverwriteReadOnly = options.OverwriteReadOnly;
  write.ProjectSave = true;
  // WriteFileReplacing handles read-only files, symbolic links and replacing the old file only
  // when the write is complete.
  IoError error = WriteFileReplacing(path, bytes, write);
  project.Saved = error.ok();
  if (!error.ok()) return error;
  // An automatic backup leaves Modified set, so the user's own save is still required.
  if (!options.AutoBackup) project.Modified = false;
  if (options.Recent) options.Recent->Add(path);
  return error;
}

}  // namespace corvane
