#pragma once
// Board contour milling: the tracks and arcs of the outline layer as HPGL
// cutting paths.

#include <string>
#include <vector>

#include "cam/cam_result.h"
#include "cam/gcode_settings.h"
#include "cam/hpgl_file.h"
#include "core/board.h"

namespace corvane {

inline constexpr const char* kNoContourElements = "No elements for the PCB outline available.";

// The options of the contour dialog.
struct TKonturFraesenOptions {
  bool NurMarkierte = false;  // only the selected elements of the outline layer
  THpglMirror Spiegeln = THpglMirror::None;
  TReferenceMarks Referenz;
};

// A track or circle lies on the outline layer (nothing else can be milled).
bool HasContourElements(const ElementList& list);
// A selected track or circle lies on the outline layer ("Selected elements"
// can be offered).
bool HasSelectedContourElements(const ElementList& list);

// The number of segments of a milled circle or arc: m div 100 + 30 with m
// the mid radius rnd(inner + (outer - inner) / 2) of the ring.
int ArcSegments(const TObjekt& circle);

// A point of a milled contour path, world units, not yet mirrored.
struct TContourPoint {
  double X = 0;
  double Y = 0;
};

// The cutting paths of the contour in list order: every track of at least two
// points, every circle or arc as ArcSegments + 1 points on its mid radius
// from the start to the stop angle, counter-clockwise.
std::vector<std::vector<TContourPoint>> ContourPaths(const ElementList& list, const TKonturFraesenOptions& options);

// The lines of the contour file; the elements are read as they lie (the
// caller has moved them to the origin). factor is the plotter factor.
std::vector<std::string> ContourLines(const TPlatine& board, const TKonturFraesenOptions& options,
                                      double factor);

// Checks for outline elements, moves the elements to the origin when
// useOrigin (and back), writes the file completely or not at all. Without
// outline elements the result is a failure with kNoContourElements and no
// file is touched.
TCamResult WriteContourFile(TPlatine& board, const TKonturFraesenOptions& options, double factor,
                            bool useOrigin, const std::string& path);

// The contour file as G-code: the same paths, each cut to the cutting depth
// (in passes of the step-down when set), the reference marks as spot marks.
std::vector<std::string> ContourGcode(const TPlatine& board, const TKonturFraesenOptions& options,
                                      const TGcodeSettings& settings);
// As WriteContourFile, in G-code.
TCamResult WriteContourGcode(TPlatine& board, const TKonturFraesenOptions& options, const TGcodeSettings& settings,
                             bool useOrigin, const std::string& path);

}  // namespace corvane
