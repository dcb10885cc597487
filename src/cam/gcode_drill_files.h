#pragma once
// The isolation milling file and its companion drill files as G-code: the
// same cuts, marks and holes as the HPGL files (hpgl_drill_files.h) in the
// G-code dialect of gcode_file.h.
//
// Depths: outlines and single-line texts are cut to the cutting depth,
// reference marks and pilot marks are short plunges to the spot depth (pilot
// marks are made with the milling tool, not drilled); the drill files drill to
// the drilling depth, and "Milling in one extra file" cuts its circles (or
// plunges, for holes no wider than the tool) to the drilling depth too. Where
// the HPGL file selects pen k ("SP" k), the G-code file changes to tool k.

#include <string>
#include <vector>

#include "cam/cam_result.h"
#include "cam/gcode_settings.h"
#include "cam/hpgl_drill_files.h"
#include "core/board.h"

namespace corvane {

// The lines of the isolation file of layer `layer`. outlines arrive mirrored
// already; texts are the single-line texts to mill (their strokes and the
// pilot marks are mirrored here). bounds are the reference bounds.
std::vector<std::string> IsolationGcode(const TPlatine& board, const std::vector<TOutline>& outlines,
                                        const std::vector<const TObjekt*>& texts, int layer,
                                        const TIntRect& bounds, const THpglOutputOptions& options,
                                        const TGcodeSettings& settings);

// The drill files of the chosen option (the factor of options plays no
// part), named as the HPGL files of UI language 0, 1 or 2 with the
// extension ".nc".
std::vector<THpglDrillFile> GcodeDrillFiles(const TPlatine& board, const TIntRect& bounds,
                                            const THpglOutputOptions& options, const TGcodeSettings& settings,
                                            int language);

// Writes the isolation file at `path` and the drill files beside it, each
// completely or not at all, as WriteIsolationFile does for HPGL.
TCamResult WriteIsolationGcode(TPlatine& board, const std::vector<TOutline>& outlines,
                               const std::vector<const TObjekt*>& texts, int layer,
                               const THpglOutputOptions& options, const TGcodeSettings& settings, bool useOrigin,
                               int language, const std::string& path);

}  // namespace corvane
