#pragma once
// The isolation milling command after its dialog, shared by the window and
// corvane-cli: outlines, passes, mirroring and the isolation file with its
// drill files, in HPGL or G-code.

#include <string>
#include <vector>

#include "cam/cam_result.h"
#include "cam/gcode_settings.h"
#include "cam/hpgl_drill_files.h"
#include "cam/isolation_outlines.h"
#include "cam/isolation_passes.h"
#include "core/board.h"

namespace corvane {

enum class TMillingFormat { Hpgl, Gcode };

// How the isolation file and its drill files are written.
struct TIsolationOutput {
  TMillingFormat Format = TMillingFormat::Hpgl;
  // Mirroring, reference marks, pilot holes and drill files for both formats;
  // the plotter factor for HPGL only.
  THpglOutputOptions Hpgl;
  TGcodeSettings Gcode;  // G-code only
  TIsolationPasses Passes;
  bool UseOrigin = false;  // "Use origin in CAM-export"
};

struct TIsolationRun {
  // Every written outline (all passes), at its place on the board.
  std::vector<TIsolationOutline> Outlines;
  TCamResult Written;
};

// Runs the command for the layer and options chosen: moves the elements to
// the origin when output.UseOrigin, computes the outlines (for G-code without
// a milling width grown by half output.Gcode.ToolDiameter) and the passes,
// mirrors them within the reference bounds (ListBounds after the move) when
// chosen, writes the isolation file at `path` and the drill files beside it
// (names in UI language `language`), moves the elements back and returns the
// outlines moved by the same amount. The checks for the ground plane and for
// something to mill (isolation_outlines.h) are the caller's, before. progress
// may be null.
TIsolationRun RunIsolationMilling(TPlatine& board, const TIsolationOptions& options, const TIsolationOutput& output,
                                  const std::string& path, int language, TIsolationProgress* progress = nullptr);

}  // namespace corvane
