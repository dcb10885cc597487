#pragma once
// The G-code dialect of the milling outputs: millimetre coordinates in the
// frame of the HPGL files, the moves of cutting, spot marks, drilling and
// tool changes for the two machine presets, and the file writing.
//
// Frame: X = x / 100, Y = (y + H) / 100 in mm for a world point (x, y) of a
// board of height H (origin at the board's bottom left, Y up), mirrored
// within the reference bounds as the HPGL files are. Numbers have three
// decimals and "." as decimal mark. Z = 0 is the work surface; travel moves
// run at Z = +safe height.

#include <cstdint>
#include <string>
#include <vector>

#include "cam/cam_result.h"
#include "cam/gcode_settings.h"
#include "cam/hpgl_file.h"
#include "geom/int_point.h"

namespace corvane {

struct TMmPoint {
  double X = 0;
  double Y = 0;
  friend bool operator==(const TMmPoint&, const TMmPoint&) = default;
};

// A coordinate or depth with three decimals ("-0.000" is written "0.000").
std::string GcodeNumber(double v);
// A feed, speed or time: at most three decimals, trailing zeros dropped.
std::string GcodeValue(double v);

// The lines of one G-code program (without line ends).
class TGcodeProgram {
 public:
  TGcodeProgram(const TGcodeSettings& settings, int32_t boardHeight, THpglMirror mirror, const TIntRect& bounds)
      : settings_(settings), height_(boardHeight), mirror_(mirror), bounds_(bounds) {}

  // A world point in mm, mirrored as chosen.
  TMmPoint Map(double x, double y) const;
  // A world point in mm as it is (reference marks, outlines mirrored already).
  TMmPoint Convert(double x, double y) const;

  // The header comments (title, machine, units), the modes, Z to the safe
  // height and the spindle on.
  void Start(const std::string& title);
  // Ends a drilling cycle, Z to the safe height, spindle off, program end.
  void Finish();
  void Comment(const std::string& text);

  // For each switched-on mark, in the order bottom/left, bottom/right,
  // top/left, top/right: a spot mark at the corner (never mirrored).
  void ReferenceMarks(const TReferenceMarks& marks);
  // A short plunge to the spot depth at p and back up.
  void Spot(TMmPoint p);
  // A hole at p to the drilling depth: G0/G1 moves (GRBL) or G81/G82 (LinuxCNC).
  void Drill(TMmPoint p);
  // Cuts along the points (back to the first when closed) at `depth` below
  // the surface, in steps of the step-down when that is set.
  void Cut(const std::vector<TMmPoint>& points, bool closed, double depth);
  // A full circle as G1 segments (radius in mm, m div 100 + 30 segments with
  // m the radius in world units, at most 1030) cut to `depth`.
  void Circle(TMmPoint centre, double radius, double depth);
  // Spindle off and the next tool: "M6 Tn" (LinuxCNC) or a pause M0
  // (GRBL), each after a comment naming the tool's diameter; spindle on.
  void ToolChange(int tool, double diameter);

  const TGcodeSettings& Settings() const { return settings_; }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  void Line(std::string line) { lines_.push_back(std::move(line)); }
  void EndCycle();
  void RapidZ(double z);
  void Rapid(TMmPoint p);
  void FeedZ(double z, double feed);
  void FeedTo(TMmPoint p, double feed);
  std::string Feed(double feed);
  // The depths of the passes down to `depth`.
  std::vector<double> Passes(double depth) const;

  TGcodeSettings settings_;
  int32_t height_;
  THpglMirror mirror_;
  TIntRect bounds_;
  std::vector<std::string> lines_;
  bool inCycle_ = false;      // a canned drilling cycle is active
  bool zKnown_ = false;
  double z_ = 0;
  double feed_ = -1;          // the modal feed written last; < 0 none yet
};

// The name of a G-code companion file from its HPGL name: the extension
// ".plt" becomes ".nc" ("DRILLING.plt" gives "DRILLING.nc").
std::string GcodeFileName(const std::string& hpglName);

// Writes the lines, each ending with "\n", completely or not at all.
TCamResult WriteGcodeFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace corvane
