#pragma once
// Saving a project as a version-5 file.

#include <string>

#include "core/project.h"
#include "io/io_error.h"
#include "io/recent_files.h"

namespace corvane {

// What the save did to the shown board before writing it.
struct TSaveReport {
  std::size_t RemovedOutside = 0;  // elements wholly outside the board, removed
  bool ListChanged = false;        // elements were removed (outside, or empty ones)
};

struct TSaveOptions {
  bool AutoBackup = false;        // the automatic backup: nothing is removed, the modified mark stays
  RecentFiles* Recent = nullptr;  // gets the file after a successful save
  bool OverwriteReadOnly = false;  // the user agreed to replace a read-only file
  TSaveReport* Report = nullptr;   // gets what was removed, also when the write fails
};

// 1. Unless it is the automatic backup: removes the elements of the shown
//    board whose bounds do not touch the board rectangle, then CleanUpBoard.
// 2. CompactGroupIds on the shown board; its view state goes into its header.
// 3. Writes the file through the safe writer (WriteFileReplacing): through
//    a symbolic link to its target, keeping the old file's mode, replacing
//    the old file only when everything was written.
// Success sets the saved flag, clears the modified mark (not for the backup)
// and adds the file to the recent files. Failure clears the saved flag and
// leaves an existing file as it was: CannotWrite with the system's reason, or
// ReadOnly for a read-only file without OverwriteReadOnly.
// A project beyond the limits the reader accepts is not written (CannotWrite,
// Detail naming the count): the file could not be opened again.
IoError SaveLayout(const std::string& path, TProject& project, const TSaveOptions& options = {});

// Why a file of the project would be refused on reading (TReadLimits), or
// empty: the elements and text strokes, the points, group ids and
// connections in all, the points and group ids of one element.
std::string BeyondReadLimits(const TProject& project);

// Step 1 on its own: removes the elements of the list that lie wholly outside
// the board of the given size. Returns the number removed.
std::size_t DeleteElementsOutsideBoard(ElementList& list, int32_t width, int32_t height, const TLayerState& state);

}  // namespace corvane
