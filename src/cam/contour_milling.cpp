/*
 * Collects the tracks and circles of the outline layer as point paths and turns them into HPGL or
 * G-code lines. ContourPaths feeds both generators, and each path is cut as one stroke. The write
 * functions first check that there is something to mill. They then hold a scoped TOriginShift
 * while the lines are generated, so the board is moved only for that time, and write the file
 * afterwards.
 */
#include "cam/contour_milling.h"

#include <cmath>
#include <numbers>

#include "cam/gcode_file.h"
#include "cam/origin_shift.h"
#include "core/element_fields.h"
#include "core/layers.h"
#include "core/units.h"
#include "geom/element_bounds.h"

namespace corvane {

namespace {

bool IsContourElement(const TObjekt& e) {
  return e.Layer == lyO && (e.Typ == otLeiterbahn || e.Typ == otKreis);
}

std::vector<TContourPoint> TrackPath(const TObjekt& e) {
  std::vector<TContourPoint> path;
  path.reserve(e.Punkte.size());
  for (const TFloatPoint& p : e.Punkte) path.push_back({p.x, p.y});
  return path;
}

std::vector<TContourPoint> ArcPath(const TObjekt& e) {
  // The mid radius of the ring, rounded: e.g. inner 1000 and outer 3000 give 1000 + 2000 / 2 =
  // 2000.
  const double m = Rnd(RingInnerRadius(e) + (static_cast<double>(RingOuterRadius(e)) - RingInnerRadius(e)) / 2.0);
  const int n = ArcSegments(e);
  const double a0 = ArcStart(e) * std::numbers::pi / 180.0;
  double a1 = ArcStop(e) * std::numbers::pi / 180.0;
  // Equal start and stop angles mean a full circle, so the stop moves one turn on and the span
  // becomes 2π.
  if (ArcStop(e) == ArcStart(e)) a1 += 2.0 * std::numbers::pi;
  double span = std::fabs(a0 - a1);
  // When start exceeds stop, the arc wraps past zero degrees: start 270°, stop 90° gives |4.71 -
  // 1.57| = 3.14, then 2π - 3.14 = 3.14, half a turn counter-clockwise.
  if (a0 > a1) span = 2.0 * std::numbers::pi - span;
  std::vector<TContourPoint> path;
  path.reserve(static_cast<std::size_t>(n) + 1);
  // n + 1 points put the last one on the stop angle. n is at least 30, so the division never meets
  // zero. Each point is rounded to whole world units.
  for (int i = 0; i <= n; ++i) {
    const double a = a0 + span * i / n;
    path.push_back({static_cast<double>(Rnd(std::cos(a) * m + e.X)), static_cast<double>(Rnd(std::sin(a) * m + e.Y))});
  }
  return path;
}

TIntRect ReferenceBounds(const TPlatine& board) {
  TIntRect bounds;
  // When ListBounds yields no rectangle, the default-constructed one is passed on.
  if (auto b = ListBounds(board.Elemente, board.Kopf.LayerState())) bounds = *b;
  return bounds;
}

}  // namespace

bool HasContourElements(const ElementList& list) {
  for (const TObjekt& e : list)
    if (IsContourElement(e)) return true;
  return false;
}

bool HasSelectedContourElements(const ElementList& list) {
  for (const TObjekt& e : list)
    if (IsContourElement(e) && e.Markiert) return true;
  return false;
}

int ArcSegments(const TObjekt& circle) {
  const int32_t m =
      Rnd(RingInnerRadius(circle) + (static_cast<double>(RingOuterRadius(circle)) - RingInnerRadius(circle)) / 2.0);
  // A (damaged) negative radius still yields a sane, positive count.
  return (m < 0 ? -m : m) / 100 + 30;
}

std::vector<std::vector<TContourPoint>> ContourPaths(const ElementList& list, const TKonturFraesenOptions& options) {
  std::vector<std::vector<TContourPoint>> paths;
  for (const TObjekt& e : list) {
    // The selection filter applies to tracks and circles alike; other element types on the layer
    // fall through both branches below.
    if (e.Layer != lyO || (options.NurMarkierte && !e.Markiert)) continue;
    if (e.Typ == otLeiterbahn && e.Punkte.size() >= 2)
      paths.push_back(TrackPath(e));
    else if (e.Typ == otKreis)
      paths.push_back(ArcPath(e));
  }
  return paths;
}

std::vector<std::string> ContourLines(const TPlatine& board, const TKonturFraesenOptions& options,
                                      double factor) {
  THpglProgram program(board.Kopf.Hoehe, factor, options.Spiegeln, ReferenceBounds(board));
  program.Start();
  program.ReferenceMarks(options.Referenz);
  for (const std::vector<TContourPoint>& path : ContourPaths(board.Elemente, options)) {
    for (std::size_t i = 0; i < path.size(); ++i) {
      program.MoveTo(path[i].X, path[i].Y);
      // The pen goes down only after the move to the first point, so the travel to the path's
      // start is not cut.
      if (i == 0) program.PenDown();
    }
    program.PenUp();
  }
  return program.Lines();
}

std::vector<std::string> ContourGcode(const TPlatine& board, const TKonturFraesenOptions& options,
                                      const TGcodeSettings& settings) {
  TGcodeProgram program(settings, board.Kopf.Hoehe, options.Spiegeln, ReferenceBounds(board));
  program.Start("PCB outline milling");
  program.ReferenceMarks(options.Referenz);
  std::vector<TMmPoint> points;
  for (const std::vector<TContourPoint>& path : ContourPaths(board.Elemente, options)) {
    points.clear();
    // Points are mapped through the program before cutting, so mirroring and the reference bounds
    // apply as for HPGL.
    for (const TContourPoint& p : path) points.push_back(program.Map(p.X, p.Y));
    program.Cut(points, false, settings.CutDepth);
  }
  program.Finish();
  return program.Lines();
}

TCamResult WriteContourFile(TPlatine& board, const TKonturFraesenOptions& options, double factor,
                            bool useOrigin, const std::string& path) {
  if (!HasContourElements(board.Elemente)) return TCamResult::Failure(kNoContourElements);
  std::vector<std::string> lines;
  {
    // The shift lives only in this block, so the elements are back in place before the file is
    // written.
    TOriginShift shift(board, useOrigin);
    lines = ContourLines(board, options, factor);
  }
  return WriteHpglFile(path, lines);
}

TCamResult WriteContourGcode(TPlatine& board, const TKonturFraesenOptions& options, const TGcodeSettings& settings,
                             bool useOrigin, const std::string& path) {
  if (!HasContourElements(board.Elemente)) return TCamResult::Failure(kNoContourElements);
  std::vector<std::string> lines;
  {
    TOriginShift shift(board, useOrigin);
    lines = ContourGcode(board, options, settings);
  }
  return WriteGcodeFile(path, lines);
}

}  // namespace corvane
